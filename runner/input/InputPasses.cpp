// The keyboard, joystick and mouse passes over the input state.
#include "runner/input/EventInput.h"

#include "platform/window/PadDevices.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/Instance.h"
#include "runner/input/InputState.h"

namespace {

// The instance is handed to PerformEvent twice, so the event runs with the same instance in both
// roles. Each call takes a pass number of its own. The key handlers, the joystick and the global
// mouse events all come through here; the local mouse events visit the same way but add the hit
// test.
void PerformOnListed(int32_t type, int32_t subtype)
{
    Event_VisitListed(type, subtype, Event_TakePassNumber(),
                      [=](CInstance* instance) { PerformEvent(instance, instance, type, subtype); });
}

// The mouse pass finds the instances under the mouse by their own collision shapes.
bool UnderMouse(CInstance* instance)
{
    return instance->CollisionPoint(float(g_Input.io.roomMouseX), float(g_Input.io.roomMouseY), true);
}

// Mouse subtypes of the joystick events; their list counts decide whether the pass ever runs.
constexpr int32_t kJoystickRanges[][2] = {{MOUSE_JOYSTICK1, MOUSE_JOYSTICK1 + 3},
                                          {MOUSE_JOYSTICK1 + 5, MOUSE_JOYSTICK1 + 12},
                                          {MOUSE_JOYSTICK2, MOUSE_JOYSTICK2 + 3},
                                          {MOUSE_JOYSTICK2 + 5, MOUSE_JOYSTICK2 + 12}};

// The mouse-over word of an instance: bit 0 under the mouse, bit 1 not under it, bits 2-3 the bits that
// changed in this pass. Entered: now over and changed; left: now not over and changed.
constexpr int32_t kOver = 1, kNotOver = 2;
// The values are 5 (1 | 4) and 10 (2 | 8). Both bits have to be present, which is why the tests
// compare the masked word with the whole constant instead of with zero.
constexpr int32_t kEntered = kOver | (kOver << 2), kLeft = kNotOver | (kNotOver << 2);

} // namespace

void Event_HandleKeyboardKey(int32_t subtype) { PerformOnListed(EVENT_KEYBOARD, subtype); }
void Event_HandleKeyPress(int32_t subtype) { PerformOnListed(EVENT_KEYPRESS, subtype); }
void Event_HandleKeyRelease(int32_t subtype) { PerformOnListed(EVENT_KEYRELEASE, subtype); }

// Keys go in ascending order, and for one key the order is held, press, release. The state is read
// through a reference, so a change an event makes to g_Input.io shows in the checks after it.
void Event_HandleKeyboard()
{
    const IOState& in = g_Input.io;
    bool anyHeld = false, anyPressed = false, anyReleased = false;
    for (int32_t key = 8; key <= 255; ++key) {
        // A virtual button sets only keyPressed in its first frame, so without the second test the
        // held event for that key would start a frame late.
        if (in.keyHeld[key] || in.keyPressed[key]) {
            anyHeld = true;
            Event_HandleKeyboardKey(key);
            if (in.keyPressed[key]) {
                anyPressed = true;
                Event_HandleKeyPress(key);
            }
        }
        if (in.keyReleased[key]) {
            anyReleased = true;
            Event_HandleKeyRelease(key);
        }
    }
    // Each of the three kinds ends with exactly one summary event, 1 for some key and 0 for none.
    // With only key 65 newly pressed, the sequence is held 65, press 65, then held 1, press 1,
    // release 0.
    Event_HandleKeyboardKey(anyHeld ? 1 : 0);
    Event_HandleKeyPress(anyPressed ? 1 : 0);
    Event_HandleKeyRelease(anyReleased ? 1 : 0);
}

// Rewrites bits 0 and 1 of joystickDetection, one for each device. With joystickUsed at 0 the bits
// stay as they were; a negative value, meaning not counted yet, still probes.
void Joystick_Detect()
{
    IOState& in = g_Input.io;
    if (in.joystickUsed == 0) return;
    for (int32_t device = 0; device < 2; ++device) {
        ClassicJoystickReading reading;
        bool answered = PadDevices_ClassicRead(device, &reading);
        if (answered) in.joystickDetection |= 1u << device;
        else in.joystickDetection &= ~(1u << device);
    }
}

void Event_HandleJoystick()
{
    IOState& in = g_Input.io;
    if (in.noDirectInput) return;
    // A negative joystickUsed asks for the count, and the answer is then kept so that later frames
    // skip the sum.
    if (in.joystickUsed < 0) {
        int32_t sum = 0;
        for (const auto& range : kJoystickRanges)
            for (int32_t s = range[0]; s <= range[1]; ++s) sum += Event_ObjectList(EVENT_MOUSE, s).count;
        in.joystickUsed = sum > 0 ? 1 : 0;
    }
    if (in.joystickUsed == 0) return;
    // Bit 16 is a request to detect again. It is cleared first, so one request costs one probe.
    if (in.joystickDetection & 0x10000) {
        in.joystickDetection &= ~0x10000u;
        Joystick_Detect();
    }
    for (int32_t device = 0; device < 2; ++device) {
        ClassicJoystickReading r;
        // A failed read skips this device for the frame only; its detection bit stays set.
        if (!(in.joystickDetection & (1u << device)) || !PadDevices_ClassicRead(device, &r)) continue;
        const int32_t base = device == 0 ? MOUSE_JOYSTICK1 : MOUSE_JOYSTICK2;
        // Values from 20000 to 44000 inclusive fire nothing on that axis. A reading of x 10000 and
        // y 50000 fires base and base + 3.
        if (r.x < 20000) Event_HandleMouseGlobal(base);
        if (r.x > 44000) Event_HandleMouseGlobal(base + 1);
        if (r.y < 20000) Event_HandleMouseGlobal(base + 2);
        if (r.y > 44000) Event_HandleMouseGlobal(base + 3);
        // Button k is bit k - 1 and fires base + 4 + k, so 1 to 8 become base + 5 to base + 12.
        // Subtype base + 4 is not fired, which matches the gap in kJoystickRanges.
        for (int32_t k = 1; k <= 8; ++k)
            if (r.buttons & (1u << (k - 1))) Event_HandleMouseGlobal(base + 4 + k);
    }
}

