// The world's particles and particle groups: creation, deletion by index and by region, flags, the
// pending group definition and the group table, and the particle data written into buffers.
#include "runner/physics/PhysicsWorld.h"

#include "runner/core/ScriptValue.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/physics/ShapeCheck.h"

#include <cmath>
#include <cstdlib>

namespace {
// Carries particle requests to the world's particle system and keeps groupTable_, which maps
// script indices to the system's group ids. A group is built in steps: GroupBegin fills the
// pending definition, a shape call picks the outline, and GroupEnd creates the group and returns
// its slot. Calls that take a group index go through FindGroup first, so a stale or free index
// does nothing.
physp::Colour RunnerColour(uint32_t colour, float alpha)
{
    physp::Colour c;
    // Red is the lowest byte: 0x204080 gives r 0x80, g 0x40 and b 0x20.
    c.r = uint8_t(colour & 255), c.g = uint8_t(colour >> 8 & 255), c.b = uint8_t(colour >> 16 & 255);
    const double a = std::trunc(double(alpha) * 255.0);
    // The clamp comes before the cast because converting an out-of-range double to int32_t is
    // undefined. Only the low 8 bits are kept, so alpha wraps: 0.5 gives 127, but 1.5 gives 382
    // and then 126.
    c.a = uint8_t(std::isfinite(a) ? int32_t(std::fmax(-2147483648.0, std::fmin(a, 2147483647.0))) & 255 : 0);
    return c;
}
constexpr float kToRadians = PHYSICS_PI / 180.0f;
}

int32_t CPhysicsWorld::CreateParticle(uint32_t flags, float x, float y, float vx, float vy, uint32_t colour, float alpha,
                                      int32_t category)
{
    physp::ParticleDef def;
    def.flags = flags;
    def.position.Set(x, y);
    def.velocity.Set(vx, vy);
    def.colour = RunnerColour(colour, alpha);
    def.userData = category;
    return particles_.CreateParticle(def);
}

void CPhysicsWorld::DeleteParticle(int32_t index) { particles_.DestroyParticle(index); }

void CPhysicsWorld::DeleteRegionCircle(float x, float y, float r)
{
    if (Shape_CheckCircle(r)) return;
    b2CircleShape circle;
    circle.m_radius = r;
    particles_.DestroyParticlesInShape(circle, b2Transform(b2Vec2(x, y), b2Rot(0)));
}

void CPhysicsWorld::DeleteRegionBox(float x, float y, float hx, float hy)
{
    // hx and hy are half extents, so 2 and 1 cover a box 4 wide and 2 high around x, y. The
    // corners serve the check only.
    const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    if (Shape_CheckPolygon(corners, 4)) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    particles_.DestroyParticlesInShape(box, b2Transform(b2Vec2(x, y), b2Rot(0)));
}

void CPhysicsWorld::DeleteRegionPoly(const b2Vec2* points, int32_t n)
{
    // Points past the library's limit are cut off and the rest still form the region.
    if (n > b2_maxPolygonVertices) n = b2_maxPolygonVertices;
    if (n < 3 || Shape_CheckPolygon(points, n)) return;
    b2PolygonShape poly;
    poly.Set(points, n);
    // The points are already world positions, unlike the circle and box, which are placed by x and
    // y.
    b2Transform identity;
    identity.SetIdentity();
    particles_.DestroyParticlesInShape(poly, identity);
}

void CPhysicsWorld::SetParticleFlags(int32_t index, uint32_t flags)
{
    if (index >= 0 && index < particles_.Count()) particles_.SetFlags(index, flags);
}

void CPhysicsWorld::SetCategoryFlags(int32_t category, uint32_t flags)
{
    // Category 0 matches every particle, so particles created with category 0 cannot be picked out
    // alone.
    for (int32_t i = 0; i < particles_.Count(); ++i)
        if (category == 0 || particles_.UserData(i) == category) particles_.SetFlags(i, flags);
}

const physp::Group* CPhysicsWorld::FindGroup(int32_t group) const
{
    if (group < 0 || group >= GroupTableSize() || !groupTable_[size_t(group)]) return nullptr;
    return particles_.FindGroup(groupTable_[size_t(group)]);
}

void CPhysicsWorld::SetGroupFlags(int32_t group, uint32_t flags)
{
    // FindGroup returns a read-only group, so it is the test here and the system is asked again
    // for one that can be written.
    if (FindGroup(group)) particles_.FindGroup(groupTable_[size_t(group)])->groupFlags = flags;
}

void CPhysicsWorld::GroupBegin(uint32_t flags, uint32_t groupFlags, float x, float y, float angleDeg, float vx, float vy,
                               float angularVelocityDeg, uint32_t colour, float alpha, float strength, int32_t category)
{
    physp::GroupDef& def = pendingGroup_.def;
    def.flags = flags, def.groupFlags = groupFlags;
    def.position.Set(x, y);
    // The start angle changes sign: 90 degrees becomes about -1.571 radians.
    def.angle = -angleDeg * kToRadians;
    def.linearVelocity.Set(vx, vy);
    def.angularVelocity = angularVelocityDeg * kToRadians;
    def.colour = RunnerColour(colour, alpha);
    def.strength = strength;
    def.userData = category;
    // The system may drop the group by itself, so a table entry can hold an id with no group
    // behind it.
    def.destroyAutomatically = true;
}

