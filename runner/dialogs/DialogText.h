// A value's text as dialogs and the text actions show it: '#' breaks the line and "\#" is a '#' (unless
// the caller keeps the text as it is).
#pragma once
#include "runner/core/TextSupport.h"
#include "runner/core/ValueText.h"

class DialogText {
public:
    explicit DialogText(ScriptValue* value, bool hashBreaks = true)
    {
        Value_ToText(&buffer_, value);
        if (hashBreaks && buffer_.start) Text_HashToNewline(buffer_.start);
    }
    ~DialogText() { TextBuffer_Free(&buffer_); }
    DialogText(const DialogText&) = delete;
    DialogText& operator=(const DialogText&) = delete;
    const char* Chars() const { return buffer_.start ? buffer_.start : ""; }

private:
    TextBuffer buffer_{};
};
