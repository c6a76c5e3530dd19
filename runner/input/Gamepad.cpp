// The game-pad object: values, threshold and dead zone, and the connected flag's asynchronous events.
#include "runner/input/Gamepad.h"

#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/instance/Event.h"

#include <algorithm>
#include <cmath>

// Holds one pad's current and previous readings and answers button and axis queries from them.
// Update shifts the current values into the previous ones, and the pressed and released tests
// compare the two sets against the threshold. Codes can cross over: a button code may name half an
// axis, and an axis code may name a button. A change of the connected flag posts an asynchronous
// system event carrying the pad's slot.
void Gamepad_PostEvent(const char* type, int32_t slot)
{
    Async_PostEvent(DS_CreateMapFromList(2, "event_type", 0.0, type, "pad_index", double(slot), nullptr),
                    OTHER_ASYNC_SYSTEM);
}

// A negative count becomes 0 before it is turned into a vector size, where it would be huge. The
// counts are declared ahead of the vectors in the class, so they are ready when the vectors are
// sized.
CGamepad::CGamepad(int32_t buttonCount, int32_t axisCount)
    : buttonCount_(std::max(0, buttonCount)), axisCount_(std::max(0, axisCount)),
      previousButtons_(size_t(buttonCount_)), buttons_(size_t(buttonCount_)), axes_(size_t(axisCount_)),
      previousAxes_(size_t(axisCount_))
{
}

// The previous values are zeroed too, so with a threshold above 0 a button held when the pad is
// lost does not read as released.
void CGamepad::Clear()
{
    std::fill(previousButtons_.begin(), previousButtons_.end(), 0.0f);
    std::fill(buttons_.begin(), buttons_.end(), 0.0f);
    std::fill(axes_.begin(), axes_.end(), 0.0f);
    std::fill(previousAxes_.begin(), previousAxes_.end(), 0.0f);
}

void CGamepad::SetConnected(bool connected)
{
    // Pollers call this on every pass, so an unchanged flag must return before an event is posted.
    if (connected == connected_) return;
    connected_ = connected;
    Gamepad_PostEvent(connected ? "gamepad discovered" : "gamepad lost", Gamepad_SlotOf(this));
    if (!connected) Clear();
}

void CGamepad::SetDescription(const std::string& text) { description_ = text.substr(0, GAMEPAD_DESCRIPTION_LIMIT); }

void CGamepad::Update(const float* buttons, const float* axes)
{
    // The swap avoids a copy; the stale values it brings into the current arrays are all
    // overwritten by the loops below.
    previousButtons_.swap(buttons_);
    previousAxes_.swap(axes_);
    for (int32_t i = 0; i < buttonCount_; ++i) buttons_[size_t(i)] = buttons ? buttons[i] : 0.0f;
    for (int32_t i = 0; i < axisCount_; ++i) axes_[size_t(i)] = axes ? axes[i] : 0.0f;
}

void CGamepad::SetVibration(float left, float right)
{
    // The strengths are only stored here; the controller poll hands them to the device.
    vibrationLeft_ = std::clamp(left, 0.0f, 1.0f);
    vibrationRight_ = std::clamp(right, 0.0f, 1.0f);
}

// Reads half an axis as a button value of 0 or more. Code 0x3021 is the negative side of axis 0x21
// (33): a reading of -0.8 gives 0.8, and +0.8 gives 0. Unlike AxisValue, the result is not
// rescaled past the dead zone.
float CGamepad::Direction(int32_t code, const std::vector<float>& axes) const
{
    int32_t axis = code & 0xFFF;
    if (axis >= axisCount_) return 0.0f;
    float v = axes[size_t(axis)];
    if (code & GAMEPAD_NEGATIVE) return v < -deadZone ? std::fabs(v) : 0.0f;
    return v > deadZone ? v : 0.0f;
}

float CGamepad::Current(int32_t code) const
{
    // Callers must have rejected negative codes, because a negative number has the flag bits set
    // or would index before the array.
    if (code & GAMEPAD_DIRECTION) return Direction(code, axes_);
    return code < buttonCount_ ? buttons_[size_t(code)] : 0.0f;
}

float CGamepad::Previous(int32_t code) const
{
    if (code & GAMEPAD_DIRECTION) return Direction(code, previousAxes_);
    return code < buttonCount_ ? previousButtons_[size_t(code)] : 0.0f;
}

bool CGamepad::ButtonDown(int32_t code) const
{
    if (code < 0 || (!(code & GAMEPAD_DIRECTION) && code >= buttonCount_)) return false;
    return Current(code) >= threshold;
}

bool CGamepad::ButtonPressed(int32_t code) const
{
    // Direction codes skip the button count test, since they are larger than any count; Direction
    // checks their axis instead.
    if (code < 0 || (!(code & GAMEPAD_DIRECTION) && code >= buttonCount_)) return false;
    // True only across a crossing: with threshold 0.5, going from 0.3 to 0.7 is a press, and
    // staying at 0.7 is not.
    return Current(code) >= threshold && Previous(code) < threshold;
}

bool CGamepad::ButtonReleased(int32_t code) const
{
    if (code < 0 || (!(code & GAMEPAD_DIRECTION) && code >= buttonCount_)) return false;
    return Current(code) < threshold && Previous(code) >= threshold;
}

float CGamepad::ButtonValue(int32_t code) const { return code < 0 ? 0.0f : Current(code); }

float CGamepad::AxisValue(int32_t code) const
{
    if (code < 0) return 0.0f;
    if (code & GAMEPAD_DIRECTION) {
        int32_t button = code & ~GAMEPAD_DIRECTION;
        return button < buttonCount_ ? buttons_[size_t(button)] : 0.0f;
    }
    // Code 0x8001 is axis 1 with its sign flipped at the end, after the dead zone has been
    // applied.
    int32_t axis = code & ~GAMEPAD_NEGATED_AXIS;
    float v = axis < axisCount_ ? axes_[size_t(axis)] : 0.0f;
    // Readings outside the dead zone are stretched to start from 0, so there is no jump at its
    // edge: with a zone of 0.2, 0.6 becomes 0.4 / 0.8 = 0.5.
    if (deadZone > 0) {
        // A dead zone of 1 leaves nothing to scale: every reading is inside it.
        if (std::fabs(v) < deadZone || deadZone >= 1.0f) v = 0.0f;
        else v = std::copysign((std::fabs(v) - deadZone) / (1.0f - deadZone), v);
    }
    return (code & GAMEPAD_NEGATED_AXIS) ? -v : v;
}
