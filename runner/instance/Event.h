// CEvent: an object's handler of one event, holding the code object to run; the current event being performed.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/core/ScriptValue.h"

class CCode;
class CInstance;

// Event types.
enum EventType : int32_t {
    EVENT_CREATE = 0,
    EVENT_DESTROY = 1,
    EVENT_ALARM = 2,
    EVENT_STEP = 3,
    EVENT_COLLISION = 4,
    EVENT_KEYBOARD = 5,
    EVENT_MOUSE = 6,
    EVENT_OTHER = 7,
    EVENT_DRAW = 8,
    EVENT_KEYPRESS = 9,
    EVENT_KEYRELEASE = 10,
};
constexpr int32_t EVENT_TIMELINE_MOMENT = 100000;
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
    int32_t object = -1; // the object owning the running handler, or the timeline of a moment
    int32_t type = -1;
    int32_t number = -1;
    int32_t depth = 0;   // performs in progress
};
extern CurrentEvent g_CurrentEvent;
// Set by actions "relative"; cleared while any event's code runs.
extern bool g_ArgumentRelative;