void CPhysicsWorld::GroupCircle(float r)
{
    pendingGroup_.shape = PhysicsParticleGroupPending::Shape::Circle;
    pendingGroup_.circle.m_p.SetZero();
    // The sign is dropped, so -5 makes the same circle as 5. GroupEnd checks the size.
    pendingGroup_.circle.m_radius = std::fabs(r);
}

void CPhysicsWorld::GroupBox(float hx, float hy)
{
    pendingGroup_.shape = PhysicsParticleGroupPending::Shape::Box;
    // Emptied first, so that a refused size does not leave the previous group's box in place.
    pendingGroup_.box.m_count = 0;
    const b2Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    // A box the library cannot hold stays empty.
    if (!Shape_CheckPolygon(corners, 4)) pendingGroup_.box.SetAsBox(hx, hy);
}

void CPhysicsWorld::GroupPolygon()
{
    pendingGroup_.shape = PhysicsParticleGroupPending::Shape::Polygon;
    pendingGroup_.points.clear();
}

void CPhysicsWorld::GroupAddPoint(float x, float y)
{
    // Points count only after GroupPolygon; with another shape chosen, or past the vertex limit,
    // they are dropped silently.
    if (pendingGroup_.shape != PhysicsParticleGroupPending::Shape::Polygon) return;
    if (pendingGroup_.points.size() < size_t(b2_maxPolygonVertices)) pendingGroup_.points.emplace_back(x, y);
}

int32_t CPhysicsWorld::FreeGroupSlot()
{
    for (size_t i = 0; i < groupTable_.size(); ++i)
        if (!groupTable_[i]) return int32_t(i);
    const size_t n = groupTable_.size();
    // Grows 0, 1, 3, 6, 10 and so on, always past n, with new entries free. The slot returned is
    // not reserved: the caller must fill it before asking for another.
    groupTable_.resize((n * 3 + 3) / 2, 0);
    return int32_t(n);
}

int32_t CPhysicsWorld::GroupEnd()
{
    PhysicsParticleGroupPending& pending = pendingGroup_;
    b2PolygonShape polygon;
    // Works on a copy because shape may point at the local polygon, which must not stay in the
    // pending definition after this call.
    physp::GroupDef def = pending.def;
    def.shape = nullptr;
    switch (pending.shape) {
    case PhysicsParticleGroupPending::Shape::Circle:
        if (!Shape_CheckCircle(pending.circle.m_radius)) def.shape = &pending.circle;
        break;
    case PhysicsParticleGroupPending::Shape::Box: def.shape = &pending.box; break;
    case PhysicsParticleGroupPending::Shape::Polygon: {
        const int32_t n = int32_t(pending.points.size());
        // Fewer than 3 usable vertices make a group with no particles.
        if (n >= 3 && !Shape_CheckPolygon(pending.points.data(), n)) polygon.Set(pending.points.data(), n);
        def.shape = &polygon;
        break;
    }
    case PhysicsParticleGroupPending::Shape::None: break;
    }
    if (!Shape_Finite(def.position.x) || !Shape_Finite(def.position.y) || !Shape_Finite(def.angle)) def.shape = nullptr;
    const physp::GroupId id = particles_.CreateGroup(def);
    if (!id) return -1;
    // Taken only once the group exists, so a refused group leaves the table unchanged.
    const int32_t slot = FreeGroupSlot();
    groupTable_[size_t(slot)] = id;
    return slot;
}

void CPhysicsWorld::GroupJoin(int32_t a, int32_t b)
{
    if (!FindGroup(a) || !FindGroup(b) || a == b) return;
    particles_.JoinGroups(groupTable_[size_t(a)], groupTable_[size_t(b)]);
    // Only a still names the joined group; b's slot can go to the next group made.
    groupTable_[size_t(b)] = 0;
}

void CPhysicsWorld::GroupDelete(int32_t group)
{
    if (!FindGroup(group)) return;
    particles_.DestroyGroup(groupTable_[size_t(group)]);
    groupTable_[size_t(group)] = 0;
}

void CPhysicsWorld::WriteParticleData(IBuffer* buffer, uint32_t flags, int32_t first, int32_t end)
{
    const int32_t count = particles_.Count();
    if (!buffer || first < 0 || first >= count || end < first || end > count) return;
    const int32_t start = buffer->position;
    const float k = PixelsPerMetre();
    ScriptValue value{};
    auto put = [&](int32_t type, double v) {
        Value_SetReal(&value, v);
        buffer->Write(type, &value);
    };
    for (int32_t i = first; i < end; ++i) {
        // The bits choose the fields, always written in this order with no marker between them, so
        // a reader needs the same mask. Mask 6 gives four floats per particle.
        if (flags & 1) put(BUFFER_U32, particles_.Flags(i));
        if (flags & 2) put(BUFFER_F32, particles_.Position(i).x * k), put(BUFFER_F32, particles_.Position(i).y * k);
        if (flags & 4) put(BUFFER_F32, particles_.Velocity(i).x * k), put(BUFFER_F32, particles_.Velocity(i).y * k);
        if (flags & 8) {
            const physp::Colour c = particles_.ColourOf(i);
            // Packs alpha, red, green, blue from the top byte down, the reverse of RunnerColour's
            // red and blue. Doubles avoid overflowing int: 255, 1, 2, 3 gives 0xFF010203.
            put(BUFFER_U32, double(c.a) * 16777216.0 + c.r * 65536.0 + c.g * 256.0 + c.b);
        }
        if (flags & 16) put(BUFFER_S32, particles_.UserData(i));
    }
    buffer->Seek(0, start);
}
