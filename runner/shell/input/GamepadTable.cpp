// The pad table over the SDL devices: controllers in slots 0..3, other joysticks in slots 4..11, found at
// start and on device changes, polled once per step.
#include "runner/shell/input/Gamepad.h"

#include "platform/window/PadDevices.h"
#include "runner/core/Console.h"
#include "runner/instance/EventInput.h"
#include "runner/shell/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/input/Input.h"
#include "runner/shell/ShellState.h"

#include <algorithm>
#include <cmath>

// Owns every pad. Start-up fills it with the controller pads first and the joystick pads behind
// them, so a slot number alone tells which kind a pad is. Device scans decide which device feeds
// which pad, and polling copies the readings in. Pads stay allocated while devices come and go;
// only their connected flag and description change. An empty table means the pads are not started,
// and the scans and polls then do nothing.
GamepadTable g_Gamepads; // state: opened by the input start-up, closed by the pass's finish

namespace {

constexpr const char* kControllerDescription = "Xbox 360 Controller (XInput STANDARD GAMEPAD)";
constexpr uint64_t kFeatureControllers = 0x4;

// A joystick that is not a controller, with the pad it feeds (none when all eight are taken).
struct JoystickEntry {
    int32_t deviceId = -1;
    std::string name;
    int32_t buttonCount = 0;
    JoystickDeviceState state;
    // Borrowed from g_Gamepads, which deletes it.
    CGamepad* pad = nullptr;
};

// state: opened by the input start-up, closed by the pass's finish
int32_t g_ControllerDevice[GAMEPAD_CONTROLLER_SLOTS] = {-1, -1, -1, -1};
// state: opened by the input start-up, closed by the pass's finish
std::vector<JoystickEntry> g_Joysticks; // most recently found first
// state: opened by the input start-up, closed by the pass's finish
std::vector<CGamepad*> g_FreeJoystickPads; // the top is the back

// Needs both the platform's support and the feature bit in the game's data; without either,
// controller slots are neither scanned nor polled.
bool ControllersOn() { return g_Gamepads.controllersSupported && (g_Shell.general.info.featureMask & kFeatureControllers); }

// `made` counts the pads made so far; the log names a pad by that number, never by its address.
CGamepad* NewPad(int32_t buttons, int32_t axes, int32_t* made)
{
    auto* pad = new CGamepad(buttons, axes);
    Console_Output("GAMEPAD: %d axis values (last) of pad %d\n", axes, (*made)++);
    return pad;
}

// Takes from the back, where a removed device's pad is also put. Null when none is left; the
// joystick is then still listed, just without a pad.
CGamepad* TakeFreePad()
{
    if (g_FreeJoystickPads.empty()) return nullptr;
    CGamepad* pad = g_FreeJoystickPads.back();
    g_FreeJoystickPads.pop_back();
    return pad;
}

std::vector<PadDeviceInfo> JoystickDevices()
{
    std::vector<PadDeviceInfo> list = PadDevices_List();
    // Controllers have their own slots, so they are dropped here to keep one device from feeding
    // two pads.
    list.erase(std::remove_if(list.begin(), list.end(), [](const PadDeviceInfo& d) { return d.controller; }), list.end());
    return list;
}

JoystickEntry MakeEntry(const PadDeviceInfo& device)
{
    JoystickEntry entry;
    entry.deviceId = device.id;
    entry.name = device.name;
    // JoystickValues reports 0 for each button from this count up.
    entry.buttonCount = std::min(device.buttonCount, GAMEPAD_JOYSTICK_BUTTONS);
    return entry;
}

void ControllerValues(const ControllerReading& r, float* buttons, float* axes)
{
    // The bits go in first, because the triggers then overwrite buttons 10 and 11 with analogue
    // values: a trigger at 64 gives 64 / 256 = 0.25.
    for (int32_t b = 0; b < GAMEPAD_CONTROLLER_BUTTONS; ++b) buttons[b] = (r.buttons >> b) & 1 ? 1.0f : 0.0f;
    buttons[10] = float(r.leftTrigger) / 256.0f;
    buttons[11] = float(r.rightTrigger) / 256.0f;
    // The negative end reaches exactly -1.0 (-32768 / 32768), while the positive end stops just
    // short of 1.0 (32767 / 32768).
    axes[0] = float(r.thumbLX) / 32768.0f;
    axes[1] = float(r.thumbLY) / 32768.0f;
    axes[2] = float(r.thumbRX) / 32768.0f;
    axes[3] = float(r.thumbRY) / 32768.0f;
}

void JoystickValues(const JoystickEntry& entry, float* buttons, float* axes)
{
    for (int32_t b = 0; b < GAMEPAD_JOYSTICK_BUTTONS; ++b)
        buttons[b] = b < entry.buttonCount && entry.state.buttons[b] ? 1.0f : 0.0f;
    for (int32_t a = 0; a < 32; ++a) axes[a] = float(entry.state.axes[a]) / 1000.0f;
    for (int32_t h = 0; h < 4; ++h) {
        uint32_t pov = entry.state.pov[h];
        float s = 0.0f, c = 0.0f;
        // A low word of 0xFFFF is a centred hat and leaves both axes at 0. Otherwise the angle is
        // in hundredths of a degree: 9000 is 90 degrees, giving a sine of about 1 and a cosine of
        // about 0.
        if ((pov & 0xFFFF) != 0xFFFF) {
            double angle = double(pov) * 3.141592 / 18000.0;
            s = float(std::sin(angle));
            c = float(std::cos(angle));
        }
        // Each hat becomes an axis pair behind the 32 plain axes: hat 0 fills 32 and 33, hat 3
        // fills 38 and 39.
        axes[32 + 2 * h] = s;
        axes[33 + 2 * h] = c;
    }
}

void PollJoysticks()
{
    float buttons[GAMEPAD_JOYSTICK_BUTTONS], axes[GAMEPAD_JOYSTICK_AXES];
    for (JoystickEntry& entry : g_Joysticks) {
        // A failed read only marks the pad as disconnected. The entry keeps its pad, so the next
        // good read connects it again in the same slot.
        if (!PadDevices_ReadJoystick(entry.deviceId, &entry.state)) {
            entry.state = JoystickDeviceState{};
            if (entry.pad) entry.pad->SetConnected(false);
            continue;
        }
        if (!entry.pad) continue;
        JoystickValues(entry, buttons, axes);
        entry.pad->Update(buttons, axes);
        entry.pad->SetConnected(true);
    }
}

void PollControllers()
{
    float buttons[GAMEPAD_CONTROLLER_BUTTONS], axes[GAMEPAD_CONTROLLER_AXES];
    for (int32_t slot = 0; slot < GAMEPAD_CONTROLLER_SLOTS && slot < int32_t(g_Gamepads.pads.size()); ++slot) {
        CGamepad* pad = g_Gamepads.pads[size_t(slot)];
        // Polling never connects a controller; that is left to Gamepad_ScanXInput, so an
        // unconnected slot costs no device read.
        if (!pad->Connected()) continue;
        ControllerReading reading;
        if (g_ControllerDevice[slot] >= 0 && PadDevices_ReadController(g_ControllerDevice[slot], &reading)) {
            ControllerValues(reading, buttons, axes);
            pad->Update(buttons, axes);
            PadDevices_Rumble(g_ControllerDevice[slot], pad->VibrationLeft(), pad->VibrationRight());
        } else {
            // Giving up the device id frees the slot, so the next scan can assign it again, to the
            // same device or another.
            g_ControllerDevice[slot] = -1;
            pad->SetDescription("");
            pad->SetConnected(false);
        }
    }
}

} // namespace

