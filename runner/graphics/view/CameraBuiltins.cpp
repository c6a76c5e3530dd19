// Camera and view built-ins: each checks its own argument count and kinds, reports a mistake through the
// error display without ending the game, and answers -1 unless it has a result of its own.
#include "runner/graphics/view/CameraBuiltins.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ScriptValue.h"
#include "runner/graphics/view/Camera.h"
#include "runner/instance/builtinvars/GlobalVariableAccessors.h"

#include <string>

namespace {

bool IsNumber(const ScriptValue& v)
{
    uint32_t k = v.Kind();
    return k == VALUE_REAL || k == VALUE_INT32 || k == VALUE_INT64 || k == VALUE_BOOL;
}

double Number(const ScriptValue& v)
{
    switch (v.Kind()) {
    case VALUE_INT32: return v.i32;
    case VALUE_INT64: return double(v.i64);
    case VALUE_BOOL: return v.i32 != 0 ? 1 : 0;
    default: return v.real;
    }
}

void Complain(const char* name, const char* what)
{
    std::string text = std::string(name) + what;
    Error_Show(text.c_str(), false);
}

enum class TypeText { Wrong, HasWrong };

// Checks the count and that the first `numbers` arguments are numbers; complains and answers false.
bool Check(const char* name, int argc, const ScriptValue* args, int count, int numbers, TypeText kind = TypeText::Wrong)
{
    if (argc != count) {
        Complain(name, "() - wrong number of arguments");
        return false;
    }
    for (int i = 0; i < numbers; ++i)
        if (!IsNumber(args[i])) {
            Complain(name, kind == TypeText::Wrong ? "() - parameter wrong type" : "() - parameter has wrong type");
            return false;
        }
    return true;
}

CCamera* CameraArg(const ScriptValue* args) { return g_CameraManager.GetCamera(int32_t(Number(args[0]))); }

// ---- making and choosing cameras ----

void F_CameraCreate(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue*)
{
    Value_SetReal(&result, -1);
    if (argc != 0) {
        Complain("camera_create", "() - doesn't take any arguments");
        return;
    }
    Value_SetReal(&result, g_CameraManager.CreateCamera()->GetID());
}

void F_CameraCreateView(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (argc < 4) {
        Complain("camera_create_view", "() - must have at least 4 arguments");
        return;
    }
    if (argc > 10) {
        Complain("camera_create_view", "() - wrong number of arguments");
        return;
    }
    for (int i = 0; i < argc; ++i)
        if (!IsNumber(args[i])) {
            Complain("camera_create_view", "() - parameter wrong type");
            return;
        }
    // Optional: angle 0, target -1, speeds -1, borders 0.
    double values[10] = {0, 0, 0, 0, 0, -1, -1, -1, 0, 0};
    for (int i = 0; i < argc; ++i) values[i] = Number(args[i]);
    CCamera* camera = g_CameraManager.CreateCamera();
    camera->viewX = float(values[0]);
    camera->viewY = float(values[1]);
    camera->viewWidth = float(values[2]);
    camera->viewHeight = float(values[3]);
    camera->viewAngle = float(values[4]);
    camera->target = int32_t(values[5]);
    camera->speedX = float(values[6]);
    camera->speedY = float(values[7]);
    camera->borderX = float(values[8]);
    camera->borderY = float(values[9]);
    camera->Build2DView(camera->viewX + camera->viewWidth / 2, camera->viewY + camera->viewHeight / 2);
    Value_SetReal(&result, camera->GetID());
}

void F_CameraDestroy(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (Check("camera_destroy", argc, args, 1, 1)) g_CameraManager.DestroyCamera(int32_t(Number(args[0])));
}

void F_CameraApply(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check("camera_apply", argc, args, 1, 1)) return;
    if (CCamera* camera = CameraArg(args)) camera->Apply();
}

void F_CameraGetActive(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check("camera_get_active", argc, args, 0, 0)) return;
    if (CCamera* camera = g_CameraManager.GetActiveCamera()) Value_SetReal(&result, camera->GetID());
}

