// CEvent: an object's handler of one event, holding the code object to run.
#pragma once
#include <cstddef>
#include <cstdint>

class CCode;

class CEvent {
public:
    CEvent() = default;
    virtual ~CEvent();
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    // Binds the code named by the first action of the list (its word 8); false when the list runs out
    // of its bounds. With neither bytecode nor compiled code in the game nothing is bound.
    bool LoadFromChunk(int32_t codeIndex);
    bool Prepare() { return true; }
    // A handler is an event that holds a text (the empty text once code is bound).
    bool HasCode() const { return text != nullptr; }

    CCode* code = nullptr;
    const char* text = nullptr;
    int32_t codeIndex = -1;
};
