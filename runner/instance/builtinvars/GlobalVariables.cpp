// Global built-in variables (ids 84-201) and the platform variables (202-207); accessors ignore the instance.
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

#include "runner/builtins/DateTime.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Timing.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/instance/builtinvars/GlobalVariableAccessors.h"
#include "runner/shapes/ShapeTable.h"

namespace {
// A reference to the one shared record, so writes through it are seen by the other files that use
// g_Instance.builtins.
BuiltinVariableState& S() { return g_Instance.builtins; }

// The answer is part of the function itself, for variables that have one fixed value and no field
// behind them.
template <auto Value>
bool GetConst(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, Value); }
// One getter for the integer, bool and float fields, made uniform by the cast to double; text
// fields need GetStateText or GetSharedText.
template <auto BuiltinVariableState::*F>
bool GetState(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, static_cast<double>(S().*F)); }
template <bool BuiltinVariableState::*F>
bool SetStateFlag(CInstance*, int32_t, const ScriptValue* v)
{
    S().*F = Var_FlagOneOrMore(v);
    return true;
}
template <const std::string BuiltinVariableState::*F>
bool GetStateText(CInstance*, int32_t, ScriptValue* out) { return Var_PutString(out, (S().*F).c_str()); }

// Arguments of the running script, as Script_Perform and the interpreter make them current: argument n
// when the count exceeds n, else null.
ScriptValue* Argument(int32_t n)
{
    const ScriptArguments& a = g_ScriptArguments;
    // With a count of 2, arguments 0 and 1 are found, and 2 or -1 give null. Callers must test for
    // null, since outside a script there may be no values at all.
    return n >= 0 && n < a.count && a.values ? &a.values[n] : nullptr;
}
bool GetArgument(CInstance*, int32_t index, ScriptValue* out)
{
    // The index is passed on as it came, without the mapping that SetArgument does, so a negative
    // or too large one ends in the error and not in another argument's value.
    const ScriptValue* argument = Argument(index);
    if (!argument) {
        Error_ReportRuntime("illegal access of argument, argument is not provided to script", true);
        return false;
    }
    Value_Assign(out, argument);
    return true;
}
// The caller's array holds exactly the argument count: a write past it has nowhere to go and is refused.
bool SetArgument(CInstance*, int32_t index, const ScriptValue* v)
{
    // Var_Element first brings an index outside 0..15 to 0, then the count is checked. With two
    // arguments, writing element 5 is refused, while writing element 20 lands in argument 0.
    ScriptValue* argument = Argument(Var_Element(index, 16));
    if (!argument) return false;
    Value_Assign(argument, v);
    return true;
}
// Serves argument0 to argument15. The argument number N is fixed by the row, so the index here
// selects an element inside that argument's value, not another argument.
template <int N>
bool GetArgumentN(CInstance*, int32_t index, ScriptValue* out)
{
    ScriptValue* argument = Argument(N);
    // A missing argument, or an element that cannot be copied, reads as undefined and still
    // succeeds; only the indexed "argument" variable reports an error.
    if (!argument || !Value_CopyIndexed(out, argument, index)) Value_Free(out);
    return true;
}
template <int N>
bool SetArgumentN(CInstance*, int32_t index, const ScriptValue* v)
{
    ScriptValue* argument = Argument(N);
    if (!argument) return false;
    // Without an index the whole argument is replaced; with one, only that element is written and
    // the rest of the value stays.
    if (index == ARRAY_INDEX_NONE) Value_Assign(argument, v);
    else Value_SetIndexed(argument, v, index);
    return true;
}

