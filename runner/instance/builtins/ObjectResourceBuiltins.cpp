// Object resource built-ins. Objects are found through the object hash by index; getters answer -1 (or 0
// for flags) for an index that names no object, setters then do nothing.
#include "runner/instance/builtins/ObjectResourceBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/Object.h"

#include <vector>

// Gives every handler the one signature the registration table takes, so a body can use result,
// self, other, argc and args directly. The maybe_unused marks stop warnings in handlers that
// ignore some of them. It can follow a template line, which is how the field and flag handlers are
// made.
#define OBJECT_BUILTIN(name)                                                                              \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

namespace {

void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }
// Null when argument 0 names no object, so each caller tests the pointer before using it.
CObject* ObjectArg(ScriptValue* args) { return ObjectHash_Find(Arg_GetInt32(args, 0)); }

// Whether `ancestor` is met walking up from the object's parent; the chain's end (-1) counts. A cycle in
// the chain ends the walk.
bool IsAncestor(const CObject* object, int32_t ancestor)
{
    // The walk starts at the parent, so the object itself is not compared.
    int32_t index = object->parentIndex;
    // The step limit stops a looping chain from running forever. With 3 objects there are at most
    // 5 passes, more than a chain without repeats needs to reach its end.
    for (int32_t steps = 0; steps <= Object_Count() + 1; ++steps) {
        // Compared before the end test below; otherwise a query for -1 would never match.
        if (index == ancestor) return true;
        if (index < 0) return false;
        const CObject* parent = ObjectHash_Find(index);
        // The dangling index was already compared above, so it can still count as an ancestor
        // although nothing lies beyond it.
        if (!parent) return false;
        index = parent->parentIndex;
    }
    return false;
}

