// Mouse input: buttons and their checks, the wheel, and the position through the window and the views.
#include "InputTestSupport.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/Camera.h"
#include "runner/instance/EventInput.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

namespace {

using Mouse = InputTest;

// Feeds mouse events in, lets Step take them into the frame, and reads the result through the
// built-ins, the IO functions and the shared state used by the mouse pass. Live button flags
// change with the events, while the built-in checks answer from the frame, so most checks follow a
// Step. Positions start in the window and reach the room through a views hook, by scaling to the
// room's size, or unchanged when there is neither.
TEST_F(Mouse, ButtonChecksFollowTheFrame)
{
    Step();
    EXPECT_EQ(Call("mouse_check_button", {0}), 1); // none held
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0);
    // The runner's numbers differ from SDL's: right is 2 and middle is 3 here, while SDL has them
    // the other way round.
    Button(SDL_BUTTON_RIGHT, true, 10, 10);
    Step();
    EXPECT_EQ(Call("mouse_check_button", {2}), 1);
    EXPECT_EQ(Call("mouse_check_button_pressed", {2}), 1);
    EXPECT_EQ(Call("mouse_check_button", {-1}), 1);
    EXPECT_EQ(Call("mouse_check_button", {0}), 0);
    EXPECT_EQ(Call("mouse_check_button", {1}), 0);
    EXPECT_EQ(Call("mouse_check_button", {4}), 0);
    EXPECT_EQ(g_BuiltinState.input.mouseButton[0], 2); // mouse_button
    // This array counts from zero, so button 2 is at index 1.
    EXPECT_TRUE(g_EventInput.buttonHeld[1]);            // what the mouse pass reads
    // Button 2 is held, but device 10 is past the last one, 9, so the answer is false.
    EXPECT_FALSE(Mouse_CheckButton(2, 10));
    // No new event arrives before this step: the press is over after one frame, while the button
    // still counts as held.
    Step();
    EXPECT_EQ(Call("mouse_check_button_pressed", {2}), 0);
    EXPECT_EQ(Call("mouse_check_button", {2}), 1);
    Button(SDL_BUTTON_RIGHT, false, 10, 10);
    Step();
    EXPECT_EQ(Call("mouse_check_button_released", {2}), 1);
    EXPECT_EQ(Call("mouse_check_button", {2}), 0);
    EXPECT_EQ(g_BuiltinState.input.mouseButton[0], 0);
    // The current button falls back to 0 on release, but the last button keeps its number.
    EXPECT_EQ(g_BuiltinState.input.mouseLastButton[0], 2);
}

TEST_F(Mouse, ClearingAndOtherDevices)
{
    Button(SDL_BUTTON_LEFT, true, 1, 1);
    Button(SDL_BUTTON_MIDDLE, true, 1, 1);
    Step();
    // Must clear both the frame and the live flags. If only the frame were cleared, the next Step
    // would bring the two held buttons back.
    Call("mouse_clear", {-1});
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0);
    Step();
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0); // the live flags went too
    // Devices 1..9 read idle; setters touch only valid buttons and devices.
    EXPECT_FALSE(IO_ButtonDown(1, 3));
    // The arguments are button, then device. Button 4 and device 10 are both out of range, so
    // device 9 keeps 3 and device 10 reads 0.
    IO_SetMouseButton(3, 9);
    IO_SetMouseButton(4, 9);
    IO_SetMouseButton(1, 10);
    EXPECT_EQ(IO_MouseButton(9), 3);
    EXPECT_EQ(IO_MouseButton(10), 0);
}

TEST_F(Mouse, WheelLastsOneStep)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // In SDL a positive y means the wheel was turned away from the user, which is up.
    event.wheel.y = 1;
    SDL_PushEvent(&event);
    Step();
    EXPECT_EQ(Call("mouse_wheel_up"), 1);
    EXPECT_EQ(Call("mouse_wheel_down"), 0);
    Step();
    EXPECT_EQ(Call("mouse_wheel_up"), 0);
}

// A stand-in for the views: room = window * 2 + (100, 50) for device 0.
void DoubledViews(int* x, int* y, int device)
{
    int wx = 0, wy = 0;
    IO_GetDeviceMouse(device, &wx, &wy);
    *x = wx * 2 + 100;
    *y = wy * 2 + 50;
}

