// The straight-line and potential-field motion planners.
#include "runner/instance/MotionPlan.h"

#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/Path.h"
#include "runner/instance/QueryInstances.h"

#include <cmath>

namespace {

// Moves an instance toward a goal, either straight or by trying headings around the goal's
// direction, and lays out whole paths by repeating the same single step. The path planners really
// move the instance, record each position as a path point, then put its position and direction
// back. Angles are degrees with y pointing down, so 90 is up. The potential-field functions share
// their settings through g_Instance.
constexpr float kPi = 3.1415927f;

float Distance(float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1, dy = y2 - y1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The instance's position and direction, put back when a planner has finished laying out a path.
struct SavedPose {
    explicit SavedPose(CInstance* self) : self(self), x(self->x), y(self->y), direction(self->direction) {}
    void Restore() const
    {
        self->SetPosition(x, y);
        self->SetDirection(direction);
    }
    CInstance* self;
    float x, y, direction;
};

// Whatever the path held is lost, even when the planning then fails.
void StartPlannedPath(CPath* path)
{
    path->Clear();
    path->SetKind(0);
    path->SetClosed(false);
}

void TurnAndMove(CInstance* self, float x, float y)
{
    // The direction comes before the move: afterwards both points would coincide and the angle
    // would be 0.
    self->SetDirection(Motion_PointDirection(self->x, self->y, x, y));
    self->SetPosition(x, y);
}

} // namespace

bool Motion_IsFree(CInstance* self, float x, float y, int32_t target, bool againstAll)
{
    // againstAll matters only for QUERY_ALL; any other target ignores it.
    if (target == QUERY_ALL) return againstAll ? Command_PlaceEmpty(self, x, y) : Command_PlaceFree(self, x, y);
    return !Command_PlaceMeeting(self, x, y, target);
}

float Motion_PointDirection(float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1, dy = y2 - y1;
    if (dx == 0) return dy > 0 ? 270.0f : dy < 0 ? 90.0f : 0.0f;
    // With y pointing down atan2 grows clockwise, so the sign is flipped: a step of (1, 1) gives
    // 45 and becomes 315, while (1, -1) gives -45 and becomes 45.
    float a = static_cast<float>(std::atan2(dy, dx) * 180 / kPi);
    return a <= 0 ? -a : 360 - a;
}

float Motion_AngleDifference(float a, float b)
{
    if (!std::isfinite(a) || !std::isfinite(b)) return 180; // never loops on values no addition can bring into range
    a = std::fmod(a, 360.0f);
    b = std::fmod(b, 360.0f);
    while (a <= 0) a += 360;
    while (a >= 360) a -= 360;
    while (b < 0) b += 360;
    while (b >= 360) b -= 360;
    // Past 180 the other way round is shorter: 350 and 10 are 340 apart here, which gives 20.
    float d = std::fabs(b - a);
    return d > 180 ? 360 - d : d;
}

bool Motion_LinearStep(CInstance* self, float gx, float gy, float step, int32_t target, bool againstAll)
{
    if (!self) return false;
    if (self->x == gx && self->y == gy) return true;
    float dist = Distance(self->x, self->y, gx, gy);
    bool reached = step >= dist;
    // From (0, 0) to (30, 40) with step 10 the distance is 50, so the target is (6, 8).
    float tx = reached ? gx : self->x + (gx - self->x) * step / dist;
    float ty = reached ? gy : self->y + (gy - self->y) * step / dist;
    // True means the goal lies within one step, even if it is blocked and self stays where it was.
    if (Motion_IsFree(self, tx, ty, target, againstAll)) TurnAndMove(self, tx, ty);
    return reached;
}

bool Motion_LinearPath(CInstance* self, int32_t pathIndex, float gx, float gy, float step, int32_t target, bool againstAll)
{
    CPath* path = Path_Data(pathIndex);
    // Written as a negated comparison so that a step that is not a number is refused too.
    if (!self || !path || !(step > 0)) return false;
    // A goal that is not a finite point would make every step land on a position that is not a number,
    // which never compares equal to the last one: the loop would grow the path without end.
    if (!std::isfinite(gx) || !std::isfinite(gy)) return false;
    SavedPose saved(self);
    StartPlannedPath(path);
    for (;;) {
        float x = self->x, y = self->y;
        path->AddPoint(x, y, 100);
        if (Motion_LinearStep(self, gx, gy, step, target, againstAll)) {
            path->AddPoint(gx, gy, 100);
            saved.Restore();
            return true;
        }
        // A blocked step leaves self in place and would only repeat itself; the points laid so far
        // stay in the path.
        if (self->x == x && self->y == y) break;
    }
    saved.Restore();
    return false;
}

void Motion_PotentialSettings(float maxRotation, float rotationStep, float lookAhead, bool rotateOnSpot)
{
    // Below 1 (and not a number) becomes 1: a rotation step of 0 would never end the search.
    g_Instance.potential.maxRotation = maxRotation >= 1 ? maxRotation : 1;
    g_Instance.potential.rotationStep = rotationStep >= 1 ? rotationStep : 1;
    g_Instance.potential.lookAhead = lookAhead >= 1 ? lookAhead : 1;
    g_Instance.potential.rotateOnSpot = rotateOnSpot;
}

bool Motion_PotentialTry(float direction, CInstance* self, float step, int32_t target, bool againstAll)
{
    if (Motion_AngleDifference(direction, self->direction) > g_Instance.potential.maxRotation) return false;
    float r = direction * kPi / 180;
    float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    // Two spots must be free, one lookAhead steps away and the landing place itself; nothing
    // between them is tested.
    float ahead = g_Instance.potential.lookAhead * step;
    if (!Motion_IsFree(self, self->x + c * ahead, self->y - s * ahead, target, againstAll)) return false;
    float nx = self->x + c * step, ny = self->y - s * step;
    if (!Motion_IsFree(self, nx, ny, target, againstAll)) return false;
    self->SetDirection(direction);
    self->SetPosition(nx, ny);
    return true;
}

bool Motion_PotentialStep(CInstance* self, float gx, float gy, float step, int32_t target, bool againstAll)
{
    if (!self) return false;
    if (self->x == gx && self->y == gy) return true;
    if (step >= Distance(self->x, self->y, gx, gy)) {
        if (Motion_IsFree(self, gx, gy, target, againstAll)) TurnAndMove(self, gx, gy);
        return true;
    }
    float g = Motion_PointDirection(self->x, self->y, gx, gy);
    // Headings fan out from the goal's direction: with a rotationStep of 30 the offsets run 0,
    // -30, +30 and on to +150. The first that passes moves self, and the answer is still false
    // because the goal is not reached yet.
    for (float m = 0; m < 180; m += g_Instance.potential.rotationStep)
        if (Motion_PotentialTry(g - m, self, step, target, againstAll) || Motion_PotentialTry(g + m, self, step, target, againstAll))
            return false;
    // No heading passed; turning in place lets the next call try headings that were beyond
    // maxRotation in this one.
    if (g_Instance.potential.rotateOnSpot) self->SetDirection(self->direction + g_Instance.potential.maxRotation);
    return false;
}

bool Motion_PotentialPath(CInstance* self, int32_t pathIndex, float gx, float gy, float step, float lengthFactor,
                          int32_t target, bool againstAll)
{
    CPath* path = Path_Data(pathIndex);
    if (!self || !path || !(lengthFactor >= 1) || !(step > 0)) return false;
    // An infinite goal gives an infinite length limit that the growing path never passes.
    if (!std::isfinite(gx) || !std::isfinite(gy)) return false;
    SavedPose saved(self);
    StartPlannedPath(path);
    path->AddPoint(self->x, self->y, 100);
    // A goal 100 away with a factor of 2 allows a length of 200. The check follows a step that
    // fell short of the goal, so the last leg is not held to it.
    const float limit = Distance(self->x, self->y, gx, gy) * lengthFactor;
    float lastLength = path->Length();
    int32_t still = 0;
    for (;;) {
        if (Motion_PotentialStep(self, gx, gy, step, target, againstAll)) {
            path->AddPoint(gx, gy, 100);
            saved.Restore();
            return true;
        }
        path->AddPoint(self->x, self->y, 100);
        if (path->Length() > limit) break;
        if (path->Length() == lastLength) {
            // A step that only turns self adds no length but may open a way, so the search gives
            // up only at the 101st such step in a row.
            if (++still > 100) break;
        } else {
            still = 0;
        }
        lastLength = path->Length();
    }
    saved.Restore();
    return false;
}
