// Cameras: the table's ids and lookups, matrices, applying to the 2D view area, the per-frame update and
// the camera and view built-ins with their error texts.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/Camera.h"
#include "runner/graphics/view/CameraBuiltins.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "tests/instance/InstanceTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Drives the camera table, the 2D view state and the camera and view built-ins against one room
// that the fixture owns. Most tests make a camera through a built-in and then reach the same
// object by its id in g_CameraManager, which shows what the call really changed. Built-ins are
// found by name, so they are registered anew for each test, and the global room pointer is cleared
// in teardown because the room goes away with the fixture. The last two suites stand apart: one
// feeds numbers to the follow rule, the other looks up view targets among live instances.
class Cameras : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration starts from an empty function table, so no entry left by another test can
        // answer a lookup by name.
        Code_Function_Free();
        InitCameraFunctions();
        Camera_InitSubsystem();
        // The error tests search lastError, so it has to start out empty.
        g_Core.errorDisplay = ErrorDisplayState{};
        g_Process.showErrors = true;
        g_Process.headless = true;
        GR_ResetViewState();
        room.width = 1000;
        room.height = 800;
        g_Instance.builtins.room = &room;
    }
    void TearDown() override
    {
        // The pointer leads into this fixture and must not outlive it.
        g_Instance.builtins.room = nullptr;
        g_CameraManager.Clear();
        Code_Function_Free();
    }

    // Calls a built-in by name with real arguments (or the given values).
    ScriptValue Call(const char* name, std::vector<ScriptValue> args)
    {
        // Looks the built-in up in the function table and calls it directly, with no instances
        // behind it. An unknown name fails the check and gives back undefined instead of calling
        // through a null pointer. The caller frees a result that can own memory.
        int32_t number = -1;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        BuiltinFunction fn = nullptr;
        Code_Function_GetInfo(number, nullptr, &fn, nullptr, nullptr);
        ScriptValue result = Value_MakeUndefined();
        if (fn) fn(result, nullptr, nullptr, int(args.size()), args.data());
        return result;
    }
    // Wraps plain numbers as reals and passes them on. The default list lets a call without
    // arguments be written with the name alone.
    ScriptValue Call(const char* name, std::initializer_list<double> reals = {})
    {
        std::vector<ScriptValue> args;
        for (double r : reals) args.push_back(Value_MakeReal(r));
        return Call(name, args);
    }
    // A result that is not a real becomes NAN, which equals nothing, so a comparison with the
    // expected number fails.
    double Real(const char* name, std::initializer_list<double> reals = {})
    {
        ScriptValue v = Call(name, reals);
        double r = v.Kind() == VALUE_REAL ? v.real : NAN;
        Value_Free(&v);
        return r;
    }

    RoomVariableFields room;
};

TEST_F(Cameras, IdsGrowAfterDestroyAndLookupsFindEveryLiveCamera)
{
    EXPECT_EQ(g_CameraManager.DefaultCamera(), 0);
    std::vector<int32_t> ids;
    // The default camera holds id 0, so these six get 1 to 6, and ids[1] and ids[4] are cameras 2
    // and 5.
    for (int i = 0; i < 6; ++i) ids.push_back(g_CameraManager.CreateCamera()->GetID());
    g_CameraManager.DestroyCamera(ids[1]);
    g_CameraManager.DestroyCamera(ids[4]);
    // The new camera takes 7 although 2 and 5 are free, so an old id held by a script cannot come
    // to mean another camera.
    EXPECT_EQ(g_CameraManager.CreateCamera()->GetID(), 7);  // never reused
    for (int32_t id : {0, 1, 3, 4, 6, 7}) EXPECT_NE(g_CameraManager.GetCamera(id), nullptr) << id;
    for (int32_t id : {2, 5, 8, -1}) EXPECT_EQ(g_CameraManager.GetCamera(id), nullptr) << id;
    // Backwards, so the cache never answers for the next lookup.
    for (int32_t id : {7, 6, 4, 3, 1, 0}) EXPECT_EQ(g_CameraManager.GetCamera(id)->GetID(), id);

    g_CameraManager.SetActiveCamera(3);
    g_CameraManager.SetActiveCamera(99);  // no such camera: the active one stays
    EXPECT_EQ(g_CameraManager.GetActiveCamera()->GetID(), 3);
    g_CameraManager.DestroyCamera(3);
    // Destroying the active camera leaves no active one; the default does not step in.
    EXPECT_EQ(g_CameraManager.GetActiveCamera(), nullptr);
}

