// Cameras and the camera table: matrices, applying to the device, the per-frame follow update and scripts.
#include "runner/graphics/view/Camera.h"
#include "runner/instance/EventRoom.h"

#include "runner/core/ScriptValue.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/instance/Event.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Keeps the cameras in a table and turns each one's view area into matrices. Build2DView and
// Build3DView go through SetViewMat and SetProjMat, which end in Recompute, so the products and
// inverses follow each change. Update moves the area, by script or by following a target, and
// rebuilds; Apply then sends the matrices to the device and, without perspective, records the
// visible area in g_Graphics.view. The table owns its cameras, and the default camera is an
// ordinary entry known by its id.
constexpr float kNearZ = 1.0f, kFarZ = 32000.0f, kEyeZ = -16000.0f;
constexpr double kPi = 3.14159265358979323846;

// Angle 0 gives (0, 1, 0) and angle 90 gives (-1, 0, 0).
Vec3 UpVector(float angleDegrees)
{
    float a = Matrix_DegToRad(-angleDegrees);
    return {std::sin(a), std::cos(a), 0.0f};
}

// Treats the point as a row vector and does not divide by w, so it suits only matrices without
// perspective; Apply checks that before using it.
void TransformPoint(const float* m, float x, float y, float z, float* out)
{
    out[0] = x * m[0] + y * m[4] + z * m[8] + m[12];
    out[1] = x * m[1] + y * m[5] + z * m[9] + m[13];
}

} // namespace

CCamera::CCamera()
{
    for (float* m : {m_proj, m_view, m_viewProj, m_invProj, m_invView, m_invViewProj}) Matrix_Identity(m);
}

void CCamera::GetViewMat(float* out) const { std::memcpy(out, m_view, sizeof m_view); }
void CCamera::GetProjMat(float* out) const { std::memcpy(out, m_proj, sizeof m_proj); }
void CCamera::GetViewProjMat(float* out) const { std::memcpy(out, m_viewProj, sizeof m_viewProj); }
void CCamera::GetInvViewProjMat(float* out) const { std::memcpy(out, m_invViewProj, sizeof m_invViewProj); }

// Has to run after any change to m_view or m_proj, since the other matrices and m_is2D derive from
// them. The view comes first in the product because points are row vectors, and the product must
// exist before its inverse.
void CCamera::Recompute()
{
    Matrix_Inverse(m_proj, m_invProj);
    Matrix_Inverse(m_view, m_invView);
    Matrix_Multiply(m_viewProj, m_view, m_proj);
    Matrix_Inverse(m_viewProj, m_invViewProj);
    // Flat: no perspective and no axis-mixing terms in the projection, no z mixing in the view.
    const float* p = m_proj;
    m_is2D = p[11] == 0 && p[4] == 0 && p[8] == 0 && p[1] == 0 && p[9] == 0 && p[2] == 0 && p[6] == 0 &&
             m_view[2] == 0 && m_view[6] == 0;
}

void CCamera::SetViewMat(const float* m)
{
    std::memcpy(m_view, m, sizeof m_view);
    Recompute();
}

void CCamera::SetProjMat(const float* m)
{
    std::memcpy(m_proj, m, sizeof m_proj);
    Recompute();
}

void CCamera::Build2DView(float centreX, float centreY)
{
    float view[16], proj[16];
    // From z = -16000, the near and far distances of 1 and 32000 take in depths from -15999 to
    // 16000. The angle only turns the up vector, so the camera still counts as 2D.
    Matrix_BuildLookAt(view, {centreX, centreY, kEyeZ}, {centreX, centreY, 0.0f}, UpVector(viewAngle));
    Matrix_BuildOrtho(proj, viewWidth, viewHeight, kNearZ, kFarZ);
    SetViewMat(view);
    SetProjMat(proj);
}

void CCamera::Build3DView(float centreX, float centreY)
{
    float view[16], proj[16];
    Matrix_BuildLookAt(view, {centreX, centreY, -viewWidth}, {centreX, centreY, 0.0f}, UpVector(viewAngle));
    Matrix_BuildPerspective(proj, 1.0f, viewWidth != 0 ? -viewHeight / viewWidth : 0.0f, kNearZ, kFarZ);
    SetViewMat(view);
    SetProjMat(proj);
}

