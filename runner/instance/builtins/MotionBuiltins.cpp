// Motion and placement built-ins: random placement, free-place tests, snapping, contact and bounce moves,
// wrapping, motion vectors, distances, paths, and the point and rectangle geometry tests.
#include "runner/instance/builtins/InstanceBuiltins.h"

#include <cmath>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/EventRoom.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/QueryInstances.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/With.h"

namespace {

// Answers script questions about place and distance and moves the calling instance. Handlers read
// their arguments first, then do nothing or give a fixed result when there is no self; the moves
// and place tests are passed to the command layer, while wrapping, distances and the geometry
// tests are worked out here. The geometry handlers need no instance: they copy their arguments
// into a float array and compare coordinates. The table near the end binds script names to
// handlers, and InitInstanceGameFunctions registers this family together with the other three.
constexpr float kFarAway = 1000000.0f;

void SetReal(ScriptValue& result, double value) { Value_SetReal(&result, value); }

EventRoomInfo RoomSize()
{
    EventRoomInfo room;
    // With no current room a default EventRoomInfo is used, so nothing a failed call may have left
    // in room reaches the caller.
    if (!Event_CurrentRoom(&room)) room = EventRoomInfo{};
    return room;
}

void F_MoveRandom(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t hsnap = Arg_GetInt32(args, 0), vsnap = Arg_GetInt32(args, 1);
    if (self) Command_MoveRandom(self, hsnap, vsnap, 100);
}

void F_PlaceFree(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    // Goes through the direct-call entry point, so scripts and compiled code get the same answer,
    // 0 without a self.
    SetReal(result, Builtin_PlaceFree(self, x, y));
}

void F_PlaceEmpty(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    SetReal(result, self && Command_PlaceEmpty(self, x, y) ? 1 : 0);
}

void F_PlaceMeeting(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1);
    int32_t target = Arg_GetInt32(args, 2);
    // Self and other are turned into ids here, so the command receives a concrete instance. The
    // noone target is answered with 0 without a query.
    if (target == TARGET_SELF && self) target = self->id;
    else if (target == TARGET_OTHER && other) target = other->id;
    bool meets = target != TARGET_NOONE && self && Command_PlaceMeeting(self, x, y, target);
    SetReal(result, meets ? 1 : 0);
}

void F_PlaceSnapped(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    double hsnap = Arg_GetReal(args, 0), vsnap = Arg_GetReal(args, 1);
    SetReal(result, self && Command_PlaceSnapped(self, hsnap, vsnap) ? 1 : 0);
}

void F_MoveSnap(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float h = Arg_GetFloat(args, 0), v = Arg_GetFloat(args, 1);
    if (self) Command_MoveSnap(self, h, v);
}

void F_MoveTowardsPoint(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float x = Arg_GetFloat(args, 0), y = Arg_GetFloat(args, 1), speed = Arg_GetFloat(args, 2);
    if (self) Command_MoveTowardsPoint(self, x, y, speed);
}

void F_MoveContact(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float direction = Arg_GetFloat(args, 0);
    if (!self) return;
    // The starting place decides the direction of the work: from a free place the instance moves
    // until contact, from an occupied one it moves out. Both calls pass -1 where the two-argument
    // forms pass the script's maximum distance.
    if (Command_PlaceFree(self, self->x, self->y)) Command_MoveContact(self, direction, -1, false);
    else Command_MoveOutside(self, direction, -1, false);
}

// One body serves two script names: kAll is false for the _solid name and true for the _all name,
// and is passed on to the command.
template <bool kAll>
void F_MoveContactWith(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float direction = Arg_GetFloat(args, 0), maxDistance = Arg_GetFloat(args, 1);
    if (self) Command_MoveContact(self, direction, maxDistance, kAll);
}

template <bool kAll>
void F_MoveOutsideOf(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float direction = Arg_GetFloat(args, 0), maxDistance = Arg_GetFloat(args, 1);
    if (self) Command_MoveOutside(self, direction, maxDistance, kAll);
}

// The false form is registered under both move_bounce and move_bounce_solid, so a change to it
// affects both names.
template <bool kAll>
void F_MoveBounce(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    bool advanced = Arg_GetBool(args, 0);
    if (self) Command_MoveBounce(self, advanced, kAll);
}

