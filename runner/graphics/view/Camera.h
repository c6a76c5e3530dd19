// Cameras: a view and a projection matrix with the 2D view description that built them, three script hooks,
// and the process-wide camera table addressed by integer id (ids grow and are never reused until a clear).
#pragma once
#include <cstdint>
#include <vector>

class CInstance;

class CCamera {
public:
    CCamera();

    int32_t GetID() const { return m_id; }
    bool Is2D() const { return m_is2D; }

    void GetViewMat(float* out) const;
    void GetProjMat(float* out) const;
    void GetViewProjMat(float* out) const;
    void GetInvViewProjMat(float* out) const;
    // Store a matrix and recompute the inverses, the view-projection with its inverse and the 2D flag.
    void SetViewMat(const float* m);
    void SetProjMat(const float* m);
    // Orthographic (2D) or perspective (3D) matrices looking at the centre, turned by the view angle.
    void Build2DView(float centreX, float centreY);
    void Build3DView(float centreX, float centreY);
    // Sends the camera to the device; a flat projection also sets the 2D view area it shows.
    void Apply();
    // Per-frame update before drawing: the update script, else the follow rule, else a rebuild after a change.
    void Update();
    void RunScript(int32_t script);
    void BeginView() { RunScript(beginScript); }
    void EndView() { RunScript(endScript); }
    bool HasPerspective() const { return m_proj[11] != 0.0f; }

    // The view description (the built-ins read and write these).
    float viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0, speedX = 0, speedY = 0, borderX = 0, borderY = 0;
    float viewAngle = 0;
    int32_t target = -1, beginScript = -1, endScript = -1, updateScript = -1;
    bool viewChanged = false;

private:
    friend class CCameraManager;
    void Recompute();

    int32_t m_id = -1;
    float m_proj[16], m_view[16], m_viewProj[16], m_invProj[16], m_invView[16], m_invViewProj[16];
    bool m_is2D = true;
};

// One record of a room's view as the camera maker needs it.
struct CameraViewRecord {
    int32_t xview = 0, yview = 0, wview = 0, hview = 0;
    int32_t hspeed = 0, vspeed = 0, hborder = 0, vborder = 0;
    int32_t object = -1;
};

class CCameraManager {
public:
    ~CCameraManager() { FreeAll(); }

    CCamera* CreateCamera();
    void AddCamera(CCamera* camera);
    int32_t FindIndex(int32_t id);
    CCamera* GetCamera(int32_t id);
    void SetActiveCamera(int32_t id);
    CCamera* GetActiveCamera() const { return m_active; }
    void DestroyCamera(int32_t id);
    void Clear();
    void FreeAll();
    CCamera* CreateFromRoomView(const CameraViewRecord& view);
    CCamera* CloneCamera(int32_t id);
    // The instance camera scripts run on: made at a room's start and destroyed at its end (frame clock on).
    void CreateScriptInstance();
    void DestroyScriptInstance();
    CInstance* ScriptInstance() const { return m_scriptInstance; }
    int32_t Count() const { return int32_t(m_cameras.size()); }
    // The default camera's id (camera_get_default / camera_set_default); -1 once the cameras are cleared.
    int32_t DefaultCamera() const { return m_defaultId; }
    void SetDefaultCamera(int32_t id) { m_defaultId = id; }

private:
    int32_t m_nextId = 0;
    CCamera* m_active = nullptr;
    CInstance* m_scriptInstance = nullptr;
    std::vector<CCamera*> m_cameras;  // in increasing id order
    int32_t m_lastFound = -1;
    int32_t m_defaultId = -1;
};


// The camera made when the data file starts loading; its id.
int32_t Camera_CreateDefault();
// Points the default camera at a rectangle and makes it the active camera.
void Camera_SetDefaultView(float x, float y, float width, float height, float angle);
// Start of a pass: the table cleared, the default camera made.
void Camera_InitSubsystem();

// The follow rule shared by views and cameras: moves (x, y) of a view of size (w, h) so that the target
// point stays inside its borders, clamps it to the room and limits the move to the speeds (>= 0).
void View_Follow(float targetX, float targetY, float width, float height, float borderX, float borderY, float speedX,
                 float speedY, int32_t roomWidth, int32_t roomHeight, float* x, float* y);
// The instance a view or camera follows: an id above 99999, else the first live instance of that object.
CInstance* View_FindTarget(int32_t target);

// `g_CameraManager`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
