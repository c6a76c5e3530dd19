// CPhysicsDebugRender: the library's debug drawing turned into the runner's primitives, positions from
// metres to pixels with the world's scale, colours from the library's floats to the draw colour.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>

class CPhysicsWorld;

class CPhysicsDebugRender final : public b2Draw {
public:
    explicit CPhysicsDebugRender(CPhysicsWorld* world) : world_(world) {}
    ~CPhysicsDebugRender() override = default;

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& colour) override;
    // Particles of the given radius; without colours each is drawn in the current draw colour.
    void DrawParticles(const b2Vec2* centres, float radius, const b2Color* colours, int32 count);
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& colour) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& colour) override;

private:
    float Scale() const;
    CPhysicsWorld* world_;
};

// A library colour as the runner colour: each component times 256, its low 8 bits.
uint32_t PhysicsDebug_Colour(const b2Color& colour);
// The library's draw flags for the script's phy_debug_render_* flags.
uint32_t PhysicsDebug_LibraryFlags(uint32_t scriptFlags);