TEST_F(Mouse, PositionMapsThroughTheViews)
{
    Move(30, 40);
    Step();
    // Starting values that are not a possible answer here, so an output left unwritten would fail
    // the checks.
    int32_t x = -1, y = -1;
    IO_MouseRoomPosition(0, &x, &y);
    EXPECT_EQ(x, 30); // without views: the window position
    EXPECT_EQ(y, 40);
    EXPECT_EQ(IO_DeviceMouseX(0), 30);

    InputDisplayHooks hooks;
    hooks.viewsMouse = DoubledViews;
    IO_SetDisplayHooks(hooks);
    IO_MouseRoomPosition(0, &x, &y);
    // 30 * 2 + 100 = 160 and 40 * 2 + 50 = 130.
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 130);
    ASSERT_TRUE(g_BuiltinHooks.mouseRoomX);
    EXPECT_EQ(g_BuiltinHooks.mouseRoomX(), 160); // mouse_x
    EXPECT_EQ(g_BuiltinHooks.mouseRoomY(), 130); // mouse_y
    HandleMouse();                               // the mouse pass takes the same position
    EXPECT_EQ(g_EventInput.mouseX, 160);
    EXPECT_EQ(g_EventInput.mouseY, 130);
    IO_MouseRoomPosition(10, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(Mouse, WithARoomAndNoViewsTheWindowScalesToTheRoom)
{
    const auto savedRoomSize = g_GraphicsHooks.roomSize;
    const int savedW = g_Window.clientWidth, savedH = g_Window.clientHeight;
    // The room is twice the window in both directions, 1280 x 960 against 640 x 480, so (100, 50)
    // in the window becomes (200, 100) in the room.
    g_GraphicsHooks.roomSize = [](int32_t* w, int32_t* h) {
        *w = 1280, *h = 960;
        return true;
    };
    g_Window.clientWidth = 640, g_Window.clientHeight = 480;
    Move(100, 50);
    Step();
    EXPECT_EQ(g_BuiltinHooks.mouseRoomX(), 200);
    EXPECT_EQ(g_BuiltinHooks.mouseRoomY(), 100);
    // The hook and the window size are global and would reach later tests. The checks above are
    // EXPECTs, so these lines run even when one fails.
    g_GraphicsHooks.roomSize = savedRoomSize;
    g_Window.clientWidth = savedW, g_Window.clientHeight = savedH;
}

TEST_F(Mouse, MouseWaitReturnsAtTheNextButton)
{
    // The press has to be queued before the call, because mouse_wait does not return until a
    // button arrives. No Step is needed: the wait takes the event in itself, and the live button
    // is read afterwards.
    Button(SDL_BUTTON_MIDDLE, true, 0, 0);
    Call("mouse_wait");
    EXPECT_EQ(IO_LiveLastButton(), 3);
}

// Input start-up gives the mouse pass the instances' own shapes: an instance is under the mouse where its
// sprite's box is.
TEST_F(Mouse, MousePassFindsInstancesByTheirShape)
{
    Instance_ResetSubsystem();
    InstanceHooks hooks;
    hooks.spriteInfo = [](int32_t sprite, SpriteInfo* out) {
        if (sprite != 0) return false;
        *out = SpriteInfo{};
        out->width = out->height = 10;
        // The box edges are inclusive: 0 to 9 covers all 10 pixels of the sprite.
        out->bboxRight = out->bboxBottom = 9;
        out->frameCount = 1;
        return true;
    };
    Instance_SetHooks(hooks);
    Instance_SetSlotCount(4);
    Variable_InitGlobals(4, 4);
    auto* object = new CObject(0);
    object->spriteIndex = 0;
    Object_Insert(object);
    Object_SetCount(1);
    Object_LinkParents();
    // At (20, 30) the box covers x 20 to 29 and y 30 to 39. So (29, 39) is the last point inside,
    // and (30, 35) is one pixel past the right edge.
    CInstance* instance = RoomList_CreateInstance(20, 30, 0);
    // The test never sets this hook itself; it has to be there already from input start-up.
    auto underMouse = Event_GetInputHooks().collisionPoint;
    ASSERT_NE(underMouse, nullptr);
    EXPECT_TRUE(underMouse(instance, 25, 35, true));
    EXPECT_TRUE(underMouse(instance, 29, 39, true));
    EXPECT_FALSE(underMouse(instance, 30, 35, true));
    EXPECT_FALSE(underMouse(instance, 5, 5, true));
    Instance_ResetSubsystem();
    Instance_SetHooks({});
}

} // namespace
