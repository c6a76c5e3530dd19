// The pad table over the SDL devices: controllers in slots 0..3, other joysticks in slots 4..11, found at
// start and on device changes, polled once per step.
#include "runner/input/Gamepad.h"

#include "platform/window/PadDevices.h"
#include "runner/core/Console.h"
#include "runner/core/CoreState.h"
#include "runner/input/Input.h"
#include "runner/input/InputState.h"
#include "runner/input/EventInput.h"

#include <algorithm>
#include <cmath>

namespace {

// Owns the pad objects and keeps them matched to attached devices. Start-up builds a fixed set of
// pads, and from then on device changes only move devices between them, so a slot number keeps its
// pad object. Scans seat controllers and joysticks by device id, while polls turn raw readings
// into floats and feed them to the pads. Controllers get connected by the scan alone; joysticks
// also by a good poll. The map functions translate script codes into the layout that the polls
// write.
constexpr const char* kControllerDescription = "Xbox 360 Controller (XInput STANDARD GAMEPAD)";

GamepadTable& Pads() { return g_Input.devices.gamepads; }

// Both conditions are needed: the library must have started and the game must have the feature
// turned on.
bool ControllersOn()
{
    return Pads().controllersSupported && g_Core.game.controllersFeature;
}

// `made` counts the pads made so far; the log names a pad by that number, never by its address.
CGamepad* NewPad(int32_t buttons, int32_t axes, int32_t* made)
{
    auto* pad = new CGamepad(buttons, axes);
    Console_Output("GAMEPAD: %d axis values (last) of pad %d\n", axes, (*made)++);
    return pad;
}

// Hands out the back of the free list, or null when all joystick pads are in use. The table still
// owns the pad.
CGamepad* TakeFreePad()
{
    if (Pads().freeJoystickPads.empty()) return nullptr;
    CGamepad* pad = Pads().freeJoystickPads.back();
    Pads().freeJoystickPads.pop_back();
    return pad;
}

std::vector<PadDeviceInfo> JoystickDevices()
{
    std::vector<PadDeviceInfo> list = PadDevices_List();
    // Controllers are left out here because they have their own slots; otherwise one device would
    // feed two pads.
    list.erase(std::remove_if(list.begin(), list.end(), [](const PadDeviceInfo& d) { return d.controller; }), list.end());
    return list;
}

JoystickEntry MakeEntry(const PadDeviceInfo& device)
{
    JoystickEntry entry;
    entry.deviceId = device.id;
    entry.name = device.name;
    // Capped at 128, the number of button values a joystick pad holds. The entry has no pad yet;
    // the caller assigns one.
    entry.buttonCount = std::min(device.buttonCount, GAMEPAD_JOYSTICK_BUTTONS);
    return entry;
}

void ControllerValues(const ControllerReading& r, float* buttons, float* axes)
{
    for (int32_t b = 0; b < GAMEPAD_CONTROLLER_BUTTONS; ++b) buttons[b] = (r.buttons >> b) & 1 ? 1.0f : 0.0f;
    // The triggers replace whatever bits 10 and 11 gave, so these two buttons are analogue. A
    // reading of 128 gives 0.5, which just reaches the default threshold.
    buttons[10] = float(r.leftTrigger) / 256.0f;
    buttons[11] = float(r.rightTrigger) / 256.0f;
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    axes[0] = float(r.thumbLX) / 32768.0f;
    axes[1] = float(r.thumbLY) / 32768.0f;
    axes[2] = float(r.thumbRX) / 32768.0f;
    axes[3] = float(r.thumbRY) / 32768.0f;
}

void JoystickValues(const JoystickEntry& entry, float* buttons, float* axes)
{
    for (int32_t b = 0; b < GAMEPAD_JOYSTICK_BUTTONS; ++b)
        buttons[b] = b < entry.buttonCount && entry.state.buttons[b] ? 1.0f : 0.0f;
    // Axes arrive in thousandths: 500 becomes 0.5. They fill entries 0..31, and the four hats
    // below fill 32..39.
    for (int32_t a = 0; a < 32; ++a) axes[a] = float(entry.state.axes[a]) / 1000.0f;
    for (int32_t h = 0; h < 4; ++h) {
        uint32_t pov = entry.state.pov[h];
        float s = 0.0f, c = 0.0f;
        // A low word of 0xFFFF means the hat is centred, and both its axes stay 0.
        if ((pov & 0xFFFF) != 0xFFFF) {
            // Hats report hundredths of a degree, clockwise from up. 9000 (right) gives sine 1 and
            // cosine about 0; 4500 gives about 0.707 on both, so a diagonal passes the default
            // threshold in two directions.
            double angle = double(pov) * 3.141592 / 18000.0;
            s = float(std::sin(angle));
            c = float(std::cos(angle));
        }
        axes[32 + 2 * h] = s;
        axes[33 + 2 * h] = c;
    }
}

void PollJoysticks()
{
    float buttons[GAMEPAD_JOYSTICK_BUTTONS], axes[GAMEPAD_JOYSTICK_AXES];
    for (JoystickEntry& entry : Pads().joysticks) {
        if (!PadDevices_ReadJoystick(entry.deviceId, &entry.state)) {
            // The entry keeps its pad after a failed read, so the next good read connects the same
            // slot again.
            entry.state = JoystickDeviceState{};
            if (entry.pad) entry.pad->SetConnected(false);
            continue;
        }
        if (!entry.pad) continue;
        JoystickValues(entry, buttons, axes);
        // The values go in before the pad is marked connected, so a pad never shows as connected
        // without a reading from this poll.
        entry.pad->Update(buttons, axes);
        entry.pad->SetConnected(true);
    }
}

void PollControllers()
{
    float buttons[GAMEPAD_CONTROLLER_BUTTONS], axes[GAMEPAD_CONTROLLER_AXES];
    for (int32_t slot = 0; slot < GAMEPAD_CONTROLLER_SLOTS && slot < int32_t(Pads().pads.size()); ++slot) {
        CGamepad* pad = Pads().pads[size_t(slot)].get();
        // An empty slot is skipped; Gamepad_ScanXInput is what seats a controller and connects its
        // pad.
        if (!pad->Connected()) continue;
        ControllerReading reading;
        if (Pads().controllerDevice[slot] >= 0 && PadDevices_ReadController(Pads().controllerDevice[slot], &reading)) {
            ControllerValues(reading, buttons, axes);
            pad->Update(buttons, axes);
            // Rumble is sent on each good poll, so a strength set by a script takes effect here
            // and lasts until it is changed.
            PadDevices_Rumble(Pads().controllerDevice[slot], pad->VibrationLeft(), pad->VibrationRight());
        } else {
            // Frees the slot so that a later scan can seat a device in it.
            Pads().controllerDevice[slot] = -1;
            pad->SetDescription("");
            pad->SetConnected(false);
        }
    }
}

} // namespace

