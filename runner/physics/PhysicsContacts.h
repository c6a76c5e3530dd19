// The contacts a world records during its sub-steps: one record per fixture pair and frame, holding a
// manifold per solve, and the listener that fills them.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class CPhysicsWorld;

constexpr int32_t PHYSICS_CONTACT_MANIFOLDS = 8;
constexpr int32_t PHYSICS_CONTACT_GROWTH = 10;

// A manifold in world space: the normal (unit, from fixture A to B) and its two points, in metres.
struct PhysicsWorldManifold {
    float normalX, normalY;
    float x[2], y[2];
};

struct PhysicsContact {
    int32_t manifoldCount;
    b2Fixture* fixtureA; // null once the fixture has gone
    b2Fixture* fixtureB;
    b2Manifold manifolds[PHYSICS_CONTACT_MANIFOLDS];
    PhysicsWorldManifold world[PHYSICS_CONTACT_MANIFOLDS];

    int32_t PointCount() const;
    // Point index -> (manifold, point within it); false outside 0..PointCount()-1.
    bool FindPoint(int32_t index, int32_t* manifold, int32_t* point) const;
};

class PhysicsContactStack {
public:
    PhysicsContactStack();
    // Merges into the record of the same pair (either order), else appends one (growing by 10, from none).
    void Push(b2Contact* contact);
    void AddManifold(PhysicsContact& record, const b2Manifold& manifold, const PhysicsWorldManifold& world);
    // The newest record, or null; it stays valid until the next push.
    PhysicsContact* Pop();
    // Every waiting record loses the pointer to the fixture (it is being destroyed).
    void Forget(const b2Fixture* fixture);
    void Release();

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return capacity_; }

private:
    // A fixture pair in either order, as one key.
    struct PairKey {
        const b2Fixture* low;
        const b2Fixture* high;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const
        {
            return std::hash<const void*>()(k.low) * 31 + std::hash<const void*>()(k.high);
        }
    };

    std::unique_ptr<PhysicsContact[]> storage_;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    // The newest record appended for each pair since the stack was last empty. An entry may name a record
    // popped since, or one whose fixture has gone: the record it names is checked before it is used.
    std::unordered_map<PairKey, int32_t, PairHash> newest_;
};

// Sensors are recorded when their overlap begins; solid pairs each time the library solves them.
class CRunnerContactListener final : public b2ContactListener {
public:
    explicit CRunnerContactListener(CPhysicsWorld* world) : world_(world) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact*) override {}
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override;

private:
    CPhysicsWorld* world_;
};
