// Motion planning built-ins: straight-line and potential-field steps and paths toward a goal, the
// potential-field settings, and the motion grids.
#include "runner/instance/builtins/InstanceBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/MotionGrid.h"
#include "runner/instance/MotionPlan.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/QueryInstances.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/With.h"

namespace {

// Script results are numbers here: true becomes 1 and false 0.
void SetBool(ScriptValue& result, bool b) { Value_SetReal(&result, b ? 1 : 0); }

// Step planners: against every instance with the all-instances flag, or avoiding one target.
template <bool (*kStep)(CInstance*, float, float, float, int32_t, bool), bool kObject>
void F_Step(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    // The first three arguments are the same in both forms; only the meaning of argument 3 depends
    // on kObject.
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1), step = Arg_GetFloat(args, 2);
    // These defaults fill whichever value the form doesn't take from the script. An object form
    // called with 7 passes target 7 and againstAll true; a plain form called with false passes
    // QUERY_ALL and false.
    int32_t target = QUERY_ALL;
    bool againstAll = true;
    if (kObject) target = Arg_GetInt32(args, 3);
    else againstAll = Arg_GetBool(args, 3);
    // Without a self instance the planner isn't called and the answer is 0.
    SetBool(result, self && kStep(self, x, y, step, target, againstAll));
}

// The path-writing forms check the path first; a missing one is reported and the result stays undefined.
bool PathArgument(const ScriptValue* args, int index, int32_t* path)
{
    *path = Arg_GetInt32(args, index);
    // The index has been stored by now even if the check fails, so callers must return on false
    // before using it.
    if (Path_Exists(*path)) return true;
    Error_ReportRuntime("Trying to assign to a non-existing path.", false);
    return false;
}

// Works like F_Step with every argument one place later, because the path index comes first.
template <bool kObject>
void F_LinearPath(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t path;
    // Checked before the planner runs, so it never gets a path index that names nothing.
    if (!PathArgument(args, 0, &path)) return;
    float x = Arg_GetFloat(args, 1), y = Arg_GetFloat(args, 2), step = Arg_GetFloat(args, 3);
    int32_t target = QUERY_ALL;
    bool againstAll = true;
    if (kObject) target = Arg_GetInt32(args, 4);
    else againstAll = Arg_GetBool(args, 4);
    // The planner writes into the path and its bool becomes the script result; with no self the
    // path isn't touched and the answer is 0.
    SetBool(result, self && Motion_LinearPath(self, path, x, y, step, target, againstAll));
}

// The extra factor takes argument 4, which moves the target or the all-instances flag to argument
// 5.
template <bool kObject>
void F_PotentialPath(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t path;
    if (!PathArgument(args, 0, &path)) return;
    float x = Arg_GetFloat(args, 1), y = Arg_GetFloat(args, 2), step = Arg_GetFloat(args, 3);
    float factor = Arg_GetFloat(args, 4);
    int32_t target = QUERY_ALL;
    bool againstAll = true;
    if (kObject) target = Arg_GetInt32(args, 5);
    else againstAll = Arg_GetBool(args, 5);
    SetBool(result, self && Motion_PotentialPath(self, path, x, y, step, factor, target, againstAll));
}

void F_PotentialSettings(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    float maxRotation = Arg_GetFloat(args, 0), rotationStep = Arg_GetFloat(args, 1), ahead = Arg_GetFloat(args, 2);
    bool onSpot = Arg_GetBool(args, 3);
    // No instance is passed along, so the settings aren't tied to the caller. The result is not
    // written.
    Motion_PotentialSettings(maxRotation, rotationStep, ahead, onSpot);
}

void F_GridCreate(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t a[6];
    // All six arguments are read as whole numbers and passed on in script order.
    for (int i = 0; i < 6; ++i) a[i] = Arg_GetInt32(args, i);
    // The number returned is the grid index that the other grid built-ins take.
    Value_SetReal(&result, MotionGrid_Create(a[0], a[1], a[2], a[3], a[4], a[5]));
}

// Wraps an operation that needs only the grid index. The index isn't checked here; it goes to the
// operation as given.
template <void (*kOp)(int32_t)>
void F_GridOne(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    kOp(Arg_GetInt32(args, 0));
}

// Serves the cell operations that return nothing; reading a cell needs a result and has its own
// handler.
template <void (*kOp)(int32_t, int32_t, int32_t)>
void F_GridCell(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t grid = Arg_GetInt32(args, 0), h = Arg_GetInt32(args, 1), v = Arg_GetInt32(args, 2);
    kOp(grid, h, v);
}

template <void (*kOp)(int32_t, int32_t, int32_t, int32_t, int32_t)>
void F_GridRectangle(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t a[5];
    // The grid index is a[0] and the four rectangle values follow in script order.
    for (int i = 0; i < 5; ++i) a[i] = Arg_GetInt32(args, i);
    kOp(a[0], a[1], a[2], a[3], a[4]);
}

