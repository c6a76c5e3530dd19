// Mouse input: buttons and their checks, the wheel, and the position through the window and the views.
#include "InputTestSupport.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include "runner/core/BuiltinVariables.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/Camera.h"
#include "runner/input/EventInput.h"
#include "runner/input/InputState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/shell/ShellState.h"
#include "tests/support/TestSpriteShapes.h"

namespace {

using Mouse = InputTest;

// A built-in variable's value as game code reads it.
double Variable(const char* name)
{
    if (Variable_FindBuiltin(name) < 0) InitBuiltinVariables();
    ScriptValue value{};
    EXPECT_TRUE(Variable_GetBuiltin(nullptr, Variable_FindBuiltin(name), ARRAY_INDEX_NONE, &value)) << name;
    double result = value.Kind() == VALUE_REAL ? value.real : -12345;
    Value_Free(&value);
    return result;
}

TEST_F(Mouse, ButtonChecksFollowTheFrame)
{
    Step();
    EXPECT_EQ(Call("mouse_check_button", {0}), 1); // none held
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0);
    Button(SDL_BUTTON_RIGHT, true, 10, 10);
    Step();
    EXPECT_EQ(Call("mouse_check_button", {2}), 1);
    EXPECT_EQ(Call("mouse_check_button_pressed", {2}), 1);
    EXPECT_EQ(Call("mouse_check_button", {-1}), 1);
    EXPECT_EQ(Call("mouse_check_button", {0}), 0);
    EXPECT_EQ(Call("mouse_check_button", {1}), 0);
    EXPECT_EQ(Call("mouse_check_button", {4}), 0);
    EXPECT_EQ(Variable("mouse_button"), 2);
    EXPECT_TRUE(g_Input.io.buttonDown[0][1]); // what the mouse pass reads
    EXPECT_FALSE(Mouse_CheckButton(2, 10));
    Step();
    EXPECT_EQ(Call("mouse_check_button_pressed", {2}), 0);
    EXPECT_EQ(Call("mouse_check_button", {2}), 1);
    Button(SDL_BUTTON_RIGHT, false, 10, 10);
    Step();
    EXPECT_EQ(Call("mouse_check_button_released", {2}), 1);
    EXPECT_EQ(Call("mouse_check_button", {2}), 0);
    EXPECT_EQ(Variable("mouse_button"), 0);
    EXPECT_EQ(Variable("mouse_lastbutton"), 2);
}

// Clicks whose button goes down and up between two frames (a touchpad tap): the press is never lost.
TEST_F(Mouse, AClickWithinOneStepIsPressedThenReleasedInTheNext)
{
    struct Frame {
        bool held, pressed, released;
        int button; // mouse_button
    };
    auto expect = [](const Frame& f, const char* what, int step) {
        EXPECT_EQ(Call("mouse_check_button", {1}), f.held) << what << ", step " << step;
        EXPECT_EQ(Call("mouse_check_button_pressed", {1}), f.pressed) << what << ", step " << step;
        EXPECT_EQ(Call("mouse_check_button_released", {1}), f.released) << what << ", step " << step;
        EXPECT_EQ(Variable("mouse_button"), f.button) << what << ", step " << step;
    };
    struct Case {
        const char* what;
        std::vector<bool> events; // the left button's downs and ups before the first step
        Frame first, second;
    } cases[] = {
        {"a quick click", {true, false}, {true, true, false, 1}, {false, false, true, 0}},
        {"a quick double click", {true, false, true, false}, {true, true, false, 1}, {false, false, true, 0}},
        {"a click held past the step", {true}, {true, true, false, 1}, {true, false, false, 1}},
        {"released then pressed again", {false, true}, {true, true, true, 1}, {true, false, false, 1}},
    };
    for (const Case& c : cases) {
        if (c.events.front() == false) { // the button held down through a frame first
            Button(SDL_BUTTON_LEFT, true, 5, 5);
            Step();
        }
        for (bool down : c.events) Button(SDL_BUTTON_LEFT, down, 5, 5);
        Step();
        expect(c.first, c.what, 1);
        Step();
        expect(c.second, c.what, 2);
        Button(SDL_BUTTON_LEFT, false, 5, 5);
        Step();
        Step();
        expect({false, false, false, 0}, c.what, 4);
    }
}

