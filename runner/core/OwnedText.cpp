// Owned engine texts.
#include "runner/core/OwnedText.h"

#include "runner/core/ScriptValue.h"

// Copies texts with String_Duplicate and releases them with Code_Free, which OwnedPtr calls only
// for a non-null text.
void CodeTextFree::operator()(char* text) const { Code_Free(text); }

OwnedText OwnedText_Copy(const char* text) { return OwnedText(String_Duplicate(text ? text : "")); }