bool GetArgumentCount(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_ScriptArguments.count); }
// The field stores the opposite of what the variable shows: its default of false reads as 1.
bool GetDebugMode(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, S().debugModeOff ? 0 : 1); }
bool GetPointer(ScriptValue* out, void* p)
{
    // The fields below are overwritten directly, so whatever the result held has to be released
    // first. The flags are cleared so that none of the old value's remain on the pointer.
    Value_Release(out);
    out->flags = 0;
    out->kind = VALUE_PTR;
    out->ptr = p;
    return true;
}
// The address has all bits set, so it never compares equal to pointer_null, which shares the same
// helper.
bool GetPointerInvalid(CInstance*, int32_t, ScriptValue* out) { return GetPointer(out, reinterpret_cast<void*>(intptr_t(-1))); }
bool GetPointerNull(CInstance*, int32_t, ScriptValue* out) { return GetPointer(out, nullptr); }
bool GetUndefined(CInstance*, int32_t, ScriptValue* out)
{
    // Freeing the result is the whole answer, as a freed value is an undefined one.
    Value_Free(out);
    return true;
}
bool GetNull(CInstance*, int32_t, ScriptValue* out)
{
    // The old content is freed before the kind is changed, because afterwards the value would no
    // longer say what it held.
    Value_Free(out);
    out->kind = VALUE_NULL;
    return true;
}

bool SetRoom(CInstance*, int32_t, const ScriptValue* v)
{
    // The room change belongs to whoever installed the hook; without one the write fails. This
    // setter leaves roomCurrent alone, which is the field the "room" row reads back.
    if (!g_InstanceHooks.variables.gotoRoom) return false;
    g_InstanceHooks.variables.gotoRoom(Var_Rounded(v));
    return true;
}
bool SetTransitionKind(CInstance*, int32_t, const ScriptValue* v)
{
    // The written number lasts only until the message is out: the variable reads 0 afterwards,
    // whatever was assigned.
    S().transitionKind = Var_Rounded(v);
    Console_Output("BUG: Room transitions don't function well - setting to 0 - look at Variable_BuiltIn SV_TransitionKind() .\n");
    S().transitionKind = 0;
    return true;
}
// Accepts the write and drops it. Returning true counts it as handled, where a null setter would
// leave the row without a write path.
bool SetIgnored(CInstance*, int32_t, const ScriptValue*) { return true; }
bool SetScore(CInstance*, int32_t, const ScriptValue* v)
{
    S().score = Var_Rounded(v);
    return true;
}
// Reaching 0 or less from above 0 performs the "no more" Other event on every instance, once.
bool SetLives(CInstance*, int32_t, const ScriptValue* v)
{
    // The old count is kept because the event depends on the crossing, and the new one is stored
    // first so that event code already reads it. Going from 3 to 0 performs the event; 0 to -1
    // does not, nor does a first write of 0 over the default -1.
    int32_t before = S().lives;
    S().lives = Var_Rounded(v);
    if (before > 0 && S().lives <= 0) Event_PerformAll(EVENT_OTHER, OTHER_NO_MORE_LIVES);
    return true;
}
bool SetHealth(CInstance*, int32_t, const ScriptValue* v)
{
    // Works like the lives, but the value is not rounded: a drop from 100 to 0.4 is still above 0
    // and performs nothing, and a later drop to 0 does. Raising health above 0 again arms the
    // event once more.
    double before = S().health;
    S().health = Var_Real(v);
    if (before > 0 && S().health <= 0) Event_PerformAll(EVENT_OTHER, OTHER_NO_MORE_HEALTH);
    return true;
}
bool GetEmptyText(CInstance*, int32_t, ScriptValue* out) { return Var_PutString(out, ""); }
bool GetProgramDirectory(CInstance*, int32_t, ScriptValue* out)
{
    const std::string& exe = S().exePath;
    // Takes the last separator of either kind, so "C:\games/bin/run.exe" is cut after "bin/". A
    // path without a separator gives the empty text.
    size_t cut = exe.find_last_of("/\\");
    std::string dir = cut == std::string::npos ? "" : exe.substr(0, cut + 1);
    // Removes the closing separator, so the example ends in "bin"; working_directory, in contrast,
    // keeps its own.
    if (!dir.empty()) dir.pop_back();
    return Var_PutString(out, dir.c_str());
}
bool GetInstanceCount(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, RoomList_Active().count); }
bool GetInstanceId(CInstance*, int32_t index, ScriptValue* out)
{
    // The answer for an index outside the active list, and also when the list ends before the
    // index is reached. The read itself succeeds either way.
    int32_t id = -4;
    if (index >= 0 && index < RoomList_Active().count) {
        CInstance* walk = RoomList_Active().head;
        // The instances form a linked list, so index 2 follows next twice from the head. The cost
        // grows with the index, and a script that loops over all instances walks the list again
        // for each read.
        for (int32_t i = 0; walk && i < index; ++i) walk = walk->next;
        if (walk) id = walk->id;
    }
    return Var_PutReal(out, id);
}

