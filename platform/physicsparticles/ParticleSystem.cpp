// Particle storage, groups and region deletion.
#include "platform/physicsparticles/ParticleSystem.h"

#include <cmath>

namespace physp {

namespace {
bool Finite(float v) { return std::isfinite(v); }
// Grid spacing of the particles that fill a group's shape.
float Stride(float radius) { return 1.5f * radius; }
}

// Edge and chain shapes have no interior, so a point test could not fill them or delete by them. A
// polygon with fewer than 3 vertices is refused for the same reason.
bool Shape_HoldsArea(const b2Shape& shape)
{
    if (shape.GetType() == b2Shape::e_circle) return true;
    if (shape.GetType() == b2Shape::e_polygon) return static_cast<const b2PolygonShape&>(shape).m_count >= 3;
    return false;
}

// The arrays run in parallel, one element per particle in each, so a new per-particle field has to
// be added here, in Compact and in JoinGroups. Callers check the capacity first.
void ParticleSystem::Append(const ParticleDef& def, GroupId group)
{
    flags_.push_back(def.flags);
    position_.push_back(def.position);
    velocity_.push_back(def.velocity);
    colour_.push_back(def.colour);
    userData_.push_back(def.userData);
    groupOf_.push_back(group);
}

int32_t ParticleSystem::CreateParticle(const ParticleDef& def)
{
    // With no maximum set, Capacity() is kCountLimit. The test is >= because the maximum can be
    // lowered below the current count.
    if (Count() >= Capacity()) return -1;
    Append(def, 0);
    return Count() - 1;
}

// An index out of range is ignored. Later particles move down by one: destroying 2 of 5 turns
// indices 3 and 4 into 2 and 3.
void ParticleSystem::DestroyParticle(int32_t index)
{
    if (index < 0 || index >= Count()) return;
    std::vector<bool> keep(size_t(Count()), true);
    keep[size_t(index)] = false;
    Compact(keep);
}

int32_t ParticleSystem::DestroyParticlesInShape(const b2Shape& shape, const b2Transform& xf)
{
    if (!Shape_HoldsArea(shape)) return 0;
    std::vector<bool> keep(size_t(Count()), true);
    int32_t gone = 0;
    for (int32_t i = 0; i < Count(); ++i)
        if (shape.TestPoint(xf, position_[size_t(i)])) keep[size_t(i)] = false, ++gone;
    // Indices stay as they were when nothing was hit.
    if (gone) Compact(keep);
    return gone;
}

// Takes one keep entry per particle. Copying forward in place works because `to` never passes
// `from`, so no element is overwritten before it has been read.
void ParticleSystem::Compact(const std::vector<bool>& keep)
{
    size_t to = 0;
    for (size_t from = 0; from < flags_.size(); ++from) {
        if (!keep[from]) continue;
        flags_[to] = flags_[from];
        position_[to] = position_[from];
        velocity_[to] = velocity_[from];
        colour_[to] = colour_[from];
        userData_[to] = userData_[from];
        groupOf_[to] = groupOf_[from];
        ++to;
    }
    flags_.resize(to), position_.resize(to), velocity_.resize(to), colour_.resize(to), userData_.resize(to);
    groupOf_.resize(to);
    // Has to follow the resizes, as it counts through Count() and groupOf_.
    RebuildRanges(true);
}

// Recomputes each group's first and count from groupOf_, the record of membership. This relies on
// a group's particles being contiguous, which appending whole groups, order-keeping compaction and
// JoinGroups preserve.
void ParticleSystem::RebuildRanges(bool destroyEmptied)
{
    std::map<GroupId, int32_t> before;
    // The old counts tell a group that has just lost its last particle from one that was already
    // empty. An empty group gets first = Count(), the end of the arrays.
    for (auto& [id, group] : groups_) before[id] = group.count, group.count = 0, group.first = Count();
    for (int32_t i = 0; i < Count(); ++i) {
        auto it = groups_.find(groupOf_[size_t(i)]);
        // Ungrouped particles carry id 0, which is never in the map because ids start at 1.
        if (it == groups_.end()) continue;
        if (it->second.count++ == 0) it->second.first = i;
    }
    if (!destroyEmptied) return;
    for (auto it = groups_.begin(); it != groups_.end();) {
        // A count going from 3 to 0 removes the group if it is destroyed automatically; a group
        // created empty (0 to 0) stays.
        const bool emptied = it->second.count == 0 && before[it->first] > 0;
        it = emptied && it->second.destroyAutomatically ? groups_.erase(it) : std::next(it);
    }
}

// An upper bound from the shape's bounding box, not an exact count. With radius 1 the stride is
// 1.5, so a circle of radius 3 has a 6 by 6 box and gives (4 + 2) * (4 + 2) = 36, while the fill
// places 11. The extra 2 per axis cover the partial cells at both ends.
double ParticleSystem::GroupParticleEstimate(const GroupDef& def) const
{
    if (!def.shape || !Shape_HoldsArea(*def.shape)) return 0;
    b2AABB box;
    b2Transform identity;
    identity.SetIdentity();
    def.shape->ComputeAABB(&box, identity, 0);
    const double stride = Stride(radius_);
    const double w = double(box.upperBound.x) - box.lowerBound.x, h = double(box.upperBound.y) - box.lowerBound.y;
    // Infinity exceeds any capacity, so CreateGroup refuses such a shape before its fill loops
    // run.
    if (!std::isfinite(w) || !std::isfinite(h)) return INFINITY;
    return (std::floor(w / stride) + 2) * (std::floor(h / stride) + 2);
}

GroupId ParticleSystem::CreateGroup(const GroupDef& def)
{
    if (GroupParticleEstimate(def) > double(Capacity() - Count())) return 0;
    const GroupId id = nextGroup_++;
    // Map references survive other insertions and the arrays growing, so `group` stays valid
    // throughout the fill.
    Group& group = groups_[id];
    group.id = id;
    group.flags = def.flags, group.groupFlags = def.groupFlags;
    group.position = def.position, group.angle = def.angle;
    group.strength = def.strength, group.destroyAutomatically = def.destroyAutomatically;
    group.userData = def.userData;
    group.first = Count();
    if (def.shape && Shape_HoldsArea(*def.shape)) {
        b2AABB box;
        b2Transform identity, xf(def.position, b2Rot(def.angle));
        identity.SetIdentity();
        def.shape->ComputeAABB(&box, identity, 0);
        const float stride = Stride(radius_);
        // The grid lies on multiples of the stride in the shape's own space, starting at or just
        // below the lower bound. Points are tested there and only then turned and moved into the
        // world.
        for (float y = std::floor(box.lowerBound.y / stride) * stride; y < box.upperBound.y; y += stride) {
            for (float x = std::floor(box.lowerBound.x / stride) * stride; x < box.upperBound.x; x += stride) {
                const b2Vec2 local(x, y);
                if (!def.shape->TestPoint(identity, local)) continue;
                ParticleDef p;
                p.flags = def.flags;
                p.position = b2Mul(xf, local);
                // Rigid motion about the group's position: an angular velocity of 2 at offset (1,
                // 0) adds (0, 2) to the linear velocity.
                p.velocity = def.linearVelocity + b2Cross(def.angularVelocity, p.position - def.position);
                p.colour = def.colour;
                p.userData = def.userData;
                Append(p, id);
                ++group.count;
            }
        }
    }
    return id;
}

Group* ParticleSystem::FindGroup(GroupId id)
{
    auto it = groups_.find(id);
    return it == groups_.end() ? nullptr : &it->second;
}

const Group* ParticleSystem::FindGroup(GroupId id) const
{
    auto it = groups_.find(id);
    return it == groups_.end() ? nullptr : &it->second;
}

// Joining moves b's particles next to a's so that a stays one contiguous range. With a at 0-1, a
// loose particle at 2 and b at 3-4, the new order is 0, 1, 3, 4, 2. Particle indices may therefore
// change even though none is destroyed.
bool ParticleSystem::JoinGroups(GroupId a, GroupId b)
{
    Group* ga = FindGroup(a);
    Group* gb = FindGroup(b);
    if (!ga || !gb || a == b) return false;
    // The new order: everything but b's particles, with b's placed right after a's.
    std::vector<size_t> order, moved;
    for (size_t i = 0; i < groupOf_.size(); ++i)
        if (groupOf_[i] == b) moved.push_back(i);
    const size_t after = size_t(ga->first + ga->count);
    for (size_t i = 0; i < groupOf_.size(); ++i) {
        if (i == after) order.insert(order.end(), moved.begin(), moved.end());
        if (groupOf_[i] != b) order.push_back(i);
    }
    // When a ends at the end of the arrays, the loop never reaches `after`, and b's particles
    // would be lost from the order.
    if (after >= groupOf_.size()) order.insert(order.end(), moved.begin(), moved.end());
    auto permute = [&order](auto& v) {
        auto copy = v;
        for (size_t i = 0; i < order.size(); ++i) v[i] = copy[order[i]];
    };
    permute(flags_), permute(position_), permute(velocity_), permute(colour_), permute(userData_), permute(groupOf_);
    for (GroupId& g : groupOf_)
        if (g == b) g = a;
    groups_.erase(b);
    // False, so that joining never removes a group other than b, even if a is still empty.
    RebuildRanges(false);
    return true;
}

void ParticleSystem::DestroyGroup(GroupId id)
{
    if (!FindGroup(id)) return;
    std::vector<bool> keep(groupOf_.size());
    for (size_t i = 0; i < groupOf_.size(); ++i) keep[i] = groupOf_[i] != id;
    // Erased before compacting, so the group goes whatever its destroyAutomatically says, and even
    // when it holds no particles.
    groups_.erase(id);
    Compact(keep);
}

// One grid cell's area times the density: 1.5 * 1.5 * 1 = 2.25 at the default radius and density.
// Changing the radius changes the mass of existing particles too.
float ParticleSystem::ParticleMass() const
{
    const float stride = Stride(radius_);
    return density_ * stride * stride;
}

float ParticleSystem::GroupMass(GroupId id) const
{
    const Group* g = FindGroup(id);
    return g ? ParticleMass() * float(g->count) : 0.0f;
}

b2Vec2 ParticleSystem::GroupCentre(GroupId id) const
{
    const Group* g = FindGroup(id);
    if (!g || g->count == 0) return {0, 0};
    b2Vec2 sum(0, 0);
    for (int32_t i = g->first; i < g->first + g->count; ++i) sum += position_[size_t(i)];
    return (1.0f / float(g->count)) * sum;
}

b2Vec2 ParticleSystem::GroupLinearVelocity(GroupId id) const
{
    const Group* g = FindGroup(id);
    if (!g || g->count == 0) return {0, 0};
    b2Vec2 sum(0, 0);
    for (int32_t i = g->first; i < g->first + g->count; ++i) sum += velocity_[size_t(i)];
    return (1.0f / float(g->count)) * sum;
}

// Sums mass times squared distance from the group's centre, treating particles as points: two
// particles 2 m apart give 2.25 * (1 + 1) = 4.5 with the defaults.
float ParticleSystem::GroupInertia(GroupId id) const
{
    const Group* g = FindGroup(id);
    if (!g) return 0.0f;
    const b2Vec2 c = GroupCentre(id);
    float sum = 0;
    for (int32_t i = g->first; i < g->first + g->count; ++i) sum += (position_[size_t(i)] - c).LengthSquared();
    return ParticleMass() * sum;
}

float ParticleSystem::GroupAngularVelocity(GroupId id) const
{
    const Group* g = FindGroup(id);
    const float inertia = GroupInertia(id);
    // A single particle, or several at one point, has no inertia, and the division below needs one
    // above 0.
    if (!g || inertia <= 0) return 0.0f;
    const b2Vec2 c = GroupCentre(id), v = GroupLinearVelocity(id);
    float sum = 0;
    // Velocities are taken relative to the group's mean, so plain drift adds no spin. Particles at
    // x = 1 and -1 moving at (0, 1) and (0, -1) sum to 2, and 2.25 * 2 / 4.5 gives 1 radian per
    // second.
    for (int32_t i = g->first; i < g->first + g->count; ++i)
        sum += b2Cross(position_[size_t(i)] - c, velocity_[size_t(i)] - v);
    return ParticleMass() * sum / inertia;
}

void ParticleSystem::SetRadius(float radius)
{
    // The stride derived from the radius divides the box sizes and steps the fill loops, so it
    // must stay above 0.
    if (Finite(radius) && radius > 0) radius_ = radius;
}
void ParticleSystem::SetDensity(float density)
{
    if (Finite(density)) density_ = density;
}
void ParticleSystem::SetDamping(float damping)
{
    if (Finite(damping)) damping_ = damping;
}
void ParticleSystem::SetGravityScale(float scale)
{
    if (Finite(scale)) gravityScale_ = scale;
}

} // namespace physp
