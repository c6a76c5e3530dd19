// Collision and instance query built-ins through the call gate: shape tests against boxes and precise
// shapes, targets and notme, nearest and furthest ties, finding, counting and existence.
#include "runner/instance/RoomInstances.h"
#include "tests/instance/builtins/GameBuiltinTestSupport.h"

namespace {

// The value for no instance, both as a result and as a target. The other negative targets used
// below are -1 for self, -2 for other and -3 for all.
constexpr double kNoone = -4;

// Object 0 with child object 1, and object 2 on its own; every instance is a 16 x 16 box.
class Queries : public GameBuiltins {
protected:
    void SetUp() override
    {
        GameBuiltins::SetUp();
        AddBoxSprite(16);
        AddObject(0, -1, 0, kBox);
        AddObject(1, 0, 0, kBox);
        AddObject(2, -1, 0, kBox);
    }
    void TearDown() override { GameBuiltins::TearDown(); }
    double Id(CInstance* inst) { return inst->id; }
};

TEST_F(Queries, CollisionPointTargetsAndNotMe)
{
    CInstance* a = Create(0, 0, 0);
    CInstance* b = Create(1, 100, 0);
    struct Case {
        double x, target;
        bool notMe;
        double expected;
    };
    // With y at 5, x 5 is inside a, 105 is inside b and 50 is in neither. Target 0 finds b because
    // object 1 derives from object 0, but target 1 does not find a. Target -1 gives noone here,
    // whereas position_meeting resolves it. The notme flag drops a whether it is matched through
    // its object or by its own id.
    const Case cases[] = {
        {5, 0, false, Id(a)},     {105, 0, false, Id(b)},       {105, 1, false, Id(b)}, {5, 1, false, kNoone},
        {5, -3, false, Id(a)},    {5, -1, false, kNoone},       {5, 0, true, kNoone},   {5, Id(a), true, kNoone},
        {5, Id(a), false, Id(a)}, {105, -3, true, Id(b)},       {50, -3, false, kNoone}, {5, 7, false, kNoone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real("collision_point", a, {Num(c.x), Num(5), Num(c.target), Num(0), Num(c.notMe)}), c.expected)
            << c.x << " " << c.target << " " << c.notMe;
    a->marked = true;
    EXPECT_EQ(Real("collision_point", nullptr, {Num(5), Num(5), Num(-3), Num(0), Num(0)}), kNoone);
}

TEST_F(Queries, ShapesAgainstBoxes)
{
    CInstance* a = Create(0, 0, 0);
    struct Case {
        const char* name;
        std::vector<double> args; // the shape; target all, not precise, notme false follow
        double expected;
    };
    // Corners may come in either order. The circle at x 24 with radius 12 reaches back to 12,
    // inside the box, while the one at 30 with radius 6 stops at 24. The ellipse is given by its
    // bounding box, so its left tip is at (10, 5). The line from (30, -10) to (-10, 30) starts and
    // ends outside but passes through (10, 10).
    const Case cases[] = {
        {"collision_rectangle", {10, 10, 30, 30}, Id(a)}, {"collision_rectangle", {30, 30, 10, 10}, Id(a)},
        {"collision_rectangle", {20, 20, 30, 30}, kNoone}, {"collision_circle", {24, 8, 12}, Id(a)},
        {"collision_circle", {30, 8, 6}, kNoone},          {"collision_ellipse", {10, 0, 40, 10}, Id(a)},
        {"collision_ellipse", {17, 0, 40, 10}, kNoone},    {"collision_line", {-10, 8, 30, 8}, Id(a)},
        {"collision_line", {-10, 30, 30, 30}, kNoone},     {"collision_line", {30, -10, -10, 30}, Id(a)},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double v : c.args) args.push_back(Num(v));
        args.push_back(Num(-3));
        args.push_back(Num(0));
        args.push_back(Num(0));
        int32_t number = -1;
        ASSERT_TRUE(Code_Function_Find(c.name, &number));
        // The pointers are taken after the last push_back, because growing args may move its
        // elements and leave earlier pointers dangling.
        std::vector<ScriptValue*> pointers;
        for (ScriptValue& v : args) pointers.push_back(&v);
        Code_CallBuiltin(nullptr, nullptr, result, static_cast<int32_t>(args.size()), number, pointers.data());
        EXPECT_EQ(result.real, c.expected) << c.name << " case " << (&c - cases);
    }
    // The loop passes no self; with a as self, notme excludes it even when its own id is the
    // target.
    EXPECT_EQ(Real("collision_rectangle", a, {Num(0), Num(0), Num(5), Num(5), Num(Id(a)), Num(0), Num(1)}), kNoone);
}

TEST_F(Queries, PreciseShapesAskTheMask)
{
    // The mask covers only the left half of the box.
    TestSprites()[kBox].SolidWhere([](int32_t u, int32_t) { return u < 8; });
    TestSprites()[kBox]->precise = true;
    CInstance* a = Create(0, 0, 0);
    // The point (12, 5) is inside the box but in the empty right half of the mask, and (4, 5) is
    // in the solid left half. The fourth argument asks for the precise test; without it the box
    // alone decides.
    EXPECT_EQ(Real("collision_point", nullptr, {Num(12), Num(5), Num(0), Num(1), Num(0)}), kNoone);
    EXPECT_EQ(Real("collision_point", nullptr, {Num(12), Num(5), Num(0), Num(0), Num(0)}), Id(a));
    EXPECT_EQ(Real("collision_point", nullptr, {Num(4), Num(5), Num(0), Num(1), Num(0)}), Id(a));
    EXPECT_EQ(Real("collision_rectangle", nullptr, {Num(10), Num(0), Num(20), Num(5), Num(0), Num(1), Num(0)}), kNoone);
    EXPECT_EQ(Real("collision_rectangle", nullptr, {Num(10), Num(0), Num(20), Num(5), Num(0), Num(0), Num(0)}), Id(a));
    // instance_position and position_meeting are always precise.
    EXPECT_EQ(Real("instance_position", nullptr, {Num(12), Num(5), Num(0)}), kNoone);
    EXPECT_EQ(Real("instance_position", nullptr, {Num(4), Num(5), Num(0)}), Id(a));
    EXPECT_EQ(Real("position_empty", nullptr, {Num(12), Num(5)}), 1);
    // place_meeting compares the two shapes.
    CInstance* mover = Create(2, 40, 0);
    // The mover uses the same half mask. Placed at 12, its solid part spans 12 to 19 and misses
    // the 0 to 7 of a although the boxes overlap; placed at 6 it spans 6 to 13 and meets it. The
    // mover must still be at 40 afterwards.
    EXPECT_EQ(Real("place_meeting", mover, {Num(12), Num(0), Num(0)}), 0);
    EXPECT_EQ(Real("place_meeting", mover, {Num(6), Num(0), Num(0)}), 1);
    EXPECT_EQ(Real("instance_place", mover, {Num(6), Num(0), Num(0)}), Id(a));
    EXPECT_EQ(mover->x, 40);
}

TEST_F(Queries, NearestAndFurthestKeepTheFirstOnTies)
{
    // Distance is taken from (0, 0) to an instance's position, not its box: the box of b reaches
    // over the origin, yet a and b tie at 10, as c and d tie at 30.
    CInstance* a = Create(0, 10, 0);
    CInstance* b = Create(1, -10, 0);
    CInstance* c = Create(2, 0, 30);
    CInstance* d = Create(2, 0, -30);
    CInstance* firstOfAB = nullptr;
    CInstance* firstOfCD = nullptr;
    // The list order is read rather than assumed, so the test holds whether new instances join at
    // the front or the back.
    for (CInstance* i = RoomList_Active().head; i; i = i->next) {
        if (!firstOfAB && (i == a || i == b)) firstOfAB = i;
        if (!firstOfCD && (i == c || i == d)) firstOfCD = i;
    }
    EXPECT_EQ(Real("instance_nearest", nullptr, {Num(0), Num(0), Num(-3)}), Id(firstOfAB));
    EXPECT_EQ(Real("instance_furthest", nullptr, {Num(0), Num(0), Num(-3)}), Id(firstOfCD));
    EXPECT_EQ(Real("instance_nearest", nullptr, {Num(0), Num(0), Num(1)}), Id(b));
    EXPECT_EQ(Real("instance_furthest", nullptr, {Num(0), Num(0), Num(0)}), Id(firstOfAB));
    EXPECT_EQ(Real("instance_nearest", nullptr, {Num(0), Num(0), Num(Id(a))}), kNoone);
    EXPECT_EQ(Real("instance_nearest", nullptr, {Num(0), Num(0), Num(9)}), kNoone);
    a->marked = b->marked = true;
    EXPECT_EQ(Real("instance_nearest", nullptr, {Num(0), Num(0), Num(0)}), kNoone);
}

// An object index names that object and the objects derived from it, never its parent: a nearer instance
// of the parent is passed over for the child.
TEST_F(Queries, NearestWeighsTheObjectAndItsDescendantsOnly)
{
    CInstance* parent = Create(0, 100, 0);
    CInstance* child = Create(1, 10, 0);
    CInstance* alone = Create(2, 50, 0);
    struct Case {
        double x, target, expected;
    };
    // From x 95 the parent is 5 away and the child 85, so target 0 gives the parent, but target 1
    // still gives the child. From x 0 the child at 10 beats the parent at 100.
    const Case cases[] = {
        {0, 0, Id(child)},  {95, 0, Id(parent)}, {95, 1, Id(child)},
        {0, 1, Id(child)},  {95, 2, Id(alone)},  {95, -3, Id(parent)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Real("instance_nearest", nullptr, {Num(c.x), Num(0), Num(c.target)}), c.expected)
            << c.x << " " << c.target;
}

TEST_F(Queries, FindCountAndIdGet)
{
    CInstance* a = Create(0, 0, 0);
    CInstance* b = Create(1, 0, 0);
    CInstance* c = Create(2, 0, 0);
    a->marked = true;
    EXPECT_EQ(Real("instance_find", nullptr, {Num(0), Num(0)}), Id(b)); // b is of a descendant
    EXPECT_EQ(Real("instance_find", nullptr, {Num(0), Num(1)}), kNoone);
    // Finding by -3 counts along the active list and leaves out marked instances, so n is not a
    // position in the full list.
    std::vector<double> live;
    for (CInstance* i = RoomList_Active().head; i; i = i->next)
        if (i != a) live.push_back(i->id);
    EXPECT_EQ(Real("instance_find", nullptr, {Num(-3), Num(0)}), live[0]);
    EXPECT_EQ(Real("instance_find", nullptr, {Num(-3), Num(1)}), live[1]);
    EXPECT_EQ(Real("instance_find", nullptr, {Num(-3), Num(2)}), kNoone);
    // An instance id acts as a list of one: index 0 answers if the instance is live, and index 1
    // is past the end.
    EXPECT_EQ(Real("instance_find", nullptr, {Num(Id(c)), Num(0)}), Id(c));
    EXPECT_EQ(Real("instance_find", nullptr, {Num(Id(c)), Num(1)}), kNoone);
    EXPECT_EQ(Real("instance_find", nullptr, {Num(Id(a)), Num(0)}), kNoone);
    EXPECT_EQ(Real("instance_find", nullptr, {Num(9), Num(0)}), kNoone);

    EXPECT_EQ(Real("instance_number", nullptr, {Num(-3)}), 2);
    EXPECT_EQ(Real("instance_number", nullptr, {Num(0)}), 1);
    EXPECT_EQ(Real("instance_number", nullptr, {Num(Id(c))}), 1);
    EXPECT_EQ(Real("instance_number", nullptr, {Num(Id(a))}), 0);
    EXPECT_EQ(Real("instance_number", nullptr, {Num(9)}), 0);
    EXPECT_EQ(Real("instance_number", c, {Num(-1)}), 1);
    EXPECT_EQ(Real("instance_number", c, {Num(-2)}, a), 0);
    Call("instance_destroy", c, {});
    EXPECT_EQ(Real("instance_number", c, {Num(-1)}), 0); // destroyed in the same event

    // instance_id_get counts every instance still in the active list.
    std::vector<double> ids;
    // Both a and c are marked by now, yet all three ids are still answered, in list order; indexes
    // 3 and -1 fall outside and give noone.
    for (CInstance* i = RoomList_Active().head; i; i = i->next) ids.push_back(i->id);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Real("instance_id_get", nullptr, {Num(n)}), ids[n]);
    EXPECT_EQ(Real("instance_id_get", nullptr, {Num(3)}), kNoone);
    EXPECT_EQ(Real("instance_id_get", nullptr, {Num(-1)}), kNoone);
}

TEST_F(Queries, InstanceExists)
{
    CInstance* a = Create(0, 0, 0);
    CInstance* c = Create(2, 0, 0);
    struct Case {
        double target;
        double expected;
    };
    EXPECT_EQ(Real("instance_exists", a, {Num(-1)}), 1);
    EXPECT_EQ(Real("instance_exists", a, {Num(-2)}), 0); // no other
    // Object 1 has no instance of its own, and a, an instance of its parent, does not count for
    // it.
    const Case cases[] = {{-3, 1}, {-4, 0}, {-7, 0}, {0, 1}, {1, 0}, {9, 0}, {Id(c), 1}, {Id(c) + 50, 0}};
    for (const Case& k : cases) EXPECT_EQ(Real("instance_exists", nullptr, {Num(k.target)}), k.expected) << k.target;
    RoomList_SetActive(c, false);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Real("instance_exists", nullptr, {Num(2)}), 0);
    EXPECT_EQ(Real("instance_exists", nullptr, {Num(Id(c))}), 0);
    // Reactivated this pass: found before the change is applied.
    Call("instance_activate_object", nullptr, {Num(2)});
    EXPECT_EQ(Builtin_InstanceExists(nullptr, nullptr, 2), 1);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Builtin_InstanceExists(nullptr, nullptr, 2), 1);
    // Destruction shows at once, without RoomList_ApplyStepChanges, both through self and through
    // the object.
    Call("instance_destroy", a, {});
    EXPECT_EQ(Builtin_InstanceExists(a, nullptr, -1), 0);
    EXPECT_EQ(Builtin_InstanceExists(nullptr, nullptr, 0), 0);
}

