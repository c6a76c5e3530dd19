// Instance and sprite actions: creating (plain, moving, one of four), changing and destroying instances,
// sprites and their transforms, replacing resources from files, the inherited event and running scripts.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/instance/CommandInstance.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Object.h"
#include "runner/instance/QueryInstances.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Script.h"
#include "runner/files/LoadSave.h"

using namespace actions;

namespace {

// Creates, changes and destroys instances, sets how they are drawn, swaps resources for files and
// runs scripts on behalf of a game's actions. Positions pass through RelativePosition first, so
// they are settled before an instance is made or a place is cleared. The replacement actions share
// CanReplace and then hand the old resource's settings on to the loader. Plain and random creation
// meet in Builtin_ActionCreateObject, while creation with motion has its own path because it must
// act between making the instance and its Create event.
constexpr int kScriptArguments = 5;

// Makes the moving instance: its speed, then its direction, are set before its Create event.
void CreateMovingObject(CInstance* self, int32_t objectIndex, float x, float y, float speed, float direction)
{
    // The instance returned below is used without a null test, so an unknown object has to be
    // turned away here.
    if (!Object_Exists(objectIndex)) {
        Error_ReportRuntime(Command_FormatMessageNumber("Creating instance for non-existing object: ", objectIndex), false);
        return;
    }
    RelativePosition(self, &x, &y);
    CInstance* instance = RoomList_CreateInstance(x, y, objectIndex);
    instance->SetSpeed(speed);
    instance->SetDirection(direction);
    // The new instance is both self and other in its Create event. That event can already read the
    // speed and direction, and may overwrite them.
    PerformEvent(instance, instance, EVENT_CREATE, 0);
    // This path performs the Create event directly, so it also records by hand that the event has
    // been done.
    instance->createPerformed = true;
}

VEXA_BUILTIN(F_CreateObject) { Builtin_ActionCreateObject(self, I(args, 0), F(args, 1), F(args, 2)); }

VEXA_BUILTIN(F_CreateObjectMotion)
{
    int32_t object = I(args, 0);
    float x = F(args, 1), y = F(args, 2), speed = F(args, 3), direction = F(args, 4);
    CreateMovingObject(self, object, x, y, speed, direction);
}

VEXA_BUILTIN(F_CreateObjectRandom)
{
    // All four arguments are candidates with equal weight. Repeating an object raises its chance:
    // 5, 5, 5, 7 gives object 5 three draws in four.
    const int32_t objects[4] = {I(args, 0), I(args, 1), I(args, 2), I(args, 3)};
    float x = F(args, 4), y = F(args, 5);
    bool any = false;
    for (int32_t object : objects) any = any || Object_Exists(object);
    // The draw below repeats until it hits an existing object, so with none among the four it
    // would never end. The action then does nothing and reports nothing.
    if (!any) return;
    int32_t pick;
    // Redrawing on a missing object keeps the chances equal among the entries that exist: with two
    // valid entries, each is taken half the time.
    do pick = objects[Random_Int(4)];
    while (!Object_Exists(pick));
    Builtin_ActionCreateObject(self, pick, x, y);
}

VEXA_BUILTIN(F_ChangeObject)
{
    int32_t object = I(args, 0);
    bool performEvents = B(args, 1);
    // performEvents is passed on to the change command, which is skipped when there is no calling
    // instance.
    if (self) Command_ChangeInstance(self, object, performEvents);
}
VEXA_BUILTIN(F_KillObject) { Builtin_ActionKillObject(self); }
VEXA_BUILTIN(F_KillPosition)
{
    float x = F(args, 0), y = F(args, 1);
    RelativePosition(self, &x, &y);
    Command_PositionDestroy(x, y);
}

VEXA_BUILTIN(F_SetSprite)
{
    int32_t sprite = I(args, 0);
    float scale = F(args, 1);
    Command_SetSprite(self, sprite);
    // A scale of 0 or less changes the sprite only and keeps the current scales. A positive one
    // sets both axes alike, so an earlier mirroring through a negative scale is lost.
    if (self && scale > 0) {
        self->SetImageXScale(scale);
        self->SetImageYScale(scale);
    }
}
VEXA_BUILTIN(F_SpriteSet)
{
    int32_t sprite = I(args, 0);
    float subimage = F(args, 1), speed = F(args, 2);
    Command_SetSprite(self, sprite);
    if (!self) return;
    // A negative subimage, such as -1, keeps the frame the instance is at. The speed is set in
    // either case.
    if (subimage >= 0) self->image_index = subimage;
    self->image_speed = speed;
}
VEXA_BUILTIN(F_SpriteTransform)
{
    float xscale = F(args, 0), yscale = F(args, 1), angle = F(args, 2);
    int32_t mirror = I(args, 3);
    if (!self) return;
    // Mirroring is a sign change on the scale: 1 flips x, 2 flips y, 3 flips both and other values
    // neither. Scales 2 and 1 with mirror 3 become -2 and -1.
    if (mirror == 1 || mirror == 3) xscale = -xscale;
    if (mirror == 2 || mirror == 3) yscale = -yscale;
    self->SetImageXScale(xscale);
    self->SetImageYScale(yscale);
    self->SetImageAngle(angle);
}
VEXA_BUILTIN(F_SpriteColour)
{
    int32_t colour = I(args, 0);
    float alpha = F(args, 1);
    if (!self) return;
    self->image_blend = uint32_t(colour);
    self->image_alpha = alpha;
}

// The checks every replacement makes before loading: the resource, then the file where the loaders look.
bool CanReplace(bool resourceExists, const char* file)
{
    // The callers fetch the resource and read its settings straight after this check, so a false
    // result must stop them before that.
    if (!resourceExists) {
        Error_ReportRuntime("Trying to replace non-existing resource.", false);
        return false;
    }
    // Either place is enough: the file may be in the save area or in the bundle. A null name fails
    // the same way as an absent file.
    if (!file || !(LoadSave_SaveFileExists(file) || LoadSave_BundleFileExists(file))) {
        Error_ReportRuntime("File does not exist.", false);
        return false;
    }
    return true;
}

VEXA_BUILTIN(F_ReplaceSprite)
{
    int32_t index = I(args, 0);
    const char* file = Arg_GetString(args, 1);
    int32_t frames = I(args, 2);
    if (!CanReplace(Sprite_Exists(index), file)) return;
    const CSprite* s = Sprite_Get(index);
    const SpriteShape& shape = s->Shape();
    // Only the file and the frame count are new. Collision precision, transparency, smoothing,
    // preload and origin are read from the sprite being replaced, so instances using it keep their
    // alignment.
    Sprite_Replace(index, file, frames, shape.precise, s->transparent, s->smooth, s->preload, shape.xOrigin,
                   shape.yOrigin);
}
VEXA_BUILTIN(F_ReplaceSound)
{
    int32_t index = I(args, 0);
    const char* file = Arg_GetString(args, 1);
    if (!CanReplace(Sound_Exists(index), file)) return;
    const LegacySoundAsset* s = Sound_Get(index);
    // Kind and preload carry over from the old record; the action has no arguments for them.
    Sound_Replace(index, file, s->kind, s->preload);
}
VEXA_BUILTIN(F_ReplaceBackground)
{
    int32_t index = I(args, 0);
    const char* file = Arg_GetString(args, 1);
    if (!CanReplace(Background_Exists(index), file)) return;
    const CBackground* b = Background_Get(index);
    Background_Replace(index, file, b->GetTransparent(), b->GetSmooth(), b->GetPreload());
}

VEXA_BUILTIN(F_Inherited) { Event_Inherited(self, other); }

// The script takes over the copies and releases them; a missing script gets none.
VEXA_BUILTIN(F_ExecuteScript)
{
    int32_t script = I(args, 0);
    // Tested before any copy is made, so returning here leaves nothing to release.
    if (!Script_Data(script)) return;
    ScriptValue copies[kScriptArguments];
    for (int i = 0; i < kScriptArguments; ++i) {
        copies[i] = Value_MakeUndefined();
        // Argument 0 is the script itself, so script argument i comes from args[i + 1]. With argc
        // 3, copies 0 and 1 are filled and 2 to 4 stay undefined; the script is still given five.
        if (i + 1 < argc) Value_CopyInto(&copies[i], &args[i + 1]);
    }
    Script_Perform(script, self, other, kScriptArguments, &result, copies);
}

// Both spellings of the colour action lead to one function. action_execute_script takes 6: the
// script and its kScriptArguments values, so the two numbers must change together.
const BuiltinRegistration kInstanceActions[] = {
    {"action_create_object", F_CreateObject, 3, 0},
    {"action_create_object_motion", F_CreateObjectMotion, 5, 0},
    {"action_create_object_random", F_CreateObjectRandom, 6, 0},
    {"action_change_object", F_ChangeObject, 2, 0},
    {"action_kill_object", F_KillObject, 0, 0},
    {"action_kill_position", F_KillPosition, 2, 0},
    {"action_set_sprite", F_SetSprite, 2, 0},
    {"action_sprite_set", F_SpriteSet, 3, 0},
    {"action_sprite_transform", F_SpriteTransform, 4, 0},
    {"action_sprite_color", F_SpriteColour, 2, 0},
    {"action_sprite_colour", F_SpriteColour, 2, 0},
    {"action_replace_sprite", F_ReplaceSprite, 3, 0},
    {"action_replace_sound", F_ReplaceSound, 2, 0},
    {"action_replace_background", F_ReplaceBackground, 2, 0},
    {"action_inherited", F_Inherited, 0, 0},
    {"action_execute_script", F_ExecuteScript, 6, 0},
};

} // namespace

// The flag is one shared setting and not part of a single action: it holds for the actions that
// follow until it is set again.
void Action_SetRelative(bool relative) { g_Core.argumentRelative = relative; }

// Lies outside the unnamed namespace, so other units can call it as well as the actions above.
// Coordinates must come in unadjusted, because the relative offset is applied here; adjusting them
// beforehand would apply it twice.
void Builtin_ActionCreateObject(CInstance* self, int32_t objectIndex, float x, float y)
{
    RelativePosition(self, &x, &y);
    Command_CreateInstance(objectIndex, x, y);
}

void Builtin_ActionKillObject(CInstance* self) { Command_DestroyInstance(self); }

ActionTable ActionInstance_Table() { return Action_MakeTable(kInstanceActions); }
