// Instance geometry and motion: the bounding box, setters that keep it and the collision tree current,
// direction and speed against hspeed and vspeed, friction and gravity, alarms, sprite and object changes.
#include "runner/instance/Instance.h"

#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/InstanceSkeleton.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/shapes/SpriteShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.1415927410125732f;
constexpr float kSnap = 0.0001f;

float ToRadians(float degrees) { return static_cast<float>(degrees * (kPi / 180.0f)); }

// A direction of 0 up to 360 as fmod leaves it: itself when it is already in range (the common case).
float Wrap360(float d) { return d >= 0.0f && d < 360.0f ? d : std::fmod(d, 360.0f); }

// Motion values within 0.0001 of an integer become that integer.
float Snap(float v)
{
    float n = std::nearbyint(v);
    return std::fabs(v - n) < kSnap ? n : v;
}

int32_t ToBoxInt(double v)
{
    double r = g_Instance.options.collisionTree ? std::trunc(v) : std::nearbyint(v);
    if (!(r >= INT32_MIN && r <= INT32_MAX)) return r > 0 ? INT32_MAX : INT32_MIN; // NaN and overflow clamp
    return static_cast<int32_t>(r);
}

int32_t Truncate(float v)
{
    if (!(v >= -2147483648.0f && v < 2147483648.0f)) return v > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(v);
}

} // namespace

void CInstance::Compute_BoundingBox(bool updateTree)
{
    SpriteInfo sprite, own;
    bool found = Sprite_GetInfo(mask_index >= 0 ? mask_index : sprite_index, &sprite);
    // A skeleton state comes with a skeleton sprite_index, whatever the mask; the box of its pose, when it
    // gives one, is the instance's box for every reader.
    const bool drawnFound = mask_index < 0 ? found : Sprite_GetInfo(sprite_index, &own);
    const bool skeletal = skeleton || (drawnFound && (mask_index < 0 ? sprite : own).kind == 2);
    if (skeletal && Skeleton_InstanceBox(this, &bboxLeft, &bboxTop, &bboxRight, &bboxBottom)) {
        precise = true;
    } else if (!found) {
        bboxLeft = bboxRight = Truncate(x);
        bboxTop = bboxBottom = Truncate(y);
        precise = false;
    } else {
        double L = sprite.bboxLeft, T = sprite.bboxTop, R = sprite.bboxRight, B = sprite.bboxBottom;
        double ox = sprite.xorigin, oy = sprite.yorigin, sx = image_xscale, sy = image_yscale;
        if (image_angle == 0) {
            double w = R - L + 1, h = B - T + 1;
            bboxLeft = ToBoxInt((L - ox) * sx + x);
            bboxRight = ToBoxInt(w * sx + bboxLeft);
            if (bboxRight < bboxLeft) std::swap(bboxLeft, bboxRight);
            bboxTop = ToBoxInt((T - oy) * sy + y);
            bboxBottom = ToBoxInt(h * sy + bboxTop);
            if (bboxBottom < bboxTop) std::swap(bboxTop, bboxBottom);
            --bboxRight;
            --bboxBottom;
        } else {
            double x0 = (std::min(L, R) - ox) * sx, x1 = (std::max(L, R) - ox + 1) * sx;
            double y0 = (std::min(T, B) - oy) * sy, y1 = (std::max(T, B) - oy + 1) * sy;
            float theta = ToRadians(image_angle);
            double c = static_cast<float>(std::cos(theta)), s = static_cast<float>(std::sin(theta));
            bboxLeft = ToBoxInt(x + std::min(c * x0, c * x1) + std::min(s * y0, s * y1));
            bboxRight = ToBoxInt(x + std::max(c * x0, c * x1) + std::max(s * y0, s * y1)) - 1;
            bboxTop = ToBoxInt(y + std::min(c * y0, c * y1) - std::max(s * x0, s * x1));
            bboxBottom = ToBoxInt(y + std::max(c * y0, c * y1) - std::min(s * x0, s * x1)) - 1;
        }
        precise = sprite.precise;
    }
    // A pose follows the frame, which changes without a move: a skeleton's box is never taken as current,
    // so every reader poses it again.
    bboxDirty = skeleton != nullptr;
    if (HasRow()) *RowStale() = false;
    if (updateTree) Collision_UpdateTreeEntry(this);
}

void CInstance::SetImageXScale(float v)
{
    if (v == image_xscale) return;
    image_xscale = v;
    MarkMoved();
}

void CInstance::SetImageYScale(float v)
{
    if (v == image_yscale) return;
    image_yscale = v;
    MarkMoved();
}

void CInstance::SetImageAngle(float v)
{
    if (v == image_angle) return;
    image_angle = v;
    MarkMoved();
}

void CInstance::SetMaskIndex(int32_t v)
{
    if (v == mask_index) return;
    mask_index = v;
    MarkMoved();
}

void CInstance::ComputeHVSpeed()
{
    float theta = ToRadians(direction);
    hspeed = Snap(static_cast<float>(std::cos(theta) * speed));
    vspeed = Snap(static_cast<float>(-(std::sin(theta) * speed)));
    MarkMoved();
}

