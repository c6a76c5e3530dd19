// Debug drawing: the world's library drawing through the runner's renderer (flags, colours, axes) and a
// body's own fixtures and joints in the current colour.
#include "tests/physics/particleworld/ParticleWorldSupport.h"

#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsDebugRender.h"
#include "runner/physics/PhysicsObject.h"

#include <algorithm>
#include <cmath>

using namespace pwtest;

namespace {
// Bodies are made straight in the library's world, with no instance or object settings, so sizes
// here are in metres while the drawn vertices are in pixels, 10 to the metre.
class DebugDraw : public ParticleWorldTest {
protected:
    b2Body* Body(b2BodyType type, float x, float y)
    {
        b2BodyDef def;
        def.type = type;
        def.position.Set(x, y);
        return world_->Library()->CreateBody(&def);
    }
    static void Box(b2Body* body, float half)
    {
        // SetAsBox takes half extents: a half of 1 gives a box 2 m wide, centred on the body's
        // origin.
        b2PolygonShape box;
        box.SetAsBox(half, half);
        body->CreateFixture(&box, 1);
    }
};
}

TEST_F(DebugDraw, LibraryColoursBecomeBytesOfTimes256)
{
    // The product is cut to a whole number and then to its low byte: 0.9 * 256 = 230.4 gives 230,
    // while 1.0 * 256 = 256 gives 0, so a full component comes out black.
    struct Case {
        float component;
        uint32_t byte;
    } cases[] = {{0, 0}, {0.5f, 128}, {0.9f, 230}, {1.0f, 0}, {0.25f, 64}};
    for (const Case& c : cases) {
        EXPECT_EQ(PhysicsDebug_Colour(b2Color(c.component, 0, 0)), c.byte) << c.component;
        // A green of 1.0 must wrap within its own byte; a carry would show up as blue.
        EXPECT_EQ(PhysicsDebug_Colour(b2Color(0, c.component, 0)), c.byte << 8);
        EXPECT_EQ(PhysicsDebug_Colour(b2Color(0, 0, c.component)), c.byte << 16);
    }
}

TEST_F(DebugDraw, ScriptFlagsSelectTheLibrarysDrawing)
{
    Box(Body(b2_staticBody, 2, 2), 1);
    // The script's bits are translated, not passed on: script flag 4 asks for centres of mass,
    // which is bit 0x10 in the library.
    EXPECT_EQ(PhysicsDebug_LibraryFlags(1 | 2 | 4 | 8 | 16 | 32 | 64),
              uint32_t(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_centerOfMassBit | b2Draw::e_aabbBit |
                       b2Draw::e_pairBit));
    // The box is already in the world, so an empty result comes from the flags and not from an
    // empty scene.
    for (double flags : {16.0, 32.0, 48.0})
        EXPECT_EQ(Drawn([&] { Call("physics_world_draw_debug", {flags}); }).size(), 0u) << flags;
    std::vector<Vertex24> shapes = Drawn([&] { Call("physics_world_draw_debug", {1}); });
    ASSERT_EQ(shapes.size(), 6u) << "a solid box: two filled triangles";
    float lo = 1e9f, hi = -1e9f;
    // The extent is taken over all vertices, so the test does not depend on the order of the
    // triangles' corners.
    for (const Vertex24& v : shapes) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
    EXPECT_NEAR(hi - lo, 20, 1e-3) << "2 m at 10 pixels a metre";
    // Drawing leaves the current colour changed. By the rule above, (0.5, 0.9, 0.5) is 128, 230,
    // 128; the mask drops the alpha byte.
    EXPECT_EQ(GR_GetColour() & 0xFFFFFFu, PhysicsDebug_Colour(b2Color(0.5f, 0.9f, 0.5f))) << "the static colour stays";
    EXPECT_EQ(Error(), "");
}

TEST_F(DebugDraw, TransformsDrawARedThenABlueAxis)
{
    CPhysicsDebugRender render(world_.get());
    b2Transform xf(b2Vec2(1, 2), b2Rot(0));
    std::vector<BatchVertex16> v = Drawn16([&] { render.DrawTransform(xf); });
    ASSERT_EQ(v.size(), 4u);
    // Vertex colours hold alpha, red, green, blue from the top byte down, whereas GR_SetColour
    // takes red in the lowest byte.
    EXPECT_EQ(v[0].colour, 0xFFFF0000u);
    EXPECT_EQ(v[1].colour, 0xFFFF0000u);
    EXPECT_EQ(v[2].colour, 0xFF0000FFu);
    EXPECT_EQ(v[3].colour, 0xFF0000FFu);
    EXPECT_NEAR(v[1].x - v[0].x, 4, 1e-4) << "0.4 m along x";
    EXPECT_NEAR(v[1].y - v[0].y, 0, 1e-4);
    EXPECT_NEAR(v[3].x - v[2].x, 0, 1e-4);
    EXPECT_NEAR(v[3].y - v[2].y, 4, 1e-4) << "0.4 m along y";
    EXPECT_EQ(v[0].x, v[2].x);

    // The centre-of-mass flag draws each body's transform.
    Box(Body(b2_dynamicBody, 3, 3), 1);
    // Four vertices are one pair of axes, for the single body in the world.
    std::vector<BatchVertex16> com = Drawn16([&] { Call("physics_world_draw_debug", {4}); });
    ASSERT_EQ(com.size(), 4u);
    EXPECT_EQ(com[0].colour, 0xFFFF0000u);
}