TEST_F(Queries, PositionMeetingIsABoolAndTurnsSelfIntoItsId)
{
    CInstance* a = Create(0, 0, 0);
    CInstance* c = Create(2, 100, 0);
    // As -1 becomes the id of a, the caller can meet itself at (5, 5).
    ScriptValue& r = Call("position_meeting", a, {Num(5), Num(5), Num(-1)});
    EXPECT_EQ(r.Kind(), VALUE_BOOL);
    EXPECT_EQ(r.real, 1);
    EXPECT_EQ(Call("position_meeting", a, {Num(105), Num(5), Num(-2)}, c).real, 1);
    EXPECT_EQ(Call("position_meeting", a, {Num(105), Num(5), Num(0)}).real, 0);
    EXPECT_EQ(Call("position_meeting", a, {Num(5), Num(5), Num(-4)}).real, 0);
    EXPECT_EQ(Call("position_meeting", a, {Num(5), Num(5), Num(9)}).real, 0);
    // Unlike position_meeting, this one answers with a real number; (50, 5) lies between the two
    // boxes.
    ScriptValue& empty = Call("position_empty", nullptr, {Num(50), Num(5)});
    EXPECT_EQ(empty.Kind(), VALUE_REAL);
    EXPECT_EQ(empty.real, 1);
    EXPECT_EQ(Real("position_empty", nullptr, {Num(105), Num(5)}), 0);
}

} // namespace