void F_MoveWrap(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    bool hor = Arg_GetBool(args, 0), vert = Arg_GetBool(args, 1);
    float margin = Arg_GetFloat(args, 2);
    if (!self) return;
    EventRoomInfo room = RoomSize();
    const float w = static_cast<float>(room.width), h = static_cast<float>(room.height);
    if (hor) {
        // The shift is the room size plus a margin on both sides. With width 640 and margin 16, x
        // = -20 becomes -20 + 640 + 32 = 652, which is within 656 and so passes the next test
        // unchanged.
        if (self->x < -margin) self->SetPosition(self->x + w + 2 * margin, self->y);
        // In the same room x = 660 becomes 660 - 672 = -12. An x exactly on the limit stays, and a
        // position several spans away moves by one span per call.
        if (self->x > w + margin) self->SetPosition(self->x - w - 2 * margin, self->y);
    }
    if (vert) {
        if (self->y < -margin) self->SetPosition(self->x, self->y + h + 2 * margin);
        if (self->y > h + margin) self->SetPosition(self->x, self->y - h - 2 * margin);
    }
}

void F_MotionSet(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float direction = Arg_GetFloat(args, 0), speed = Arg_GetFloat(args, 1);
    if (!self) return;
    self->SetDirection(direction);
    self->SetSpeed(speed);
}

void F_MotionAdd(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    float direction = Arg_GetFloat(args, 0), speed = Arg_GetFloat(args, 1);
    if (self) self->AddMotion(direction, speed);
}

void F_DistanceToPoint(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)
{
    double x = Arg_GetReal(args, 0), y = Arg_GetReal(args, 1);
    if (!self) return SetReal(result, 0);
    self->EnsureBoundingBox();
    // The offset is 0 while the point lies within the box's span, otherwise the gap to the nearer
    // edge. For a box from 10 to 20 on both axes, the point 25, -2 gives dx = 5 and dy = -12, so
    // the distance is 13.
    double dx = x < self->bboxLeft ? x - self->bboxLeft : x > self->bboxRight ? x - self->bboxRight : 0;
    double dy = y < self->bboxTop ? y - self->bboxTop : y > self->bboxBottom ? y - self->bboxBottom : 0;
    SetReal(result, std::sqrt(dx * dx + dy * dy));
}

float BoxDistance(CInstance* candidate, CInstance* self)
{
    // A missing candidate, self or one that is not live returns kFarAway, which can never beat the
    // caller's best. Self must not be null here; F_DistanceToObject checks that before it
    // considers anyone.
    if (!candidate || candidate == self || !candidate->IsLive()) return kFarAway;
    candidate->EnsureBoundingBox();
    self->EnsureBoundingBox();
    float dx = 0, dy = 0;
    // At most one of the two gaps exists per axis, and overlapping spans leave 0. The sign does
    // not matter because the gap is squared: gaps of -3 and 4 give 5.
    if (candidate->bboxRight < self->bboxLeft) dx = static_cast<float>(candidate->bboxRight - self->bboxLeft);
    else if (self->bboxRight < candidate->bboxLeft) dx = static_cast<float>(candidate->bboxLeft - self->bboxRight);
    if (candidate->bboxBottom < self->bboxTop) dy = static_cast<float>(candidate->bboxBottom - self->bboxTop);
    else if (self->bboxBottom < candidate->bboxTop) dy = static_cast<float>(candidate->bboxTop - self->bboxBottom);
    return std::sqrt(dx * dx + dy * dy);
}

void F_DistanceToObject(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)
{
    int32_t target = Arg_GetInt32(args, 0);
    float best = kFarAway;
    auto consider = [&](CInstance* candidate) {
        float d = BoxDistance(candidate, self);
        if (d < best) best = d;
    };
    // The empty branch keeps a missing self away from BoxDistance. It, an unhandled target and a
    // search without live candidates all leave the result at 1000000.
    if (!self) {
    } else if (target == QUERY_ALL) {
        for (CInstance* inst = RoomList_Active().head; inst; inst = inst->next) consider(inst);
    } else if (target == TARGET_OTHER) {
        consider(other);
    } else if (target >= OBJECT_INDEX_LIMIT) {
        // The lookup may give null, which BoxDistance accepts.
        consider(Instance_FindById(target));
    } else if (target >= 0 && Object_Exists(target)) {
        CObject* object = Object_Get(target);
        for (FamilyInstanceList::Node* node = object->familyInstances.head; node; node = node->next) consider(node->value);
    }
    SetReal(result, best);
}

