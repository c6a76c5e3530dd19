// Test support: calls a built-in by name through the call gate with a given self, as compiled code does,
// and collects what the consoles print.
#pragma once
#include "tests/builtins/BuiltinTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/core/Console.h"

// Calls the built-in of that name on self (also other), then releases the arguments.
inline Result CallOn(CInstance* self, const char* name, std::initializer_list<ScriptValue> list)
{
    Result result;
    result.value() = CallBuiltinByName(name, std::vector<ScriptValue>(list), self, self);
    return result;
}

// Every console line while it lives.
class ConsoleCapture {
public:
    ConsoleCapture()
    {
        Console_SetListenerTestSeam([](const char* text, void* self) { static_cast<ConsoleCapture*>(self)->text_ += text; },
                            this);
    }
    ~ConsoleCapture() { Console_SetListenerTestSeam(nullptr, nullptr); }
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
};