void CCamera::Apply()
{
    if (!HasPerspective()) {
        float cx = -m_view[12], cy = -m_view[13];
        float left[2], right[2], top[2], bottom[2];
        // Carries the middles of the four screen edges back into the room. Measuring the distance
        // between opposite ones gives the right width and height for a turned view too.
        TransformPoint(m_invViewProj, -1, 0, 0, left);
        TransformPoint(m_invViewProj, 1, 0, 0, right);
        TransformPoint(m_invViewProj, 0, 1, 0, top);
        TransformPoint(m_invViewProj, 0, -1, 0, bottom);
        float width = std::hypot(right[0] - left[0], right[1] - left[1]);
        float height = std::hypot(top[0] - bottom[0], top[1] - bottom[1]);
        float dx = top[0] - bottom[0], dy = top[1] - bottom[1];
        float length = std::hypot(dx, dy);
        // The angle between the bottom-to-top line and the +y axis. acos covers only 0 to 180
        // degrees, so dx < 0 selects the other half: dx = -1, dy = 0 gives 270, not 90. The clamp
        // keeps rounding from pushing the ratio past 1, where acos gives NaN, and a zero length
        // counts as angle 0.
        double angle = length > 0 ? std::acos(std::clamp(double(dy / length), -1.0, 1.0)) : 0.0;
        if (dx < 0) angle = 2 * kPi - angle;
        ViewState& v = g_Graphics.view;
        v.areaX = cx - width / 2;
        v.areaY = cy - height / 2;
        v.areaWidth = width;
        v.areaHeight = height;
        v.areaAngle = float(angle / (2 * kPi) * 360.0);
        GR_SetViewRectFromArea(v.areaX, v.areaY, v.areaWidth, v.areaHeight, v.areaAngle);
    }
    GR_D3D_SetTransform(0, m_view);
    // Room y grows downwards on the screen: the device gets the projection mirrored in y.
    float mirror[16], proj[16];
    Matrix_Identity(mirror);
    mirror[5] = -1.0f;
    Matrix_Multiply(proj, m_proj, mirror);
    GR_D3D_SetTransform(1, proj);
    GR_MarkViewCullDirty();
}

void CCamera::Update()
{
    // An update script replaces the built-in following altogether. With a target the matrices are
    // rebuilt on each call; if the target or the room cannot be found, the view stays where it
    // was.
    if (updateScript != -1) {
        RunScript(updateScript);
        return;
    }
    if (target != -1) {
        CInstance* instance = View_FindTarget(target);
        if (!instance) return;
        instance->EnsureBoundingBox();
        EventRoomInfo room;
        if (!Event_CurrentRoom(&room)) return;
        View_Follow(std::floor(instance->x), std::floor(instance->y), viewWidth, viewHeight, borderX, borderY, speedX,
                    speedY, room.width, room.height, &viewX, &viewY);
    } else if (!viewChanged) {
        return;
    }
    if (HasPerspective()) Build3DView(viewX + viewWidth / 2, viewY + viewHeight / 2);
    else Build2DView(viewX + viewWidth / 2, viewY + viewHeight / 2);
}

void CCamera::RunScript(int32_t script)
{
    if (script == -1) return;
    CInstance* self = g_CameraManager.ScriptInstance();
    if (!self) return;
    // While the script runs, the current event's object holds this camera's id; the old value is
    // put back for the event around it. After the call only locals and globals are used, so this
    // object need not outlive the script.
    int32_t savedObject = g_CurrentEvent.object;
    g_CurrentEvent.object = m_id;
    ScriptValue result = Value_MakeUndefined();
    Script_Perform(script, self, self, 0, &result, nullptr);
    Value_Free(&result);
    g_CurrentEvent.object = savedObject;
}

// ---- the table ----

CCamera* CCameraManager::CreateCamera()
{
    auto* camera = new CCamera();
    AddCamera(camera);
    return camera;
}

