// The 2D view area and the transforms behind it: view and projection matrices from a room rectangle and
// angle, the view rectangle and the cull rectangle that sprite drawing tests against, the viewport, the 3D
// mode and projections of the d3d_ built-ins, the 2D drawing depth and the world-transform stack of 51.
#pragma once
#include "runner/graphics/GraphicsState.h"

// Back to start-up values but the data-format flag (the graphics pass reset and tests).
void GR_ResetViewState();

bool GR_Set3DMode(bool on);
void GR_SetPerspective(bool on);
void GR_SetDepth(float z);
void GR_SetProjection(float fx, float fy, float fz, float tx, float ty, float tz, float ux, float uy, float uz);
void GR_SetProjectionExt(float fx, float fy, float fz, float tx, float ty, float tz, float ux, float uy, float uz,
                         float angle, float aspect, float nearZ, float farZ);
void GR_SetProjectionOrtho(float x, float y, float w, float h, float angle);
void GR_SetProjectionPerspective(float x, float y, float w, float h, float angle);

void GR_TransformSetIdentity();
void GR_TransformSetTranslation(float x, float y, float z);
void GR_TransformSetScaling(float x, float y, float z);
void GR_TransformSetRotationX(float angle);
void GR_TransformSetRotationY(float angle);
void GR_TransformSetRotationZ(float angle);
void GR_TransformSetRotationAxis(float x, float y, float z, float angle);
void GR_TransformAddTranslation(float x, float y, float z);
void GR_TransformAddScaling(float x, float y, float z);
void GR_TransformAddRotationX(float angle);
void GR_TransformAddRotationY(float angle);
void GR_TransformAddRotationZ(float angle);
void GR_TransformAddRotationAxis(float x, float y, float z, float angle);
void GR_TransformStackClear();
bool GR_TransformStackEmpty();
bool GR_TransformStackPush();
bool GR_TransformStackPop();
bool GR_TransformStackTop();
bool GR_TransformStackDiscard();
void GR_TransformVertex(float* x, float* y, float* z);

void GR_SetViewport(int x, int y, int width, int height);
void GR_SetViewArea(float x, float y, float width, float height, float angle);
// Only the view rectangle of an area (used by cameras that set their own matrices).
void GR_SetViewRectFromArea(float x, float y, float width, float height, float angle);
void GR_MarkViewCullDirty();
void GR_UpdateViewCullRect();