void F_CameraGetDefault(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check("camera_get_default", argc, args, 0, 0)) return;
    const int32_t id = g_CameraManager.DefaultCamera();
    if (g_CameraManager.GetCamera(id)) Value_SetReal(&result, id);
}

void F_CameraSetDefault(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check("camera_set_default", argc, args, 1, 1)) return;
    if (CCamera* camera = CameraArg(args)) g_CameraManager.SetDefaultCamera(camera->GetID());
}

// ---- matrices ----

template <bool View>
void SetMatrix(ScriptValue& result, int argc, ScriptValue* args)
{
    const char* name = View ? "camera_set_view_mat" : "camera_set_proj_mat";
    Value_SetReal(&result, -1);
    if (argc != 2) {
        Complain(name, "() - wrong number of arguments");
        return;
    }
    uint32_t kind = args[1].Kind();
    if (!IsNumber(args[0]) || (kind != VALUE_ARRAY && kind != VALUE_UNDEFINED && kind != VALUE_UNSET)) {
        Complain(name, "() - parameter wrong type");
        return;
    }
    const RefArray* array = kind == VALUE_ARRAY ? args[1].arr : nullptr;
    if (!array || array->rowCount < 1 || !array->rows) {
        Error_ReportRuntime((std::string(name) + "() - array invalid (has it been created properly?)").c_str(), false);
        return;
    }
    const RefArrayRow& row = array->rows[0];
    if (row.length != 16 || !row.items) {
        Error_ReportRuntime((std::string(name) + "() - must be 16 entries in array").c_str(), false);
        return;
    }
    CCamera* camera = CameraArg(args);
    if (!camera) return;
    float m[16];
    for (int i = 0; i < 16; ++i) m[i] = IsNumber(row.items[i]) ? float(Number(row.items[i])) : 0.0f;
    if (View) camera->SetViewMat(m);
    else camera->SetProjMat(m);
}

void F_CameraSetViewMat(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args) { SetMatrix<true>(r, argc, args); }
void F_CameraSetProjMat(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args) { SetMatrix<false>(r, argc, args); }

template <bool View>
void GetMatrix(ScriptValue& result, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check(View ? "camera_get_view_mat" : "camera_get_proj_mat", argc, args, 1, 1, TypeText::HasWrong)) return;
    CCamera* camera = CameraArg(args);
    if (!camera) return;
    float m[16];
    if (View) camera->GetViewMat(m);
    else camera->GetProjMat(m);
    Value_Free(&result);
    for (int i = 15; i >= 0; --i) {  // the last element first: the row is sized once
        ScriptValue v = Value_MakeReal(m[i]);
        Value_SetIndexed(&result, &v, i);
    }
}

void F_CameraGetViewMat(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args) { GetMatrix<true>(r, argc, args); }
void F_CameraGetProjMat(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args) { GetMatrix<false>(r, argc, args); }

// ---- fields ----

struct IntField {
    const char* name;
    int32_t CCamera::*field;
};
struct FloatPair {
    const char* name;
    float CCamera::*first;
    float CCamera::*second;
    bool marksChange;
};

constexpr IntField kScriptSetters[] = {
    {"camera_set_update_script", &CCamera::updateScript},
    {"camera_set_begin_script", &CCamera::beginScript},
    {"camera_set_end_script", &CCamera::endScript},
    {"camera_set_view_target", &CCamera::target},
};
constexpr IntField kIntGetters[] = {
    {"camera_get_update_script", &CCamera::updateScript},
    {"camera_get_begin_script", &CCamera::beginScript},
    {"camera_get_end_script", &CCamera::endScript},
    {"camera_get_view_target", &CCamera::target},
};
constexpr FloatPair kPairSetters[] = {
    {"camera_set_view_pos", &CCamera::viewX, &CCamera::viewY, true},
    {"camera_set_view_size", &CCamera::viewWidth, &CCamera::viewHeight, true},
    {"camera_set_view_speed", &CCamera::speedX, &CCamera::speedY, false},
    {"camera_set_view_border", &CCamera::borderX, &CCamera::borderY, false},
};
struct FloatField {
    const char* name;
    float CCamera::*field;
};
constexpr FloatField kFloatGetters[] = {
    {"camera_get_view_x", &CCamera::viewX},          {"camera_get_view_y", &CCamera::viewY},
    {"camera_get_view_width", &CCamera::viewWidth},  {"camera_get_view_height", &CCamera::viewHeight},
    {"camera_get_view_speed_x", &CCamera::speedX},   {"camera_get_view_speed_y", &CCamera::speedY},
    {"camera_get_view_border_x", &CCamera::borderX}, {"camera_get_view_border_y", &CCamera::borderY},
    {"camera_get_view_angle", &CCamera::viewAngle},
};