bool GetBackgroundSize(int32_t index, bool height, ScriptValue* out)
{
    RoomBackgroundSlot* slot = Var_Slot(index);
    if (!slot) return false;
    int32_t w = 0, h = 0;
    // When the size lookup fails both numbers are set back to 0, in case one was already written.
    // The size is that of the background the slot's index names; the slot's xscale and yscale are
    // not applied.
    if (!Shapes_BackgroundSize(slot->index, &w, &h)) w = h = 0;
    return Var_PutReal(out, height ? h : w);
}
bool GetBackgroundWidth(CInstance*, int32_t index, ScriptValue* out) { return GetBackgroundSize(index, false, out); }
bool GetBackgroundHeight(CInstance*, int32_t index, ScriptValue* out) { return GetBackgroundSize(index, true, out); }

// The input rows: the input library's accessors, which its start-up handed down, by their place in its rows.
template <int32_t Row>
bool GetInput(CInstance* self, int32_t index, ScriptValue* out)
{
    // Null until the input library has handed its rows down; until then a read returns false and
    // leaves the result untouched.
    const BuiltinVariableRow* rows = S().inputRows;
    // Row is used directly as a position, so the library's rows must stay in the order of
    // InputVariableRow; a swap there would make one variable answer for another.
    return rows && rows[Row].getter(self, index, out);
}
template <int32_t Row>
bool SetInput(CInstance* self, int32_t index, const ScriptValue* v)
{
    const BuiltinVariableRow* rows = S().inputRows;
    // Without rows the write counts as done. With them the setter is called unchecked, so this
    // template may only be used for rows that have one; mouse_x and mouse_y therefore have a null
    // setter in the table below.
    return !rows || rows[Row].setter(self, index, v);
}
bool SetCursorSprite(CInstance*, int32_t, const ScriptValue* v)
{
    S().cursorSprite = Var_Rounded(v);
    return true;
}
bool SetShowScore(CInstance*, int32_t, const ScriptValue* v)
{
    S().showScore = Var_FlagOneOrMore(v);
    // Set by any write, even one that turns the score off. The show_lives and show_health rows use
    // the plain flag setter and do not touch it.
    S().captionInUse = true;
    return true;
}
// Caption texts and the last error: reads share the text; only a string is taken on writing.
template <HeldValue BuiltinVariableState::*F>
bool GetSharedText(CInstance*, int32_t, ScriptValue* out)
{
    // A field that holds no string at the moment is answered with the empty text, so a reader
    // always gets a string.
    if ((S().*F).value.Kind() != VALUE_STRING) return Var_PutString(out, "");
    Value_Assign(out, &(S().*F).value);
    return true;
}
template <HeldValue BuiltinVariableState::*F>
bool SetSharedText(CInstance*, int32_t, const ScriptValue* v)
{
    // A number is refused and not converted: the result is false and the old text stays.
    if (v->Kind() != VALUE_STRING) return false;
    Value_Assign(&(S().*F).value, v);
    return true;
}
bool GetCurrentTime(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, (double)(Timing_Now() / 1000)); }
template <int Field>
bool GetDateField(CInstance*, int32_t, ScriptValue* out)
{
    // The current time in local time or in UTC, as the date built-ins' time-zone setting says.
    DateFields t;
    // After a failed query the record is reset, so no partly filled fields are read.
    if (!Date_Now(&t)) t = DateFields{};
    // The positions are the numbers given to the DATE rows, 0 for the year up to 6 for the second;
    // the two must change together. Each variable queries the time anew, so two reads around
    // midnight can belong to different days.
    const int fields[] = {t.year, t.month, t.day, t.weekday, t.hour, t.minute, t.second};
    return Var_PutReal(out, fields[Field]);
}
// The event getters read the core's execution record at the moment of the call, so they describe
// the event running then. They have no setters.
bool GetEventType(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_Core.execution.eventType); }
bool GetEventNumber(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_Core.execution.eventNumber); }
bool GetEventObject(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_Core.execution.objectIndex); }
bool GetEventAction(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_Core.execution.actionNumber); }
// The actions' relative flag, which the events save and clear around their code.
bool GetArgumentRelative(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_Core.argumentRelative ? 1 : 0); }
bool SetErrorOccurred(CInstance*, int32_t, const ScriptValue* v)
{
    // The limit is 0.5 and is tested here, not through Var_FlagOneOrMore as for the other flags:
    // 0.4 clears it and 0.5 sets it.
    S().errorOccurred = Var_Real(v) >= 0.5;
    return true;
}

