// Skeleton animation built-ins: the calling instance's skeleton state (animations, tracks, mixes, skins,
// attachments, bones) and the skeleton sprite's drawing and listings.
#include "runner/assets/builtins/SkeletonBuiltins.h"

#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/DSHandles.h"
#include "runner/instance/Instance.h"
#include "runner/shapes/SkeletonInstance.h"

#include <string>

namespace {

// Argument i when it was passed and is a string; null (the default) otherwise.
const char* Name(int argc, const ScriptValue* args, int i)
{
    // The bounds test comes first, so args[i] is never read past argc. A number or an undefined
    // value gives null as well, so callers can't tell a missing name from one of the wrong type.
    if (i >= argc || args[i].kind != VALUE_STRING) return nullptr;
    return Value_GetStringText(&args[i]);
}
// An undefined value counts as passed; only an unset slot or an index past argc does not.
// F_SkeletonAttachmentSet therefore tests for undefined separately.
bool Passed(int argc, const ScriptValue* args, int i) { return i < argc && args[i].kind != VALUE_UNSET; }
// A missing number reads as 0, so a built-in called with fewer arguments still runs:
// skeleton_animation_set_ext without its second argument works on track 0.
int32_t I(int argc, const ScriptValue* args, int i) { return Passed(argc, args, i) ? Arg_GetInt32(args, i) : 0; }
float F(int argc, const ScriptValue* args, int i) { return Passed(argc, args, i) ? float(Arg_GetReal(args, i)) : 0.0f; }

// Null covers both no calling instance and an instance without skeleton state. A non-null result
// therefore also proves that self is non-null, which F_SkeletonAnimationSet relies on.
CSkeletonInstance* State(CInstance* self) { return self ? self->GetSkeletonAnimation() : nullptr; }
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }
void Text(ScriptValue& result, const std::string& s) { Value_SetString(&result, s.c_str()); }

CSkeletonSprite* SkeletonOf(int32_t sprite)
{
    // The tests run from the outside in: the sprite exists, its shape is a skeleton, it holds
    // skeleton data, and that data is valid. Each one guards the dereference after it. The
    // returned pointer is borrowed, as the sprite keeps ownership.
    CSprite* s = Sprite_Get(sprite);
    bool valid = s && s->Shape().kind == SpriteKind_Skeleton && s->skeleton && s->skeleton->IsValid();
    return valid ? s->skeleton.get() : nullptr;
}

ASSET_BUILTIN(F_SkeletonAnimationSet)
{
    CSkeletonInstance* s = State(self);
    // Failure is 0 here, while the other setters in this file answer -1 when there is no skeleton
    // state.
    if (!s) return Real(result, 0);
    s->SetAnimation(Name(argc, args, 0));
    // The frame position goes back to the start, so the new animation does not begin at the frame
    // the previous one had reached.
    self->image_index = 0;
    Real(result, 1);
}

ASSET_BUILTIN(F_SkeletonAnimationSetExt)
{
    CSkeletonInstance* s = State(self);
    if (!s) return Real(result, -1);
    // Unlike the plain form, this leaves image_index alone, so changing the animation of one track
    // does not rewind the instance's frame.
    s->SetAnimationTrack(Name(argc, args, 0), I(argc, args, 1));
    Real(result, 1);
}

// skeleton_animation_get (no argument) and skeleton_animation_get_ext (a track).
ASSET_BUILTIN(F_SkeletonAnimationGet)
{
    CSkeletonInstance* s = State(self);
    // Two script names share this body. Called with no argument it reads track 0; with one
    // argument, such as 2, it reads track 2.
    int32_t track = argc >= 1 ? I(argc, args, 0) : 0;
    // Without skeleton state the script gets an empty string rather than a number, so the result
    // is a string in both cases.
    Text(result, s ? s->GetAnimationName(track) : std::string());
}

ASSET_BUILTIN(F_SkeletonAnimationGetDuration)
{
    CSkeletonInstance* s = State(self);
    Real(result, s ? s->GetAnimationDuration(Name(argc, args, 0)) : 0.0);
}

ASSET_BUILTIN(F_SkeletonAnimationClear)
{
    // The result is 0 whether or not there was a skeleton to clear, so a script can't detect
    // failure from it.
    if (CSkeletonInstance* s = State(self)) s->ClearTrack(I(argc, args, 0));
    Real(result, 0);
}

ASSET_BUILTIN(F_SkeletonAnimationMix)
{
    CSkeletonInstance* s = State(self);
    if (!s) return Real(result, -1);
    // Arguments 0 and 1 name the two animations and argument 2 is the mix value, which is 0 when
    // left out.
    s->SetMix(Name(argc, args, 0), Name(argc, args, 1), F(argc, args, 2));
    Real(result, 1);
}