template <int N>
void F_IntSetter(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check(kScriptSetters[N].name, argc, args, 2, 2)) return;
    if (CCamera* camera = CameraArg(args)) camera->*kScriptSetters[N].field = int32_t(Number(args[1]));
}

template <int N>
void F_IntGetter(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check(kIntGetters[N].name, argc, args, 1, 1)) return;
    if (CCamera* camera = CameraArg(args)) Value_SetReal(&result, camera->*kIntGetters[N].field);
}

template <int N>
void F_PairSetter(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    const FloatPair& row = kPairSetters[N];
    Value_SetReal(&result, -1);
    if (!Check(row.name, argc, args, 3, 3, TypeText::HasWrong)) return;
    CCamera* camera = CameraArg(args);
    if (!camera) return;
    camera->*row.first = float(Number(args[1]));
    camera->*row.second = float(Number(args[2]));
    if (row.marksChange) camera->viewChanged = true;
}

void F_CameraSetViewAngle(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check("camera_set_view_angle", argc, args, 2, 2, TypeText::HasWrong)) return;
    CCamera* camera = CameraArg(args);
    if (!camera) return;
    camera->viewAngle = float(Number(args[1]));
    camera->viewChanged = true;
}

template <int N>
void F_FloatGetter(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check(kFloatGetters[N].name, argc, args, 1, 1)) return;
    if (CCamera* camera = CameraArg(args)) Value_SetReal(&result, camera->*kFloatGetters[N].field);
}

// ---- view ports: the view_* built-in variables at an index ----

using ViewGet = bool (*)(CInstance*, int32_t, ScriptValue*);
using ViewSet = bool (*)(CInstance*, int32_t, const ScriptValue*);
struct ViewField {
    const char* getName;
    const char* setName;
    ViewGet get;
    ViewSet set;
};
const ViewField kViewFields[] = {
    {"view_get_camera", "view_set_camera", GetViewField<int32_t, &RoomView::camera>, SetViewField<int32_t, &RoomView::camera>},
    {"view_get_visible", "view_set_visible", GetViewField<bool, &RoomView::visible>, SetViewField<bool, &RoomView::visible>},
    {"view_get_xport", "view_set_xport", GetViewField<int32_t, &RoomView::xport>, SetViewField<int32_t, &RoomView::xport>},
    {"view_get_yport", "view_set_yport", GetViewField<int32_t, &RoomView::yport>, SetViewField<int32_t, &RoomView::yport>},
    {"view_get_wport", "view_set_wport", GetViewField<int32_t, &RoomView::wport>, SetViewField<int32_t, &RoomView::wport>},
    {"view_get_hport", "view_set_hport", GetViewField<int32_t, &RoomView::hport>, SetViewField<int32_t, &RoomView::hport>},
    {"view_get_surface_id", "view_set_surface_id", GetViewField<int32_t, &RoomView::surfaceId>,
     SetViewField<int32_t, &RoomView::surfaceId>},
};

template <int N>
void F_ViewGet(ScriptValue& result, CInstance* self, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check(kViewFields[N].getName, argc, args, 1, 1)) return;
    ScriptValue value = Value_MakeReal(-1);
    if (kViewFields[N].get(self, int32_t(Number(args[0])), &value)) Value_SetReal(&result, Number(value));
}