// Takes ownership. Ids rise and new cameras go at the end, which gives the increasing order
// FindIndex relies on; an id is not handed out again until Clear.
void CCameraManager::AddCamera(CCamera* camera)
{
    camera->m_id = m_nextId++;
    m_cameras.push_back(camera);
}

int32_t CCameraManager::FindIndex(int32_t id)
{
    int32_t count = Count();
    // Tries the last hit first, since lookups tend to repeat. The id is compared again, so an
    // outdated index only costs a search.
    if (m_lastFound >= 0 && m_lastFound < count && m_cameras[m_lastFound]->m_id == id) return m_lastFound;
    for (int32_t i = 0; i < count; ++i) {
        int32_t here = m_cameras[i]->m_id;
        if (here > id) break;  // ids are in increasing order
        if (here == id) {
            m_lastFound = i;
            return i;
        }
    }
    return -1;
}

CCamera* CCameraManager::GetCamera(int32_t id)
{
    int32_t index = FindIndex(id);
    return index < 0 ? nullptr : m_cameras[index];
}

void CCameraManager::SetActiveCamera(int32_t id)
{
    if (id == -1) {
        m_active = nullptr;
        return;
    }
    // An unknown id leaves the active camera as it was; only -1 clears it.
    if (CCamera* camera = GetCamera(id)) m_active = camera;
}

void CCameraManager::DestroyCamera(int32_t id)
{
    int32_t index = FindIndex(id);
    if (index < 0) return;
    CCamera* camera = m_cameras[index];
    // The active pointer must go before the camera does, or it would dangle. Erasing shifts the
    // later indices, so the remembered one is dropped as well.
    if (m_active == camera) m_active = nullptr;
    delete camera;
    m_cameras.erase(m_cameras.begin() + index);
    m_lastFound = -1;
}

void CCameraManager::Clear()
{
    for (CCamera* camera : m_cameras) delete camera;
    m_cameras.clear();
    // Numbering restarts at 0, so an id kept from before may name a different camera afterwards.
    m_nextId = 0;
    m_active = nullptr;
    m_scriptInstance = nullptr;  // the instance itself goes at room end
    m_lastFound = -1;
    m_defaultId = -1;
}

void CCameraManager::FreeAll()
{
    Clear();
    m_cameras.shrink_to_fit();
}

CCamera* CCameraManager::CreateFromRoomView(const CameraViewRecord& view)
{
    CCamera* camera = CreateCamera();
    camera->viewX = float(view.xview);
    camera->viewY = float(view.yview);
    camera->viewWidth = float(view.wview);
    camera->viewHeight = float(view.hview);
    camera->speedX = float(view.hspeed);
    camera->speedY = float(view.vspeed);
    camera->borderX = float(view.hborder);
    camera->borderY = float(view.vborder);
    camera->target = view.object;
    camera->viewAngle = 0;
    camera->Build2DView(camera->viewX + camera->viewWidth / 2, camera->viewY + camera->viewHeight / 2);
    return camera;
}

CCamera* CCameraManager::CloneCamera(int32_t id)
{
    CCamera* source = GetCamera(id);
    if (!source) return nullptr;
    // Creating the copy may move the table's storage, but source points at the camera itself and
    // stays valid. Fields are copied by hand, so a new one has to be added here; the matrix
    // setters rebuild the derived matrices.
    CCamera* camera = CreateCamera();
    camera->viewX = source->viewX;
    camera->viewY = source->viewY;
    camera->viewWidth = source->viewWidth;
    camera->viewHeight = source->viewHeight;
    camera->speedX = source->speedX;
    camera->speedY = source->speedY;
    camera->borderX = source->borderX;
    camera->borderY = source->borderY;
    camera->viewAngle = source->viewAngle;
    camera->viewChanged = source->viewChanged;
    camera->target = source->target;
    camera->beginScript = source->beginScript;
    camera->endScript = source->endScript;
    camera->updateScript = source->updateScript;
    camera->SetViewMat(source->m_view);
    camera->SetProjMat(source->m_proj);
    return camera;
}

