// Game pads: the pad object's threshold and dead zone, virtual SDL devices read through the built-ins with
// the pad model's signs and ranges, and the asynchronous events of plugging and unplugging.
#include "InputTestSupport.h"
#include "runner/core/CoreState.h"

#include "runner/core/ErrorReport.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/ShellState.h"

namespace {

// The codes are doubles so that they can stand in the same argument lists as slot numbers and
// fractions passed to Call.
constexpr double gp_face1 = 32769, gp_shoulderlb = 32775, gp_start = 32778, gp_padu = 32781, gp_padr = 32784;
constexpr double gp_axislh = 32785, gp_axislv = 32786;

// The dead zone is cut out and the rest of the range is stretched back to reach 1: raw 0.6 with a
// dead zone of 0.2 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, with the sign kept. A dead zone of 1
// leaves no range to stretch and must read 0, not a division by zero.
TEST(GamepadObject, DeadZoneScalesWhatLiesOutside)
{
    CGamepad pad(16, 4);
    const struct {
        float deadZone, raw, expected;
    } cases[] = {{0.2f, 0.1f, 0.0f}, {0.2f, 0.6f, 0.5f}, {0.2f, -0.6f, -0.5f}, {0.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        const float axes[4] = {c.raw, 0, 0, 0};
        pad.Update(nullptr, axes);
        // Set after Update on purpose: the dead zone applies when the axis is read, not when the
        // raw values are stored.
        pad.deadZone = c.deadZone;
        EXPECT_NEAR(pad.AxisValue(0), c.expected, 1e-6) << c.deadZone << " " << c.raw;
        EXPECT_NEAR(pad.AxisValue(0 | GAMEPAD_NEGATED_AXIS), -c.expected, 1e-6);
    }
    EXPECT_EQ(pad.AxisValue(7), 0.0f);  // past the axis count
    EXPECT_EQ(pad.AxisValue(-1), 0.0f);
}

// A button is down from the threshold upwards, so 0.5 counts and 0.4 does not. Codes with 0x1000
// name an axis as if it were a button and 0x2000 negates it: axis 1 at -0.3 reads 0.3 through
// 0x1001 | 0x2000.
TEST(GamepadObject, ButtonsAndDirectionsAgainstTheThreshold)
{
    CGamepad pad(4, 2);
    float buttons[4] = {0.4f, 0.5f, 0, 1};
    const float axes[2] = {0.7f, -0.3f};
    pad.Update(buttons, axes);
    EXPECT_FALSE(pad.ButtonDown(0));
    EXPECT_TRUE(pad.ButtonDown(1));
    EXPECT_TRUE(pad.ButtonPressed(1));
    EXPECT_FALSE(pad.ButtonDown(4));
    EXPECT_FALSE(pad.ButtonDown(-1));
    EXPECT_TRUE(pad.ButtonDown(0x1000));          // axis 0 positive
    EXPECT_FALSE(pad.ButtonDown(0x1000 | 0x2000)); // axis 0 negative
    EXPECT_NEAR(pad.ButtonValue(0x1001 | 0x2000), 0.3f, 1e-6);
    EXPECT_FALSE(pad.ButtonDown(0x1005));          // no such axis
    EXPECT_FLOAT_EQ(pad.AxisValue(0x1003), 1.0f);  // an axis code naming a button
    // Pressed and released compare two successive updates, so the same values a second time end
    // the press while the button stays down.
    pad.Update(buttons, axes);
    EXPECT_FALSE(pad.ButtonPressed(1));
    buttons[1] = 0;
    pad.Update(buttons, axes);
    EXPECT_TRUE(pad.ButtonReleased(1));
}

// Global because the rumble callback is a plain function pointer and can capture nothing. It keeps
// its values from one test to the next.
Uint16 g_Rumble[2] = {};

class Gamepads : public InputTest {
protected:
    void TearDown() override
    {
        // Virtual devices belong to SDL, not to the fixture, so one left attached would still be
        // there for the next test.
        for (int index : attached_) SDL_JoystickDetachVirtual(index);
        InputTest::TearDown();
        // Both settings are global and some tests switch them, so they go back to their defaults
        // here even when a test stops early.
        g_Process.options.noDirectInput = false;
        g_Core.game.controllersFeature = true;
    }

    // Attaches a virtual device and lets the window see the arrival; returns an SDL handle to drive it.
    SDL_Joystick* Attach(bool controller)
    {
        SDL_VirtualJoystickDesc desc{};
        desc.Rumble = [](void*, Uint16 low, Uint16 high) {
            g_Rumble[0] = low, g_Rumble[1] = high;
            return 0;
        };
        // SDL refuses a descriptor whose version field does not match.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // The type decides which half of the table the device lands in: a controller takes a slot
        // from 0, any other stick a slot from 4.
        desc.type = controller ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = controller ? SDL_CONTROLLER_AXIS_MAX : 2;
        desc.nbuttons = controller ? SDL_CONTROLLER_BUTTON_MAX : 6;
        desc.nhats = controller ? 0 : 1;
        desc.name = controller ? "test pad" : "test stick";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        attached_.push_back(index);
        // The calls that set virtual buttons, axes and hats take an open handle, not the device
        // index.
        SDL_Joystick* handle = SDL_JoystickOpen(index);
        // handles_ and attached_ run in parallel: the same position in both means the same device.
        handles_.push_back(handle);
        Window_PumpEvents();
        return handle;
    }

    // Unplugs a device in mid-test. The handle is closed before its device goes, both lists lose
    // the same position to stay parallel, and the pump lets the window see the removal. A handle
    // that is not in the list only pumps.
    void Detach(SDL_Joystick* handle)
    {
        for (size_t i = 0; i < handles_.size(); ++i)
            if (handles_[i] == handle) {
                SDL_JoystickClose(handle);
                SDL_JoystickDetachVirtual(attached_[i]);
                attached_.erase(attached_.begin() + long(i));
                handles_.erase(handles_.begin() + long(i));
                break;
            }
        Window_PumpEvents();
    }

    // The posted system events as (event_type, pad_index), in order.
    static std::vector<std::pair<std::string, int>> PostedEvents()
    {
        std::vector<std::pair<std::string, int>> events;
        // Runs each record's completion by hand to get its map, but unlinks nothing, so the
        // records are still there for Event_HandleAsync afterwards.
        for (HTTP_REQ_CONTEXT* r = Async_FirstRequest(); r; r = r->next) {
            int32_t map = -1;
            EXPECT_EQ(r->onComplete(r, r->userData, &map), 75);
            CDS_Map* m = DS_GetMap(map);
            if (!m) continue;
            ScriptValue typeKey{}, padKey{};
            Value_InitString(&typeKey, "event_type");
            Value_InitString(&padKey, "pad_index");
            MapEntry* type = m->Find(&typeKey);
            MapEntry* pad = m->Find(&padKey);
            // The text is copied into the pair, so the result does not depend on the map living
            // on.
            if (type && pad) events.emplace_back(Value_GetStringText(&type->value), int(pad->value.real));
            Value_Free(&typeKey);
            Value_Free(&padKey);
        }
        return events;
    }

    std::vector<int> attached_;
    std::vector<SDL_Joystick*> handles_;
};

// A game-pad notice is one record of the shared request list: it takes the next id and goes to the tail,
// while a producer's record made after it takes the following id and goes to the head.
TEST_F(Gamepads, NoticesShareTheRequestIds)
{
    // Peeking does not use up the id, so the notice posted next must carry this very number.
    int32_t next = Async_PeekRequestId();
    Gamepad_PostEvent("gamepad discovered", 2);
    auto* producer = new HTTP_REQ_CONTEXT(nullptr, 0, nullptr, nullptr, nullptr, false);
    ASSERT_EQ(Async_FirstRequest(), producer);
    HTTP_REQ_CONTEXT* notice = producer->next;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->requestId, next);
    EXPECT_EQ(producer->requestId, next + 1);
    EXPECT_EQ(notice->state, ASYNC_FINISHED);
    // PostedEvents completes every record it meets, so the producer has to leave the list before
    // the notice is read.
    Async_RemoveRequest(producer);
    EXPECT_EQ(PostedEvents(), (std::vector<std::pair<std::string, int>>{{"gamepad discovered", 2}}));
}

TEST_F(Gamepads, TableHasControllerAndJoystickSlots)
{
    EXPECT_EQ(Call("gamepad_is_supported"), 1);
    EXPECT_EQ(Call("gamepad_get_device_count"), 12);
    EXPECT_EQ(Call("gamepad_is_connected", {0}), 0);
    EXPECT_EQ(Call("gamepad_is_connected", {12}), 0);
    EXPECT_EQ(CallText("gamepad_get_description", {-1}), "");
    EXPECT_EQ(Call("gamepad_get_button_threshold", {0}), 0.5);
}

// The option counts when the table is built, hence the full IO_End and IO_Init around it. Of the
// 12 slots the 8 for joysticks go and 4 remain.
TEST_F(Gamepads, WithoutJoysticksOnlyTheControllerSlotsExist)
{
    IO_End();
    g_Process.options.noDirectInput = true;
    InitGamepadFunctions();
    IO_Init();
    EXPECT_EQ(Call("gamepad_get_device_count"), 4);
}

TEST_F(Gamepads, ControllerButtonsSticksAndTriggers)
{
    SDL_Joystick* pad = Attach(true);
    ASSERT_EQ(Call("gamepad_is_connected", {0}), 1);
    EXPECT_EQ(CallText("gamepad_get_description", {0}), "Xbox 360 Controller (XInput STANDARD GAMEPAD)");
    EXPECT_EQ(Call("gamepad_button_count", {0}), 16);
    EXPECT_EQ(Call("gamepad_axis_count", {0}), 4);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -16384); // pushed up
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 2); // just past the middle of the trigger's range
    // Values set on the virtual device reach the built-ins only through the poll in Step.
    Step();
    EXPECT_EQ(Call("gamepad_button_check", {0, gp_face1}), 1);
    EXPECT_EQ(Call("gamepad_button_check_pressed", {0, gp_face1}), 1);
    EXPECT_EQ(Call("gamepad_button_check", {0, gp_padu}), 1);
    EXPECT_EQ(Call("gamepad_button_check", {0, gp_start}), 0);
    EXPECT_EQ(Call("gamepad_button_check", {0, 12}), 1);   // a raw index passes through
    EXPECT_EQ(Call("gamepad_button_check", {0, 40000}), 1); // an unknown code reads button 0, the d-pad up
    // A trigger is an analogue button. Here it reads 128 / 256, exactly the default threshold of
    // 0.5, so the check below holds; at -2 it falls just under and the button is up.
    EXPECT_EQ(Call("gamepad_button_value", {0, gp_shoulderlb}), 128.0 / 256.0);
    EXPECT_EQ(Call("gamepad_button_check", {0, gp_shoulderlb}), 1);
    EXPECT_NEAR(Call("gamepad_axis_value", {0, gp_axislv}), -0.5, 1e-4); // up reads negative
    EXPECT_NEAR(Call("gamepad_axis_value", {0, gp_axislh}), 0.5, 1e-4);
    Call("gamepad_set_axis_deadzone", {0, 0.2});
    // (0.5 - 0.2) / (1 - 0.2) = 0.375, with no Step needed since the dead zone applies on reading.
    EXPECT_NEAR(Call("gamepad_axis_value", {0, gp_axislh}), 0.375, 1e-4);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -2);
    Step();
    // A button held over a second Step is still down but no longer newly pressed.
    EXPECT_EQ(Call("gamepad_button_check_pressed", {0, gp_face1}), 0);
    EXPECT_EQ(Call("gamepad_button_check", {0, gp_face1}), 1);
    EXPECT_EQ(Call("gamepad_button_check", {0, gp_shoulderlb}), 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    Step();
    EXPECT_EQ(Call("gamepad_button_check_released", {0, gp_face1}), 1);
}