template <int N>
void F_ViewSet(ScriptValue& result, CInstance* self, CInstance*, int argc, ScriptValue* args)
{
    Value_SetReal(&result, -1);
    if (!Check(kViewFields[N].setName, argc, args, 2, 2)) return;
    ScriptValue value = Value_MakeReal(Number(args[1]));
    kViewFields[N].set(self, int32_t(Number(args[0])), &value);
}

const BuiltinRegistration kCameraBuiltins[] = {
    {"camera_create", F_CameraCreate, 0, 0},
    {"camera_create_view", F_CameraCreateView, 4, 0},
    {"camera_destroy", F_CameraDestroy, 1, 0},
    {"camera_apply", F_CameraApply, 1, 0},
    {"camera_get_active", F_CameraGetActive, 0, 0},
    {"camera_get_default", F_CameraGetDefault, 0, 0},
    {"camera_set_default", F_CameraSetDefault, 1, 0},
    {"camera_set_view_mat", F_CameraSetViewMat, 2, 0},
    {"camera_set_proj_mat", F_CameraSetProjMat, 2, 0},
    {"camera_set_update_script", F_IntSetter<0>, 2, 0},
    {"camera_set_begin_script", F_IntSetter<1>, 2, 0},
    {"camera_set_end_script", F_IntSetter<2>, 2, 0},
    {"camera_set_view_pos", F_PairSetter<0>, 3, 0},
    {"camera_set_view_size", F_PairSetter<1>, 3, 0},
    {"camera_set_view_speed", F_PairSetter<2>, 3, 0},
    {"camera_set_view_border", F_PairSetter<3>, 3, 0},
    {"camera_set_view_angle", F_CameraSetViewAngle, 2, 0},
    {"camera_set_view_target", F_IntSetter<3>, 2, 0},
    {"camera_get_view_mat", F_CameraGetViewMat, 1, 0},
    {"camera_get_proj_mat", F_CameraGetProjMat, 1, 0},
    {"camera_get_update_script", F_IntGetter<0>, 1, 0},
    {"camera_get_begin_script", F_IntGetter<1>, 1, 0},
    {"camera_get_end_script", F_IntGetter<2>, 1, 0},
    {"camera_get_view_x", F_FloatGetter<0>, 1, 0},
    {"camera_get_view_y", F_FloatGetter<1>, 1, 0},
    {"camera_get_view_width", F_FloatGetter<2>, 1, 0},
    {"camera_get_view_height", F_FloatGetter<3>, 1, 0},
    {"camera_get_view_speed_x", F_FloatGetter<4>, 1, 0},
    {"camera_get_view_speed_y", F_FloatGetter<5>, 1, 0},
    {"camera_get_view_border_x", F_FloatGetter<6>, 1, 0},
    {"camera_get_view_border_y", F_FloatGetter<7>, 1, 0},
    {"camera_get_view_angle", F_FloatGetter<8>, 1, 0},
    {"camera_get_view_target", F_IntGetter<3>, 1, 0},
    {"view_get_camera", F_ViewGet<0>, 1, 0},
    {"view_get_visible", F_ViewGet<1>, 1, 0},
    {"view_get_xport", F_ViewGet<2>, 1, 0},
    {"view_get_yport", F_ViewGet<3>, 1, 0},
    {"view_get_wport", F_ViewGet<4>, 1, 0},
    {"view_get_hport", F_ViewGet<5>, 1, 0},
    {"view_get_surface_id", F_ViewGet<6>, 1, 0},
    {"view_set_camera", F_ViewSet<0>, 2, 0},
    {"view_set_visible", F_ViewSet<1>, 2, 0},
    {"view_set_xport", F_ViewSet<2>, 2, 0},
    {"view_set_yport", F_ViewSet<3>, 2, 0},
    {"view_set_wport", F_ViewSet<4>, 2, 0},
    {"view_set_hport", F_ViewSet<5>, 2, 0},
    {"view_set_surface_id", F_ViewSet<6>, 2, 0},
};

} // namespace

void InitCameraFunctions() { Code_Function_AddTable(kCameraBuiltins); }