void CCameraManager::CreateScriptInstance()
{
    if (!m_scriptInstance) m_scriptInstance = new CInstance(0.0f, 0.0f, 0, -1, false);
}

void CCameraManager::DestroyScriptInstance()
{
    delete m_scriptInstance;
    m_scriptInstance = nullptr;
}

// ---- the default camera ----

int32_t Camera_CreateDefault()
{
    g_CameraManager.SetDefaultCamera(g_CameraManager.CreateCamera()->GetID());
    return g_CameraManager.DefaultCamera();
}

void Camera_SetDefaultView(float x, float y, float width, float height, float angle)
{
    CCamera* camera = g_CameraManager.GetCamera(g_CameraManager.DefaultCamera());
    if (!camera) return;
    if (camera->Is2D()) {
        camera->viewX = x;
        camera->viewY = y;
        camera->viewWidth = width;
        camera->viewHeight = height;
        camera->viewAngle = angle;
        camera->Build2DView(x + width / 2, y + height / 2);
        camera->Apply();
    } else {
        float view[16], proj[16];
        float cx = x + width / 2, cy = y + height / 2;
        Matrix_BuildLookAt(view, {cx, cy, -width}, {cx, cy, 0.0f}, UpVector(angle));
        Matrix_BuildPerspective(proj, 1.0f, width != 0 ? -height / width : 0.0f, kNearZ, kFarZ);
        camera->SetViewMat(view);
        camera->SetProjMat(proj);
        camera->Apply();
        ViewState& v = g_Graphics.view;
        // Apply leaves the area alone when there is perspective, so it is recorded here directly,
        // after that call.
        v.areaX = x, v.areaY = y, v.areaWidth = width, v.areaHeight = height, v.areaAngle = angle;
        GR_SetViewRectFromArea(x, y, width, height, angle);
    }
    g_CameraManager.SetActiveCamera(g_CameraManager.DefaultCamera());
    camera->Apply();
}

void Camera_InitSubsystem()
{
    // Clearing first gives the default camera id 0.
    g_CameraManager.Clear();
    Camera_CreateDefault();
}

// ---- following ----

void View_Follow(float targetX, float targetY, float width, float height, float borderX, float borderY, float speedX,
                 float speedY, int32_t roomWidth, int32_t roomHeight, float* x, float* y)
{
    // Moves the view just enough to keep the target a border away from its edges. With size 320,
    // border 32, position 0 and target 300, 332 passes the right edge and the view moves to 12.
    // When the two borders fill the view, it centres on the target instead.
    auto axis = [](float target, float size, float border, float speed, int32_t roomSize, float* position) {
        float previous = *position, p = previous;
        if (2 * border >= size) p = target - size / 2;
        else if (p > target - border) p = target - border;
        else if (target + border > p + size) p = target + border - size;
        if (p < 0) p = 0;
        if (p + size > float(roomSize)) p = float(roomSize) - size;  // a view larger than the room goes negative
        // The speed limit comes last, so it also slows the moves made to stay inside the room:
        // with speed 4 the step from 0 to 12 ends at 4. A negative speed means no limit, and 0
        // holds the view still.
        if (speed >= 0) p = std::clamp(p, previous - speed, previous + speed);
        *position = p;
    };
    axis(targetX, width, borderX, speedX, roomWidth, x);
    axis(targetY, height, borderY, speedY, roomHeight, y);
}

CInstance* View_FindTarget(int32_t target)
{
    // Larger values are instance ids and the rest are object indices. For an object the first live
    // instance in its family list is followed, so the list's order decides between several.
    if (target > OBJECT_INDEX_LIMIT - 1) {
        CInstance* instance = Instance_FindById(target);
        return instance && instance->IsLive() ? instance : nullptr;
    }
    // A query over an object's instances: its descendants' count, as for with and instance_exists.
    CObject* object = Object_Get(target);
    if (!object) return nullptr;
    for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next)
        if (node->value->IsLive()) return node->value;
    return nullptr;
}