TEST_F(Mouse, ClearingAndOtherDevices)
{
    Button(SDL_BUTTON_LEFT, true, 1, 1);
    Button(SDL_BUTTON_MIDDLE, true, 1, 1);
    Step();
    Call("mouse_clear", {-1});
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0);
    Step();
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0); // the live flags went too
    // Devices 1..9 read idle; setters touch only valid buttons and devices.
    EXPECT_FALSE(IO_ButtonDown(1, 3));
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
    event.wheel.y = 1;
    SDL_PushEvent(&event);
    Step();
    EXPECT_EQ(Call("mouse_wheel_up"), 1);
    EXPECT_EQ(Call("mouse_wheel_down"), 0);
    Step();
    EXPECT_EQ(Call("mouse_wheel_up"), 0);
}

// A stand-in for the views: room = window * 2 + (100, 50) for device 0.
TEST_F(Mouse, PositionIsTheWindowPositionWithoutARoom)
{
    Move(30, 40);
    Step();
    int32_t x = -1, y = -1;
    IO_MouseRoomPosition(0, &x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(IO_DeviceMouseX(0), 30);
    EXPECT_EQ(Variable("mouse_x"), 30);
    HandleMouse(); // the mouse pass takes the same position
    EXPECT_EQ(g_Input.io.roomMouseX, 30);
    EXPECT_EQ(g_Input.io.roomMouseY, 40);
    IO_MouseRoomPosition(10, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(Mouse, WithARoomAndNoViewsTheWindowScalesToTheRoom)
{
    RoomVariableFields* savedRoom = g_Instance.builtins.room;
    const int savedW = g_Window.clientWidth, savedH = g_Window.clientHeight;
    RoomVariableFields room;
    room.width = 1280, room.height = 960;
    g_Instance.builtins.room = &room;
    g_Window.clientWidth = 640, g_Window.clientHeight = 480;
    Move(100, 50);
    Step();
    EXPECT_EQ(Variable("mouse_x"), 200); // through the views
    EXPECT_EQ(Variable("mouse_y"), 100);
    int32_t x = -1, y = -1;
    HandleMouse(); // the mouse pass takes the same position
    EXPECT_EQ(g_Input.io.roomMouseX, 200);
    EXPECT_EQ(g_Input.io.roomMouseY, 100);
    IO_MouseRoomPosition(0, &x, &y);
    EXPECT_EQ(x, 200);
    g_Instance.builtins.room = savedRoom;
    g_Window.clientWidth = savedW, g_Window.clientHeight = savedH;
}

TEST_F(Mouse, MouseWaitReturnsAtTheNextButton)
{
    Button(SDL_BUTTON_MIDDLE, true, 0, 0);
    Call("mouse_wait");
    EXPECT_EQ(IO_LiveLastButton(), 3);
}

// The mouse pass finds instances by their own shapes: an instance is under the mouse where its sprite's box
// is.
TEST_F(Mouse, MousePassFindsInstancesByTheirShape)
{
    Instance_ResetPass();
    TestSprite square(Shapes_MakeSprite(0)); // sprite 0, until the test's end
    SpriteInfo box;
    box.width = box.height = 10;
    box.bboxRight = box.bboxBottom = 9;
    box.frameCount = 1;
    square = box;
    Instance_SetSlotCount(4);
    Variable_InitGlobals(4, 4);
    auto* object = new CObject(0);
    object->spriteIndex = 0;
    Object_Insert(object);
    Object_SetCount(1);
    Object_LinkParents();
    CInstance* instance = RoomList_CreateInstance(20, 30, 0);
    EXPECT_TRUE(instance->CollisionPoint(25, 35, true));
    EXPECT_TRUE(instance->CollisionPoint(29, 39, true));
    EXPECT_FALSE(instance->CollisionPoint(30, 35, true));
    EXPECT_FALSE(instance->CollisionPoint(5, 5, true));
    Instance_ResetPass();
    Shapes_RemoveSprite(0);
}

} // namespace

namespace {

// Devices this platform lacks: the double-click setting (registered without arguments) changes only when
// an argument is passed, and gpio_get answers nothing.
TEST_F(Mouse, AbsentDevicesKeepTheirSettingAndAnswerNothing)
{
    Call("device_mouse_dbclick_enable", {1});
    EXPECT_TRUE(g_Input.io.doubleClick);
    Call("device_mouse_dbclick_enable", {});
    EXPECT_TRUE(g_Input.io.doubleClick);
    Call("device_mouse_dbclick_enable", {0});
    EXPECT_FALSE(g_Input.io.doubleClick);
    constexpr double kNotAReal = -12345.0; // what Call answers for a result that is not a real
    EXPECT_EQ(Call("gpio_get", {3}), kNotAReal);
    EXPECT_EQ(Call("browser_input_capture", {1}), kNotAReal);
}

} // namespace
