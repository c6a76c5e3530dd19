// Motion planning built-ins through the call gate: which instances the planners avoid, the path check of
// the path-writing forms, the settings, and the motion grids with their instance marking.
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/MotionPlan.h"
#include "runner/instance/Path.h"
#include "tests/instance/builtins/GameBuiltinTestSupport.h"

namespace {

// Object 0 moves, object 1 is a solid wall and object 2 a non-solid marker; all 10 x 10 boxes.
class Planning : public GameBuiltins {
protected:
    // Paths, motion grids and the potential settings are global and outlive a test. Without the
    // reset here, the values stored by SettingsBelowOneStoreOne could change how far a potential
    // step may turn in another test.
    void SetUp() override
    {
        GameBuiltins::SetUp();
        Path_Reset();
        MotionGrid_FreeAll();
        g_Instance.potential = {};
        AddBoxSprite(10);
        for (int32_t i = 0; i < 3; ++i) AddObject(i, -1, 0, kBox);
        mover = Create(0, 0, 0);
    }
    void TearDown() override
    {
        MotionGrid_FreeAll();
        Path_Free();
        GameBuiltins::TearDown();
    }
    CInstance* mover = nullptr;
};

TEST_F(Planning, StepsAvoidSolidsAllOrOneObject)
{
    EXPECT_EQ(Real("mp_linear_step", mover, {Num(0), Num(0), Num(4), Num(0)}), 1); // at the goal
    EXPECT_EQ(mover->x, 0);
    // At x 6 the mover would cover 6 to 15 and overlap the marker, which starts at 14; at x 0 it
    // ends at 9 and is clear. A step made and a step blocked both return 0, so the position
    // checked after each call tells them apart.
    Create(2, 14, 0); // a marker where the first step lands
    EXPECT_EQ(Real("mp_linear_step", mover, {Num(100), Num(0), Num(6), Num(0)}), 0);
    EXPECT_EQ(mover->x, 6); // markers are not solid
    mover->SetPosition(0, 0);
    EXPECT_EQ(Real("mp_linear_step", mover, {Num(100), Num(0), Num(6), Num(1)}), 0);
    EXPECT_EQ(mover->x, 0); // checkall sees the marker
    // In the object form the last argument is an object index, not a flag: 1 names the walls, of
    // which none exist here, and 2 names the marker.
    EXPECT_EQ(Real("mp_linear_step_object", mover, {Num(100), Num(0), Num(6), Num(1)}), 0);
    EXPECT_EQ(mover->x, 6); // only walls are avoided
    mover->SetPosition(0, 0);
    EXPECT_EQ(Real("mp_linear_step_object", mover, {Num(100), Num(0), Num(6), Num(2)}), 0);
    EXPECT_EQ(mover->x, 0);
    mover->SetPosition(0, 0);
    // A potential step starts from the current direction and turns by a limited amount, so the
    // mover is first faced down the screen, toward (0, 50).
    mover->SetDirection(270);
    EXPECT_EQ(Real("mp_potential_step", mover, {Num(0), Num(50), Num(5), Num(1)}), 0);
    EXPECT_NEAR(mover->y, 5, 1e-4);
    // From y 5 the goal at y 8 is 3 away, less than the step of 5, so this call arrives.
    EXPECT_EQ(Real("mp_potential_step_object", mover, {Num(0), Num(8), Num(5), Num(2)}), 1);
}

TEST_F(Planning, SettingsBelowOneStoreOne)
{
    Call("mp_potential_settings", nullptr, {Num(0), Num(0.5), Num(-3), Num(0)});
    EXPECT_EQ(g_Instance.potential.maxRotation, 1);
    EXPECT_EQ(g_Instance.potential.rotationStep, 1);
    EXPECT_EQ(g_Instance.potential.lookAhead, 1);
    EXPECT_FALSE(g_Instance.potential.rotateOnSpot);
    Call("mp_potential_settings", nullptr, {Num(45), Num(15), Num(2), Num(1)});
    EXPECT_EQ(g_Instance.potential.maxRotation, 45);
    EXPECT_TRUE(g_Instance.potential.rotateOnSpot);
}

TEST_F(Planning, PathFormsCheckThePathFirst)
{
    ErrorCapture errors;
    // Path_Reset in SetUp leaves no path 5. The two forms take equally many arguments, so one loop
    // serves both.
    for (const char* name : {"mp_linear_path", "mp_linear_path_object"}) {
        errors.reset();
        ScriptValue& r = Call(name, mover, {Num(5), Num(50), Num(0), Num(5), Num(1)});
        EXPECT_EQ(r.Kind(), VALUE_UNDEFINED) << name;
        EXPECT_NE(errors.text().find("Trying to assign to a non-existing path."), std::string::npos) << name;
    }
    errors.reset();
    EXPECT_EQ(Call("mp_potential_path", mover, {Num(5), Num(50), Num(0), Num(5), Num(2), Num(1)}).Kind(), VALUE_UNDEFINED);
    EXPECT_NE(errors.text().find("Trying to assign to a non-existing path."), std::string::npos);
    errors.reset();
    // SetUp also freed the motion grids, so grid 0 is missing as well as path 0; the report about
    // the path shows that the path is checked first.
    EXPECT_EQ(Call("mp_grid_path", mover, {Num(0), Num(5), Num(0), Num(0), Num(1), Num(1), Num(0)}).Kind(), VALUE_UNDEFINED);
    EXPECT_NE(errors.text().find("Trying to assign to a non-existing path."), std::string::npos);

    int32_t path = Path_Add();
    // The route to x 50 heads in direction 0, so a start of 45 would expose a planner that left
    // the mover turned.
    mover->SetDirection(45);
    EXPECT_EQ(Real("mp_linear_path", mover, {Num(path), Num(50), Num(0), Num(5), Num(1)}), 1);
    const CPath* p = Path_Data(path);
    EXPECT_EQ(p->GetPoint(p->PointCount() - 1).x, 50);
    EXPECT_EQ(mover->x, 0);
    EXPECT_NEAR(mover->direction, 45, 1e-4);
    const int32_t written = p->PointCount();
    EXPECT_EQ(Real("mp_potential_path", mover, {Num(path), Num(0), Num(60), Num(5), Num(0.5), Num(1)}), 0);
    EXPECT_EQ(p->PointCount(), written); // a factor below 1 writes nothing
    EXPECT_EQ(Real("mp_potential_path_object", mover, {Num(path), Num(0), Num(60), Num(5), Num(2), Num(1)}), 1);
}

TEST_F(Planning, GridsThroughTheBuiltins)
{
    // Both grids start at (0, 0) with 10 pixel cells. Keeping b alive while a is destroyed shows
    // that the freed slot is handed out again, not a new one after b.
    double a = Real("mp_grid_create", nullptr, {Num(0), Num(0), Num(10), Num(10), Num(10), Num(10)});
    double b = Real("mp_grid_create", nullptr, {Num(0), Num(0), Num(2), Num(2), Num(10), Num(10)});
    Call("mp_grid_destroy", nullptr, {Num(a)});
    EXPECT_EQ(Real("mp_grid_create", nullptr, {Num(0), Num(0), Num(10), Num(10), Num(10), Num(10)}), a);
    Call("mp_grid_add_cell", nullptr, {Num(a), Num(3), Num(4)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(3), Num(4)}), -1);
    // A column outside the grid and an unknown grid read as -1, the same value as a blocked cell,
    // so -1 alone does not prove a mark.
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(30), Num(4)}), -1);
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(99), Num(0), Num(0)}), -1);
    Call("mp_grid_clear_cell", nullptr, {Num(a), Num(3), Num(4)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(3), Num(4)}), 0);
    // Rectangles are given in pixels and their corners may come in either order: 59 falls in cell
    // 5 and 40 in cell 4, so cells 4 to 5 are blocked both ways.
    Call("mp_grid_add_rectangle", nullptr, {Num(a), Num(59), Num(59), Num(40), Num(40)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(4), Num(5)}), -1);
    Call("mp_grid_clear_rectangle", nullptr, {Num(a), Num(50), Num(50), Num(50), Num(50)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(5), Num(5)}), 0);
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(4), Num(4)}), -1);
    Call("mp_grid_clear_all", nullptr, {Num(a)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(a), Num(4), Num(4)}), 0);

    int32_t path = Path_Add();
    // This wall fills column 4 from row 0 to row 8 and leaves row 9 as the one gap, so the route
    // from cell (0, 0) to cell (9, 0) must go round it.
    Call("mp_grid_add_rectangle", nullptr, {Num(a), Num(40), Num(0), Num(49), Num(89)});
    EXPECT_EQ(Real("mp_grid_path", nullptr, {Num(a), Num(path), Num(5), Num(5), Num(95), Num(5), Num(1)}), 1);
    EXPECT_EQ(Path_Data(path)->GetPoint(Path_Data(path)->PointCount() - 1).x, 95);
    EXPECT_EQ(Real("mp_grid_path", nullptr, {Num(a), Num(path), Num(45), Num(5), Num(95), Num(5), Num(1)}), 0);
    EXPECT_EQ(Real("mp_grid_path", nullptr, {Num(b + 7), Num(path), Num(5), Num(5), Num(15), Num(5), Num(1)}), 0);
}