// T must be the field's exact declared type, as the member pointer is a template argument of that
// type; a mismatch does not compile. The same holds for VIEW.
#define SLOT(name, T, field) {name, GetSlotField<T, &RoomBackgroundSlot::field>, SetSlotField<T, &RoomBackgroundSlot::field>}
#define VIEW(name, T, field) {name, GetViewField<T, &RoomView::field>, SetViewField<T, &RoomView::field>}
// The number serves twice: ARG(3) becomes the name "argument3" and the accessors for argument 3.
#define ARG(n) {"argument" #n, GetArgumentN<n>, SetArgumentN<n>}
// The second parameter is the position in GetDateField's array; the null setter leaves these rows
// without a write path.
#define DATE(name, n) {name, GetDateField<n>, nullptr}

// A row's position decides its id: the first is 84, and room_width, 42 rows further on, is 126. A
// row put in the middle would move the ids of all later ones, so the order must be kept. A null
// setter marks a variable that cannot be written, and the color and colour spellings are separate
// rows over the same accessors.
const BuiltinVariableRow kGlobalRows[] = {
    {"argument_relative", GetArgumentRelative, nullptr},
    {"argument", GetArgument, SetArgument},
    ARG(0), ARG(1), ARG(2), ARG(3), ARG(4), ARG(5), ARG(6), ARG(7),
    ARG(8), ARG(9), ARG(10), ARG(11), ARG(12), ARG(13), ARG(14), ARG(15),
    {"argument_count", GetArgumentCount, nullptr},
    {"debug_mode", GetDebugMode, nullptr},
    {"pointer_invalid", GetPointerInvalid, nullptr},
    {"pointer_null", GetPointerNull, nullptr},
    {"undefined", GetUndefined, nullptr},
    {"null", GetNull, nullptr},
    {"room", GetState<&BuiltinVariableState::roomCurrent>, SetRoom},
    {"room_first", GetState<&BuiltinVariableState::roomFirst>, nullptr},
    {"room_last", GetState<&BuiltinVariableState::roomLast>, nullptr},
    {"transition_kind", GetState<&BuiltinVariableState::transitionKind>, SetTransitionKind},
    {"transition_steps", GetConst<0>, SetIgnored},
    {"score", GetState<&BuiltinVariableState::score>, SetScore},
    {"lives", GetState<&BuiltinVariableState::lives>, SetLives},
    {"health", GetState<&BuiltinVariableState::health>, SetHealth},
    {"game_id", GetState<&BuiltinVariableState::gameId>, nullptr},
    {"game_guid", GetEmptyText, nullptr},
    {"game_display_name", GetStateText<&BuiltinVariableState::displayName>, nullptr},
    {"game_project_name", GetStateText<&BuiltinVariableState::projectName>, nullptr},
    {"game_save_id", GetStateText<&BuiltinVariableState::saveDirectory>, nullptr},
    {"working_directory", GetStateText<&BuiltinVariableState::workingDirectory>, nullptr},
    {"temp_directory", GetStateText<&BuiltinVariableState::tempDirectory>, nullptr},
    {"program_directory", GetProgramDirectory, nullptr},
    {"instance_count", GetInstanceCount, nullptr},
    {"instance_id", GetInstanceId, nullptr},
    {"room_width", GetRoomWidth, SetRoomWidth},
    {"room_height", GetRoomHeight, SetRoomHeight},
    {"room_caption", GetRoomCaption, SetRoomCaption},
    {"room_speed", GetRoomSpeed, SetRoomSpeed},
    {"room_persistent", GetRoomPersistent, SetRoomPersistent},
    {"background_color", GetBackgroundColour, SetBackgroundColour},
    {"background_showcolor", GetBackgroundShowColour, SetBackgroundShowColour},
    {"background_colour", GetBackgroundColour, SetBackgroundColour},
    {"background_showcolour", GetBackgroundShowColour, SetBackgroundShowColour},
    SLOT("background_visible", bool, visible),
    SLOT("background_foreground", bool, foreground),
    SLOT("background_index", int32_t, index),
    SLOT("background_x", float, x),
    SLOT("background_y", float, y),
    {"background_width", GetBackgroundWidth, nullptr},
    {"background_height", GetBackgroundHeight, nullptr},
    SLOT("background_htiled", bool, htiled),
    SLOT("background_vtiled", bool, vtiled),
    SLOT("background_xscale", float, xscale),
    SLOT("background_yscale", float, yscale),
    SLOT("background_hspeed", float, hspeed),
    SLOT("background_vspeed", float, vspeed),
    SLOT("background_blend", int32_t, blend),
    SLOT("background_alpha", float, alpha),
    {"view_enabled", GetViewEnabled, SetViewEnabled},
    {"view_current", GetState<&BuiltinVariableState::viewCurrent>, nullptr},
    VIEW("view_visible", bool, visible),
    VIEW("view_xview", float, xview),
    VIEW("view_yview", float, yview),
    VIEW("view_wview", float, wview),
    VIEW("view_hview", float, hview),
    VIEW("view_xport", int32_t, xport),
    VIEW("view_yport", int32_t, yport),
    VIEW("view_wport", int32_t, wport),
    VIEW("view_hport", int32_t, hport),
    VIEW("view_angle", float, angle),
    VIEW("view_hborder", int32_t, hborder),
    VIEW("view_vborder", int32_t, vborder),
    VIEW("view_hspeed", int32_t, hspeed),
    VIEW("view_vspeed", int32_t, vspeed),
    VIEW("view_object", int32_t, object),
    VIEW("view_surface_id", int32_t, surfaceId),
    VIEW("view_camera", int32_t, camera),
    {"mouse_x", GetInput<INPUT_ROW_MOUSE_X>, nullptr},
    {"mouse_y", GetInput<INPUT_ROW_MOUSE_Y>, nullptr},
    {"mouse_button", GetInput<INPUT_ROW_MOUSE_BUTTON>, SetInput<INPUT_ROW_MOUSE_BUTTON>},
    {"mouse_lastbutton", GetInput<INPUT_ROW_MOUSE_LASTBUTTON>, SetInput<INPUT_ROW_MOUSE_LASTBUTTON>},
    {"keyboard_key", GetInput<INPUT_ROW_KEYBOARD_KEY>, SetInput<INPUT_ROW_KEYBOARD_KEY>},
    {"keyboard_lastkey", GetInput<INPUT_ROW_KEYBOARD_LASTKEY>, SetInput<INPUT_ROW_KEYBOARD_LASTKEY>},
    {"keyboard_lastchar", GetInput<INPUT_ROW_KEYBOARD_LASTCHAR>, SetInput<INPUT_ROW_KEYBOARD_LASTCHAR>},
    {"keyboard_string", GetInput<INPUT_ROW_KEYBOARD_STRING>, SetInput<INPUT_ROW_KEYBOARD_STRING>},
    {"cursor_sprite", GetState<&BuiltinVariableState::cursorSprite>, SetCursorSprite},
    {"show_score", GetState<&BuiltinVariableState::showScore>, SetShowScore},
    {"show_lives", GetState<&BuiltinVariableState::showLives>, SetStateFlag<&BuiltinVariableState::showLives>},
    {"show_health", GetState<&BuiltinVariableState::showHealth>, SetStateFlag<&BuiltinVariableState::showHealth>},
    {"caption_score", GetSharedText<&BuiltinVariableState::captionScore>, SetSharedText<&BuiltinVariableState::captionScore>},
    {"caption_lives", GetSharedText<&BuiltinVariableState::captionLives>, SetSharedText<&BuiltinVariableState::captionLives>},
    {"caption_health", GetSharedText<&BuiltinVariableState::captionHealth>, SetSharedText<&BuiltinVariableState::captionHealth>},
    {"fps", GetState<&BuiltinVariableState::fps>, nullptr},
    {"fps_real", GetState<&BuiltinVariableState::fpsReal>, nullptr},
    {"current_time", GetCurrentTime, nullptr},
    DATE("current_year", 0), DATE("current_month", 1), DATE("current_day", 2), DATE("current_weekday", 3),
    DATE("current_hour", 4), DATE("current_minute", 5), DATE("current_second", 6),
    {"event_type", GetEventType, nullptr},
    {"event_number", GetEventNumber, nullptr},
    {"event_object", GetEventObject, nullptr},
    {"event_action", GetEventAction, nullptr},
    {"secure_mode", GetConst<0>, nullptr},
    {"error_occurred", GetState<&BuiltinVariableState::errorOccurred>, SetErrorOccurred},
    {"error_last", GetSharedText<&BuiltinVariableState::errorLast>, SetSharedText<&BuiltinVariableState::errorLast>},
    {"application_surface", GetState<&BuiltinVariableState::applicationSurface>, nullptr},
};
// Ids 84 to 201 make 118 rows, so the platform rows start at 202. This catches an added or dropped
// row, but not two that changed places.
static_assert(sizeof(kGlobalRows) / sizeof(kGlobalRows[0]) == 118, "118 global variables");

// Continues the numbering with ids 202 to 207, so the order matters here as well. Three of the
// answers are fixed; the version and browser sizes come from the state and read as -1 and 0 until
// something sets them.
const BuiltinVariableRow kPlatformRows[] = {
    {"os_type", GetConst<0>, nullptr},
    {"os_device", GetConst<-1>, nullptr},
    {"os_version", GetState<&BuiltinVariableState::osVersion>, nullptr},
    {"os_browser", GetConst<-1>, nullptr},
    {"browser_width", GetState<&BuiltinVariableState::browserWidth>, nullptr},
    {"browser_height", GetState<&BuiltinVariableState::browserHeight>, nullptr},
};
}

void Variable_RegisterGlobalBuiltins()
{
    // The order of the calls gives the ids: the instance rows have to be in already, and the
    // platform rows must come directly after these.
    Variable_RegisterBuiltinTable(kGlobalRows);
    Variable_RegisterPlatformBuiltins();
}

// Reached through Variable_RegisterGlobalBuiltins; InitBuiltinVariables does not call it itself,
// so the table goes in once per fill.
void Variable_RegisterPlatformBuiltins() { Variable_RegisterBuiltinTable(kPlatformRows); }
