// Motion planning: the straight-line and potential-field planners that step an instance toward a goal
// while avoiding other instances, one step per call or all at once into a path.
// Obstacles: target -3 means every instance (all of them with againstAll, else the solid ones); any other
// target is the object index or instance id to avoid.
#pragma once
#include <cstdint>

class CInstance;

struct PotentialSettings {
    float maxRotation = 30, rotationStep = 10, lookAhead = 3;
    bool rotateOnSpot = true;
    bool operator==(const PotentialSettings&) const = default;
};
// The settings a game set are `g_Instance.potential` (InstanceState.h), which the instance reset assigns fresh.

bool Motion_IsFree(CInstance* self, float x, float y, int32_t target, bool againstAll);
float Motion_PointDirection(float x1, float y1, float x2, float y2);
float Motion_AngleDifference(float a, float b);
bool Motion_LinearStep(CInstance* self, float gx, float gy, float step, int32_t target, bool againstAll);
bool Motion_LinearPath(CInstance* self, int32_t path, float gx, float gy, float step, int32_t target, bool againstAll);
void Motion_PotentialSettings(float maxRotation, float rotationStep, float lookAhead, bool rotateOnSpot);
bool Motion_PotentialTry(float direction, CInstance* self, float step, int32_t target, bool againstAll);
bool Motion_PotentialStep(CInstance* self, float gx, float gy, float step, int32_t target, bool againstAll);
bool Motion_PotentialPath(CInstance* self, int32_t path, float gx, float gy, float step, float lengthFactor,
                          int32_t target, bool againstAll);