TEST_F(Cameras, NewCameraGivesTheIdentityAsOneRowOfSixteenReals)
{
    double id = Real("camera_create");
    ScriptValue m = Call("camera_get_view_mat", {id});
    // These checks are fatal because the loop reads sixteen items straight from the first row.
    ASSERT_EQ(m.Kind(), VALUE_ARRAY);
    ASSERT_EQ(m.arr->rowCount, 1);
    ASSERT_EQ(m.arr->rows[0].length, 16);
    // In a flat 4 x 4 matrix the diagonal sits at 0, 5, 10 and 15, the multiples of 5.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.arr->rows[0].items[i].real, i % 5 == 0 ? 1.0 : 0.0) << i;
    // The array goes back in unchanged.
    std::vector<ScriptValue> args = {Value_MakeReal(id), m};
    Call("camera_set_proj_mat", args);
    // An identity projection counts as flat.
    EXPECT_TRUE(g_CameraManager.GetCamera(int32_t(id))->Is2D());
    Value_Free(&m);
}

TEST_F(Cameras, ApplyOfAFlatCameraSetsTheViewAreaItShows)
{
    // The arguments are x, y, width and height, so the view covers 10 to 110 across and 20 to 70
    // down.
    double id = Real("camera_create_view", {10, 20, 100, 50});
    Call("camera_apply", {id});
    EXPECT_NEAR(g_Graphics.view.areaX, 10, 1e-3);
    EXPECT_NEAR(g_Graphics.view.areaY, 20, 1e-3);
    EXPECT_NEAR(g_Graphics.view.areaWidth, 100, 1e-3);
    EXPECT_NEAR(g_Graphics.view.areaHeight, 50, 1e-3);
    EXPECT_NEAR(g_Graphics.view.areaAngle, 0, 1e-3);
    // The left bound is one less than the area's x of 10, while the bottom is exactly 20 + 50.
    EXPECT_EQ(g_Graphics.view.viewLeft, 9);
    EXPECT_EQ(g_Graphics.view.viewBottom, 70);

    // A perspective projection leaves the area alone, and the update rebuilds in 3D.
    GR_SetViewArea(1, 2, 3, 4, 0);
    float perspective[16];
    Matrix_BuildPerspective(perspective, 1, 1, 1, 100);
    CCamera* camera = g_CameraManager.GetCamera(int32_t(id));
    camera->SetProjMat(perspective);
    EXPECT_FALSE(camera->Is2D());
    // The area was just set to 1, 2, 3, 4, so the checks below notice if applying this camera
    // writes to it.
    camera->Apply();
    EXPECT_EQ(g_Graphics.view.areaX, 1);
    EXPECT_EQ(g_Graphics.view.areaWidth, 3);
    // Setting the position marks the view as changed, and without that mark Update would not
    // rebuild the matrices.
    Call("camera_set_view_pos", {id, 0, 0});
    camera->Update();
    float proj[16];
    camera->GetProjMat(proj);
    EXPECT_NE(proj[11], 0.0f);
    // The view is 100 x 50, so the height is -50 / 100 = -0.5 and the entry is 2 / -0.5 = -4.
    EXPECT_NEAR(proj[5], 2.0f / (-50.0f / 100.0f), 1e-4);  // perspective of height -h/w
}

TEST_F(Cameras, PositionChangesRebuildEveryFrameAndSpeedsDoNot)
{
    double id = Real("camera_create_view", {0, 0, 100, 100});
    CCamera* camera = g_CameraManager.GetCamera(int32_t(id));
    Call("camera_set_view_speed", {id, 5, 5});
    EXPECT_FALSE(camera->viewChanged);
    camera->viewX = 40;  // moved without the built-in: no rebuild
    camera->Update();
    float view[16];
    camera->GetViewMat(view);
    // The translation is minus the view's centre: -(0 + 100 / 2) = -50. A rebuild from the new x
    // of 40 would have given -90.
    EXPECT_NEAR(view[12], -50, 1e-3);
    Call("camera_set_view_pos", {id, 200, 300});
    camera->Update();
    camera->GetViewMat(view);
    // Now the centre is 200 + 50 across and 300 + 50 down, hence -250 and -350.
    EXPECT_NEAR(view[12], -250, 1e-3);
    EXPECT_NEAR(view[13], -350, 1e-3);
    camera->viewX = 0;  // the flag stays set: the next frame rebuilds again
    camera->Update();
    camera->GetViewMat(view);
    EXPECT_NEAR(view[12], -50, 1e-3);
}