void F_PathStart(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue* args)
{
    int32_t path = Arg_GetInt32(args, 0);
    float speed = Arg_GetFloat(args, 1);
    int32_t endAction = Arg_GetInt32(args, 2);
    bool absolute = Arg_GetBool(args, 3);
    // The script's flag says absolute while StartPath receives the opposite sense, hence the
    // negation. The end action also moves from third script argument to last parameter.
    if (self) self->StartPath(path, speed, 1, 0, !absolute, endAction);
}

void F_PathEnd(ScriptValue&, CInstance* self, CInstance*, int, ScriptValue*)
{
    // Ending a path is a start with path index -1, so both built-ins go through StartPath.
    if (self) self->StartPath(-1, 0, 1, 0, false, 0);
}

// The out array must hold at least count floats; callers size it to the argument count in the
// table.
void Floats(const ScriptValue* args, float* out, int count)
{
    for (int i = 0; i < count; ++i) out[i] = Arg_GetFloat(args, i);
}

// Barycentric test; points on the edge from the second to the third corner are outside.
bool InTriangle(float px, float py, const float* t)
{
    float ax = t[2] - t[0], ay = t[3] - t[1], bx = t[4] - t[0], by = t[5] - t[1];
    float wx = px - t[0], wy = py - t[1];
    float d11 = ax * ax + ay * ay, d12 = ax * bx + ay * by, d22 = bx * bx + by * by;
    float e1 = wx * ax + wy * ay, e2 = wx * bx + wy * by;
    float k = 1.0f / (d11 * d22 - d12 * d12);
    // u is the weight of the third corner and v that of the second. For corners 0,0 10,0 0,10 and
    // point 2,3, u is 0.3 and v is 0.2, which is inside; point 5,5 gives a sum of 1 and is
    // outside.
    float u = (d11 * e2 - e1 * d12) * k, v = (e1 * d22 - e2 * d12) * k;
    return u >= 0 && v >= 0 && u + v < 1;
}

void F_PointInRectangle(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float a[6];
    Floats(args, a, 6);
    // Points on any edge count as inside. The corners are not sorted, so the first must be the
    // left top one; with x1 above x2 the result is 0.
    SetReal(result, a[2] <= a[0] && a[0] <= a[4] && a[3] <= a[1] && a[1] <= a[5] ? 1 : 0);
}

void F_PointInTriangle(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float a[8];
    Floats(args, a, 8);
    SetReal(result, InTriangle(a[0], a[1], a + 2) ? 1 : 0);
}

void F_PointInCircle(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float a[5];
    Floats(args, a, 5);
    float dx = a[0] - a[2], dy = a[1] - a[3];
    // A point exactly on the circle counts as inside. A negative radius gives 0, since the
    // distance is never below zero.
    SetReal(result, a[4] >= std::sqrt(dx * dx + dy * dy) ? 1 : 0);
}

void Sorted(float x1, float y1, float x2, float y2, float* l, float* t, float* r, float* b)
{
    *l = std::fmin(x1, x2), *r = std::fmax(x1, x2), *t = std::fmin(y1, y2), *b = std::fmax(y1, y2);
}

void F_RectangleInRectangle(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float a[8];
    Floats(args, a, 8);
    float sl, st, sr, sb, dl, dt, dr, db;
    // Sorting lets the script give either pair of opposite corners in any order; the tests below
    // depend on left <= right and top <= bottom.
    Sorted(a[0], a[1], a[2], a[3], &sl, &st, &sr, &sb);
    Sorted(a[4], a[5], a[6], a[7], &dl, &dt, &dr, &db);
    // 1 means the first rectangle lies wholly in the second, shared edges included. This must come
    // before the overlap test, which would also hold and answer 2.
    if (dl <= sl && sr <= dr && dt <= st && sb <= db) return SetReal(result, 1);
    // Closed axis-aligned rectangles meet exactly when both their spans meet (touching counts).
    SetReal(result, sl <= dr && dl <= sr && st <= db && dt <= sb ? 2 : 0);
}