void Gamepad_Init()
{
    // The pads are built once; a second call must not add more, since slot numbers are positions
    // in this vector.
    if (!Pads().pads.empty()) return;
    const bool joysticks = !g_Input.io.noDirectInput;
    std::vector<CGamepad*> joystickPads;
    int32_t made = 0;
    if (joysticks) {
        std::vector<JoystickEntry>& found = Pads().joysticks;
        // Each device goes to the front, so the last one listed gets the first pad: devices A, B
        // are stored as B, A, and B takes slot 4.
        for (const PadDeviceInfo& device : JoystickDevices()) found.insert(found.begin(), MakeEntry(device));
        for (int32_t i = 0; i < GAMEPAD_JOYSTICK_SLOTS; ++i)
            joystickPads.push_back(NewPad(GAMEPAD_JOYSTICK_BUTTONS, GAMEPAD_JOYSTICK_AXES, &made));
        // The first pad made is the first one taken.
        Pads().freeJoystickPads.assign(joystickPads.rbegin(), joystickPads.rend());
    }
    // Joystick pads are made first but controller pads are stored first, which is what puts
    // controllers in slots 0..3.
    for (int32_t i = 0; i < GAMEPAD_CONTROLLER_SLOTS; ++i)
        Pads().pads.emplace_back(NewPad(GAMEPAD_CONTROLLER_BUTTONS, GAMEPAD_CONTROLLER_AXES, &made));
    for (JoystickEntry& entry : Pads().joysticks) {
        entry.pad = TakeFreePad();
        // The joystick pads are not in the table yet, so connecting one here would post its event
        // with slot -1.
        if (entry.pad) entry.pad->SetDescription(entry.name); // connected at its first good poll
    }
    // Ownership passes to the table here, in the order made, giving slots 4..11. The free list and
    // the joystick entries only borrow these pointers.
    for (CGamepad* pad : joystickPads) Pads().pads.emplace_back(pad);
    std::fill(std::begin(Pads().controllerDevice), std::end(Pads().controllerDevice), -1);
    // Must come last: the scan returns early unless the controller pads exist, and it reads the
    // device ids reset just above.
    Gamepad_ScanXInput();
}

