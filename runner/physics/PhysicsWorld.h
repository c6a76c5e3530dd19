// CPhysicsWorld: the library world of one room, its units (metres per pixel, steps per second), the 32
// collision categories that pair objects by their Collision events, and the per-frame update. Every room of
// the data file is given its world as it is read, most of them never entered: the library's own world (over
// 100 KiB, most of it a stack allocator) is made when something first needs it, and until then the world
// keeps its gravity and steps nothing, which is what the library's empty world does.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physicsparticles/ParticleSystem.h"
#include "runner/physics/PhysicsContacts.h"
#include "runner/physics/PhysicsDebugRender.h"

class CInstance;
class CPhysicsFixture;
class CPhysicsObject;
class IBuffer;
struct CPhysicsJoint;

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

// The particle group that physics_particle_group_end makes next: it persists between groups.
struct PhysicsParticleGroupPending {
    enum class Shape { None, Circle, Box, Polygon };
    physp::GroupDef def;
    Shape shape = Shape::None;
    b2CircleShape circle;
    b2PolygonShape box;
    std::vector<b2Vec2> points; // the polygon's vertices, at most 8
};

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
    int32_t FindCategorySlot(int32_t key);
    void UpdateFilters();

    // Contacts: recorded by the listener during the sub-steps, turned into Collision events once per frame.
    void RecordContact(b2Contact* contact) { contacts_.Push(contact); }
    void ProcessContacts();
    // A fixture, or every fixture of a body, about to be destroyed: waiting records forget it.
    void ForgetFixture(const b2Fixture* fixture);
    void ForgetBody(const b2Body* body);
    // The current contact as the asking instance sees it (nothing outside its Collision events).
    int32_t GetContactPointCount(const CInstance* instance) const;
    bool GetContactPoint(const CInstance* instance, int32_t index, float* x, float* y) const;
    bool GetContactNormal(const CInstance* instance, int32_t index, float* x, float* y) const;
    const PhysicsContactStack& Contacts() const { return contacts_; }

    // Joints (ids from the process-wide joint table); -1 when refused.
    int32_t CreateDistanceJoint(CPhysicsObject* a, CPhysicsObject* b, float x1, float y1, float x2, float y2, bool collide);
    int32_t CreateRopeJoint(CPhysicsObject* a, CPhysicsObject* b, float x1, float y1, float x2, float y2, float maxLength,
                            bool collide);
    int32_t CreateRevoluteJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float lowerDeg, float upperDeg,
                                bool limit, float maxTorque, float speed, bool motor, bool collide);
    int32_t CreatePrismaticJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float axisX, float axisY,
                                 float lower, float upper, bool limit, float maxForce, float speed, bool motor, bool collide);
    int32_t CreatePulleyJoint(CPhysicsObject* a, CPhysicsObject* b, float g1x, float g1y, float g2x, float g2y, float l1x,
                              float l1y, float l2x, float l2y, float ratio, bool collide);
    int32_t CreateWheelJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float axisX, float axisY, bool motor,
                             float maxTorque, float speed, float frequency, float dampingRatio, bool collide);
    int32_t CreateWeldJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float referenceDeg, float frequency,
                            float dampingRatio, bool collide);
    int32_t CreateFrictionJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float maxForce, float maxTorque,
                                bool collide);
    int32_t CreateGearJoint(CPhysicsObject* a, CPhysicsObject* b, CPhysicsJoint* joint1,
                            CPhysicsJoint* joint2, float ratio);
    bool DeleteJoint(int32_t id);
    void DestroyAllJoints();
    // Every joint on the body goes from the table and the library world.
    void DeleteBodyJoints(b2Body* body);

    // Particles (metres, runner colours, categories in the user data) and particle groups. A group index
    // is an entry of the group table; an entry that is free, or whose group the system let go, is no group.
    int32_t CreateParticle(uint32_t flags, float x, float y, float vx, float vy, uint32_t colour, float alpha,
                           int32_t category);
    void DeleteParticle(int32_t index);
    void DeleteRegionCircle(float x, float y, float r);
    void DeleteRegionBox(float x, float y, float hx, float hy);
    void DeleteRegionPoly(const b2Vec2* points, int32_t n);
    void SetParticleFlags(int32_t index, uint32_t flags);
    void SetCategoryFlags(int32_t category, uint32_t flags);
    void SetGroupFlags(int32_t group, uint32_t flags);
    void GroupBegin(uint32_t flags, uint32_t groupFlags, float x, float y, float angleDeg, float vx, float vy,
                    float angularVelocityDeg, uint32_t colour, float alpha, float strength, int32_t category);
    void GroupCircle(float r);
    void GroupBox(float hx, float hy);
    void GroupPolygon();
    void GroupAddPoint(float x, float y);
    // The group's table index, or -1 when its particles would pass the system's limit.
    int32_t GroupEnd();
    int32_t FreeGroupSlot();
    void GroupJoin(int32_t a, int32_t b);
    void GroupDelete(int32_t group);
    const physp::Group* FindGroup(int32_t group) const;
    int32_t GroupTableSize() const { return int32_t(groupTable_.size()); }
    // The selected fields of particles first..end-1, from the buffer's position, which is kept.
    void WriteParticleData(IBuffer* buffer, uint32_t dataFlags, int32_t first, int32_t end);
    void DrawParticles(uint32_t typeMask, int32_t category, int32_t sprite, int32_t subImage);
    void DrawParticlesExt(uint32_t typeMask, int32_t category, int32_t sprite, int32_t subImage, float xScale,
                          float yScale, float angleDeg, uint32_t colour, float alpha);
    physp::ParticleSystem& Particles() { return particles_; }
    const physp::ParticleSystem& Particles() const { return particles_; }
    const PhysicsParticleGroupPending& PendingGroup() const { return pendingGroup_; }

    // The library's debug drawing of the whole world, with the script's phy_debug_render_* flags.
    void DrawDebug(uint32_t scriptFlags);

    void MovePathBodies();
    void SavePreviousPositions();
    void SyncInstances();

    // The library's world, made when first asked for.
    b2World* Library() { return world_ ? world_.get() : Make(); }
    // Whether the library's world is made yet (tests read it).
    bool LibraryMade() const { return world_ != nullptr; }
    b2Vec2 Gravity() const { return gravity_; }
    float PixelsPerMetre() const { return 1.0f / metresPerPixel; }

    int32_t updateSpeed;
    int32_t iterations = 10;
    float metresPerPixel;
    bool paused = false;
    PhysicsCategorySlot slots[PHYSICS_CATEGORY_SLOTS];
    PhysicsContact* currentContact = nullptr;

private:
    b2World* Make();
    const PhysicsContact* ContactOf(const CInstance* instance) const;
    PhysicsContactStack contacts_;
    b2Vec2 gravity_{0.0f, 10.0f};
    std::unique_ptr<b2World> world_;
    CRunnerContactListener listener_{this};
    PhysicsCategoryFilter filter_;
    physp::ParticleSystem particles_;
    PhysicsParticleGroupPending pendingGroup_;
    std::vector<physp::GroupId> groupTable_; // 0: free
    CPhysicsDebugRender debugRender_{this};
};

// A scale of zero or one that is no number would put every instance at infinity: 0.1 stands in.
float Physics_UsableScale(float metresPerPixel);
// The motion pass's call for a room with a world; the rate (room speed or frame clock) is truncated.
void PhysicsWorldUpdate(CPhysicsWorld* world, double rate, bool anyPath);
// A rate in frames per second as a whole number (0 for a rate that is not a usable number).
int32_t Physics_WholeRate(double rate);
// The world of a loaded room: gravity is kept as whole numbers, truncated toward zero.
CPhysicsWorld* PhysicsWorld_CreateForRoom(float metresPerPixel, int32_t updateSpeed, float gravityX, float gravityY);