void Gamepad_Init()
{
    // A filled table means the pads are already started; going on would add a second set.
    if (!g_Gamepads.pads.empty()) return;
    const bool joysticks = !g_Process.options.noDirectInput;
    std::vector<CGamepad*> joystickPads;
    int32_t made = 0;
    if (joysticks) {
        // Each device goes in at the front, so the list runs backwards. With A and then B
        // reported, B takes the first joystick pad (slot 4) and A the second (slot 5).
        for (const PadDeviceInfo& device : JoystickDevices()) g_Joysticks.insert(g_Joysticks.begin(), MakeEntry(device));
        for (int32_t i = 0; i < GAMEPAD_JOYSTICK_SLOTS; ++i)
            joystickPads.push_back(NewPad(GAMEPAD_JOYSTICK_BUTTONS, GAMEPAD_JOYSTICK_AXES, &made));
        // The first pad made is the first one taken.
        g_FreeJoystickPads.assign(joystickPads.rbegin(), joystickPads.rend());
    }
    // The joystick pads were made before these, so the logged pad numbers differ from the slots:
    // the joystick pads are logged first but are appended to the table last.
    for (int32_t i = 0; i < GAMEPAD_CONTROLLER_SLOTS; ++i)
        g_Gamepads.pads.push_back(NewPad(GAMEPAD_CONTROLLER_BUTTONS, GAMEPAD_CONTROLLER_AXES, &made));
    for (JoystickEntry& entry : g_Joysticks) {
        entry.pad = TakeFreePad();
        if (entry.pad) entry.pad->SetDescription(entry.name); // connected at its first good poll
    }
    g_Gamepads.pads.insert(g_Gamepads.pads.end(), joystickPads.begin(), joystickPads.end());
    std::fill(std::begin(g_ControllerDevice), std::end(g_ControllerDevice), -1);
    // Has to follow the filling of the table, since the scan returns at once while the controller
    // slots are missing.
    Gamepad_ScanXInput();
}

