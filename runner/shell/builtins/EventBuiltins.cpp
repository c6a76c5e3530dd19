// Performing events from game code and the calling instance's alarms.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"

namespace {

// Lets game code perform events on the calling instance and use its alarms. Each built-in unpacks
// its arguments by position and passes the work to the event code or to the instance itself.
// Events and alarms have a table and a registrar each, because InitMiscFunctions registers other
// groups between them.
constexpr int32_t kEventOther = 7;
constexpr int32_t kUserEventBase = 10; // user event n is Other event 10 + n

void F_EventInherited(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue*)
{
    Event_Inherited(self, other);
}

void F_EventPerform(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t type = Arg_GetInt32(args, 0);
    int32_t number = Arg_GetInt32(args, 1);
    PerformEvent(self, other, type, number);
}

void F_EventUser(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    // event_user(3) performs type 7, number 3 + 10 = 13.
    PerformEvent(self, other, kEventOther, Arg_GetInt32(args, 0) + kUserEventBase);
}

void F_EventPerformObject(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t object = Arg_GetInt32(args, 0);
    int32_t type = Arg_GetInt32(args, 1);
    int32_t number = Arg_GetInt32(args, 2);
    // The object comes first in the script call, which moves type and number to arguments 1 and 2,
    // one place later than in event_perform.
    Event_PerformObject(self, other, object, type, number);
}

// Alarms outside 0..11 are ignored by the instance; reading one gives -1.
void F_AlarmSet(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t alarm = Arg_GetInt32(args, 0);
    int32_t steps = Arg_GetInt32(args, 1);
    // Without a calling instance there is no alarm to set, and the call does nothing.
    if (self) self->SetAlarm(alarm, steps);
}

void F_AlarmGet(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t alarm = Arg_GetInt32(args, 0);
    // Without a calling instance the result is -1, the same as for an alarm out of range.
    Value_SetReal(&result, self ? self->GetAlarm(alarm) : -1);
}

const BuiltinRegistration kEventBuiltins[] = {
    {"event_inherited", F_EventInherited, 0, 0},
    {"event_perform", F_EventPerform, 2, 0},
    {"event_user", F_EventUser, 1, 0},
    {"event_perform_object", F_EventPerformObject, 3, 0},
};

const BuiltinRegistration kAlarmBuiltins[] = {
    {"alarm_set", F_AlarmSet, 2, 0},
    {"alarm_get", F_AlarmGet, 1, 0},
};

} // namespace

void Misc_RegisterEventBuiltins() { Code_Function_AddTable(kEventBuiltins); }
void Misc_RegisterAlarmBuiltins() { Code_Function_AddTable(kAlarmBuiltins); }