TEST_F(Gamepads, OutOfRangeSettingsShowAnErrorAndKeepTheValue)
{
    g_Process.headless = true;
    Call("gamepad_set_button_threshold", {0, 1.5});
    EXPECT_EQ(g_Core.errorDisplay.lastError.find("Button threshold is outside the accepted range") != std::string::npos, true);
    EXPECT_EQ(Call("gamepad_get_button_threshold", {0}), 0.5);
    Call("gamepad_set_axis_deadzone", {0, -0.1});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Axis dead zone is outside the accepted range"), std::string::npos);
    EXPECT_EQ(Call("gamepad_get_axis_deadzone", {0}), 0);
    // Vibration is clamped to 0 to 1 instead of being rejected: 2 becomes 1 and -1 becomes 0.
    Call("gamepad_set_vibration", {0, 2, -1});
    EXPECT_EQ(Gamepad_Get(0)->VibrationLeft(), 1.0f);
    EXPECT_EQ(Gamepad_Get(0)->VibrationRight(), 0.0f);
}

TEST_F(Gamepads, PluggingAndUnpluggingPostSystemEvents)
{
    SDL_Joystick* pad = Attach(true);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
    Step();
    EXPECT_EQ(Call("gamepad_button_check", {0, 32770}), 1);
    Detach(pad);
    Step();
    EXPECT_EQ(Call("gamepad_is_connected", {0}), 0);
    // The button was never let go before unplugging, so this shows that losing the pad clears its
    // held state.
    EXPECT_EQ(Call("gamepad_button_check", {0, 32770}), 0);
    EXPECT_EQ(Call("gamepad_button_count", {0}), 0);
    EXPECT_EQ(CallText("gamepad_get_description", {0}), "");
    using Events = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(PostedEvents(), (Events{{"gamepad discovered", 0}, {"gamepad lost", 0}}));
    // Delivery hands the map to the asynchronous event and destroys it.
    Event_HandleAsync();
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    EXPECT_EQ(g_AsyncLoad, -1);

    Attach(true);
    Gamepad_AnnounceAll();
    // The new pad takes slot 0 again. One notice comes from its arrival, the other from
    // Gamepad_AnnounceAll, which repeats it for a pad already connected.
    EXPECT_EQ(PostedEvents(), (Events{{"gamepad discovered", 0}, {"gamepad discovered", 0}}));
}