void F_GridGetCell(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t grid = Arg_GetInt32(args, 0), h = Arg_GetInt32(args, 1), v = Arg_GetInt32(args, 2);
    Value_SetReal(&result, MotionGrid_GetCell(grid, h, v));
}

// Turns the target into instances and adds them one by one. The target may be self or other, all
// instances, an instance id or an object index; a number that fits none of these adds nothing.
void F_GridAddInstances(ScriptValue&, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t grid = Arg_GetInt32(args, 0), target = Arg_GetInt32(args, 1);
    bool precise = Arg_GetBool(args, 2);
    if (target == TARGET_SELF || target == TARGET_OTHER) {
        CInstance* inst = target == TARGET_SELF ? self : other;
        // Either pointer may be null, and then nothing is added.
        if (inst) MotionGrid_AddInstances(grid, inst, precise);
    } else if (target == QUERY_ALL) {
        for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next) MotionGrid_AddInstances(grid, inst, precise);
    } else if (target >= OBJECT_INDEX_LIMIT) {
        // Numbers from OBJECT_INDEX_LIMIT up are instance ids, smaller non-negative ones are
        // object indices. The lookup can fail, so the pointer is tested first.
        CInstance* inst = Instance_FindById(target);
        if (inst && inst->IsLive()) MotionGrid_AddInstances(grid, inst, precise);
    } else if (target >= 0 && Object_Exists(target)) {
        // The family list also takes in instances of child objects, so naming a parent object
        // covers its descendants.
        for (FamilyInstanceList::Node* node = Object_Get(target)->familyInstances.head; node; node = node->next)
            MotionGrid_AddInstances(grid, node->value, precise);
    }
}

void F_GridPath(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t path;
    // The path is argument 1 here, after the grid, unlike in the other path-writing forms, where
    // it comes first.
    if (!PathArgument(args, 1, &path)) return;
    int32_t grid = Arg_GetInt32(args, 0);
    int32_t xs = Arg_GetInt32(args, 2), ys = Arg_GetInt32(args, 3), xg = Arg_GetInt32(args, 4), yg = Arg_GetInt32(args, 5);
    bool diagonal = Arg_GetBool(args, 6);
    // The result tells whether MotionGrid_Path succeeded; no instance takes part, so self isn't
    // needed.
    SetBool(result, MotionGrid_Path(grid, path, xs, ys, xg, yg, diagonal));
}

// Registered with one argument; a call without the ds_grid names none and is reported as invalid.
void F_GridToDSGrid(ScriptValue&, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    int32_t grid = Arg_GetInt32(args, 0);
    // argc is tested first because args[1] may be read only when the caller passed a second
    // argument.
    int32_t dsGrid = argc > 1 ? Arg_GetInt32(args, 1) : -1;
    MotionGrid_ToDSGrid(grid, dsGrid);
}

// The plain and the _object names share one template and differ only in kObject. The argument
// count in each row must cover the highest index its handler reads, except where the handler
// checks argc itself.
const BuiltinRegistration kPlanning[] = {
    {"mp_linear_step", F_Step<Motion_LinearStep, false>, 4, 0},
    {"mp_linear_step_object", F_Step<Motion_LinearStep, true>, 4, 0},
    {"mp_potential_step", F_Step<Motion_PotentialStep, false>, 4, 0},
    {"mp_potential_step_object", F_Step<Motion_PotentialStep, true>, 4, 0},
    {"mp_potential_settings", F_PotentialSettings, 4, 0},
    {"mp_linear_path", F_LinearPath<false>, 5, 0},
    {"mp_linear_path_object", F_LinearPath<true>, 5, 0},
    {"mp_potential_path", F_PotentialPath<false>, 6, 0},
    {"mp_potential_path_object", F_PotentialPath<true>, 6, 0},
    {"mp_grid_create", F_GridCreate, 6, 0},
    {"mp_grid_destroy", F_GridOne<MotionGrid_Destroy>, 1, 0},
    {"mp_grid_clear_all", F_GridOne<MotionGrid_ClearAll>, 1, 0},
    {"mp_grid_clear_cell", F_GridCell<MotionGrid_ClearCell>, 3, 0},
    {"mp_grid_clear_rectangle", F_GridRectangle<MotionGrid_ClearRectangle>, 5, 0},
    {"mp_grid_add_cell", F_GridCell<MotionGrid_AddCell>, 3, 0},
    {"mp_grid_get_cell", F_GridGetCell, 3, 0},
    {"mp_grid_add_rectangle", F_GridRectangle<MotionGrid_AddRectangle>, 5, 0},
    {"mp_grid_add_instances", F_GridAddInstances, 3, 0},
    {"mp_grid_path", F_GridPath, 7, 0},
    {"mp_grid_to_ds_grid", F_GridToDSGrid, 1, 0},
};

} // namespace

void InitPlanningFunctions() { Code_Function_AddTable(kPlanning); }
