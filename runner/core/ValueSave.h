// Save form of a value (saved games): the kind, then a real's payload, a string's text or an array's rows.
#pragma once

struct ScriptValue;
class SaveWriter;
class SaveReader;

// Kind as s32; real: f64; string: its text (a null holder writes the one-byte text 0x04); array: s32 row
// count, then per row its s32 length and its items in this same form; other kinds: nothing more.
bool Value_WriteSave(const ScriptValue* value, SaveWriter& out);
// Reads the form back into `value` (releasing what it held). Blocks grow only with items actually read and
// arrays may nest at most VALUE_SAVE_MAX_DEPTH deep; false when the input is short or malformed (the value
// then holds what was read so far). Kinds whose payload would be a pointer come back with a null payload.
bool Value_ReadSave(ScriptValue* value, SaveReader& in);
constexpr int VALUE_SAVE_MAX_DEPTH = 64;
