// Motion and placement built-ins through the call gate: free-place tests, snapping, contact moves,
// wrapping, motion vectors, distances, paths and the geometry tests.
#include <cmath>

#include "runner/core/Random.h"
#include "runner/instance/Path.h"
#include "tests/instance/builtins/GameBuiltinTestSupport.h"

namespace {

// Object 0 is a solid 16 x 16 wall, object 1 a 16 x 16 mover, object 2 a non-solid 16 x 16 marker.
class Motion : public GameBuiltins {
protected:
    void SetUp() override
    {
        GameBuiltins::SetUp();
        AddBoxSprite(16);
        AddObject(0, -1, 0, kBox);
        AddObject(1, -1, 0, kBox);
        AddObject(2, -1, 0, kBox);
        mover = Create(1, 0, 0);
    }
    CInstance* Wall(float x, float y)
    {
        CInstance* wall = Create(0, x, y);
        wall->solid = true;
        return wall;
    }
    CInstance* mover = nullptr;
};

TEST_F(Motion, GeometryTests)
{
    struct Case {
        const char* name;
        std::vector<double> args;
        double expected;
    };
    const Case cases[] = {
        {"point_in_rectangle", {5, 5, 0, 0, 10, 10}, 1},
        {"point_in_rectangle", {5, 5, 10, 10, 0, 0}, 0}, // corners are not sorted
        {"point_in_rectangle", {10, 0, 0, 0, 10, 10}, 1},
        {"point_in_triangle", {2, 2, 0, 0, 10, 0, 0, 10}, 1},
        {"point_in_triangle", {5, 0, 0, 0, 10, 0, 0, 10}, 1}, // edge from the first corner
        {"point_in_triangle", {5, 5, 0, 0, 10, 0, 0, 10}, 0}, // edge between the second and third
        {"point_in_triangle", {8, 8, 0, 0, 10, 0, 0, 10}, 0},
        {"point_in_circle", {3, 4, 0, 0, 5}, 1},
        {"point_in_circle", {3, 4.1, 0, 0, 5}, 0},
        {"rectangle_in_rectangle", {2, 2, 4, 4, 0, 0, 10, 10}, 1},
        {"rectangle_in_rectangle", {4, 4, 2, 2, 10, 10, 0, 0}, 1},
        {"rectangle_in_rectangle", {5, 5, 15, 15, 0, 0, 10, 10}, 2},
        {"rectangle_in_rectangle", {15, 15, 5, 5, 10, 10, 0, 0}, 2},
        {"rectangle_in_rectangle", {10, 0, 20, 10, 0, 0, 10, 10}, 2}, // touching edges meet
        {"rectangle_in_rectangle", {-5, -5, 15, 15, 0, 0, 10, 10}, 2},
        {"rectangle_in_rectangle", {11, 0, 20, 10, 0, 0, 10, 10}, 0},
        {"rectangle_in_triangle", {10, 10, 20, 20, 0, 0, 100, 0, 0, 100}, 1},
        {"rectangle_in_triangle", {40, 40, 60, 60, 0, 0, 100, 0, 0, 100}, 2},
        {"rectangle_in_triangle", {200, 200, 300, 300, 0, 0, 100, 0, 0, 100}, 0},
        {"rectangle_in_triangle", {-100, -100, 500, 500, 0, 0, 100, 0, 0, 100}, 0}, // no corner inside
        {"rectangle_in_circle", {-1, -1, 1, 1, 0, 0, 10}, 1},
        {"rectangle_in_circle", {5, -5, 20, 5, 0, 0, 10}, 2},
        {"rectangle_in_circle", {10, -5, 20, 5, 0, 0, 10}, 2}, // touches at one point
        {"rectangle_in_circle", {11, -5, 20, 5, 0, 0, 10}, 0},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(Num(a));
        int32_t number = -1;
        ASSERT_TRUE(Code_Function_Find(c.name, &number));
        std::vector<ScriptValue*> pointers;
        for (ScriptValue& a : args) pointers.push_back(&a);
        Code_CallBuiltin(nullptr, nullptr, result, static_cast<int32_t>(args.size()), number, pointers.data());
        EXPECT_EQ(result.real, c.expected) << c.name << " case " << (&c - cases);
    }
}

TEST_F(Motion, PlaceTestsSeeSolidsAllInstancesAndTargets)
{
    CInstance* wall = Wall(32, 0);
    Create(2, 0, 40);
    EXPECT_EQ(Real("place_free", mover, {Num(16), Num(0)}), 1);
    EXPECT_EQ(Real("place_free", mover, {Num(20), Num(0)}), 0);
    EXPECT_EQ(Builtin_PlaceFree(mover, 20, 0), 0);
    EXPECT_EQ(Builtin_PlaceFree(mover, 0, 30), 1);
    EXPECT_EQ(Real("place_empty", mover, {Num(0), Num(30)}), 0); // the marker is not solid
    EXPECT_EQ(mover->x, 0);
    struct Case {
        double target;
        CInstance* other;
        double expected;
    };
    const Case cases[] = {
        {0, nullptr, 1},  {-3, nullptr, 1}, {double(wall->id), nullptr, 1}, {2, nullptr, 0},
        {-4, nullptr, 0}, {-1, nullptr, 0}, {-2, wall, 1},                  {-2, nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real("place_meeting", mover, {Num(20), Num(0), Num(c.target)}, c.other), c.expected) << c.target;
}

TEST_F(Motion, PlaceSnapped)
{
    struct Case {
        float x, y;
        double h, v, expected;
    };
    const Case cases[] = {
        {3.7f, 9.1f, 0, 0, 1}, {32.0005f, 48, 16, 16, 1}, {32.01f, 48, 16, 16, 0}, {32, 47, 16, 16, 0}, {32, 47, 16, 0, 1},
    };
    for (const Case& c : cases) {
        mover->SetPosition(c.x, c.y);
        EXPECT_EQ(Real("place_snapped", mover, {Num(c.h), Num(c.v)}), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(Motion, MoveRandomKeepsTheBoxInTheRoomAndSnaps)
{
    Random_SetSeed(7);
    for (int i = 0; i < 20; ++i) {
        Call("move_random", mover, {Num(16), Num(32)});
        EXPECT_EQ(std::fmod(mover->x, 16.0f), 0);
        EXPECT_EQ(std::fmod(mover->y, 32.0f), 0);
        EXPECT_GE(mover->x, 0);
        EXPECT_LE(mover->x, 640 - 16);
        EXPECT_LE(mover->y, 480 - 16);
    }
    // Nowhere free: self stays.
    TestSprites()[5] = MakeSprite(1000, 1000, 100, 100);
    CInstance* floor = Wall(0, 0);
    floor->SetSpriteIndex(5);
    mover->SetPosition(33, 44);
    Call("move_random", mover, {Num(0), Num(0)});
    EXPECT_EQ(mover->x, 33);
    EXPECT_EQ(mover->y, 44);
}

TEST_F(Motion, ContactAndOutsideMoves)
{
    Wall(40, 0);
    Call("move_contact_solid", mover, {Num(0), Num(100)});
    EXPECT_EQ(mover->x, 24);
    mover->SetPosition(0, 0);
    Call("move_contact_solid", mover, {Num(0), Num(5)});
    EXPECT_EQ(mover->x, 5);
    mover->SetPosition(0, 0);
    Call("move_contact", mover, {Num(0)});
    EXPECT_EQ(mover->x, 24);
    // Overlapping a solid: move_contact moves out in the given direction instead.
    mover->SetPosition(30, 0);
    Call("move_contact", mover, {Num(180)});
    EXPECT_EQ(mover->x, 24);
    // The marker is not solid: only the "all" forms see it.
    Create(2, 0, 40);
    mover->SetPosition(0, 0);
    Call("move_contact_solid", mover, {Num(270), Num(50)});
    EXPECT_EQ(mover->y, 50);
    mover->SetPosition(0, 0);
    Call("move_contact_all", mover, {Num(270), Num(50)});
    EXPECT_EQ(mover->y, 24);
    mover->SetPosition(0, 30);
    Call("move_outside_all", mover, {Num(90), Num(100)});
    EXPECT_EQ(mover->y, 24);
    mover->SetPosition(0, 30);
    Call("move_outside_solid", mover, {Num(90), Num(100)});
    EXPECT_EQ(mover->y, 30);
}

TEST_F(Motion, BounceNamesShareOneFunction)
{
    int32_t a = -1, b = -1;
    ASSERT_TRUE(Code_Function_Find("move_bounce", &a));
    ASSERT_TRUE(Code_Function_Find("move_bounce_solid", &b));
    EXPECT_NE(a, b);
    EXPECT_EQ(Code_Function_Entry(a)->function, Code_Function_Entry(b)->function);
    Wall(30, 0);
    mover->SetHSpeed(5);
    Call("move_bounce", mover, {Num(0)});
    EXPECT_EQ(mover->hspeed, 5); // (5, 0) is free
    mover->SetPosition(14, 0);
    mover->xprevious = 14;
    Call("move_bounce_solid", mover, {Num(0)});
    EXPECT_EQ(mover->hspeed, -5);
}

TEST_F(Motion, WrapAroundTheRoom)
{
    struct Case {
        float x, y, margin;
        bool hor, vert;
        float ex, ey;
    };
    const Case cases[] = {
        {-10, 5, 0, true, true, 630, 5},   {650, 5, 0, true, true, 10, 5},     {-3, 5, 5, true, true, -3, 5},
        {-10, -10, 0, false, true, -10, 470}, {20, 500, 10, true, true, 20, 0}, {-20, 0, 5, true, false, 630, 0},
    };
    for (const Case& c : cases) {
        mover->SetPosition(c.x, c.y);
        Call("move_wrap", mover, {Num(c.hor), Num(c.vert), Num(c.margin)});
        EXPECT_EQ(mover->x, c.ex) << c.x << "," << c.y;
        EXPECT_EQ(mover->y, c.ey) << c.x << "," << c.y;
    }
}

TEST_F(Motion, MotionVectorsAndHeadingForAPoint)
{
    Call("motion_set", mover, {Num(90), Num(4)});
    EXPECT_NEAR(mover->hspeed, 0, 1e-5);
    EXPECT_NEAR(mover->vspeed, -4, 1e-5);
    Call("motion_add", mover, {Num(0), Num(3)});
    EXPECT_NEAR(mover->hspeed, 3, 1e-5);
    EXPECT_NEAR(mover->speed, 5, 1e-5);
    Call("move_towards_point", mover, {Num(0), Num(100), Num(2)});
    EXPECT_NEAR(mover->direction, 270, 1e-4);
    EXPECT_NEAR(mover->vspeed, 2, 1e-5);
    mover->SetPosition(13, 27);
    Call("move_snap", mover, {Num(10), Num(0)});
    EXPECT_EQ(mover->x, 10);
    EXPECT_EQ(mover->y, 27);
}

TEST_F(Motion, DistancesFromTheBox)
{
    EXPECT_EQ(Real("distance_to_point", mover, {Num(8), Num(15)}), 0);
    EXPECT_EQ(Real("distance_to_point", mover, {Num(18), Num(19)}), 5);
    EXPECT_EQ(Real("distance_to_point", mover, {Num(-3), Num(-4)}), 5);
    CInstance* wall = Wall(40, 0);
    CInstance* far = Create(2, 200, 0);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(0)}), 25);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(-3)}), 25);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(far->id)}), 185);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(-2)}, wall), 25);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(-4)}), 1000000);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(-1)}), 1000000);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(1)}), 1000000); // only self is of object 1
    RoomList_SetActive(wall, false);
    EXPECT_EQ(Real("distance_to_object", mover, {Num(wall->id)}), 1000000);
}

TEST_F(Motion, PathStartAndEnd)
{
    Path_Reset();
    int32_t path = Path_Add();
    Path_Data(path)->AddPoint(100, 100, 100);
    Path_Data(path)->AddPoint(200, 100, 100);
    Call("path_start", mover, {Num(path), Num(3), Num(0), Num(1)});
    EXPECT_EQ(mover->path_index, path);
    EXPECT_EQ(mover->path_speed, 3);
    EXPECT_EQ(mover->x, 100); // absolute: moved onto the path
    Call("path_end", mover, {});
    EXPECT_EQ(mover->path_index, -1);
    Path_Free();
}

TEST_F(Motion, WrongArgumentTypeIsReported)
{
    ErrorCapture errors;
    Call("place_free", mover, {Str("left"), Num(0)});
    EXPECT_NE(errors.text().find("place_free argument 1 incorrect type"), std::string::npos) << errors.text();
}

} // namespace
