// The debug renderer's drawing operations, and the world's and a body's debug drawing.
#include "runner/physics/PhysicsDebugRender.h"

#include "runner/graphics/draw/Primitives.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"

#include <cmath>

namespace {
// Draws physics worlds and single bodies with the runner's line, triangle and ellipse calls.
// DrawDebug sets the library's draw flags, and Box2D then calls back the Draw overrides, which
// convert colours and scale metres to pixels. CPhysicsObject::DebugDraw takes a separate path: it
// walks one body's fixtures and joints directly, with the scale its caller passes, and sets no
// colour, so the current draw colour applies.
uint32_t ColourByte(float component) { return uint32_t(int64_t(component * 256.0f)) & 0xFFu; }
}

uint32_t PhysicsDebug_Colour(const b2Color& c)
{
    // Converting NaN or infinity to an integer is undefined, so such a colour becomes 0 as a
    // whole.
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b)) return 0;
    // Red sits in the low byte: components 0.5, 0.25 and 0.75 give 128, 64 and 192, packed as
    // 0xC04080.
    return ColourByte(c.r) | ColourByte(c.g) << 8 | ColourByte(c.b) << 16;
}

uint32_t PhysicsDebug_LibraryFlags(uint32_t script)
{
    // phy_debug_render_obb (16) and phy_debug_render_core_shapes (32) select nothing.
    static const struct {
        uint32_t script, library;
    } kMap[] = {{1, b2Draw::e_shapeBit}, {2, b2Draw::e_jointBit}, {4, b2Draw::e_centerOfMassBit},
                {8, b2Draw::e_aabbBit},  {64, b2Draw::e_pairBit}};
    uint32_t out = 0;
    // The two sets number their bits differently: script flags 4 and 8 together (12) become the
    // library's 16 and 4, which is 20.
    for (const auto& row : kMap)
        if (script & row.script) out |= row.library;
    return out;
}

// With metresPerPixel at 0.1 this is 10, so a vertex at 2.5 metres lands on pixel 25.
float CPhysicsDebugRender::Scale() const { return 1.0f / world_->metresPerPixel; }

void CPhysicsDebugRender::DrawPolygon(const b2Vec2* v, int32 count, const b2Color& colour)
{
    GR_SetColour(PhysicsDebug_Colour(colour));
    const float k = Scale();
    for (int32 i = 0; i < count; ++i) {
        const b2Vec2& a = v[i];
        // The remainder joins the last vertex back to the first.
        const b2Vec2& b = v[(i + 1) % count];
        GR_DrawLine(a.x * k, a.y * k, b.x * k, b.y * k);
    }
}

void CPhysicsDebugRender::DrawSolidPolygon(const b2Vec2* v, int32 count, const b2Color& colour)
{
    GR_SetColour(PhysicsDebug_Colour(colour));
    const float k = Scale();
    // A fan from vertex 0, which fills the outline correctly because Box2D's polygons are convex.
    // Five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
    for (int32 i = 1; i + 1 < count; ++i)
        GR_DrawTriangle(v[0].x * k, v[0].y * k, v[i].x * k, v[i].y * k, v[i + 1].x * k, v[i + 1].y * k, false);
}

void CPhysicsDebugRender::DrawCircle(const b2Vec2& c, float r, const b2Color& colour)
{
    GR_SetColour(PhysicsDebug_Colour(colour));
    const float k = Scale();
    GR_DrawEllipse((c.x - r) * k, (c.y - r) * k, (c.x + r) * k, (c.y + r) * k, true);
}

// The axis is ignored, so a circle's rotation does not show.
void CPhysicsDebugRender::DrawSolidCircle(const b2Vec2& c, float r, const b2Vec2&, const b2Color& colour)
{
    GR_SetColour(PhysicsDebug_Colour(colour));
    const float k = Scale();
    GR_DrawEllipse((c.x - r) * k, (c.y - r) * k, (c.x + r) * k, (c.y + r) * k, false);
}

void CPhysicsDebugRender::DrawParticles(const b2Vec2* centres, float r, const b2Color* colours, int32 count)
{
    const float k = Scale();
    for (int32 i = 0; i < count; ++i) {
        if (colours) GR_SetColour(PhysicsDebug_Colour(colours[i]));
        const b2Vec2& c = centres[i];
        GR_DrawEllipse((c.x - r) * k, (c.y - r) * k, (c.x + r) * k, (c.y + r) * k, true);
    }
}