// Works in three passes: drop ids that have gone, seat new ones, then bring each pad's flag into
// line. An attached controller keeps its slot, so ids {7, 9, -1, -1} become {-1, 9, -1, -1} when 7
// leaves, without moving 9.
void Gamepad_ScanXInput()
{
    if (!ControllersOn() || Pads().pads.size() < size_t(GAMEPAD_CONTROLLER_SLOTS)) return;
    std::vector<PadDeviceInfo> devices = PadDevices_List();
    auto attached = [&](int32_t id) {
        return std::any_of(devices.begin(), devices.end(), [&](const PadDeviceInfo& d) { return d.controller && d.id == id; });
    };
    int32_t (&slots)[GAMEPAD_CONTROLLER_SLOTS] = Pads().controllerDevice;
    for (int32_t& id : slots)
        if (id >= 0 && !attached(id)) id = -1;
    for (const PadDeviceInfo& device : devices) {
        // A device that is already seated is skipped, or it would take a second slot on the next
        // scan.
        if (!device.controller || std::count(std::begin(slots), std::end(slots), device.id)) continue;
        int32_t* free = std::find(std::begin(slots), std::end(slots), -1);
        // With all four slots taken, a further controller is left out until a scan finds a free
        // one.
        if (free != std::end(slots)) *free = device.id;
    }
    for (int32_t slot = 0; slot < GAMEPAD_CONTROLLER_SLOTS; ++slot) {
        CGamepad* pad = Pads().pads[size_t(slot)].get();
        bool present = Pads().controllerDevice[slot] >= 0;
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
    if (g_Input.io.noDirectInput || Pads().pads.empty()) return;
    std::vector<PadDeviceInfo> devices = JoystickDevices();
    // Departed devices are handled first, so that their pads are free for new devices in the same
    // call.
    for (auto it = Pads().joysticks.begin(); it != Pads().joysticks.end();) {
        bool found = std::any_of(devices.begin(), devices.end(), [&](const PadDeviceInfo& d) { return d.id == it->deviceId; });
        if (found) {
            ++it;
            continue;
        }
        if (CGamepad* pad = it->pad) {
            pad->SetDescription("");
            pad->SetConnected(false);
            Pads().freeJoystickPads.push_back(pad); // the next new device takes it
        }
        // Erasing invalidates the iterator, so the loop goes on from the one returned.
        it = Pads().joysticks.erase(it);
    }
    for (const PadDeviceInfo& device : devices) {
        bool known = std::any_of(Pads().joysticks.begin(), Pads().joysticks.end(),
                                 [&](const JoystickEntry& e) { return e.deviceId == device.id; });
        if (known) continue;
        JoystickEntry entry = MakeEntry(device);
        entry.pad = TakeFreePad();
        if (entry.pad) {
            entry.pad->SetDescription(entry.name);
            // The pad is already in the table, so its event carries the right slot and it can be
            // connected without waiting for a poll.
            entry.pad->SetConnected(true);
        }
        Pads().joysticks.insert(Pads().joysticks.begin(), std::move(entry));
    }
}

void Gamepad_PollAll()
{
    if (Pads().pads.empty()) return;
    // Updates the device layer once, before any pad is read.
    PadDevices_Update();
    if (!g_Input.io.noDirectInput) PollJoysticks();
    if (ControllersOn()) PollControllers();
}

void Gamepad_OnDeviceChange()
{
    Joystick_Detect(); // the two classic joysticks answer again or not
    Gamepad_ScanXInput();
    if (!g_Input.io.noDirectInput) Gamepad_RescanDirectInput();
}

void Gamepad_AnnounceAll()
{
    // Posts the event directly because SetConnected would do nothing for a pad that is already
    // connected.
    for (size_t slot = 0; slot < Pads().pads.size(); ++slot)
        if (Pads().pads[slot]->Connected()) Gamepad_PostEvent("gamepad discovered", int32_t(slot));
}

CGamepad* Gamepad_Get(int32_t slot)
{
    return slot >= 0 && size_t(slot) < Pads().pads.size() ? Pads().pads[size_t(slot)].get() : nullptr;
}

int32_t Gamepad_SlotOf(const CGamepad* pad)
{
    auto it = std::find_if(Pads().pads.begin(), Pads().pads.end(), [pad](const auto& p) { return p.get() == pad; });
    // Gives -1 for a pad that is not in the table.
    return it == Pads().pads.end() ? -1 : int32_t(it - Pads().pads.begin());
}

int32_t Gamepad_MapButton(int32_t slot, int32_t code)
{
    // gp_face1 .. gp_padr in order.
    static const int32_t kController[16] = {12, 13, 14, 15, 8, 9, 10, 11, 5, 4, 6, 7, 0, 1, 2, 3};
    // The last four are directions on the first hat: up is axis 33 (0x21) positive, down the same
    // axis negative, left axis 32 negative and right axis 32 positive, matching the sine and
    // cosine stored by JoystickValues.
    static const int32_t kJoystick[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x1021, 0x3021, 0x3020, 0x1020};
    // Smaller numbers are raw codes and pass through unchecked, negative ones too; the pad's
    // queries reject those.
    if (code < GAMEPAD_CODE_BASE) return code;
    // Code 32769 gives index 0, which is button 12 on a controller and button 0 on a joystick.
    int32_t i = code - (GAMEPAD_CODE_BASE + 1);
    if (i < 0 || i >= 16) return 0;
    return slot < GAMEPAD_CONTROLLER_SLOTS ? kController[i] : kJoystick[i];
}

int32_t Gamepad_MapAxis(int32_t slot, int32_t code)
{
    // gp_axislh, gp_axislv, gp_axisrh, gp_axisrv.
    static const int32_t kController[4] = {0, 0x8001, 2, 0x8003};
    static const int32_t kJoystick[4] = {0, 1, 2, 5};
    if (code < GAMEPAD_CODE_BASE) return code;
    // Code 32786 gives index 1: on a controller that is 0x8001, axis 1 negated, so a stored 0.5
    // reads as -0.5; on a joystick it is plain axis 1.
    int32_t i = code - (GAMEPAD_CODE_BASE + 17);
    if (i < 0 || i >= 4) return 0;
    return slot < GAMEPAD_CONTROLLER_SLOTS ? kController[i] : kJoystick[i];
}