TEST_F(Planning, AddInstancesByTarget)
{
    double g = Real("mp_grid_create", nullptr, {Num(0), Num(0), Num(10), Num(10), Num(10), Num(10)});
    CInstance* wall = Create(1, 30, 0);
    CInstance* marker = Create(2, 60, 0);
    Call("mp_grid_add_instances", mover, {Num(g), Num(-1), Num(0)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(g), Num(0), Num(0)}), -1);
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(g), Num(3), Num(0)}), 0);
    Call("mp_grid_add_instances", nullptr, {Num(g), Num(1), Num(0)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(g), Num(3), Num(0)}), -1);
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(g), Num(6), Num(0)}), 0);
    marker->marked = true; // an id that is not live is skipped
    Call("mp_grid_add_instances", nullptr, {Num(g), Num(marker->id), Num(0)});
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(g), Num(6), Num(0)}), 0);
    // Target -2 takes the other instance passed to the call as it is, so the marker is added
    // although it is still marked and its id was skipped above.
    Call("mp_grid_add_instances", nullptr, {Num(g), Num(-2), Num(0)}, marker);
    EXPECT_EQ(Real("mp_grid_get_cell", nullptr, {Num(g), Num(6), Num(0)}), -1);
    (void)wall;
}

TEST_F(Planning, ToDSGridChecksBothGrids)
{
    double g = Real("mp_grid_create", nullptr, {Num(0), Num(0), Num(2), Num(2), Num(10), Num(10)});
    Call("mp_grid_add_cell", nullptr, {Num(g), Num(1), Num(0)});
    int32_t same = DS_AllocGridSlot(2, 2), other = DS_AllocGridSlot(3, 2);
    ErrorCapture errors;
    Call("mp_grid_to_ds_grid", nullptr, {Num(g)}); // registered with one argument
    EXPECT_NE(errors.text().find("Invalid source or destination grid"), std::string::npos);
    errors.reset();
    // The sizes must be equal: a 3 x 2 destination is refused although a 2 x 2 source would fit in
    // it.
    Call("mp_grid_to_ds_grid", nullptr, {Num(g), Num(other)});
    EXPECT_NE(errors.text().find("Error, grid sizes do not match (mp_grid_to_ds_grid) "), std::string::npos);
    errors.reset();
    Call("mp_grid_to_ds_grid", nullptr, {Num(g), Num(same)});
    EXPECT_TRUE(errors.text().empty());
    // The mark is at (1, 0) and not at its mirror (0, 1), so a copy with swapped axes would read 0
    // here.
    EXPECT_EQ(DS_GetGrid(same)->Cell(1, 0)->real, -1);
}

} // namespace