void Gamepad_Shutdown()
{
    // Each pad is deleted once, through the table; the joystick entries and the free list hold the
    // same pointers and are only emptied.
    for (CGamepad* pad : g_Gamepads.pads) delete pad;
    g_Gamepads.pads.clear();
    g_Joysticks.clear();
    g_FreeJoystickPads.clear();
    std::fill(std::begin(g_ControllerDevice), std::end(g_ControllerDevice), -1);
}

// Works in three passes: forget devices that have gone, give new ones the lowest free slots, then
// bring each pad's connected state in line. A controller beyond the last slot is ignored until a
// later scan finds one free.
void Gamepad_ScanXInput()
{
    if (!ControllersOn() || g_Gamepads.pads.size() < size_t(GAMEPAD_CONTROLLER_SLOTS)) return;
    std::vector<PadDeviceInfo> devices = PadDevices_List();
    auto attached = [&](int32_t id) {
        return std::any_of(devices.begin(), devices.end(), [&](const PadDeviceInfo& d) { return d.controller && d.id == id; });
    };
    // Runs before the assignment, so a slot given up here can be taken by a new controller in the
    // same scan.
    for (int32_t& id : g_ControllerDevice)
        if (id >= 0 && !attached(id)) id = -1;
    for (const PadDeviceInfo& device : devices) {
        // The count skips a controller that already holds a slot, so devices keep their slots
        // across scans.
        if (!device.controller || std::count(std::begin(g_ControllerDevice), std::end(g_ControllerDevice), device.id)) continue;
        int32_t* free = std::find(std::begin(g_ControllerDevice), std::end(g_ControllerDevice), -1);
        if (free != std::end(g_ControllerDevice)) *free = device.id;
    }
    for (int32_t slot = 0; slot < GAMEPAD_CONTROLLER_SLOTS; ++slot) {
        CGamepad* pad = g_Gamepads.pads[size_t(slot)];
        bool present = g_ControllerDevice[slot] >= 0;
        // Only a change of presence touches the pad. When one controller replaces another within a
        // single scan, the slot stays connected throughout.
        if (present && !pad->Connected()) {
            pad->SetConnected(true);
            pad->SetDescription(kControllerDescription);
        } else if (!present && pad->Connected()) {
            pad->SetDescription("");
            pad->SetConnected(false);
        }
    }
}