TEST_F(Cameras, FieldSettersAndGettersRoundTrip)
{
    double id = Real("camera_create");
    Call("camera_set_view_size", {id, 320, 240});
    Call("camera_set_view_border", {id, 16, 8});
    Call("camera_set_view_angle", {id, 45});
    Call("camera_set_view_target", {id, 100005});
    Call("camera_set_begin_script", {id, 3});
    EXPECT_EQ(Real("camera_get_view_width", {id}), 320);
    EXPECT_EQ(Real("camera_get_view_height", {id}), 240);
    EXPECT_EQ(Real("camera_get_view_border_y", {id}), 8);
    EXPECT_EQ(Real("camera_get_view_angle", {id}), 45);
    EXPECT_EQ(Real("camera_get_view_target", {id}), 100005);
    EXPECT_EQ(Real("camera_get_begin_script", {id}), 3);
    // No end script was set, and -1 stands for none.
    EXPECT_EQ(Real("camera_get_end_script", {id}), -1);
    EXPECT_EQ(Real("camera_get_view_x", {42}), -1);  // no such camera
    EXPECT_EQ(Real("camera_get_default"), 0);
    Call("camera_set_default", {id});
    EXPECT_EQ(Real("camera_get_default"), id);
    Call("camera_destroy", {id});
    // Destroying the default camera leaves no default, and the built-in answers -1.
    EXPECT_EQ(Real("camera_get_default"), -1);
}

TEST_F(Cameras, MistakesAreShownAndAnswerMinusOne)
{
    // `text` is searched for as it stands, and the wording differs between built-ins: some say
    // "parameter wrong type", others "parameter has wrong type".
    struct Case {
        const char* name;
        std::vector<ScriptValue> args;
        const char* text;
    };
    // One string value serves every case that needs an argument of the wrong kind, so it is freed
    // once, after the loop.
    ScriptValue text = Value_MakeUndefined();
    Value_SetString(&text, "x");
    std::vector<Case> cases = {
        {"camera_create", {Value_MakeReal(1)}, "camera_create() - doesn't take any arguments"},
        {"camera_create_view", {Value_MakeReal(0), Value_MakeReal(0), Value_MakeReal(1)},
         "camera_create_view() - must have at least 4 arguments"},
        {"camera_create_view", {Value_MakeReal(0), Value_MakeReal(0), Value_MakeReal(1), text},
         "camera_create_view() - parameter wrong type"},
        {"camera_destroy", {}, "camera_destroy() - wrong number of arguments"},
        {"camera_apply", {text}, "camera_apply() - parameter wrong type"},
        {"camera_set_view_pos", {Value_MakeReal(0), text, Value_MakeReal(0)}, "camera_set_view_pos() - parameter has wrong type"},
        {"camera_get_proj_mat", {text}, "camera_get_proj_mat() - parameter has wrong type"},
        {"camera_set_view_mat", {Value_MakeReal(0), Value_MakeReal(3)}, "camera_set_view_mat() - parameter wrong type"},
        {"view_get_xport", {}, "view_get_xport() - wrong number of arguments"},
    };
    int32_t before = g_CameraManager.Count();
    for (Case& c : cases) {
        // Cleared for each case, so that a call which reports nothing cannot pass on the text of
        // the one before.
        g_Core.errorDisplay.lastError.clear();
        ScriptValue result = Call(c.name, c.args);
        EXPECT_EQ(result.real, -1) << c.name;
        EXPECT_NE(g_Core.errorDisplay.lastError.find(c.text), std::string::npos) << g_Core.errorDisplay.lastError;
    }
    EXPECT_EQ(g_CameraManager.Count(), before);  // no camera made by a refused call
    Value_Free(&text);
}

TEST_F(Cameras, MatrixArraysMustHoldSixteenNumbers)
{
    double id = Real("camera_create");
    ScriptValue array = Value_MakeUndefined();
    // Fifteen entries, one short of a 4 x 4 matrix, so the first call must be refused.
    for (int i = 0; i < 15; ++i) {
        ScriptValue v = Value_MakeReal(i);
        Value_SetIndexed(&array, &v, i);
    }
    std::vector<ScriptValue> args = {Value_MakeReal(id), array};
    g_Core.errorDisplay.lastError.clear();
    Call("camera_set_view_mat", args);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("camera_set_view_mat() - must be 16 entries in array"), std::string::npos);
    ScriptValue v = Value_MakeReal(7);
    Value_SetIndexed(&array, &v, 15);
    // The argument is taken again after the sixteenth entry is written, so the test does not
    // depend on the earlier copy seeing that change.
    args[1] = array;
    Call("camera_set_view_mat", args);
    float m[16];
    g_CameraManager.GetCamera(int32_t(id))->GetViewMat(m);
    // Entries go over in flat order: index 15 holds the late 7 and index 3 still holds 3.
    EXPECT_EQ(m[15], 7.0f);
    EXPECT_EQ(m[3], 3.0f);
    Value_Free(&array);
}

