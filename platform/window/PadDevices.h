// Game controllers and joysticks over SDL, read in the two pad models the runner knows: controllers as the
// 16-button, 4-axis pad with up-positive sticks and byte triggers, other joysticks as the 128-button,
// 40-axis device with axes in -1000..1000 and point-of-view hats in hundredths of a degree.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Button bits of a controller reading.
enum : uint16_t {
    PAD_DPAD_UP = 0x0001, PAD_DPAD_DOWN = 0x0002, PAD_DPAD_LEFT = 0x0004, PAD_DPAD_RIGHT = 0x0008,
    PAD_START = 0x0010, PAD_BACK = 0x0020, PAD_LEFT_THUMB = 0x0040, PAD_RIGHT_THUMB = 0x0080,
    PAD_LEFT_SHOULDER = 0x0100, PAD_RIGHT_SHOULDER = 0x0200, PAD_A = 0x1000, PAD_B = 0x2000, PAD_X = 0x4000,
    PAD_Y = 0x8000,
};

struct ControllerReading {
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0, rightTrigger = 0;              // 0..255
    int16_t thumbLX = 0, thumbLY = 0, thumbRX = 0, thumbRY = 0; // y positive when pushed up
};

constexpr uint32_t PAD_POV_CENTRED = 0xFFFFFFFFu;

struct JoystickDeviceState {
    // x, y, z, rx, ry, rz, two sliders, then velocity, acceleration and force axes and sliders (24, unused).
    int32_t axes[32] = {};
    uint32_t pov[4] = {PAD_POV_CENTRED, PAD_POV_CENTRED, PAD_POV_CENTRED, PAD_POV_CENTRED};
    uint8_t buttons[128] = {};
};

struct PadDeviceInfo {
    int32_t id = -1;         // stays the same while the device is attached
    bool controller = false; // read with PadDevices_ReadController, else PadDevices_ReadJoystick
    std::string name;
    int32_t buttonCount = 0;
};

// The classic joystick reading: positions 0..65535 (centre 32768), the button word, the hat in hundredths of
// a degree (65535 centred).
struct ClassicJoystickReading {
    uint32_t x = 32768, y = 32768, z = 32768, r = 32768, u = 32768, v = 32768;
    uint32_t buttons = 0;
    uint32_t pov = 65535;
};
struct ClassicJoystickCaps {
    std::string name;
    int32_t axes = 0, buttons = 0;
    uint32_t flags = 0; // non-zero when the device has z, r, u, v axes or a hat
};

// Starts SDL's joystick and game-controller parts; false when SDL cannot.
bool PadDevices_Init();
void PadDevices_Shutdown();
// Opens every attached device that is not open yet, closes those that went and lists the attached ones in
// SDL's order.
std::vector<PadDeviceInfo> PadDevices_List();
// Brings the device states up to date (once per poll).
void PadDevices_Update();
// False when the device is no longer attached.
bool PadDevices_ReadController(int32_t id, ControllerReading* out);
bool PadDevices_ReadJoystick(int32_t id, JoystickDeviceState* out);
// Motor strengths 0..1.
void PadDevices_Rumble(int32_t id, float left, float right);
// The n-th attached device of any kind (0 or 1) as a classic joystick; false when there is none.
bool PadDevices_ClassicRead(int32_t n, ClassicJoystickReading* out);
bool PadDevices_ClassicCaps(int32_t n, ClassicJoystickCaps* out);