TEST_F(Gamepads, VibrationReachesTheControllerAtTheNextPoll)
{
    Attach(true);
    // Filled with a value that neither motor should end on, so a callback that never runs makes
    // the test fail.
    g_Rumble[0] = g_Rumble[1] = 1;
    Call("gamepad_set_vibration", {0, 0.5, 1});
    Step();
    // 0.5 * 65535 = 32767.5, cut to a whole number; full strength gives 65535.
    EXPECT_EQ(g_Rumble[0], 32767);
    EXPECT_EQ(g_Rumble[1], 65535);
}

TEST_F(Gamepads, ControllersNeedTheirFeatureBit)
{
    // Must be off before Attach, because a controller is connected while its arrival event is
    // pumped, before any Step.
    g_Core.game.controllersFeature = false;
    Attach(true);
    Step();
    EXPECT_EQ(Call("gamepad_is_connected", {0}), 0);
    EXPECT_EQ(Async_FirstRequest(), nullptr);
}

TEST_F(Gamepads, JoystickHatsAreDirections)
{
    SDL_Joystick* stick = Attach(false);
    Step(); // connected at its first good poll
    ASSERT_EQ(Call("gamepad_is_connected", {4}), 1);
    EXPECT_EQ(CallText("gamepad_get_description", {4}), "test stick");
    const struct {
        Uint8 hat;
        double right, up;
    } cases[] = {{SDL_HAT_RIGHT, 1, 0}, {SDL_HAT_RIGHTUP, 1, 1}, {SDL_HAT_UP, 0, 1}, {SDL_HAT_CENTERED, 0, 0},
                 {SDL_HAT_DOWN, 0, 0},  {SDL_HAT_RIGHTDOWN, 1, 0}};
    // Each hat position replaces the one before: a diagonal holds two directions at once, and the
    // centre releases them.
    for (const auto& c : cases) {
        SDL_JoystickSetVirtualHat(stick, 0, c.hat);
        Step();
        EXPECT_EQ(Call("gamepad_button_check", {4, gp_padr}), c.right) << int(c.hat);
        EXPECT_EQ(Call("gamepad_button_check", {4, gp_padu}), c.up) << int(c.hat);
    }
    // Joystick axes keep their own sign: down is positive.
    SDL_JoystickSetVirtualAxis(stick, 1, 32767);
    SDL_JoystickSetVirtualButton(stick, 0, 1);
    Step();
    EXPECT_NEAR(Call("gamepad_axis_value", {4, gp_axislv}), 1.0, 1e-6);
    EXPECT_EQ(Call("gamepad_button_check", {4, gp_face1}), 1);
    // The classic joystick built-ins see it too.
    EXPECT_EQ(Call("joystick_exists", {1}), 1);
    // The classic built-ins count from 1, so joystick 1 is slot 4 and its button 1 is the raw
    // button 0 set above.
    EXPECT_EQ(Call("joystick_check_button", {1, 1}), 1);
    EXPECT_EQ(Call("joystick_check_button", {1, 33}), 0);
    // The hat still stands at right-down from the last case, so a plain down shows that the
    // direction comes from the axes.
    EXPECT_EQ(Call("joystick_direction", {1}), 98); // down
    EXPECT_EQ(Call("joystick_exists", {2}), 0);
    // A joystick that does not exist reads as 101 for direction and -1 for the hat, not as 0.
    EXPECT_EQ(Call("joystick_direction", {2}), 101);
    EXPECT_EQ(Call("joystick_pov", {2}), -1);
    Detach(stick);
    Step();
    EXPECT_EQ(Call("gamepad_is_connected", {4}), 0);
}

} // namespace
