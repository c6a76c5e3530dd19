// CEvent: an object's handler of one event, holding the code object to run; the current event being performed.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/core/CoreState.h"
#include "runner/core/EventEpoch.h"
#include "runner/core/EventTypes.h"
#include "runner/core/ScriptValue.h"

class CCode;
class CInstance;

constexpr int32_t EVENT_TIMELINE_MOMENT = 100000;

// Step subtypes.
enum StepKind : int32_t { STEP_NORMAL = 0, STEP_BEGIN = 1, STEP_END = 2 };

// Mouse subtypes: the local events run on the instances under the mouse, the global ones on every listed
// instance.
enum MouseEvent : int32_t {
    MOUSE_LEFT_BUTTON = 0,      // held; right and middle follow
    MOUSE_NO_BUTTON = 3,
    MOUSE_LEFT_PRESSED = 4,     // right and middle follow
    MOUSE_LEFT_RELEASED = 7,    // right and middle follow
    MOUSE_ENTER = 10,
    MOUSE_LEAVE = 11,
    MOUSE_GLOBAL_PRESSED = 12,  // any button
    MOUSE_GLOBAL_RELEASED = 13, // any button
    MOUSE_JOYSTICK1 = 16,       // left, right, up, down, then buttons 1..8 from 21
    MOUSE_JOYSTICK2 = 31,
    MOUSE_GLOBAL_LEFT_BUTTON = 50,
    MOUSE_GLOBAL_LEFT_PRESSED = 53,
    MOUSE_GLOBAL_LEFT_RELEASED = 56,
    MOUSE_WHEEL_UP = 60,
    MOUSE_WHEEL_DOWN = 61,
};

// Other subtypes.
enum OtherEvent : int32_t {
    OTHER_OUTSIDE_ROOM = 0,
    OTHER_BOUNDARY = 1,
    OTHER_GAME_START = 2,
    OTHER_GAME_END = 3,
    OTHER_ROOM_START = 4,
    OTHER_ROOM_END = 5,
    OTHER_NO_MORE_LIVES = 6,
    OTHER_ANIMATION_END = 7,
    OTHER_END_OF_PATH = 8,
    OTHER_NO_MORE_HEALTH = 9,
    OTHER_USER0 = 10,         // user events 0..15
    OTHER_CLOSE_BUTTON = 30,
    OTHER_OUTSIDE_VIEW0 = 40, // views 0..7
    OTHER_BOUNDARY_VIEW0 = 50,
    OTHER_ANIMATION_UPDATE = 58,
    // The asynchronous kinds.
    OTHER_ASYNC_IMAGE_LOADED = 60,
    OTHER_ASYNC_SOUND_LOADED = 61,
    OTHER_ASYNC_HTTP = 62,
    OTHER_ASYNC_DIALOG = 63,
    OTHER_ASYNC_CLOUD = 67,
    OTHER_ASYNC_NETWORKING = 68,
    OTHER_ASYNC_STEAM = 69,
    OTHER_ASYNC_SOCIAL = 70,
    OTHER_ASYNC_PUSH = 71,
    OTHER_ASYNC_SAVE_LOAD = 72,
    OTHER_ASYNC_AUDIO_RECORDING = 73,
    OTHER_ASYNC_AUDIO_PLAYBACK = 74,
    OTHER_ASYNC_SYSTEM = 75,
};

// Draw subtypes.
enum DrawEvent : int32_t {
    DRAW_NORMAL = 0,
    DRAW_GUI = 64,
    DRAW_RESIZE = 65,
    DRAW_BEGIN = 72,
    DRAW_END = 73,
    DRAW_GUI_BEGIN = 74,
    DRAW_GUI_END = 75,
    DRAW_PRE = 76,
    DRAW_POST = 77,
};
constexpr int32_t EVENT_MAX_DEPTH = 32;

class CEvent {
public:
    CEvent() = default;
    virtual ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // Binds the code of the given index (word 8 of the first action). With neither bytecode nor
    // compiled code in the game nothing is bound.
    bool LoadFromChunk(int32_t codeIndex);
    bool Prepare() { return true; }
    // Does nothing: object_event_clear calls it and rebuilds the per-event lists.
    void Clear() {}
    // Runs the code with argument_relative cleared for its duration; the result of the code run.
    bool Execute(CInstance* self, CInstance* other);
    // A handler is an event that holds a text (the empty text once code is bound).
    bool HasCode() const { return text != nullptr; }

    CCode* code = nullptr;
    const char* text = nullptr;
    int32_t codeIndex = -1;
};

// The event being performed, as event_object, event_type and event_number read it.
struct CurrentEvent {
    EpochWord<int32_t> object = -1; // the object owning the running handler, or the timeline of a moment
    EpochWord<int32_t> type = -1;
    EpochWord<int32_t> number = -1;
    EpochWord<int32_t> depth = 0;   // performs in progress
};
extern CurrentEvent g_CurrentEvent;
// Set by actions "relative", cleared while any event's code runs: `g_Core.argumentRelative` (CoreState.h).