void Event_HandleMouseLocal(int32_t subtype)
{
    Event_VisitListed(EVENT_MOUSE, subtype, Event_TakePassNumber(), [=](CInstance* instance) {
        if (UnderMouse(instance)) PerformEvent(instance, instance, EVENT_MOUSE, subtype);
    });
}

void Event_HandleMouseGlobal(int32_t subtype) { PerformOnListed(EVENT_MOUSE, subtype); }

// The first two visits only update the mouse-over words and the last two perform the events. Thus
// no enter or leave event runs until the hit tests of both lists are done.
void Event_HandleMouseEnterLeave()
{
    const uint64_t pass = Event_TakePassNumber();
    for (int32_t subtype : {MOUSE_ENTER, MOUSE_LEAVE}) {
        Event_VisitListed(EVENT_MOUSE, subtype, pass, [=](CInstance* instance) {
            // Stamped with the pass so that an object with both events updates its instances once.
            if (instance->CreationNumber() == pass) return;
            instance->SetCreationNumber(pass);
            int32_t c = UnderMouse(instance) ? kOver : kNotOver;
            // An instance that was over (1) and now is not gives c = 2, changed bits 2 ^ 1 = 3,
            // and the word 2 | 12 = 14, which contains kLeft. One that stays over gives 1 ^ 1 = 0
            // and the word 1, so neither event follows.
            instance->mouseOver = c | ((c ^ (instance->mouseOver & (kOver | kNotOver))) << 2);
        });
    }
    Event_VisitListed(EVENT_MOUSE, MOUSE_ENTER, Event_TakePassNumber(), [](CInstance* instance) {
        if ((instance->mouseOver & kEntered) == kEntered) PerformEvent(instance, instance, EVENT_MOUSE, MOUSE_ENTER);
    });
    Event_VisitListed(EVENT_MOUSE, MOUSE_LEAVE, Event_TakePassNumber(), [](CInstance* instance) {
        if ((instance->mouseOver & kLeft) == kLeft) PerformEvent(instance, instance, EVENT_MOUSE, MOUSE_LEAVE);
    });
}

void HandleMouse()
{
    IOState& in = g_Input.io;
    if (!in.windowVisible) return;
    // The old position must be saved before the next call overwrites it. UnderMouse then tests
    // against the new one for the rest of the pass.
    in.roomMousePreviousX = in.roomMouseX;
    in.roomMousePreviousY = in.roomMouseY;
    IO_MouseRoomPosition(0, &in.roomMouseX, &in.roomMouseY);
    bool anyHeld = false;
    for (int32_t b = 1; b <= 3; ++b) {
        if (!in.buttonDown[0][b - 1] && !in.buttonPressed[0][b - 1]) continue;
        anyHeld = true;
        Event_HandleMouseLocal(MOUSE_LEFT_BUTTON + b - 1);
        Event_HandleMouseGlobal(MOUSE_GLOBAL_LEFT_BUTTON + b - 1);
    }
    // Comes only when none of the three buttons is down or newly pressed.
    if (!anyHeld) Event_HandleMouseLocal(MOUSE_NO_BUTTON);
    for (int32_t b = 1; b <= 3; ++b) {
        if (!in.buttonPressed[0][b - 1]) continue;
        Event_HandleMouseLocal(MOUSE_LEFT_PRESSED + b - 1);
        // Sent once for each pressed button, between its local and its own global event: two
        // buttons pressed in one frame send it twice.
        Event_HandleMouseGlobal(MOUSE_GLOBAL_PRESSED);
        Event_HandleMouseGlobal(MOUSE_GLOBAL_LEFT_PRESSED + b - 1);
    }
    for (int32_t b = 1; b <= 3; ++b) {
        if (!in.buttonReleased[0][b - 1]) continue;
        Event_HandleMouseLocal(MOUSE_LEFT_RELEASED + b - 1);
        Event_HandleMouseGlobal(MOUSE_GLOBAL_RELEASED);
        Event_HandleMouseGlobal(MOUSE_GLOBAL_LEFT_RELEASED + b - 1);
    }
    Event_HandleMouseEnterLeave();
    if (in.wheelUp[0]) Event_HandleMouseGlobal(MOUSE_WHEEL_UP);
    if (in.wheelDown[0]) Event_HandleMouseGlobal(MOUSE_WHEEL_DOWN);
}