void CPhysicsDebugRender::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& colour)
{
    GR_SetColour(PhysicsDebug_Colour(colour));
    const float k = Scale();
    GR_DrawLine(p1.x * k, p1.y * k, p2.x * k, p2.y * k);
}

void CPhysicsDebugRender::DrawTransform(const b2Transform& xf)
{
    // Axis length in metres. The x axis runs along (c, s) and the y axis along (-s, c), so an
    // unrotated body at 10 pixels per metre gets two lines of 4 pixels.
    constexpr float kAxis = 0.4f;
    const float k = Scale(), c = xf.q.c, s = xf.q.s;
    const b2Vec2 p = xf.p;
    GR_SetColour(255);
    GR_DrawLine(p.x * k, p.y * k, (p.x + kAxis * c) * k, (p.y + kAxis * s) * k);
    GR_SetColour(16711680);
    GR_DrawLine(p.x * k, p.y * k, (p.x - kAxis * s) * k, (p.y + kAxis * c) * k);
}

// Points come only from kinds of drawing the runner never asks for; drawn as a point in their colour.
void CPhysicsDebugRender::DrawPoint(const b2Vec2& p, float, const b2Color& colour)
{
    GR_SetColour(PhysicsDebug_Colour(colour));
    const float k = Scale();
    GR_DrawPoint(p.x * k, p.y * k);
}

void CPhysicsWorld::DrawDebug(uint32_t scriptFlags)
{
    if (!LibraryMade()) return; // nothing in it to draw
    debugRender_.SetFlags(PhysicsDebug_LibraryFlags(scriptFlags));
    world_->DebugDraw();
    // With the flags back at 0, a DebugDraw call made elsewhere finds nothing selected.
    debugRender_.SetFlags(0);
}

namespace {
void Line(b2Vec2 a, b2Vec2 b, float k) { GR_DrawLine(a.x * k, a.y * k, b.x * k, b.y * k); }
}

void CPhysicsObject::DrawFixtures(float k) const
{
    if (!body) return;
    const b2Transform& xf = body->GetTransform();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        // Edge and chain fixtures match neither branch and are not drawn.
        if (shape->GetType() == b2Shape::e_circle) {
            // Around the body origin: the circle's own offset is not drawn.
            const float r = shape->m_radius;
            const b2Vec2 o = xf.p;
            GR_DrawEllipse((o.x - r) * k, (o.y - r) * k, (o.x + r) * k, (o.y + r) * k, true);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* poly = static_cast<const b2PolygonShape*>(shape);
            for (int32 i = 0; i < poly->m_count; ++i)
                Line(b2Mul(xf, poly->m_vertices[i]), b2Mul(xf, poly->m_vertices[(i + 1) % poly->m_count]), k);
        }
    }
}

void CPhysicsObject::DrawJoints(float k) const
{
    if (!body) return;
    // Box2D lists a joint on both of its bodies, so drawing both bodies draws the joint from each
    // end.
    for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        b2Joint* joint = edge->joint;
        switch (joint->GetType()) {
        case e_revoluteJoint: {
            const float x = joint->GetAnchorA().x * k, y = joint->GetAnchorA().y * k;
            // The cross is sized in pixels, so it stays 4 across at any scale.
            GR_DrawLine(x - 2, y - 2, x + 2, y + 2);
            GR_DrawLine(x - 2, y + 2, x + 2, y - 2);
            break;
        }
        case e_prismaticJoint: Line(joint->GetAnchorA(), body->GetPosition(), k); break;
        case e_distanceJoint: Line(joint->GetAnchorA(), joint->GetAnchorB(), k); break;
        case e_pulleyJoint: {
            auto* pulley = static_cast<b2PulleyJoint*>(joint);
            // Each body draws its own rope; the line between the ground anchors comes out with
            // either.
            if (pulley->GetBodyA() == body) Line(pulley->GetAnchorA(), pulley->GetGroundAnchorA(), k);
            else Line(pulley->GetAnchorB(), pulley->GetGroundAnchorB(), k);
            Line(pulley->GetGroundAnchorA(), pulley->GetGroundAnchorB(), k);
            break;
        }
        default: break;
        }
    }
}

void CPhysicsObject::DebugDraw(float pixelsPerMetre) const
{
    DrawFixtures(pixelsPerMetre);
    DrawJoints(pixelsPerMetre);
}
