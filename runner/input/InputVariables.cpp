// The built-in variables of the keyboard and mouse (mouse_x .. keyboard_string): the rows the instance
// library's variable table reaches through its up-call table.
#include "runner/input/InputVariables.h"

#include "runner/core/Utf8.h"
#include "runner/input/InputState.h"
#include "runner/instance/builtinvars/VariableConversions.h"

namespace {

// Works the position out again on every read instead of returning the roomMouseX and roomMouseY
// stored by HandleMouse, so a script does not have to wait for the mouse pass to see a new
// position.
double MouseRoom(bool y)
{
    int32_t x = 0, yy = 0;
    IO_MouseRoomPosition(0, &x, &yy);
    return y ? yy : x;
}
bool GetMouseX(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, MouseRoom(false)); }
bool GetMouseY(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, MouseRoom(true)); }
// Input: reads take this frame's copy; writes outside the accepted range are ignored.
bool GetMouseButton(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, IO_MouseButton(0)); }
// The value is rounded to an integer before the input library sees it. The result is true even if
// the write is ignored, so a script gets no sign of a refused value; the other setters here do the
// same.
bool SetMouseButton(CInstance*, int32_t, const ScriptValue* v)
{
    IO_SetMouseButton(Var_Rounded(v), 0);
    return true;
}
bool GetMouseLastButton(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, IO_MouseLastButton(0)); }
bool SetMouseLastButton(CInstance*, int32_t, const ScriptValue* v)
{
    IO_SetMouseLastButton(Var_Rounded(v), 0);
    return true;
}
bool GetKeyboardKey(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, IO_GetKey()); }
bool SetKeyboardKey(CInstance*, int32_t, const ScriptValue* v)
{
    IO_SetKey(Var_Rounded(v));
    return true;
}
bool GetKeyboardLastKey(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, IO_GetLastKey()); }
bool SetKeyboardLastKey(CInstance*, int32_t, const ScriptValue* v)
{
    IO_SetLastKey(Var_Rounded(v));
    return true;
}
std::string EncodeUtf8(const std::u16string& text) { return UTF8_FromUtf16(text); }
std::u16string DecodeUtf8(const char* text, size_t limit) { return UTF8_ToUtf16(text, limit); }
bool GetKeyboardLastChar(CInstance*, int32_t, ScriptValue* out)
{
    return Var_PutString(out, EncodeUtf8(std::u16string(1, IO_GetLastChar())).c_str() + (IO_GetLastChar() == 0));
}
// A value that is not a string leaves the last character alone, while an empty string sets it to
// 0.
bool SetKeyboardLastChar(CInstance*, int32_t, const ScriptValue* v)
{
    const char* text = v->Kind() == VALUE_STRING ? Value_GetStringText(v) : nullptr;
    if (!text) return true;
    IO_SetLastChar(text[0]);
    return true;
}
// The encoded text is a temporary that ends with this statement, so the pointer is good only
// during the call.
bool GetKeyboardString(CInstance*, int32_t, ScriptValue* out) { return Var_PutString(out, EncodeUtf8(IO_GetTyped()).c_str()); }
// Unlike keyboard_lastchar, a value that is not a string clears the text here. The limit passed on
// is the one EncodeFrame sizes its text field by.
bool SetKeyboardString(CInstance*, int32_t, const ScriptValue* v)
{
    const char* text = v->Kind() == VALUE_STRING ? Value_GetStringText(v) : nullptr;
    IO_SetTyped(text ? DecodeUtf8(text, IO_TEXT_LIMIT) : std::u16string());
    return true;
}

// A null setter marks a variable without a write function. The rows are found by position, so a
// new one must go in at the same place in InputVariableRow; a missing row would leave null entries
// at the end.
const BuiltinVariableRow kInputRows[INPUT_ROW_COUNT] = {
    {"mouse_x", GetMouseX, nullptr},
    {"mouse_y", GetMouseY, nullptr},
    {"mouse_button", GetMouseButton, SetMouseButton},
    {"mouse_lastbutton", GetMouseLastButton, SetMouseLastButton},
    {"keyboard_key", GetKeyboardKey, SetKeyboardKey},
    {"keyboard_lastkey", GetKeyboardLastKey, SetKeyboardLastKey},
    {"keyboard_lastchar", GetKeyboardLastChar, SetKeyboardLastChar},
    {"keyboard_string", GetKeyboardString, SetKeyboardString},
};

} // namespace

const BuiltinVariableRow* Input_VariableRows() { return kInputRows; }
