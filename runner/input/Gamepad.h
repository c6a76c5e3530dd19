// Game pads: numbered slots, each a CGamepad holding button and axis values as floats with its own button
// threshold and axis dead zone. Slots 0..3 are controllers, 4..11 other joysticks (none with -nodirectinput).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/PadDevices.h"

constexpr int32_t GAMEPAD_CONTROLLER_SLOTS = 4;
constexpr int32_t GAMEPAD_JOYSTICK_SLOTS = 8;
constexpr int32_t GAMEPAD_CONTROLLER_BUTTONS = 16, GAMEPAD_CONTROLLER_AXES = 4;
constexpr int32_t GAMEPAD_JOYSTICK_BUTTONS = 128, GAMEPAD_JOYSTICK_AXES = 40;
constexpr int32_t GAMEPAD_CODE_BASE = 32768;     // codes from here up are the gp_ constants
constexpr int32_t GAMEPAD_DIRECTION = 0x1000;    // a button code naming an axis direction; an axis code naming a button
constexpr int32_t GAMEPAD_NEGATIVE = 0x2000;     // the negative direction
constexpr int32_t GAMEPAD_NEGATED_AXIS = 0x8000; // an axis read negated
constexpr size_t GAMEPAD_DESCRIPTION_LIMIT = 512;

class CGamepad {
public:
    CGamepad(int32_t buttonCount, int32_t axisCount);

    void Clear();
    // Posts "gamepad discovered" or "gamepad lost" when the flag changes; a lost pad's values are cleared.
    void SetConnected(bool connected);
    bool Connected() const { return connected_; }
    void SetDescription(const std::string& text);
    const std::string& Description() const { return description_; }
    // The current values become the previous ones, the new ones current (missing values read 0).
    void Update(const float* buttons, const float* axes);
    void SetVibration(float left, float right);
    void SetColour(uint32_t) {}
    float VibrationLeft() const { return vibrationLeft_; }
    float VibrationRight() const { return vibrationRight_; }

    int32_t ButtonCount() const { return buttonCount_; }
    int32_t AxisCount() const { return axisCount_; }
    // Mapped codes: a button index or a direction code (GAMEPAD_DIRECTION).
    bool ButtonDown(int32_t code) const;
    bool ButtonPressed(int32_t code) const;
    bool ButtonReleased(int32_t code) const;
    float ButtonValue(int32_t code) const;
    // A mapped axis code, the dead zone applied.
    float AxisValue(int32_t code) const;

    float threshold = 0.5f;
    float deadZone = 0.0f;

private:
    float Current(int32_t code) const;
    float Previous(int32_t code) const;
    float Direction(int32_t code, const std::vector<float>& axes) const;

    bool connected_ = false;
    int32_t buttonCount_, axisCount_;
    std::vector<float> previousButtons_, buttons_, axes_, previousAxes_;
    float vibrationLeft_ = 0, vibrationRight_ = 0;
    std::string description_;
};

// A joystick that is not a controller, with the pad it feeds (none when all eight are taken).
struct JoystickEntry {
    int32_t deviceId = -1;
    std::string name;
    int32_t buttonCount = 0;
    JoystickDeviceState state;
    CGamepad* pad = nullptr;
};

// The pad table: 4 controller slots, then 8 joystick slots unless -nodirectinput.
struct GamepadTable {
    // The pads are the table's own, also when the process ends without a shut-down (a fatal error).
    std::vector<std::unique_ptr<CGamepad>> pads;
    bool controllersSupported = false; // the controller library answered
    bool warned = false;               // the missing-library warning was printed
    int32_t controllerDevice[GAMEPAD_CONTROLLER_SLOTS] = {-1, -1, -1, -1}; // the device of each controller slot
    std::vector<JoystickEntry> joysticks;    // most recently found first
    std::vector<CGamepad*> freeJoystickPads; // joystick pads no device feeds; the top is the back
};

// Creates the pads and looks for attached devices (window creation).
void Gamepad_Init();
// Reads every pad with a device (input update).
void Gamepad_PollAll();
// Looks for controllers that arrived or left; and for other joysticks (not with -nodirectinput).
void Gamepad_ScanXInput();
void Gamepad_RescanDirectInput();
// The pad of a slot, or null.
CGamepad* Gamepad_Get(int32_t slot);
int32_t Gamepad_SlotOf(const CGamepad* pad);
// The gp_ constants and raw indices to a pad's own button and axis codes (0 for unknown gp_ codes).
int32_t Gamepad_MapButton(int32_t slot, int32_t code);
int32_t Gamepad_MapAxis(int32_t slot, int32_t code);
// Posts an asynchronous system event "gamepad discovered" or "gamepad lost" for a slot.
void Gamepad_PostEvent(const char* type, int32_t slot);
// Registers the game-pad built-ins (the "Gamepad.." step) and starts the controller library.
void InitGamepadFunctions();