void F_RectangleInTriangle(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float a[10];
    Floats(args, a, 10);
    const float corners[4][2] = {{a[0], a[1]}, {a[2], a[1]}, {a[2], a[3]}, {a[0], a[3]}};
    int inside = 0;
    for (const auto& c : corners) inside += InTriangle(c[0], c[1], a + 4) ? 1 : 0;
    // The four corners alone decide: all in gives 1, some give 2, none gives 0. In the triangle
    // 0,0 10,0 0,10 the rectangle from 1,1 to 5,5 has three corners in, since 5,5 lies on the open
    // edge, so the result is 2.
    SetReal(result, inside == 4 ? 1 : inside > 0 ? 2 : 0);
}

void F_RectangleInCircle(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    float a[7];
    Floats(args, a, 7);
    const float sx1 = a[0], sy1 = a[1], sx2 = a[2], sy2 = a[3], cx = a[4], cy = a[5], r = a[6];
    float px = cx, py = cy;
    // Clamping the centre to the rectangle finds its point nearest to the centre; if even that is
    // out of reach, nothing meets. This relies on x1 <= x2 and y1 <= y2, as the corners are not
    // sorted here.
    if (px < sx1) px = sx1;
    if (px > sx2) px = sx2;
    if (py < sy1) py = sy1;
    if (py > sy2) py = sy2;
    const float r2 = r * r;
    auto within = [&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r2; };
    if (!within(px, py)) return SetReal(result, 0);
    // A circle is convex, so four corners within it mean the whole rectangle is. For 0,0 to 10,10
    // and a circle at 13,14 with radius 5, the nearest point 10,10 gives 9 + 16 = 25, which
    // touches, but corner 0,0 is out, so the result is 2.
    bool all = within(sx1, sy1) && within(sx2, sy1) && within(sx2, sy2) && within(sx1, sy2);
    SetReal(result, all ? 1 : 2);
}

const BuiltinRegistration kMotion[] = {
    {"move_random", F_MoveRandom, 2, 0},
    {"place_free", F_PlaceFree, 2, 0},
    {"place_empty", F_PlaceEmpty, 2, 0},
    {"place_meeting", F_PlaceMeeting, 3, 0},
    {"place_snapped", F_PlaceSnapped, 2, 0},
    {"move_snap", F_MoveSnap, 2, 0},
    {"move_towards_point", F_MoveTowardsPoint, 3, 0},
    {"move_contact", F_MoveContact, 1, 0},
    {"move_contact_solid", F_MoveContactWith<false>, 2, 0},
    {"move_contact_all", F_MoveContactWith<true>, 2, 0},
    {"move_outside_solid", F_MoveOutsideOf<false>, 2, 0},
    {"move_outside_all", F_MoveOutsideOf<true>, 2, 0},
    {"move_bounce", F_MoveBounce<false>, 1, 0},
    {"move_bounce_solid", F_MoveBounce<false>, 1, 0},
    {"move_bounce_all", F_MoveBounce<true>, 1, 0},
    {"move_wrap", F_MoveWrap, 3, 0},
    {"motion_set", F_MotionSet, 2, 0},
    {"motion_add", F_MotionAdd, 2, 0},
    {"distance_to_point", F_DistanceToPoint, 2, 0},
    {"distance_to_object", F_DistanceToObject, 1, 0},
    {"path_start", F_PathStart, 4, 0},
    {"path_end", F_PathEnd, 0, 0},
    {"point_in_rectangle", F_PointInRectangle, 6, 0},
    {"point_in_triangle", F_PointInTriangle, 8, 0},
    {"point_in_circle", F_PointInCircle, 5, 0},
    {"rectangle_in_rectangle", F_RectangleInRectangle, 8, 0},
    {"rectangle_in_triangle", F_RectangleInTriangle, 10, 0},
    {"rectangle_in_circle", F_RectangleInCircle, 7, 0},
};

} // namespace

uint8_t Builtin_PlaceFree(CInstance* self, float x, float y) { return self && Command_PlaceFree(self, x, y) ? 1 : 0; }

// The missing instance is -4 here, whereas the creation built-ins answer -1, so the two results
// are not interchangeable.
double Builtin_InstanceIdOrNoone(const CInstance* instance) { return instance ? instance->id : TARGET_NOONE; }

void InitMotionFunctions() { Code_Function_AddTable(kMotion); }

// Only the last registrar depends on the data format; the other three register the same way for
// both.
void InitInstanceGameFunctions(bool newerDataFormat)
{
    InitMotionFunctions();
    InitPlanningFunctions();
    InitQueryFunctions();
    InitInstanceFunctions(newerDataFormat);
}
