// The particle system of one physics world: particles (flags, position, velocity, colour, user data) in
// index order, groups over contiguous index ranges, region deletion, joins, the system parameters, and a
// step that moves particles by gravity and damping and stops them at the world's fixtures.
// Lengths are metres, velocities metres per second. Indices are renumbered when particles go.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <vector>

namespace physp {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct ParticleDef {
    uint32_t flags = 0;
    b2Vec2 position{0, 0}, velocity{0, 0};
    Colour colour;
    int32_t userData = 0;
};

struct GroupDef {
    uint32_t flags = 0, groupFlags = 0;
    b2Vec2 position{0, 0};
    float angle = 0;
    b2Vec2 linearVelocity{0, 0};
    float angularVelocity = 0;
    Colour colour;
    float strength = 1.0f;
    const b2Shape* shape = nullptr; // filled with particles on a grid; none: an empty group
    bool destroyAutomatically = true;
    int32_t userData = 0;
};

// Groups are reached by id (from 1, never reused): a group that went answers no group.
using GroupId = int32_t;

struct Group {
    GroupId id = 0;
    uint32_t flags = 0, groupFlags = 0;
    b2Vec2 position{0, 0};
    float angle = 0;
    float strength = 1.0f;
    bool destroyAutomatically = true;
    int32_t userData = 0;
    int32_t first = 0, count = 0;
};

class ParticleSystem {
public:
    // The most particles a system holds, whatever its maximum count says.
    static constexpr int32_t kCountLimit = 100000;

    // The new particle's index, or -1 when the system is full.
    int32_t CreateParticle(const ParticleDef& def);
    void DestroyParticle(int32_t index);
    // Every particle inside the shape placed at the transform; the number destroyed.
    int32_t DestroyParticlesInShape(const b2Shape& shape, const b2Transform& xf);

    int32_t Count() const { return int32_t(flags_.size()); }
    uint32_t Flags(int32_t i) const { return flags_[size_t(i)]; }
    void SetFlags(int32_t i, uint32_t flags) { flags_[size_t(i)] = flags; }
    b2Vec2 Position(int32_t i) const { return position_[size_t(i)]; }
    b2Vec2 Velocity(int32_t i) const { return velocity_[size_t(i)]; }
    Colour ColourOf(int32_t i) const { return colour_[size_t(i)]; }
    int32_t UserData(int32_t i) const { return userData_[size_t(i)]; }

    // How many particles the definition's shape would hold (counted in double: huge shapes do not wrap).
    double GroupParticleEstimate(const GroupDef& def) const;
    // A new group; 0 when its particles would not fit.
    GroupId CreateGroup(const GroupDef& def);
    Group* FindGroup(GroupId id);
    const Group* FindGroup(GroupId id) const;
    // Group b's particles join group a (placed after a's), and b goes.
    bool JoinGroups(GroupId a, GroupId b);
    // The group's particles are destroyed, and the group with them.
    void DestroyGroup(GroupId id);
    float GroupMass(GroupId id) const;
    float GroupInertia(GroupId id) const;
    b2Vec2 GroupCentre(GroupId id) const;
    b2Vec2 GroupLinearVelocity(GroupId id) const;
    float GroupAngularVelocity(GroupId id) const;

    int32_t MaxCount() const { return maxCount_; }
    void SetMaxCount(int32_t count) { maxCount_ = count < 0 ? 0 : (count > kCountLimit ? kCountLimit : count); }
    float Radius() const { return radius_; }
    // Values that are not finite (and radii that are not above 0) are ignored.
    void SetRadius(float radius);
    float Density() const { return density_; }
    void SetDensity(float density);
    float Damping() const { return damping_; }
    void SetDamping(float damping);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // The mass of one particle.
    float ParticleMass() const;

    // One step of dt seconds in the world: gravity times the gravity scale, damping, then every particle
    // that would enter a fixture (sensors aside) stops on its surface, losing its speed into it.
    void Step(b2World& world, float dt);

private:
    int32_t Capacity() const { return maxCount_ > 0 ? maxCount_ : kCountLimit; }
    void Append(const ParticleDef& def, GroupId group);
    // Keeps the particles for which keep[i] holds, in order; groups follow, emptied ones may go.
    void Compact(const std::vector<bool>& keep);
    void RebuildRanges(bool destroyEmptied);

    std::vector<uint32_t> flags_;
    std::vector<b2Vec2> position_, velocity_;
    std::vector<Colour> colour_;
    std::vector<int32_t> userData_;
    std::vector<GroupId> groupOf_; // 0: in no group
    std::map<GroupId, Group> groups_;
    GroupId nextGroup_ = 1;
    int32_t maxCount_ = 0; // 0: only the limit
    float radius_ = 1.0f, density_ = 1.0f, damping_ = 0.0f, gravityScale_ = 1.0f;
};

// True when the shape can be asked which points it holds: circles, and polygons of 3 or more vertices.
bool Shape_HoldsArea(const b2Shape& shape);

} // namespace physp