ASSET_BUILTIN(F_SkeletonSkinSet)
{
    CSkeletonInstance* s = State(self);
    if (!s) return Real(result, -1);
    s->SetSkin(Name(argc, args, 0));
    Real(result, 1);
}

ASSET_BUILTIN(F_SkeletonSkinGet)
{
    CSkeletonInstance* s = State(self);
    Text(result, s ? s->GetSkinName() : std::string());
}

ASSET_BUILTIN(F_SkeletonAttachmentSet)
{
    CSkeletonInstance* s = State(self);
    if (!s) return Real(result, -1);
    const char* attachment = Name(argc, args, 1);
    // The attachment may be given as a sprite index instead of a name. With arguments "hand" and
    // 12, Name returns null for the number, so sprite 12 is looked up and its name is used. An
    // undefined value skips this and leaves null.
    if (!attachment && Passed(argc, args, 1) && args[1].kind != VALUE_UNDEFINED) {
        CSprite* sprite = Sprite_Get(I(argc, args, 1));
        // A sprite that doesn't exist also ends as null, so SetAttachment receives the same value
        // as for undefined. The name is borrowed from the sprite and not copied here.
        attachment = sprite ? sprite->name : nullptr;
    }
    s->SetAttachment(Name(argc, args, 0), attachment);
    Real(result, 1);
}

ASSET_BUILTIN(F_SkeletonAttachmentGet)
{
    CSkeletonInstance* s = State(self);
    Text(result, s ? s->GetAttachmentName(Name(argc, args, 0)) : std::string());
}

ASSET_BUILTIN(F_SkeletonAttachmentCreate)
{
    CSkeletonInstance* s = State(self);
    // Registered with one argument: a sprite that was not passed is no sprite.
    CSprite* sprite = Passed(argc, args, 1) ? Sprite_Get(I(argc, args, 1)) : nullptr;
    int32_t subimg = I(argc, args, 2);
    const char* name = Name(argc, args, 0);
    // Everything is checked before the skeleton is touched, so a refused call changes nothing. A
    // negative subimg is refused here, whereas the sprite drawing built-ins accept one.
    if (!s || !sprite || subimg < 0 || !name) return Real(result, -1);
    Skeleton_AttachSprite(*s, name, sprite, subimg, F(argc, args, 3), F(argc, args, 4), F(argc, args, 5),
                          F(argc, args, 6), F(argc, args, 7));
    Real(result, 1);
}

ASSET_BUILTIN(F_SkeletonCollisionDrawSet)
{
    CSkeletonInstance* s = State(self);
    if (!s) return Real(result, -1);
    // A missing argument turns the collision drawing off, because Arg_GetBool is reached only when
    // the argument was passed.
    s->showCollision = Passed(argc, args, 0) && Arg_GetBool(args, 0);
    Real(result, 1);
}

// The four bone built-ins differ only in the member function they call, so it is a template
// argument. Results are 1 when the operation succeeds, 0 when it reports failure and -1 when there
// is no skeleton state. The second argument is the handle of the map, 0 when missing.
template <bool (CSkeletonInstance::*Op)(const char*, int32_t)>
void BoneMap(ScriptValue& result, CInstance* self, int argc, ScriptValue* args)
{
    CSkeletonInstance* s = State(self);
    if (!s) return Real(result, -1);
    Real(result, (s->*Op)(Name(argc, args, 0), I(argc, args, 1)) ? 1 : 0);
}
ASSET_BUILTIN(F_SkeletonBoneDataGet) { BoneMap<&CSkeletonInstance::GetBoneData>(result, self, argc, args); }
ASSET_BUILTIN(F_SkeletonBoneDataSet) { BoneMap<&CSkeletonInstance::SetBoneData>(result, self, argc, args); }
ASSET_BUILTIN(F_SkeletonBoneStateGet) { BoneMap<&CSkeletonInstance::GetBoneState>(result, self, argc, args); }
ASSET_BUILTIN(F_SkeletonBoneStateSet) { BoneMap<&CSkeletonInstance::SetBoneState>(result, self, argc, args); }

ASSET_BUILTIN(F_DrawSkeleton)
{
    // The result is set before the lookup and never changed afterwards, so it is -1 whether or not
    // anything is drawn. An invalid sprite is skipped without a report.
    Real(result, -1);
    // The sprite comes from argument 0, not from the calling instance. The instance is still
    // handed to Draw as its last argument.
    if (CSkeletonSprite* k = SkeletonOf(I(argc, args, 0)))
        k->Draw(Name(argc, args, 1), Name(argc, args, 2), I(argc, args, 3), F(argc, args, 4), F(argc, args, 5),
                F(argc, args, 6), F(argc, args, 7), F(argc, args, 8), uint32_t(I(argc, args, 9)), F(argc, args, 10), self);
}

