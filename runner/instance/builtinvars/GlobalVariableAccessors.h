// Accessors of the global built-in variables that live outside the global table's file, and the helpers
// the slot and view rows are made of.
#pragma once
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/VariableConversions.h"

bool GetRoomWidth(CInstance*, int32_t, ScriptValue*);
bool SetRoomWidth(CInstance*, int32_t, const ScriptValue*);
bool GetRoomHeight(CInstance*, int32_t, ScriptValue*);
bool SetRoomHeight(CInstance*, int32_t, const ScriptValue*);
bool GetRoomCaption(CInstance*, int32_t, ScriptValue*);
bool SetRoomCaption(CInstance*, int32_t, const ScriptValue*);
bool GetRoomSpeed(CInstance*, int32_t, ScriptValue*);
bool SetRoomSpeed(CInstance*, int32_t, const ScriptValue*);
bool GetRoomPersistent(CInstance*, int32_t, ScriptValue*);
bool SetRoomPersistent(CInstance*, int32_t, const ScriptValue*);
bool GetBackgroundColour(CInstance*, int32_t, ScriptValue*);
bool SetBackgroundColour(CInstance*, int32_t, const ScriptValue*);
bool GetBackgroundShowColour(CInstance*, int32_t, ScriptValue*);
bool SetBackgroundShowColour(CInstance*, int32_t, const ScriptValue*);
bool GetViewEnabled(CInstance*, int32_t, ScriptValue*);
bool SetViewEnabled(CInstance*, int32_t, const ScriptValue*);
RoomBackgroundSlot* Var_Slot(int32_t index); // null without a room
// Null without a room, as for the slots; the templates below turn that into a false result.
RoomView* Var_View(int32_t index);

// Slot and view rows over one field each.
template <typename T, T RoomBackgroundSlot::*F>
bool GetSlotField(CInstance*, int32_t index, ScriptValue* out)
{
    // The field is a template argument, so each row gets a plain function of its own with the
    // table's getter signature, and no field number has to be looked up at run time.
    RoomBackgroundSlot* s = Var_Slot(index);
    // The cast lets bool, integer and float fields share this path; a bool reads as 0 or 1.
    return s && Var_PutReal(out, static_cast<double>(s->*F));
}
template <typename T, T RoomView::*F>
bool GetViewField(CInstance*, int32_t index, ScriptValue* out)
{
    RoomView* view = Var_View(index);
    return view && Var_PutReal(out, static_cast<double>(view->*F));
}
// Shared by the slot and view setters. The field's declared type picks the conversion at compile
// time, and the caller must have checked the record for null.
template <typename Record, typename T>
void Var_StoreField(Record* r, T Record::*f, const ScriptValue* v)
{
    // Only exact bool and float matches have their own branch; another type falls through to
    // rounding. Writing 2.7 to the float xview keeps the fraction, while the int32_t xport gets 3.
    if constexpr (std::is_same_v<T, bool>) r->*f = Var_FlagOneOrMore(v);
    else if constexpr (std::is_same_v<T, float>) r->*f = Var_Float(v);
    else r->*f = Var_Rounded(v);
}
template <typename T, T RoomBackgroundSlot::*F>
bool SetSlotField(CInstance*, int32_t index, const ScriptValue* v)
{
    RoomBackgroundSlot* s = Var_Slot(index);
    // Var_StoreField returns nothing, so the comma supplies the true result. Without a room
    // nothing is converted or stored.
    return s && (Var_StoreField(s, F, v), true);
}
template <typename T, T RoomView::*F>
bool SetViewField(CInstance*, int32_t index, const ScriptValue* v)
{
    RoomView* view = Var_View(index);
    return view && (Var_StoreField(view, F, v), true);
}
