// CPhysicsWorld: the library world of one room, its units (metres per pixel, steps per second), the 32
// collision categories that pair objects by their Collision events, and the per-frame update.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>

class CInstance;
class CPhysicsFixture;
class CPhysicsObject;

constexpr float PHYSICS_PI = 3.1415927f;
constexpr int32_t PHYSICS_CATEGORY_SLOTS = 32;

struct PhysicsCategorySlot {
    int32_t objectIndex = -1; // -1: free
    uint32_t categoryBits = 0, maskBits = 0;
};

// Decides contacts on 32-bit categories and masks (the library's own filter has 16 bits): a shared
// non-zero group decides first, positive always and negative never colliding.
class PhysicsCategoryFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};
// The 32-bit category and mask of a fixture, kept in its user data.
void PhysicsFixture_SetFilter(b2Fixture* fixture, uint32_t category, uint32_t mask);
uint32_t PhysicsFixture_Category(const b2Fixture* fixture);
uint32_t PhysicsFixture_Mask(const b2Fixture* fixture);

class CPhysicsWorld {
public:
    CPhysicsWorld(float metresPerPixel, int32_t updateSpeed);
    // A new world with the source's scale, rates and current gravity, and nothing else of it.
    explicit CPhysicsWorld(const CPhysicsWorld& source);
    // Every instance holding a body of this world loses it (in whichever room it is).
    ~CPhysicsWorld();
    CPhysicsWorld& operator=(const CPhysicsWorld&) = delete;

    void SetGravity(float x, float y);
    // One frame at the room speed; anyPath: an instance of the room follows a path.
    void Update(int32_t roomSpeed, bool anyPath);
    // Binds the record to the instance (making its body when it has none); the fixture's id, or -1.
    int32_t CreateBody(const CPhysicsFixture& record, CInstance* instance, float offsetX, float offsetY);
    void DestroyBody(CPhysicsObject* object);

    int32_t AssignCategory(int32_t objectIndex);
    int32_t CategoryKey(int32_t objectIndex, int32_t partnerCount) const;
    int32_t FindCategorySlot(int32_t key);
    void UpdateFilters();

    void MovePathBodies();
    void SavePreviousPositions();
    void SyncInstances();

    b2World* Library() { return world_.get(); }
    float PixelsPerMetre() const { return 1.0f / metresPerPixel; }

    int32_t updateSpeed;
    int32_t iterations = 10;
    float metresPerPixel;
    bool paused = false;
    PhysicsCategorySlot slots[PHYSICS_CATEGORY_SLOTS];

private:
    void Init();
    std::unique_ptr<b2World> world_;
    PhysicsCategoryFilter filter_;
};

// The motion pass's call for a room with a world; the rate (room speed or frame clock) is truncated.
void PhysicsWorldUpdate(CPhysicsWorld* world, double rate, bool anyPath);
// A rate in frames per second as a whole number (0 for a rate that is not a usable number).
int32_t Physics_WholeRate(double rate);
// The world of a loaded room: gravity is kept as whole numbers, truncated toward zero.
CPhysicsWorld* PhysicsWorld_CreateForRoom(float metresPerPixel, int32_t updateSpeed, float gravityX, float gravityY);