ASSET_BUILTIN(F_DrawSkeletonTime)
{
    Real(result, -1);
    // Argument 3 is read as a real here and as a whole number in F_DrawSkeleton: 1.5 stays 1.5 as
    // a time but can't be a frame. The calling instance is not passed on.
    if (CSkeletonSprite* k = SkeletonOf(I(argc, args, 0)))
        k->DrawAtTime(Name(argc, args, 1), Name(argc, args, 2), F(argc, args, 3), F(argc, args, 4), F(argc, args, 5),
                      F(argc, args, 6), F(argc, args, 7), F(argc, args, 8), uint32_t(I(argc, args, 9)), F(argc, args, 10));
}

ASSET_BUILTIN(F_DrawSkeletonCollision)
{
    Real(result, -1);
    if (CSkeletonSprite* k = SkeletonOf(I(argc, args, 0)))
        k->DrawCollision(Name(argc, args, 1), I(argc, args, 2), F(argc, args, 3), F(argc, args, 4), F(argc, args, 5),
                         F(argc, args, 6), F(argc, args, 7));
}

// The listing built-ins: the sprite must be a skeleton and the list must exist.
template <void (CSkeletonSprite::*Op)(int32_t) const>
void Listing(ScriptValue& result, int argc, ScriptValue* args, const char* notSkeleton)
{
    // This stays the result on success too; what the script wants arrives in the list.
    Real(result, -1);
    CSkeletonSprite* k = SkeletonOf(I(argc, args, 0));
    // The sprite is tested before the list, so when both are bad only the sprite message is
    // reported.
    if (!k) {
        Error_ReportRuntime(notSkeleton, false);
        return;
    }
    int32_t list = I(argc, args, 1);
    // The operation receives the list's number, not a pointer, so the list is confirmed to exist
    // before the number is passed on.
    if (!DS_GetList(list)) {
        Error_ReportRuntime("Data structure with index does not exist.", false);
        return;
    }
    (k->*Op)(list);
}
ASSET_BUILTIN(F_SkeletonAnimationList)
{
    Listing<&CSkeletonSprite::ListAnimations>(result, argc, args, "skeleton_animation_list: Sprite is not a Skeleton");
}
ASSET_BUILTIN(F_SkeletonSkinList)
{
    Listing<&CSkeletonSprite::ListSkins>(result, argc, args, "skeleton_skin_list: Sprite is not a Skeleton");
}
ASSET_BUILTIN(F_SkeletonSlotData)
{
    Listing<&CSkeletonSprite::ListSlots>(result, argc, args, "skeleton_slot_map: Sprite is not a Skeleton");
}

// The number after each function is its argument count. The two skeleton_animation_get names map
// to one function with counts 0 and 1, which is why that function looks at argc.
const BuiltinRegistration kSkeletonBuiltins[] = {
    {"skeleton_animation_set", F_SkeletonAnimationSet, 1, 0},
    {"skeleton_animation_set_ext", F_SkeletonAnimationSetExt, 2, 0},
    {"skeleton_animation_get", F_SkeletonAnimationGet, 0, 0},
    {"skeleton_animation_get_ext", F_SkeletonAnimationGet, 1, 0},
    {"skeleton_animation_get_duration", F_SkeletonAnimationGetDuration, 1, 0},
    {"skeleton_animation_clear", F_SkeletonAnimationClear, 1, 0},
    {"skeleton_animation_mix", F_SkeletonAnimationMix, 3, 0},
    {"skeleton_skin_set", F_SkeletonSkinSet, 2, 0},
    {"skeleton_skin_get", F_SkeletonSkinGet, 2, 0},
    {"skeleton_attachment_set", F_SkeletonAttachmentSet, 2, 0},
    {"skeleton_attachment_get", F_SkeletonAttachmentGet, 2, 0},
    {"skeleton_attachment_create", F_SkeletonAttachmentCreate, 1, 0},
    {"skeleton_collision_draw_set", F_SkeletonCollisionDrawSet, 1, 0},
    {"skeleton_bone_data_get", F_SkeletonBoneDataGet, 2, 0},
    {"skeleton_bone_data_set", F_SkeletonBoneDataSet, 2, 0},
    {"skeleton_bone_state_get", F_SkeletonBoneStateGet, 2, 0},
    {"skeleton_bone_state_set", F_SkeletonBoneStateSet, 2, 0},
    {"draw_skeleton", F_DrawSkeleton, 11, 0},
    {"draw_skeleton_time", F_DrawSkeletonTime, 11, 0},
    {"draw_skeleton_collision", F_DrawSkeletonCollision, 9, 0},
    {"skeleton_animation_list", F_SkeletonAnimationList, 2, 0},
    {"skeleton_skin_list", F_SkeletonSkinList, 2, 0},
    {"skeleton_slot_data", F_SkeletonSlotData, 2, 0},
};

} // namespace

void Skeleton_RegisterBuiltins() { Code_Function_AddTable(kSkeletonBuiltins); }
