// Motion and path actions: directions, speeds, gravity and friction, moves and snaps, contact and bounce,
// paths and the planner steps.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include <cstring>

#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/MotionPlan.h"
#include "runner/instance/QueryInstances.h"

using namespace actions;

namespace {

// Keypad positions from the bottom row: 1 down-left .. 9 up-right; the centre stops.
constexpr float kPatternDirection[9] = {225, 270, 315, 180, 0, 0, 135, 90, 45};
// A pattern has one character for each entry of the direction table, in the same order. F_Move
// handles the centre itself, so the table's entry for index 4 is never read.
constexpr int kPatternLength = 9, kPatternCentre = 4;

VEXA_BUILTIN(F_SetRelative) { Action_SetRelative(B(args, 0)); }

VEXA_BUILTIN(F_Move)
{
    // Any argument that is not a string becomes null here and gets the same report as a string of
    // the wrong length.
    const char* pattern = args[0].Kind() == VALUE_STRING ? Value_GetStringText(&args[0]) : nullptr;
    float speed = F(args, 1);
    if (!pattern || std::strlen(pattern) != kPatternLength) {
        Error_ReportRuntime("Wrong argument to action_move().", false);
        return;
    }
    // Without a '1' the draw below would never end, so a pattern with no direction chosen leaves
    // the motion as it is, silently.
    if (!std::strchr(pattern, '1') || !self) return;
    // The speed is settled before the draw, whichever direction comes out. Only the centre undoes
    // it afterwards.
    self->SetSpeed(RelativeAmount(self->speed, speed));
    int position;
    // Draws again until it lands on a '1', so the marked directions are equally likely. For
    // "100000001" the result is position 0 or 8, that is 225 or 45 degrees.
    do position = Random_Int(kPatternLength);
    while (pattern[position] != '1');
    if (position == kPatternCentre) {
        // The centre means standing still, even in relative mode: the speed set above is replaced
        // by 0 and the direction goes back to 0.
        self->SetDirection(0);
        self->SetSpeed(0);
    } else {
        self->SetDirection(kPatternDirection[position]);
    }
}

VEXA_BUILTIN(F_SetMotion)
{
    float direction = F(args, 0), speed = F(args, 1);
    if (!self) return;
    // Relative mode adds the given motion to the current one as a whole. Adding the direction and
    // the speed as separate numbers would give a different movement.
    if (Relative()) {
        self->AddMotion(direction, speed);
        return;
    }
    self->SetDirection(direction);
    self->SetSpeed(speed);
}

VEXA_BUILTIN(F_SetHSpeed)
{
    float v = F(args, 0);
    if (self) self->SetHSpeed(RelativeAmount(float(self->hspeed), v));
}
VEXA_BUILTIN(F_SetVSpeed)
{
    float v = F(args, 0);
    if (self) self->SetVSpeed(RelativeAmount(float(self->vspeed), v));
}
VEXA_BUILTIN(F_SetGravity)
{
    float direction = F(args, 0), gravity = F(args, 1);
    if (!self) return;
    // In relative mode both parts are offsets from the instance's present gravity, so the
    // direction is turned by the amount given and not pointed at it.
    self->gravity_direction = RelativeAmount(self->gravity_direction, direction);
    self->gravity = RelativeAmount(self->gravity, gravity);
}
VEXA_BUILTIN(F_SetFriction)
{
    float v = F(args, 0);
    if (self) self->friction = RelativeAmount(self->friction, v);
}

VEXA_BUILTIN(F_MovePoint)
{
    float x = F(args, 0), y = F(args, 1), speed = F(args, 2);
    // Only the target point is subject to relative mode; the speed is passed on as given.
    RelativePosition(self, &x, &y);
    if (self) Command_MoveTowardsPoint(self, x, y, speed);
}
VEXA_BUILTIN(F_MoveTo)
{
    float x = F(args, 0), y = F(args, 1);
    RelativePosition(self, &x, &y);
    if (self) self->SetPosition(x, y);
}
VEXA_BUILTIN(F_MoveStart)
{
    if (self) self->SetPosition(self->xstart, self->ystart);
}
VEXA_BUILTIN(F_MoveRandom)
{
    int32_t hsnap = I(args, 0), vsnap = I(args, 1);
    if (self) Command_MoveRandom(self, hsnap, vsnap, 99);
}
VEXA_BUILTIN(F_Snap)
{
    float h = F(args, 0), v = F(args, 1);
    if (self) Command_MoveSnap(self, h, v);
}
VEXA_BUILTIN(F_Wrap)
{
    int32_t direction = I(args, 0);
    // Direction 0 sets the first flag, 1 the second and 2 both. Any other value sets neither.
    if (self) Command_WrapAction(self, direction == 0 || direction == 2, direction == 1 || direction == 2);
}
VEXA_BUILTIN(F_ReverseX)
{
    // Only the horizontal part changes sign: hspeed 3 with vspeed 4 becomes -3 with 4. F_ReverseY
    // does the same for the vertical part.
    if (self) self->SetHSpeed(-self->hspeed);
}
VEXA_BUILTIN(F_ReverseY)
{
    if (self) self->SetVSpeed(-self->vspeed);
}
VEXA_BUILTIN(F_MoveContact)
{
    float direction = F(args, 0), maxDistance = F(args, 1);
    bool againstAll = B(args, 2);
    if (self) Command_MoveContact(self, direction, maxDistance, againstAll);
}
VEXA_BUILTIN(F_Bounce)
{
    bool precise = B(args, 0), againstAll = B(args, 1);
    if (self) Command_MoveBounce(self, precise, againstAll);
}

// As path_start: scale 1, orientation 0, relative unless absolute.
VEXA_BUILTIN(F_Path)
{
    int32_t path = I(args, 0);
    float speed = F(args, 1);
    int32_t endAction = I(args, 2);
    bool absolute = B(args, 3);
    // StartPath wants a relative flag, the opposite of the action's argument, so absolute true is
    // passed as false.
    if (self) self->StartPath(path, speed, 1, 0, !absolute, endAction);
}
VEXA_BUILTIN(F_PathEnd)
{
    // Ending a path goes through the same call as starting one, with path index -1 and speed 0.
    if (self) self->StartPath(-1, 0, 1, 0, false, 0);
}
VEXA_BUILTIN(F_PathPosition)
{
    float v = F(args, 0);
    // The current position is the base in relative mode, and no range is enforced at this point. A
    // position of 0.5 with a relative 0.25 asks for 0.75.
    if (self) self->SetPathPosition(RelativeAmount(self->path_position, v));
}
VEXA_BUILTIN(F_PathSpeed)
{
    float v = F(args, 0);
    if (self) self->SetPathSpeed(RelativeAmount(self->path_speed, v));
}

VEXA_BUILTIN(F_LinearStep)
{
    float x = F(args, 0), y = F(args, 1), step = F(args, 2);
    bool againstAll = B(args, 3);
    RelativePosition(self, &x, &y);
    // QUERY_ALL means the step is not limited to one object; againstAll then tells the planner
    // which instances count as obstacles.
    if (self) Motion_LinearStep(self, x, y, step, QUERY_ALL, againstAll);
}
VEXA_BUILTIN(F_PotentialStep)
{
    float x = F(args, 0), y = F(args, 1), step = F(args, 2);
    // Only a number above 0 turns this on: 1 gives true, while 0 and -1 give false.
    bool againstAll = I(args, 3) > 0;
    RelativePosition(self, &x, &y);
    if (self) Motion_PotentialStep(self, x, y, step, QUERY_ALL, againstAll);
}

// Zero-argument rows belong to functions that never touch args. The others must not read past the
// count in their row: F_Path uses indexes 0 to 3 and has 4.
const BuiltinRegistration kMotionActions[] = {
    {"action_set_relative", F_SetRelative, 1, 0},
    {"action_move", F_Move, 2, 0},
    {"action_set_motion", F_SetMotion, 2, 0},
    {"action_set_hspeed", F_SetHSpeed, 1, 0},
    {"action_set_vspeed", F_SetVSpeed, 1, 0},
    {"action_set_gravity", F_SetGravity, 2, 0},
    {"action_set_friction", F_SetFriction, 1, 0},
    {"action_move_point", F_MovePoint, 3, 0},
    {"action_move_to", F_MoveTo, 2, 0},
    {"action_move_start", F_MoveStart, 0, 0},
    {"action_move_random", F_MoveRandom, 2, 0},
    {"action_snap", F_Snap, 2, 0},
    {"action_wrap", F_Wrap, 1, 0},
    {"action_reverse_xdir", F_ReverseX, 0, 0},
    {"action_reverse_ydir", F_ReverseY, 0, 0},
    {"action_move_contact", F_MoveContact, 3, 0},
    {"action_bounce", F_Bounce, 2, 0},
    {"action_path", F_Path, 4, 0},
    {"action_path_end", F_PathEnd, 0, 0},
    {"action_path_position", F_PathPosition, 1, 0},
    {"action_path_speed", F_PathSpeed, 1, 0},
    {"action_linear_step", F_LinearStep, 4, 0},
    {"action_potential_step", F_PotentialStep, 4, 0},
};

} // namespace

ActionTable ActionMotion_Table() { return Action_MakeTable(kMotionActions); }