TEST_F(Cameras, ViewPortBuiltinsReachTheRoomViewsAndAStrayIndexReadsViewZero)
{
    room.views[0].xport = 11;
    room.views[3].xport = 33;
    EXPECT_EQ(Real("view_get_xport", {3}), 33);
    // Index 9 names no view, so the answer is the 11 of view 0 and not an error value.
    EXPECT_EQ(Real("view_get_xport", {9}), 11);
    Call("view_set_wport", {2, 123.7});
    // The port width is rounded, not cut off: 123.7 is stored as 124.
    EXPECT_EQ(room.views[2].wport, 124);
    Call("view_set_visible", {5, 1});
    EXPECT_TRUE(room.views[5].visible);
    EXPECT_EQ(Real("view_get_visible", {5}), 1);
    // The view simply keeps the id; this test has created no camera 4.
    Call("view_set_camera", {1, 4});
    EXPECT_EQ(Real("view_get_camera", {1}), 4);
    g_Instance.builtins.room = nullptr;
    // Without a room there is no view 0 to fall back on, and the answer is -1.
    EXPECT_EQ(Real("view_get_xport", {3}), -1);
}

TEST(ViewFollow, FollowRuleTable)
{
    // A speed of -1 sets no limit. In the second row the right edge must reach 150, so x is 150 -
    // 100 = 50. In the third the centred x is 20 - 50 = -30, clamped to 0, and in the fourth it is
    // 520 - 50 = 470. In the last the view is wider than the room, which gives 100 - 200 = -100.
    struct Case {
        float target, size, border, speed;
        int32_t roomSize;
        float start, expected;
    } cases[] = {
        {50, 100, 0, -1, 1000, 0, 0},      // inside with border 0: no move
        {150, 100, 0, -1, 1000, 0, 50},    // left the view: its edge is on the target
        {20, 100, 60, -1, 1000, 500, 0},   // 2 * border >= size: centred, then clamped at 0
        {520, 100, 60, -1, 1000, 0, 470},  // centred
        {900, 100, 10, 4, 1000, 0, 4},     // the speed limits the move
        {900, 100, 10, 0, 1000, 300, 300}, // speed 0 keeps it still
        {10, 200, 0, -1, 100, 0, -100},    // wider than the room: room size - view size
    };
    for (const Case& c : cases) {
        float x = c.start, y = 0;
        // The vertical values are the same for each row, so only the horizontal rule is under
        // test.
        View_Follow(c.target, 0, c.size, 10, c.border, 0, c.speed, -1, c.roomSize, 1000, &x, &y);
        EXPECT_FLOAT_EQ(x, c.expected) << c.target << " " << c.size << " " << c.border << " " << c.speed;
    }
}

class ViewTargets : public InstanceWorld {};

// An object as a view's target is a query over its instances: the first live one of the object and of its
// descendants (a view that follows the ship's parent follows whichever kind of ship is flown); an id is
// that instance while it lives.
TEST_F(ViewTargets, AnObjectTargetIsTheFirstLiveInstanceOfItsFamily)
{
    AddObject(0);
    // Object 1 is a child of object 0, so a search for 0 takes in instances of both.
    AddObject(1, 0);
    EXPECT_EQ(View_FindTarget(0), nullptr);
    CInstance* child = Create(1);
    CInstance* own = Create(0);
    // The child was created first, so it wins even over an instance of the very object asked for.
    EXPECT_EQ(View_FindTarget(0), child);
    EXPECT_EQ(View_FindTarget(1), child);
    child->marked = true;
    // A marked instance no longer counts as live, so the search moves on to the next of the
    // family. Asking for the marked one by its own id finds nothing either.
    EXPECT_EQ(View_FindTarget(0), own);
    EXPECT_EQ(View_FindTarget(1), nullptr);
    EXPECT_EQ(View_FindTarget(child->id), nullptr);
    // Deactivation hides an instance from the search just as marking does, but it can be undone,
    // as the last check shows.
    own->deactivated = true;
    EXPECT_EQ(View_FindTarget(0), nullptr);
    EXPECT_EQ(View_FindTarget(7), nullptr);
    own->deactivated = false;
    EXPECT_EQ(View_FindTarget(own->id), own);
}

} // namespace