OBJECT_BUILTIN(F_ObjectExists) { Real(result, Object_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
OBJECT_BUILTIN(F_ObjectGetName) { Value_SetString(&result, Object_GetName(Arg_GetInt32(args, 0))); }

// The field is a template argument, so each table row gets its own plain handler from this one
// body.
template <int32_t CObject::*Field>
OBJECT_BUILTIN(F_ObjectGetField)
{
    const CObject* o = ObjectArg(args);
    // For the parent field, -1 is also the stored value of an object without a parent, so the two
    // cases look the same to a script.
    Real(result, o ? o->*Field : -1);
}

template <int32_t CObject::*Field>
OBJECT_BUILTIN(F_ObjectSetField)
{
    if (CObject* o = ObjectArg(args)) o->*Field = Arg_GetInt32(args, 1);
}

template <uint32_t Bit>
OBJECT_BUILTIN(F_ObjectGetFlag)
{
    const CObject* o = ObjectArg(args);
    Real(result, o && (o->flags & Bit) ? 1 : 0);
}

template <uint32_t Bit>
OBJECT_BUILTIN(F_ObjectSetFlag)
{
    // Only Bit changes; the other flags keep their values.
    if (CObject* o = ObjectArg(args)) o->flags = Arg_GetBool(args, 1) ? o->flags | Bit : o->flags & ~Bit;
}

// The tree holds only instances of objects with the flag: they enter or leave it with the change.
OBJECT_BUILTIN(F_ObjectSetCollisions)
{
    CObject* o = ObjectArg(args);
    if (!o) return;
    // The flag is written before the notification, which receives only the object and no old or
    // new value.
    o->flags = Arg_GetBool(args, 1) ? o->flags | OBJECT_FLAG_COLLISIONS : o->flags & ~uint32_t(OBJECT_FLAG_COLLISIONS);
    Collision_ObjectFlagChanged(o);
}

OBJECT_BUILTIN(F_ObjectGetPhysics)
{
    const CObject* o = ObjectArg(args);
    // Physics use is kept in the physics record and not as a bit in flags, so the flag template
    // can't serve it.
    Real(result, o && o->physics.uses ? 1 : 0);
}

OBJECT_BUILTIN(F_ObjectIsAncestor)
{
    const CObject* o = ObjectArg(args);
    Real(result, o && IsAncestor(o, Arg_GetInt32(args, 1)) ? 1 : 0);
}

OBJECT_BUILTIN(F_ObjectSetParent)
{
    int32_t index = Arg_GetInt32(args, 0), parent = Arg_GetInt32(args, 1);
    CObject* o = ObjectHash_Find(index);
    // A self-parent must be caught here: the cycle test below starts above the record and would
    // miss it.
    if (index == parent || !o) return;
    // Any negative parent detaches the object and is stored as -1, the value that ends the
    // ancestor walk.
    if (parent < 0) {
        o->parentIndex = -1;
        o->parent = nullptr; // new instances join no family list of the old parent
        Object_NoteHandlersChanged();
        return;
    }
    CObject* record = ObjectHash_Find(parent);
    if (!record) return Error_ReportRuntime("Setting a non-existing parent.", false);
    // Tested before anything is written, so a refused call leaves the object as it was. If 5 has
    // parent 3, making 5 the parent of 3 walks up from 5, meets 3 and is refused.
    if (IsAncestor(record, index)) return Error_ReportRuntime("Creating a cycle in the parent relation.", false);
    o->parentIndex = parent;
    Object_NoteHandlersChanged();
    if (parent < 1000000) o->parent = record;
    // Runs last, once the new parent link is in place.
    Object_BuildEventLists();
}

OBJECT_BUILTIN(F_ObjectAdd) { Real(result, Object_Add()); }

OBJECT_BUILTIN(F_ObjectDelete)
{
    int32_t index = Arg_GetInt32(args, 0);
    // Tested up front so that a missing object gives an error and 0, and Object_Delete sees only
    // existing indices.
    if (!ObjectHash_Find(index)) {
        Error_ReportRuntime("Trying to delete non-existing object.", false);
        return Real(result, 0);
    }
    Object_Delete(index);
    Real(result, 1);
}

OBJECT_BUILTIN(F_ObjectEventClear)
{
    CObject* o = ObjectArg(args);
    if (!o) return;
    if (o->GetEvent(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2))) Object_BuildEventLists();
}

// The name stays registered, so a script that calls it gets a console message; the result is not
// written.
OBJECT_BUILTIN(F_ObjectEventAdd) { Console_Output("object_event_add :: deprecated function\n"); }

// Each row starts with the script name, its handler and the argument count. Two names may share
// one handler, as object_name and object_get_name do.
const BuiltinRegistration kFunctions[] = {
    {"object_exists", F_ObjectExists, 1, 0},
    {"object_name", F_ObjectGetName, 1, 0},
    {"object_get_name", F_ObjectGetName, 1, 0},
    {"object_get_sprite", F_ObjectGetField<&CObject::spriteIndex>, 1, 0},
    {"object_get_mask", F_ObjectGetField<&CObject::maskIndex>, 1, 0},
    {"object_get_parent", F_ObjectGetField<&CObject::parentIndex>, 1, 0},
    {"object_get_solid", F_ObjectGetFlag<OBJECT_FLAG_SOLID>, 1, 0},
    {"object_get_visible", F_ObjectGetFlag<OBJECT_FLAG_VISIBLE>, 1, 0},
    {"object_get_persistent", F_ObjectGetFlag<OBJECT_FLAG_PERSISTENT>, 1, 0},
    {"object_get_physics", F_ObjectGetPhysics, 1, 0},
    {"object_is_ancestor", F_ObjectIsAncestor, 2, 0},
    {"object_set_sprite", F_ObjectSetField<&CObject::spriteIndex>, 2, 1},
    {"object_set_mask", F_ObjectSetField<&CObject::maskIndex>, 2, 1},
    {"object_set_solid", F_ObjectSetFlag<OBJECT_FLAG_SOLID>, 2, 1},
    {"object_set_visible", F_ObjectSetFlag<OBJECT_FLAG_VISIBLE>, 2, 1},
    {"object_set_persistent", F_ObjectSetFlag<OBJECT_FLAG_PERSISTENT>, 2, 1},
    {"object_set_collisions", F_ObjectSetCollisions, 2, 1},
    {"object_set_parent", F_ObjectSetParent, 2, 1},
    {"object_add", F_ObjectAdd, 0, 1},
    {"object_delete", F_ObjectDelete, 1, 1},
    {"object_event_clear", F_ObjectEventClear, 3, 1},
    {"object_event_add", F_ObjectEventAdd, 4, 1},
};

// Kept apart from the main table because it is registered only under a condition.
const BuiltinRegistration kDepthFunctions[] = {
    {"object_get_depth", F_ObjectGetField<&CObject::depth>, 1, 0},
    {"object_set_depth", F_ObjectSetField<&CObject::depth>, 2, 1},
};

} // namespace

void InitObjectResourceFunctions(bool frameClockOn)
{
    Code_Function_AddTable(kFunctions);
    // With the frame clock on, the two depth names are not added here.
    if (!frameClockOn) Code_Function_AddTable(kDepthFunctions);
}
