// An instance following a path: starting, the per-step advance with the four end actions, the clamped position.
#include "runner/instance/Instance.h"

#include "runner/instance/Path.h"

#include <algorithm>
#include <cmath>

namespace {

// A value outside these four runs the default branch in AdvancePath and ends the path, as
// PATH_STOP does.
enum PathEndAction : int32_t { PATH_STOP = 0, PATH_RESTART = 1, PATH_CONTINUE = 2, PATH_REVERSE = 3 };

// NaN needs its own test because std::clamp would hand it back unchanged; here it becomes 0.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Requiring a length above 0 lets AdvancePath divide by Length(). A deleted path gives null here
// too, so its followers simply stop advancing.
CPath* FollowedPath(const CInstance* inst)
{
    if (inst->path_index < 0) return nullptr;
    CPath* path = Path_Data(inst->path_index);
    return path && path->Length() > 0 ? path : nullptr;
}

} // namespace

void CInstance::SetPathPosition(float v) { path_position = Clamp01(v); }
void CInstance::SetPathPositionPrevious(float v) { path_positionprevious = Clamp01(v); }

// A negative path only ends the current following and leaves the other path fields alone. A path
// that is gone or has no length also leaves path_index at -1, so AdvancePath does nothing.
void CInstance::StartPath(int32_t path, float speed, float scale, float orientation, bool relative, int32_t endAction)
{
    path_index = path;
    if (path < 0) return;
    CPath* data = Path_Data(path);
    if (!data || !(data->Length() > 0)) {
        path_index = -1;
        return;
    }
    path_speed = speed;
    // A negative speed runs the path backwards, so it begins at the far end.
    path_position = path_positionprevious = speed >= 0 ? 0.0f : 1.0f;
    path_scale = scale;
    if (scale < 0) {
        path_index = -1;
        return;
    }
    path_orientation = orientation;
    path_endaction = endAction;
    // pathXStart and pathYStart are where path position 0 lies in the room; AdvancePath adds the
    // turned and scaled offset to them. A relative start anchors the path at the instance, an
    // absolute one moves the instance onto the path and anchors at the path's own first position.
    if (relative) {
        pathXStart = x;
        pathYStart = y;
    } else {
        PathPoint at = data->PositionAt(path_position);
        SetPosition(at.x, at.y);
        PathPoint start = data->PositionAt(0);
        pathXStart = start.x;
        pathYStart = start.y;
    }
}

// Returns true in the step that reaches an end with a nonzero path_speed.
bool CInstance::AdvancePath()
{
    CPath* path = FollowedPath(this);
    if (!path) return false;
    double theta = path_orientation * 3.141592653589793 / 180.0, c = std::cos(theta), s = std::sin(theta);
    float factor = path->PositionAt(path_position).speed;
    // The point's speed factor is a percentage: path_speed 4, factor 100, scale 1 and length 200
    // advance the position by 0.02. Scale 2 halves that, since the path then covers twice the
    // distance.
    path_position += path_speed * (factor / (path_scale * 100)) / path->Length();

    bool ended = false;
    if (path_position >= 1 || path_position <= 0) {
        ended = path_speed != 0;
        bool below = path_position < 0; // exactly 0 counts as the far end
        switch (path_endaction) {
        case PATH_RESTART:
            // Keeps the overshoot: 1.03 goes on at 0.03, and -0.03 at 0.97.
            path_position += below ? 1 : -1;
            break;
        case PATH_CONTINUE: {
            // Moves the anchor by the path's whole start-to-end offset, turned and scaled, so the
            // next round begins where this one ended. Orientation 90 turns an offset of (100, 0)
            // into (0, -100), which is up on the screen.
            PathPoint end = path->PositionAt(1), start = path->PositionAt(0);
            double dx = end.x - start.x, dy = end.y - start.y;
            float mx = static_cast<float>((c * dx + s * dy) * path_scale), my = static_cast<float>((c * dy - s * dx) * path_scale);
            if (below) {
                pathXStart -= mx, pathYStart -= my;
                path_position += 1;
            } else {
                pathXStart += mx, pathYStart += my;
                path_position -= 1;
            }
            break;
        }
        case PATH_REVERSE:
            // Mirrors the overshoot at the end: 1.03 becomes 0.97 and -0.03 becomes 0.03. The sign
            // of path_speed is set outright, so it points back into the path whatever it was.
            if (below) {
                path_position = -path_position;
                path_speed = std::fabs(path_speed);
            } else {
                path_position = 2 - path_position;
                path_speed = -std::fabs(path_speed);
            }
            break;
        default:
            // At speed 0 a stopping path keeps its follower. Otherwise path_index is cleared,
            // while the local path pointer still serves the final position below.
            if (path_endaction == PATH_STOP && path_speed == 0) break;
            path_position = 1;
            path_index = -1;
            break;
        }
    }

    PathPoint at = path->PositionAt(path_position), start = path->PositionAt(0);
    double dx = at.x - start.x, dy = at.y - start.y;
    float tx = static_cast<float>(pathXStart + path_scale * (c * dx + s * dy));
    float ty = static_cast<float>(pathYStart + path_scale * (c * dy - s * dx));
    // hspeed and vspeed take this step's displacement for ComputeDirectionSpeed; speed is then
    // cleared so that the displacement does not stay behind as motion. SetPosition comes last
    // because the differences need the old x and y.
    if (hspeed != tx - x) {
        hspeed = tx - x;
        ComputeDirectionSpeed();
    }
    if (vspeed != ty - y) {
        vspeed = ty - y;
        ComputeDirectionSpeed();
    }
    if (speed != 0) {
        speed = 0;
        ComputeHVSpeed();
    }
    SetPosition(tx, ty);
    return ended;
}