void CInstance::ComputeDirectionSpeed()
{
    if (hspeed == 0) {
        direction = vspeed > 0 ? 270.0f : vspeed < 0 ? 90.0f : 0.0f;
    } else {
        float a = static_cast<float>(std::atan2(vspeed, hspeed) * (180.0f / kPi));
        direction = a > 0 ? 360.0f - a : -a;
    }
    direction = Wrap360(Snap(direction));
    speed = Snap(std::sqrt(static_cast<float>(hspeed * hspeed + vspeed * vspeed)));
    MarkMoved();
}

void CInstance::SetDirection(float d)
{
    // One remainder in place of adding or subtracting 360 until in range: same result for every finite
    // value, and no endless loop for values so large that subtracting 360 changes nothing.
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    direction = std::fmod(d, 360.0f) + 0.0f;
    ComputeHVSpeed();
}

void CInstance::SetSpeed(float v)
{
    if (v == speed) return;
    speed = v;
    ComputeHVSpeed();
}

void CInstance::SetHSpeed(float v)
{
    if (v == hspeed) return;
    hspeed = v;
    ComputeDirectionSpeed();
}

void CInstance::SetVSpeed(float v)
{
    if (v == vspeed) return;
    vspeed = v;
    ComputeDirectionSpeed();
}

void CInstance::AddMotion(float dir, float length)
{
    float theta = ToRadians(dir);
    hspeed = static_cast<float>(hspeed + std::cos(theta) * length);
    vspeed = static_cast<float>(vspeed - std::sin(theta) * length);
    ComputeDirectionSpeed();
}

void CInstance::ApplyFrictionGravity()
{
    if (friction != 0) {
        float n = speed > 0 ? speed - friction : speed + friction;
        if ((speed > 0 && n < 0) || (speed < 0 && n > 0)) {
            speed = 0;
            ComputeHVSpeed();
        } else if (speed != 0 && speed != n) {
            speed = n;
            ComputeHVSpeed();
        }
    }
    if (gravity != 0) AddMotion(gravity_direction, gravity);
}

int32_t CInstance::GetAlarm(int32_t n) const { return n < 0 || n >= INSTANCE_ALARM_COUNT ? -1 : alarm[n]; }

void CInstance::SetAlarm(int32_t n, int32_t value)
{
    if (n >= 0 && n < INSTANCE_ALARM_COUNT) alarm[n] = value;
}

void CInstance::SetSpriteIndex(int32_t index)
{
    if (index != sprite_index) FreeSkeleton();
    sprite_index = index;
    SpriteInfo sprite;
    int32_t frames = Sprite_GetInfo(index, &sprite) ? sprite.frameCount : 0;
    if (Truncate(image_index) >= frames) image_index = 0;
    MarkMoved();
}

void CInstance::TakeObjectFields(CObject* from)
{
    mask_index = from->maskIndex;
    depth = static_cast<float>(from->depth);
    solid = from->Solid();
    visible = from->Visible();
    persistent = from->Persistent();
    SetSpriteIndex(from->spriteIndex);
    MarkMoved();
}

void CInstance::SetObjectIndex(int32_t index, bool addToObjectLists)
{
    object_index = index == -1 ? 0 : index;
    LeaveObjectLists();
    object = nullptr;
    CObject* found = Object_Get(index);
    if (!found) return;
    object = found;
    if (addToObjectLists) found->AddInstance(this);
    TakeObjectFields(found);
}

void CInstance::ChangeObject(int32_t index)
{
    // Another object's: the row goes now (the list keeps the instance until the change is applied, and the
    // block is not used while it does).
    if (HasRow()) DenseBlock_Of(this)->Leave(this);
    RoomList_QueueObjectChange(this);
    object_index = index;
    if (!previousObject) previousObject = object;
    object = Object_Get(index);
    if (!object) return;
    mask_index = object->maskIndex;
    depth = static_cast<float>(object->depth);
    solid = object->Solid();
    visible = object->Visible();
    persistent = object->Persistent();
    SetSpriteIndex(object->spriteIndex);
    RoomList_QueueDepthChange(this);
    const InstanceHooks& hooks = g_InstanceHooks;
    if (physics && hooks.physicsDestroyBody) hooks.physicsDestroyBody(this);
    if (object->physics.uses && hooks.physicsCreateBody) hooks.physicsCreateBody(this);
    MarkMoved();
}

void CInstance::ApplyObjectChange()
{
    if (previousObject) previousObject->RemoveInstance(this);
    previousObject = nullptr;
    // A deactivated instance stays out of the object lists until it is activated again.
    if (object && !deactivated) object->AddInstance(this);
    if (!deactivated) RoomList_Resort(this);
}

int32_t CInstance::GetImageNumber() const
{
    SpriteInfo sprite;
    if (!Sprite_GetInfo(sprite_index, &sprite)) return 0;
    if (sprite.kind == SpriteKind_Skeleton) return Skeleton_InstanceFrameCount(const_cast<CInstance*>(this));
    return sprite.frameCount;
}
