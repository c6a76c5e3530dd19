// Global built-in variables of the running room: its fields, background slots and views (ids 126-168).
#include "runner/instance/builtinvars/GlobalVariableAccessors.h"

#include "runner/core/CoreState.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/VariableConversions.h"

namespace {
// Null while no room runs, so the accessors test it before they touch a field.
RoomVariableFields* Room() { return g_Instance.builtins.room; }
}

bool GetRoomWidth(CInstance*, int32_t, ScriptValue* out) { return Room() && Var_PutReal(out, Room()->width); }
// The comma expression stores first and then yields true, so writing 0 still reports success.
// Without a room the && stops early: nothing is stored and the result is false.
bool SetRoomWidth(CInstance*, int32_t, const ScriptValue* v) { return Room() && (Room()->width = Var_Rounded(v), true); }
bool GetRoomHeight(CInstance*, int32_t, ScriptValue* out) { return Room() && Var_PutReal(out, Room()->height); }
bool SetRoomHeight(CInstance*, int32_t, const ScriptValue* v) { return Room() && (Room()->height = Var_Rounded(v), true); }

bool GetRoomCaption(CInstance*, int32_t, ScriptValue* out)
{
    // Unlike the width and height, the caption can be read without a room: it gives the empty text
    // and succeeds.
    return Var_PutString(out, Room() && Room()->hasCaption ? Room()->caption.c_str() : "");
}
bool SetRoomCaption(CInstance*, int32_t, const ScriptValue* v)
{
    if (!Room()) return false;
    // A value that is not a string is accepted too and removes the caption: hasCaption turns false
    // and the text is emptied.
    const char* text = v->Kind() == VALUE_STRING ? Value_GetStringText(v) : nullptr;
    Room()->hasCaption = text != nullptr;
    Room()->caption = text ? text : "";
    return true;
}

bool GetRoomSpeed(CInstance*, int32_t, ScriptValue* out)
{
    // While the frame clock is on it alone holds the speed, and the room's field is not consulted.
    // With neither clock nor room the answer is 30, the field's own default.
    if (g_Core.game.frameClockOn) return Var_PutReal(out, g_Core.game.clock.GetFPS());
    return Var_PutReal(out, Room() ? Room()->speed : 30);
}
bool SetRoomSpeed(CInstance*, int32_t, const ScriptValue* v)
{
    double d = Var_Real(v);
    // The test uses the rounded value but the store does not: 0.4 rounds to 0 and is refused,
    // while 29.7 passes and reaches the clock as 29.7 or the room's field as 29.
    if (Var_RoundReal(d) <= 0) {
        Error_ReportRuntime("Trying to set the room speed to a value <= 0.", false);
        return false;
    }
    // This branch returns before the room test, so the speed can be set without a room, and the
    // room's own field keeps its old value.
    if (g_Core.game.frameClockOn) {
        g_Core.game.clock.SetFPS(d);
        return true;
    }
    if (!Room()) return false;
    Room()->speed = Real_TruncToInt32(d);
    return true;
}

bool GetRoomPersistent(CInstance*, int32_t, ScriptValue* out) { return Room() && Var_PutReal(out, Room()->persistent); }
bool SetRoomPersistent(CInstance*, int32_t, const ScriptValue* v) { return Room() && (Room()->persistent = Var_FlagOneOrMore(v), true); }
bool GetBackgroundColour(CInstance*, int32_t, ScriptValue* out) { return Room() && Var_PutReal(out, Room()->colour); }
bool SetBackgroundColour(CInstance*, int32_t, const ScriptValue* v)
{
    // The value is rounded as a signed number and then reinterpreted, so -1 is stored as
    // 0xFFFFFFFF.
    return Room() && (Room()->colour = static_cast<uint32_t>(Var_Rounded(v)), true);
}
bool GetBackgroundShowColour(CInstance*, int32_t, ScriptValue* out) { return Room() && Var_PutReal(out, Room()->showColour); }
bool SetBackgroundShowColour(CInstance*, int32_t, const ScriptValue* v) { return Room() && (Room()->showColour = Var_FlagOneOrMore(v), true); }

bool GetViewEnabled(CInstance*, int32_t, ScriptValue* out) { return Room() && Var_PutReal(out, Room()->viewsEnabled); }
bool SetViewEnabled(CInstance*, int32_t, const ScriptValue* v) { return Room() && (Room()->viewsEnabled = Var_FlagOneOrMore(v), true); }

// Slot and view fields: the index selects 0..7, anything else slot 0.
RoomBackgroundSlot* Var_Slot(int32_t index) { return Room() ? &Room()->backgrounds[Var_Element(index, ROOM_SLOT_COUNT)] : nullptr; }
// Points into the running room's record, so it is fetched anew for each access and must not be
// kept across a room change.
RoomView* Var_View(int32_t index) { return Room() ? &Room()->views[Var_Element(index, ROOM_SLOT_COUNT)] : nullptr; }
