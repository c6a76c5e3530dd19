// Game controllers and joysticks over SDL, read in the runner's two pad models.
#include "platform/window/PadDevices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/window/WindowState.h"

namespace {

// Keeps attached pads open in g_Window.pads.open, keyed by SDL's instance id, and converts their
// state to the runner's ranges. PadDevices_List is where devices are opened and where vanished
// ones are dropped, so an id can be read or rumbled only after a listing has found it. The classic
// calls take a position instead of an id and run that listing themselves. PadDevices_Init comes
// before all of this, as the listing is empty until the ready flag is set.
SDL_Joystick* JoystickOf(int32_t id)
{
    auto it = g_Window.pads.open.find(id);
    return it == g_Window.pads.open.end() ? nullptr : it->second.joystick;
}

// A controller owns the joystick taken from it, so only one of the two is closed; closing both
// would release the joystick twice. The reset leaves no stale handle in the entry.
void Close(WindowPad& device)
{
    if (device.controller) SDL_GameControllerClose(device.controller);
    else if (device.joystick) SDL_JoystickClose(device.joystick);
    device = WindowPad{};
}

// -32768 has no positive counterpart in 16 bits, so it becomes 32767 instead of wrapping back to
// -32768.
int16_t Negate(int16_t v) { return v == INT16_MIN ? INT16_MAX : int16_t(-v); }

// SDL's -32768..32767 as -1000..1000.
int32_t ToThousand(int16_t v) { return int32_t(std::lround(std::max(-1.0, v / 32767.0) * 1000.0)); }

// Angles run clockwise from up. A released hat, or a combination that is not one of the eight
// directions, counts as centred.
uint32_t HatHundredths(uint8_t hat)
{
    switch (hat) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return PAD_POV_CENTRED;
    }
}

SDL_Joystick* ClassicJoystick(int32_t n)
{
    if (!g_Window.pads.ready || n < 0) return nullptr;
    // Listing first opens a newly attached device, so the lookup by id below can find it. The
    // position n shifts as devices come and go; the instance id does not.
    PadDevices_List();
    int count = SDL_NumJoysticks();
    if (n >= count) return nullptr;
    return JoystickOf(SDL_JoystickGetDeviceInstanceID(n));
}

} // namespace

bool PadDevices_Init()
{
    // SDL counts subsystem starts, so a repeated call must not start it again: the shutdown quits
    // just once.
    if (g_Window.pads.ready) return true;
    g_Window.pads.ready = SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) == 0;
    return g_Window.pads.ready;
}

void PadDevices_Shutdown()
{
    // Handles are closed while the subsystem still runs, since quitting it ends their validity.
    for (auto& entry : g_Window.pads.open) Close(entry.second);
    g_Window.pads.open.clear();
    if (g_Window.pads.ready) SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    g_Window.pads.ready = false;
}

std::vector<PadDeviceInfo> PadDevices_List()
{
    std::vector<PadDeviceInfo> list;
    if (!g_Window.pads.ready) return list;
    // Devices still attached move from the open map into this one. Whatever is left in the open
    // map at the end has gone and is closed, then the maps are swapped; handles of surviving
    // devices stay the same across listings.
    std::map<int32_t, WindowPad> kept;
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        int32_t id = SDL_JoystickGetDeviceInstanceID(i);
        if (id < 0) continue;
        WindowPad device;
        auto it = g_Window.pads.open.find(id);
        if (it != g_Window.pads.open.end()) {
            device = it->second;
            g_Window.pads.open.erase(it);
        } else if (SDL_IsGameController(i)) {
            device.controller = SDL_GameControllerOpen(i);
            device.joystick = device.controller ? SDL_GameControllerGetJoystick(device.controller) : nullptr;
        } else {
            device.joystick = SDL_JoystickOpen(i);
        }
        // A device that could not be opened is left out of the list and tried again at the next
        // listing.
        if (!device.joystick) continue;
        PadDeviceInfo info;
        info.id = id;
        info.controller = device.controller != nullptr;
        const char* name = device.controller ? SDL_GameControllerName(device.controller) : SDL_JoystickName(device.joystick);
        info.name = name ? name : "";
        info.buttonCount = std::min(128, SDL_JoystickNumButtons(device.joystick));
        list.push_back(info);
        kept[id] = device;
    }
    for (auto& gone : g_Window.pads.open) Close(gone.second);
    g_Window.pads.open.swap(kept);
    return list;
}

void PadDevices_Update()
{
    if (g_Window.pads.ready) SDL_JoystickUpdate();
}

