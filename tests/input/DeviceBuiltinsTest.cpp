// The pointer-device built-ins and virtual_key_add: handles in table order, a key that a touch on its
// rectangle presses, device positions and buttons, and devices outside 0 to 9.
#include "InputTestSupport.h"

#include "runner/input/DeviceGui.h"
#include "runner/input/InputState.h"

namespace {

class DeviceBuiltins : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        InitDeviceMouseFunctions();
        InitVirtualKeyFunctions();
    }
};

} // namespace

TEST_F(DeviceBuiltins, VirtualKeysTakeTheFirstFreeEntriesAndATouchOnOneActsAsItsKey)
{
    EXPECT_EQ(Call("virtual_key_add", {1200, 0, 80, 48, 27}), 1);
    EXPECT_EQ(Call("virtual_key_add", {0, 0, 10, 10, 65}), 2);
    EXPECT_EQ(Call("virtual_key_add", {20, 0, 10, 10, 66}), 3);
    VirtualButton_Delete(1);
    EXPECT_EQ(Call("virtual_key_add", {40, 0, 10, 10, 67}), 2);
    const VirtualButton& menu = g_Input.devices.virtualButtons.slots[0];
    EXPECT_EQ(menu.right, 1280);
    EXPECT_EQ(menu.bottom, 48);
    EXPECT_EQ(menu.flags, VIRTUAL_BUTTON_IN_USE); // in use, not shown

    Move(1210, 10);
    Button(SDL_BUTTON_LEFT, true, 1210, 10);
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {27}), 1);
    Button(SDL_BUTTON_LEFT, false, 1210, 10);
    Step();
}

TEST_F(DeviceBuiltins, DevicePositionsAndButtons)
{
    Move(123, 45);
    Button(SDL_BUTTON_LEFT, true, 123, 45);
    Step();
    EXPECT_EQ(Call("device_mouse_raw_x", {0}), 123);
    EXPECT_EQ(Call("device_mouse_raw_y", {0}), 45);
    EXPECT_EQ(Call("device_mouse_check_button", {0, 1}), 1);
    EXPECT_EQ(Call("device_mouse_check_button", {0, 2}), 0);
    EXPECT_EQ(Call("device_mouse_check_button", {1, 1}), 0);
    // Without a room the room position is the window position.
    EXPECT_EQ(Call("device_mouse_x", {0}), 123);
    EXPECT_EQ(Call("device_mouse_y", {0}), 45);
    for (double device : {-1.0, 10.0}) {
        EXPECT_EQ(Call("device_mouse_raw_x", {device}), 0) << device;
        EXPECT_EQ(Call("device_mouse_raw_y", {device}), 0) << device;
        EXPECT_EQ(Call("device_mouse_check_button", {device, 1}), 0) << device;
    }
    Button(SDL_BUTTON_LEFT, false, 123, 45);
    Step();
    EXPECT_EQ(Call("device_mouse_check_button", {0, 1}), 0);
}
