// The particles' step: gravity and damping, then contacts with the world's fixtures (found with the
// world's AABB query, tested with each fixture's point test and ray cast).
#include "platform/physicsparticles/ParticleSystem.h"

#include <cmath>

namespace physp {

namespace {
// How far above a surface a stopped particle rests.
constexpr float kSkin = 0.005f;

// The nearest fixture surface crossed on the way from p0 to p1.
class PathQuery final : public b2QueryCallback {
public:
    PathQuery(b2Vec2 from, b2Vec2 to) : from_(from), to_(to) {}
    bool ReportFixture(b2Fixture* fixture) override
    {
        if (fixture->IsSensor()) return true;
        b2RayCastInput input{from_, to_, 1.0f};
        for (int32_t child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2RayCastOutput output;
            if (fixture->RayCast(&output, input, child) && output.fraction < fraction) {
                fraction = output.fraction;
                normal = output.normal;
                hit = true;
            }
        }
        // Ending inside without crossing a surface: the fixture moved over the particle, which stays.
        if (!hit && fixture->TestPoint(to_) && !fixture->TestPoint(from_)) entered = true;
        return true;
    }
    bool hit = false, entered = false;
    float fraction = 1.0f;
    b2Vec2 normal{0, 0};

private:
    b2Vec2 from_, to_;
};

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}

void ParticleSystem::Step(b2World& world, float dt)
{
    if (!(dt > 0) || Count() == 0) return;
    const b2Vec2 gravity = gravityScale_ * world.GetGravity();
    const float damping = 1.0f / (1.0f + dt * (damping_ > 0 ? damping_ : 0.0f));
    for (size_t i = 0; i < flags_.size(); ++i) {
        b2Vec2& v = velocity_[i];
        b2Vec2& p = position_[i];
        v = damping * (v + dt * gravity);
        const b2Vec2 next = p + dt * v;
        if (!Finite(next) || !Finite(p)) {
            p = next;
            continue;
        }
        // The path reaches one skin further, so that a resting particle keeps touching its surface.
        const b2Vec2 d = next - p;
        const float length = d.Length();
        const b2Vec2 reach = length > 0 ? next + (kSkin / length) * d : next;
        PathQuery query(p, reach);
        b2AABB box;
        box.lowerBound = b2Min(p, reach) - b2Vec2(kSkin, kSkin);
        box.upperBound = b2Max(p, reach) + b2Vec2(kSkin, kSkin);
        world.QueryAABB(&query, box);
        if (!query.hit) {
            if (query.entered) v.SetZero();
            else p = next;
            continue;
        }
        p = p + query.fraction * (reach - p) + kSkin * query.normal;
        const float into = b2Dot(v, query.normal);
        if (into < 0) v -= into * query.normal;
    }
}

} // namespace physp