bool PadDevices_ReadController(int32_t id, ControllerReading* out)
{
    auto it = g_Window.pads.open.find(id);
    if (it == g_Window.pads.open.end() || !it->second.controller || !SDL_GameControllerGetAttached(it->second.controller))
        return false;
    SDL_GameController* pad = it->second.controller;
    struct ButtonBit {
        SDL_GameControllerButton button;
        uint16_t bit;
    };
    static const ButtonBit kBits[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_DPAD_UP},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DPAD_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_DPAD_LEFT},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_DPAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_START, PAD_START},           {SDL_CONTROLLER_BUTTON_BACK, PAD_BACK},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PAD_LEFT_THUMB},  {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PAD_RIGHT_THUMB},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_LEFT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_RIGHT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_A, PAD_A}, {SDL_CONTROLLER_BUTTON_B, PAD_B},
        {SDL_CONTROLLER_BUTTON_X, PAD_X}, {SDL_CONTROLLER_BUTTON_Y, PAD_Y},
    };
    ControllerReading r;
    for (const ButtonBit& b : kBits)
        if (SDL_GameControllerGetButton(pad, b.button)) r.buttons |= b.bit;
    // SDL triggers run 0..32767; the pad model keeps a byte.
    auto trigger = [&](SDL_GameControllerAxis axis) {
        // Dropping seven bits maps 32767 to 255 and 16384 to 128; the clamp keeps a negative
        // reading from turning into a large byte.
        return uint8_t(std::clamp<int>(SDL_GameControllerGetAxis(pad, axis), 0, 32767) >> 7);
    };
    r.leftTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    r.rightTrigger = trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    // SDL's sticks are down-positive; the pad model's are up-positive.
    r.thumbLX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    r.thumbLY = Negate(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    r.thumbRX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    r.thumbRY = Negate(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
    *out = r;
    return true;
}

bool PadDevices_ReadJoystick(int32_t id, JoystickDeviceState* out)
{
    SDL_Joystick* stick = JoystickOf(id);
    if (!stick || !SDL_JoystickGetAttached(stick)) return false;
    JoystickDeviceState s;
    int axes = std::min(8, SDL_JoystickNumAxes(stick));
    // 16384 becomes 500. -32768 divided by 32767 falls just below -1, so it is held there and
    // gives -1000. Axes the device lacks stay 0.
    for (int a = 0; a < axes; ++a) s.axes[a] = ToThousand(SDL_JoystickGetAxis(stick, a));
    int hats = std::min(4, SDL_JoystickNumHats(stick));
    for (int h = 0; h < hats; ++h) s.pov[h] = HatHundredths(SDL_JoystickGetHat(stick, h));
    int buttons = std::min(128, SDL_JoystickNumButtons(stick));
    for (int b = 0; b < buttons; ++b) s.buttons[b] = SDL_JoystickGetButton(stick, b) ? 0x80 : 0;
    *out = s;
    return true;
}

void PadDevices_Rumble(int32_t id, float left, float right)
{
    SDL_Joystick* stick = JoystickOf(id);
    if (!stick) return;
    // The clamp comes before the conversion, so 1.5 gives 65535 like 1.0 rather than overflowing
    // 16 bits; 0.5 gives 32767.
    auto speed = [](float v) { return Uint16(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    // The effect lasts 1000 milliseconds, so a longer rumble needs repeated calls. A new call
    // replaces the running one, and zero strengths stop it.
    SDL_JoystickRumble(stick, speed(left), speed(right), 1000);
}

bool PadDevices_ClassicRead(int32_t n, ClassicJoystickReading* out)
{
    SDL_Joystick* stick = ClassicJoystick(n);
    if (!stick || !SDL_JoystickGetAttached(stick)) return false;
    ClassicJoystickReading r;
    uint32_t* axes[] = {&r.x, &r.y, &r.z, &r.r, &r.u, &r.v};
    int count = std::min(6, SDL_JoystickNumAxes(stick));
    // Shifts the signed range to start at zero: -32768 becomes 0, 0 becomes 32768 and 32767
    // becomes 65535. Missing axes keep the centre value from the struct.
    for (int a = 0; a < count; ++a) *axes[a] = uint32_t(int32_t(SDL_JoystickGetAxis(stick, a)) + 32768);
    int buttons = std::min(32, SDL_JoystickNumButtons(stick));
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(stick, b)) r.buttons |= 1u << b;
    if (SDL_JoystickNumHats(stick) > 0) {
        // Only the first hat is reported, and its centred mark is changed to the 65535 this model
        // uses.
        uint32_t hat = HatHundredths(SDL_JoystickGetHat(stick, 0));
        r.pov = hat == PAD_POV_CENTRED ? 65535 : hat;
    }
    *out = r;
    return true;
}

bool PadDevices_ClassicCaps(int32_t n, ClassicJoystickCaps* out)
{
    SDL_Joystick* stick = ClassicJoystick(n);
    if (!stick) return false;
    const char* name = SDL_JoystickName(stick);
    out->name = name ? name : "";
    out->axes = SDL_JoystickNumAxes(stick);
    out->buttons = SDL_JoystickNumButtons(stick);
    out->flags = 0;
    // The first two axes are taken for granted and set no bit. Four axes give bits 0 and 1, so
    // 0x3; six or more give 0xF.
    for (int a = 2; a < std::min(6, out->axes); ++a) out->flags |= 1u << (a - 2); // z, r, u, v
    if (SDL_JoystickNumHats(stick) > 0) out->flags |= 0x10;                           // a hat
    return true;
}
