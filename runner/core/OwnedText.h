// A text the engine's allocator made (String_Duplicate), owned: freed with Code_Free when it is replaced or
// goes, so a record holding one is put back, and lets go of it, by one assignment of a fresh record.
#pragma once
#include "runner/core/OwnedPtr.h"

struct CodeTextFree {
    void operator()(char* text) const;
};
using OwnedText = OwnedPtr<char, CodeTextFree>;

// A copy of the text (the empty text for null).
OwnedText OwnedText_Copy(const char* text);