TEST_F(DebugDraw, ABodyDrawsItsFixturesAndJointsInTheCurrentColour)
{
    b2Body* ground = Body(b2_staticBody, 0, 0);
    b2Body* body = Body(b2_dynamicBody, 5, 5);
    b2CircleShape circle;
    circle.m_radius = 1;
    circle.m_p.Set(0.5f, 0); // drawn around the body origin all the same
    body->CreateFixture(&circle, 1);
    b2RevoluteJointDef joint;
    // The anchor is given in world metres and kept relative to each body: (2, 3) is (-3, -2) from
    // the body at (5, 5), hence the -30 and -20 pixels checked below.
    joint.Initialize(body, ground, b2Vec2(2, 3));
    world_->Library()->CreateJoint(&joint);
    CPhysicsObject object(world_.get(), body, -1, 0, 0);
    GR_SetColour(0x00FF00);

    // The argument is the scale in pixels per metre, 1 / 0.1 = 10.
    std::vector<BatchVertex16> fixtures = Drawn16([&] { object.DrawFixtures(10); });
    ASSERT_GT(fixtures.size(), 8u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const BatchVertex16& v : fixtures) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        EXPECT_EQ(v.colour, 0xFF00FF00u);
    }
    // Had the circle's own centre of 0.5 m been used, the middle would be at 55 and fail the
    // one-pixel slack.
    EXPECT_NEAR((x0 + x1) / 2, 50, 1.01f);
    EXPECT_NEAR((y0 + y1) / 2, 50, 1.01f);
    EXPECT_NEAR(x1 - x0, 20, 1.01f);

    std::vector<BatchVertex16> cross = Drawn16([&] { object.DrawJoints(10); });
    ASSERT_EQ(cross.size(), 4u) << "two lines";
    // A joint is drawn as two 4-pixel diagonals, one falling and one rising, that cross at the
    // anchor.
    EXPECT_NEAR(cross[1].x - cross[0].x, 4, 1e-4);
    EXPECT_NEAR(cross[1].y - cross[0].y, 4, 1e-4);
    EXPECT_NEAR(cross[3].y - cross[2].y, -4, 1e-4);
    EXPECT_NEAR((cross[0].x + cross[1].x) / 2 - (cross[2].x + cross[3].x) / 2, 0, 1e-4);
    const float cx = (cross[0].x + cross[1].x) / 2, cy = (cross[0].y + cross[1].y) / 2;
    // Measured from the circle's middle instead of the screen, so a shift common to both drawings
    // cancels out.
    EXPECT_NEAR(cx - (x0 + x1) / 2, -30, 1.01f) << "anchor A at (20, 30) pixels";
    EXPECT_NEAR(cy - (y0 + y1) / 2, -20, 1.01f);
    for (const BatchVertex16& v : cross) EXPECT_EQ(v.colour, 0xFF00FF00u);

    // The built-in on the self instance's body: fixtures, then joints, at 1 / metres per pixel.
    CInstance self(50, 50, 100001, -1, false);
    self.physics = &object;
    GR_SetColour(0x0000FF);
    std::vector<BatchVertex16> both = Drawn16([&] { CallAs(&self, "physics_draw_debug", {}); });
    ASSERT_EQ(both.size(), 4u) << "the joint's lines are the last batch";
    // The same place as with a scale of 10 passed by hand, so the built-in worked out the same
    // scale from the world.
    EXPECT_FLOAT_EQ(both[0].x, cross[0].x);
    EXPECT_EQ(both[0].colour, 0xFFFF0000u);
    // self is destroyed before object, as it was declared later; it must not still point at a body
    // object that lives on the stack.
    self.physics = nullptr;
    object.Detach();

    CurrentWorld() = nullptr;
    Call("physics_draw_debug", {});
    EXPECT_TRUE(Reported("The current room does not have a physics world representation"));
}

TEST_F(DebugDraw, ATurnedBoxDrawsAsADiamond)
{
    b2Body* body = Body(b2_dynamicBody, 4, 4);
    body->SetTransform(body->GetPosition(), PHYSICS_PI / 4);
    Box(body, 1);
    CPhysicsObject object(world_.get(), body, -1, 0, 0);
    std::vector<BatchVertex16> v = Drawn16([&] { object.DrawFixtures(10); });
    ASSERT_EQ(v.size(), 8u) << "four closed edges";
    // Half the diagonal of a 2 m square is the square root of 2 in metres, about 14.14 pixels, so
    // the diamond spans about 28.28 each way; unturned, the box would span 20.
    const float d = 10 * std::sqrt(2.0f);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const BatchVertex16& p : v) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    EXPECT_NEAR(x1 - x0, 2 * d, 1e-3);
    EXPECT_NEAR(y1 - y0, 2 * d, 1e-3);
    for (const BatchVertex16& p : v) {
        // Every corner lies on an axis through the centre: a diamond, not a square.
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        EXPECT_TRUE(std::fabs(p.x - cx) < 1e-3f || std::fabs(p.y - cy) < 1e-3f) << p.x << ", " << p.y;
    }
    // Vertices come in pairs, one pair per edge, so the end at 1, 3 and 5 is compared with the
    // start at 2, 4 and 6.
    for (size_t i = 1; i + 1 < v.size(); i += 2) {
        EXPECT_EQ(v[i].x, v[i + 1].x) << "each edge starts where the last ended";
        EXPECT_EQ(v[i].y, v[i + 1].y);
    }
    // The local object goes out of scope before the fixture's world does, so the two are parted
    // here.
    object.Detach();
}