void Gamepad_RescanDirectInput()
{
    if (g_Process.options.noDirectInput || g_Gamepads.pads.empty()) return;
    std::vector<PadDeviceInfo> devices = JoystickDevices();
    // Departed joysticks are handled first, so their pads are back on the free list when new
    // devices ask for one below.
    for (auto it = g_Joysticks.begin(); it != g_Joysticks.end();) {
        bool found = std::any_of(devices.begin(), devices.end(), [&](const PadDeviceInfo& d) { return d.id == it->deviceId; });
        if (found) {
            ++it;
            continue;
        }
        if (CGamepad* pad = it->pad) {
            pad->SetDescription("");
            pad->SetConnected(false);
            g_FreeJoystickPads.push_back(pad); // the next new device takes it
        }
        it = g_Joysticks.erase(it);
    }
    for (const PadDeviceInfo& device : devices) {
        bool known = std::any_of(g_Joysticks.begin(), g_Joysticks.end(),
                                 [&](const JoystickEntry& e) { return e.deviceId == device.id; });
        if (known) continue;
        JoystickEntry entry = MakeEntry(device);
        entry.pad = TakeFreePad();
        if (entry.pad) {
            entry.pad->SetDescription(entry.name);
            // Connected straight away here, whereas a joystick found at start waits for its first
            // good poll.
            entry.pad->SetConnected(true);
        }
        g_Joysticks.insert(g_Joysticks.begin(), std::move(entry));
    }
}

void Gamepad_PollAll()
{
    if (g_Gamepads.pads.empty()) return;
    PadDevices_Update();
    if (!g_Process.options.noDirectInput) PollJoysticks();
    if (ControllersOn()) PollControllers();
}

void Gamepad_OnDeviceChange()
{
    Joystick_Detect(); // the two classic joysticks answer again or not
    Gamepad_ScanXInput();
    if (!g_Process.options.noDirectInput) Gamepad_RescanDirectInput();
}

void Gamepad_AnnounceAll()
{
    for (size_t slot = 0; slot < g_Gamepads.pads.size(); ++slot)
        if (g_Gamepads.pads[slot]->Connected()) Gamepad_PostEvent("gamepad discovered", int32_t(slot));
}

CGamepad* Gamepad_Get(int32_t slot)
{
    // Null for a slot outside the table, which is also the answer for every slot before start-up
    // and after shutdown.
    return slot >= 0 && size_t(slot) < g_Gamepads.pads.size() ? g_Gamepads.pads[size_t(slot)] : nullptr;
}

int32_t Gamepad_SlotOf(const CGamepad* pad)
{
    auto it = std::find(g_Gamepads.pads.begin(), g_Gamepads.pads.end(), pad);
    return it == g_Gamepads.pads.end() ? -1 : int32_t(it - g_Gamepads.pads.begin());
}

// Codes below GAMEPAD_CODE_BASE are taken as raw button numbers and returned as they are. The
// sixteen named codes start at base + 1: that code gives 12 on slot 0 and 0 on slot 4. Codes
// outside the named range give 0, which is also a real button number.
int32_t Gamepad_MapButton(int32_t slot, int32_t code)
{
    // gp_face1 .. gp_padr in order.
    static const int32_t kController[16] = {12, 13, 14, 15, 8, 9, 10, 11, 5, 4, 6, 7, 0, 1, 2, 3};
    static const int32_t kJoystick[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x1021, 0x3021, 0x3020, 0x1020};
    if (code < GAMEPAD_CODE_BASE) return code;
    int32_t i = code - (GAMEPAD_CODE_BASE + 1);
    if (i < 0 || i >= 16) return 0;
    return slot < GAMEPAD_CONTROLLER_SLOTS ? kController[i] : kJoystick[i];
}

// Works like Gamepad_MapButton, with the four axis codes from base + 17 to base + 20: base + 20
// gives 0x8003 on slot 0 and 5 on slot 4.
int32_t Gamepad_MapAxis(int32_t slot, int32_t code)
{
    // gp_axislh, gp_axislv, gp_axisrh, gp_axisrv.
    static const int32_t kController[4] = {0, 0x8001, 2, 0x8003};
    static const int32_t kJoystick[4] = {0, 1, 2, 5};
    if (code < GAMEPAD_CODE_BASE) return code;
    int32_t i = code - (GAMEPAD_CODE_BASE + 17);
    if (i < 0 || i >= 4) return 0;
    return slot < GAMEPAD_CONTROLLER_SLOTS ? kController[i] : kJoystick[i];
}
