// Sprite and background resource built-ins. Getters answer -1 for an index that names no asset; the
// table back-ends do the work. Each built-in tells its older and newer argument lists apart by the count
// it receives.
#include "runner/assets/builtins/ResourceBuiltins.h"

#include "runner/assets/builtins/FontBuiltins.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"

#include <cstdio>

namespace {

// Gives scripts access to sprites and backgrounds: reading properties, changing origin, box and
// masks, and adding, replacing, copying or deleting entries. A built-in turns an index argument
// into a pointer, checks existence and, where it matters, the sprite kind, then calls the asset's
// method or the table function. Changes to a sprite's origin, box or precise flag made through the
// sprite_set_ calls end in RefreshInstances, so that instances drawing it do not keep an outdated
// box. InitResourceFunctions registers this table and then those of the sibling files, choosing
// older or newer forms by the format level.
void Real(ScriptValue& result, double v) { result = Value_MakeReal(v); }

// The pointer is null when the index names no sprite, so each caller tests it before use.
CSprite* SpriteArg(ScriptValue* args, int i) { return Sprite_Get(Arg_GetInt32(args, i)); }
CBackground* BackgroundArg(ScriptValue* args, int i) { return Background_Get(Arg_GetInt32(args, i)); }

// ---- Sprites: getters --------------------------------------------------------------------------------

ASSET_BUILTIN(F_SpriteExists) { Real(result, Sprite_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
ASSET_BUILTIN(F_SpriteGetName) { Value_SetString(&result, Sprite_GetName(Arg_GetInt32(args, 0))); }

// One getter per field: the value, or -1 for a missing sprite.
template <double (*Field)(const CSprite&)>
ASSET_BUILTIN(F_SpriteGet)
{
    // Field is a template argument, so each property in the table becomes a separate plain
    // function with the same null test.
    const CSprite* s = SpriteArg(args, 0);
    Real(result, s ? Field(*s) : -1);
}
double FrameCount(const CSprite& s) { return s.Shape().frameCount; }
double Width(const CSprite& s) { return s.Shape().width; }
double Height(const CSprite& s) { return s.Shape().height; }
// These three flags sit on the sprite itself, while size, origin, box and the precise flag come
// from its shape. Flags are answered as 1 or 0, which keeps them apart from the -1 of a missing
// sprite.
double Transparent(const CSprite& s) { return s.transparent ? 1 : 0; }
double Smooth(const CSprite& s) { return s.smooth ? 1 : 0; }
double Preload(const CSprite& s) { return s.preload ? 1 : 0; }
double Precise(const CSprite& s) { return s.Shape().precise ? 1 : 0; }
double XOffset(const CSprite& s) { return s.Shape().xOrigin; }
double YOffset(const CSprite& s) { return s.Shape().yOrigin; }
double BBoxMode(const CSprite& s) { return s.Shape().bboxMode; }
double BBoxLeft(const CSprite& s) { return s.Shape().bboxLeft; }
double BBoxRight(const CSprite& s) { return s.Shape().bboxRight; }
double BBoxTop(const CSprite& s) { return s.Shape().bboxTop; }
double BBoxBottom(const CSprite& s) { return s.Shape().bboxBottom; }

// ---- Sprites: origin, box and masks ------------------------------------------------------------------

// After a sprite's origin, box or precision changed: every instance drawing it gets a stale box and is
// reported moved to the collision structure.
void RefreshInstances(const CSprite* sprite)
{
    // The callback has no captures; the sprite travels through the untyped user pointer instead.
    // That pointer is not const, hence the cast, but the callback turns it back to const and only
    // compares the address.
    Object_ForEach(
        [](CObject* object, void* user) {
            const CSprite* changed = static_cast<const CSprite*>(user);
            // The instances of one object form a list linked through objectNext. The whole walk
            // covers the instances of every object visited, so its cost grows with their number
            // and not with how many use the sprite.
            for (CInstance* instance = object->instances.head; instance; instance = instance->objectNext)
                if (Sprite_Get(instance->sprite_index) == changed) instance->MarkMoved();
        },
        const_cast<CSprite*>(sprite));
}

ASSET_BUILTIN(F_SpriteSetOffset)
{
    if (CSprite* s = SpriteArg(args, 0)) {
        s->Shape().xOrigin = Arg_GetInt32(args, 1);
        s->Shape().yOrigin = Arg_GetInt32(args, 2);
        // Runs after both coordinates are written, so the radius is worked out from the new
        // origin, and before the instances are told of the change.
        s->ComputeCullRadius();
        RefreshInstances(s);
    }
}

ASSET_BUILTIN(F_SpriteSetBBoxMode)
{
    if (CSprite* s = SpriteArg(args, 0)) {
        // The mode goes in first; marking the instances earlier would let a box be rebuilt from
        // the old mode.
        s->SetBoundingBoxMode(Arg_GetInt32(args, 1));
        RefreshInstances(s);
    }
}

ASSET_BUILTIN(F_SpriteSetBBox)
{
    if (CSprite* s = SpriteArg(args, 0)) {
        // The four edges are handed on in argument order without a check here; any limits are up
        // to SetBoundingBox.
        s->SetBoundingBox(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), Arg_GetInt32(args, 3), Arg_GetInt32(args, 4));
        RefreshInstances(s);
    }
}

ASSET_BUILTIN(F_SpriteSetPrecise)
{
    CSprite* s = SpriteArg(args, 0);
    if (!s) return;
    // Any value above zero turns the flag on: 0.2 counts as true, 0 and -1 as false.
    bool precise = Arg_GetReal(args, 1) > 0;
    const SpriteShape& shape = s->Shape();
    // Only turning the flag on can be refused, and only for a sprite that is not a bitmap and has
    // neither masks in memory nor a stored mask count. A vector sprite with a stored count of 4
    // passes even while its mask list is empty, and turning the flag off is allowed for every
    // kind.
    if (precise && shape.kind != SpriteKind_Bitmap && shape.masks.empty() && shape.storedMaskCount == 0) {
        Error_ReportRuntime("sprite_set_precise: can't set precise collision on vector sprite with no collision masks generated",
                            false);
        return;
    }
    s->SetPrecise(precise);
    RefreshInstances(s);
}

ASSET_BUILTIN(F_SpriteCollisionMask)
{
    CSprite* s = SpriteArg(args, 0);
    // A missing sprite and one without frames are both passed over silently; only the wrong kind
    // is reported.
    if (!s || s->Shape().frameCount <= 0) return;
    if (s->Shape().kind != SpriteKind_Bitmap) {
        Error_ReportRuntime("sprite_collision_mask: not supported for vector sprites", false);
        return;
    }
    // Asking for a collision mask also makes the sprite precise. The flag is set directly in the
    // shape, before the call, so SetCollisionMask already finds it on.
    s->Shape().precise = true;
    s->SetCollisionMask(Arg_GetReal(args, 1) > 0, Arg_GetInt32(args, 2), Arg_GetInt32(args, 3), Arg_GetInt32(args, 4),
                        Arg_GetInt32(args, 5), Arg_GetInt32(args, 6), Arg_GetInt32(args, 7), Arg_GetUInt32(args, 8));
}

ASSET_BUILTIN(F_SpriteSetAlphaFromSprite)
{
    CSprite* s = SpriteArg(args, 0);
    CSprite* source = SpriteArg(args, 1);
    if (!s || !source) return;
    // The sprite to change is tested before the source, so when neither is a bitmap sprite the
    // message is about the first argument.
    if (s->Shape().kind != SpriteKind_Bitmap) {
        Error_ReportRuntime("sprite_set_alpha_from_sprite: not supported with vector sprites - sprite to change is a vector sprite",
                            false);
        return;
    }
    if (source->Shape().kind != SpriteKind_Bitmap) {
        Error_ReportRuntime(
            "sprite_set_alpha_from_sprite: not supported with vector sprites - sprite to derive transparency from is a vector sprite",
            false);
        return;
    }
    s->SetAlphaFromSprite(*source);
}

// ---- Sprites: table operations -----------------------------------------------------------------------

// sprite_add: newer (file, frames, remove back, smooth, x, y); older (file, frames, precise, transparent,
// smooth, preload, x, y).
ASSET_BUILTIN(F_SpriteAdd)
{
    const char* file = Arg_GetString(args, 0);
    int32_t frames = Arg_GetInt32(args, 1);
    int32_t index;
    // Eight arguments mean the older list, which is passed through in order. The newer list has no
    // precise and preload, so both are passed as false and the remaining values move up: argument
    // 2 (remove back) becomes transparent, argument 3 smooth, arguments 4 and 5 the origin.
    if (argc >= 8)
        index = Sprite_Add(file, frames, Arg_GetBool(args, 2), Arg_GetBool(args, 3), Arg_GetBool(args, 4),
                           Arg_GetBool(args, 5), Arg_GetInt32(args, 6), Arg_GetInt32(args, 7));
    else
        index = Sprite_Add(file, frames, false, Arg_GetBool(args, 2), Arg_GetBool(args, 3), false, Arg_GetInt32(args, 4),
                           Arg_GetInt32(args, 5));
    Real(result, index);
}

ASSET_BUILTIN(F_SpriteReplace)
{
    int32_t index = Arg_GetInt32(args, 0);
    // The answer tells three cases apart: -1 for an index without a sprite, 0 for a load that
    // failed, 1 for success.
    if (!Sprite_Get(index)) {
        Real(result, -1);
        return;
    }
    const char* file = Arg_GetString(args, 1);
    int32_t frames = Arg_GetInt32(args, 2);
    bool ok;
    // The sprite index shifts everything by one, so the older list is recognised at nine
    // arguments. With the newer list precise and preload are passed as true, unlike in sprite_add,
    // which passes false for both.
    if (argc >= 9)
        ok = Sprite_Replace(index, file, frames, Arg_GetBool(args, 3), Arg_GetBool(args, 4), Arg_GetBool(args, 5),
                            Arg_GetBool(args, 6), Arg_GetInt32(args, 7), Arg_GetInt32(args, 8));
    else
        ok = Sprite_Replace(index, file, frames, true, Arg_GetBool(args, 3), Arg_GetBool(args, 4), true,
                            Arg_GetInt32(args, 5), Arg_GetInt32(args, 6));
    Real(result, ok ? 1 : 0);
}

ASSET_BUILTIN(F_SpriteDelete)
{
    int32_t index = Arg_GetInt32(args, 0);
    // Reads as a chain: -1 when there is no such sprite, then 1 or 0 as the deletion went. No
    // error is reported, unlike background_delete.
    Real(result, !Sprite_Get(index) ? -1 : Sprite_Delete(index) ? 1 : 0);
}

ASSET_BUILTIN(F_SpriteDuplicate)
{
    int32_t index = Arg_GetInt32(args, 0);
    const CSprite* s = Sprite_Get(index);
    if (!s) {
        Real(result, -1);
        return;
    }
    // The pointer serves only for these kind checks; the copy itself is made by the table from the
    // index.
    if (s->Shape().kind == SpriteKind_Vector) {
        Error_ReportRuntime("sprite_duplicate: not supported for vector sprites", false);
        return;
    }
    if (s->Shape().kind == SpriteKind_Skeleton) {
        Error_ReportRuntime("sprite_duplicate: not supported for skeleton based sprites", false);
        return;
    }
    Real(result, Sprite_Duplicate(index));
}

// The checks shared by sprite_assign and sprite_merge, in their order; false after a report.
bool CheckPair(const char* verb, const char* missing, const CSprite* destination, const CSprite* source)
{
    // The longest text built here has 97 characters, so it fits; snprintf would cut a longer one
    // instead of writing past the end.
    char text[160];
    if (!destination || !source) {
        Error_ReportRuntime(missing, false);
        return false;
    }
    const char* what = nullptr;
    // The first match wins: vector before skeleton and, within a kind, destination before source.
    // A skeleton destination with a vector source is therefore reported as a vector source.
    if (destination->Shape().kind == SpriteKind_Vector)
        what = "vector sprites - destination sprite is a vector sprite";
    else if (source->Shape().kind == SpriteKind_Vector)
        what = "vector sprites - source sprite is a vector sprite";
    else if (destination->Shape().kind == SpriteKind_Skeleton)
        what = "skeleton based sprites - destination sprite is a skeleton sprite";
    else if (source->Shape().kind == SpriteKind_Skeleton)
        what = "skeleton based sprites - source sprite is a skeleton sprite";
    // No objection was found, and both pointers are known to be non-null, which sprite_merge
    // relies on.
    if (!what) return true;
    std::snprintf(text, sizeof text, "%s: not supported for %s", verb, what);
    Error_ReportRuntime(text, false);
    return false;
}

ASSET_BUILTIN(F_SpriteAssign)
{
    int32_t destination = Arg_GetInt32(args, 0), source = Arg_GetInt32(args, 1);
    // The pointers are looked up just for the checks; the assignment works on the two indices.
    if (!CheckPair("sprite_assign", "Cannot assign to or from non-existing sprite", Sprite_Get(destination),
                   Sprite_Get(source)))
        return;
    if (!Sprite_Assign(destination, source)) Error_ReportRuntime("Error assigning a sprite.", false);
}

ASSET_BUILTIN(F_SpriteMerge)
{
    CSprite* destination = SpriteArg(args, 0);
    CSprite* source = SpriteArg(args, 1);
    if (!CheckPair("sprite_merge", "Cannot merge to or from non-existing sprite", destination, source)) return;
    // CheckPair has ruled out null for both, so they can be used without another test.
    destination->Merge(*source);
}

// Stands behind four names, the _add_sprite, _replace_sprite, _add_background and
// _replace_background forms, so a script calling them gets a console line and -1 rather than an
// unknown function.
ASSET_BUILTIN(F_Unsupported)
{
    Console_Output("unsupported function\n");
    Real(result, -1);
}

// Answers for the two cache size calls and sprite_get_tpe; their arguments are not read.
ASSET_BUILTIN(F_Zero) { Real(result, 0); }

// ---- Backgrounds -------------------------------------------------------------------------------------

ASSET_BUILTIN(F_BackgroundExists) { Real(result, Background_Exists(Arg_GetInt32(args, 0)) ? 1 : 0); }
ASSET_BUILTIN(F_BackgroundGetName) { Value_SetString(&result, Background_GetName(Arg_GetInt32(args, 0))); }

// Same scheme as F_SpriteGet, with the values taken from the background's own getters.
template <double (*Field)(const CBackground&)>
ASSET_BUILTIN(F_BackgroundGet)
{
    const CBackground* b = BackgroundArg(args, 0);
    Real(result, b ? Field(*b) : -1);
}
double BgWidth(const CBackground& b) { return b.GetWidth(); }
double BgHeight(const CBackground& b) { return b.GetHeight(); }
double BgTransparent(const CBackground& b) { return b.GetTransparent() ? 1 : 0; }
double BgSmooth(const CBackground& b) { return b.GetSmooth() ? 1 : 0; }
double BgPreload(const CBackground& b) { return b.GetPreload() ? 1 : 0; }

ASSET_BUILTIN(F_BackgroundSetAlphaFromBackground)
{
    CBackground* b = BackgroundArg(args, 0);
    CBackground* source = BackgroundArg(args, 1);
    // Does nothing, without a message, when either background is missing.
    if (b && source) b->SetAlphaFromBackground(*source);
}

// background_create_colour: (w, h, colour) or the older (w, h, colour, preload).
ASSET_BUILTIN(F_BackgroundCreateColour)
{
    // The table entry is made first and then filled in place, so the new index is the answer
    // whatever the drawing step does.
    int32_t index = Background_AddEmpty();
    if (CBackground* b = Background_Get(index))
        b->CreateColour(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), Arg_GetUInt32(args, 2),
                        argc >= 4 ? Arg_GetBool(args, 3) : true);
    Real(result, index);
}

// background_create_gradient: (w, h, colour 1, colour 2, kind) or the older one with preload.
ASSET_BUILTIN(F_BackgroundCreateGradient)
{
    int32_t index = Background_AddEmpty();
    // Preload is the sixth argument and counts as true when left out: five arguments give a
    // preloaded gradient, six let the script decide.
    if (CBackground* b = Background_Get(index))
        b->CreateGradient(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), Arg_GetUInt32(args, 2), Arg_GetUInt32(args, 3),
                          Arg_GetInt32(args, 4), argc >= 6 ? Arg_GetBool(args, 5) : true);
    Real(result, index);
}

ASSET_BUILTIN(F_BackgroundAdd)
{
    // With three arguments preload is true; a fourth one overrides it. The count must be tested
    // before argument 3 is read.
    Real(result, Background_Add(Arg_GetString(args, 0), Arg_GetBool(args, 1), Arg_GetBool(args, 2),
                                argc >= 4 ? Arg_GetBool(args, 3) : true));
}

ASSET_BUILTIN(F_BackgroundReplace)
{
    int32_t index = Arg_GetInt32(args, 0);
    // A missing background is reported and answered with 0, where sprite_replace answers -1
    // without a report. Scripts thus see 0 for both a missing background and a failed load.
    if (!Background_Get(index)) {
        Error_ReportRuntime("Trying to replace non-existing background.", false);
        Real(result, 0);
        return;
    }
    bool ok = Background_Replace(index, Arg_GetString(args, 1), Arg_GetBool(args, 2), Arg_GetBool(args, 3),
                                 argc >= 5 ? Arg_GetBool(args, 4) : true);
    Real(result, ok ? 1 : 0);
}

ASSET_BUILTIN(F_BackgroundDelete)
{
    int32_t index = Arg_GetInt32(args, 0);
    // Checked here so that a wrong index gets its own message; a 0 without that message means the
    // table refused the deletion.
    if (!Background_Get(index)) {
        Error_ReportRuntime("Trying to delete non-existing background.", false);
        Real(result, 0);
        return;
    }
    Real(result, Background_Delete(index) ? 1 : 0);
}

ASSET_BUILTIN(F_BackgroundDuplicate)
{
    int32_t index = Arg_GetInt32(args, 0);
    // The failure answer is -1 and not 0, because this call returns an index and not a success
    // flag.
    if (!Background_Get(index)) {
        Error_ReportRuntime("Trying to duplicate non-existing background.", false);
        Real(result, -1);
        return;
    }
    Real(result, Background_Duplicate(index));
}

ASSET_BUILTIN(F_BackgroundAssign)
{
    // There is no separate existence test: whatever makes Background_Assign answer false gives
    // this one message.
    if (!Background_Assign(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1)))
        Error_ReportRuntime("Error assigning a background.", false);
}

// Where a built-in takes two argument lists, the count given is that of the newer, shorter one:
// sprite_add is entered with 6 although it also reads a list of 8. Several functions appear under
// two names, such as the color and colour spellings, and must stay paired when one is changed.
const BuiltinRegistration kFunctions[] = {
    {"sprite_exists", F_SpriteExists, 1, 0},
    {"sprite_name", F_SpriteGetName, 1, 0},
    {"sprite_get_name", F_SpriteGetName, 1, 0},
    {"sprite_get_number", F_SpriteGet<FrameCount>, 1, 0},
    {"sprite_get_width", F_SpriteGet<Width>, 1, 0},
    {"sprite_get_height", F_SpriteGet<Height>, 1, 0},
    {"sprite_get_transparent", F_SpriteGet<Transparent>, 1, 0},
    {"sprite_get_smooth", F_SpriteGet<Smooth>, 1, 0},
    {"sprite_get_preload", F_SpriteGet<Preload>, 1, 0},
    {"sprite_get_precise", F_SpriteGet<Precise>, 1, 0},
    {"sprite_get_xoffset", F_SpriteGet<XOffset>, 1, 0},
    {"sprite_get_yoffset", F_SpriteGet<YOffset>, 1, 0},
    {"sprite_get_bbox_mode", F_SpriteGet<BBoxMode>, 1, 0},
    {"sprite_get_bbox_left", F_SpriteGet<BBoxLeft>, 1, 0},
    {"sprite_get_bbox_right", F_SpriteGet<BBoxRight>, 1, 0},
    {"sprite_get_bbox_top", F_SpriteGet<BBoxTop>, 1, 0},
    {"sprite_get_bbox_bottom", F_SpriteGet<BBoxBottom>, 1, 0},
    {"sprite_collision_mask", F_SpriteCollisionMask, 9, 0},
    {"sprite_set_offset", F_SpriteSetOffset, 3, 1},
    {"sprite_set_bbox_mode", F_SpriteSetBBoxMode, 2, 1},
    {"sprite_set_bbox", F_SpriteSetBBox, 5, 1},
    {"sprite_set_precise", F_SpriteSetPrecise, 2, 1},
    {"sprite_set_alpha_from_sprite", F_SpriteSetAlphaFromSprite, 2, 1},
    {"sprite_add", F_SpriteAdd, 6, 1},
    {"sprite_replace", F_SpriteReplace, 7, 1},
    {"sprite_add_sprite", F_Unsupported, 1, 1},
    {"sprite_replace_sprite", F_Unsupported, 2, 1},
    {"sprite_delete", F_SpriteDelete, 1, 1},
    {"sprite_duplicate", F_SpriteDuplicate, 1, 1},
    {"sprite_assign", F_SpriteAssign, 2, 1},
    {"sprite_merge", F_SpriteMerge, 2, 1},
    {"sprite_set_cache_size", F_Zero, 2, 0},
    {"sprite_set_cache_size_ext", F_Zero, 3, 0},
    {"sprite_get_tpe", F_Zero, 2, 0},
    {"background_exists", F_BackgroundExists, 1, 0},
    {"background_name", F_BackgroundGetName, 1, 0},
    {"background_get_name", F_BackgroundGetName, 1, 0},
    {"background_get_width", F_BackgroundGet<BgWidth>, 1, 0},
    {"background_get_height", F_BackgroundGet<BgHeight>, 1, 0},
    {"background_get_transparent", F_BackgroundGet<BgTransparent>, 1, 0},
    {"background_get_smooth", F_BackgroundGet<BgSmooth>, 1, 0},
    {"background_get_preload", F_BackgroundGet<BgPreload>, 1, 0},
    {"background_set_alpha_from_background", F_BackgroundSetAlphaFromBackground, 2, 1},
    {"background_create_color", F_BackgroundCreateColour, 3, 1},
    {"background_create_colour", F_BackgroundCreateColour, 3, 1},
    {"background_create_gradient", F_BackgroundCreateGradient, 5, 1},
    {"background_add", F_BackgroundAdd, 3, 1},
    {"background_add_background", F_Unsupported, 1, 1},
    {"background_replace", F_BackgroundReplace, 4, 1},
    {"background_replace_background", F_Unsupported, 2, 1},
    {"background_delete", F_BackgroundDelete, 1, 1},
    {"background_duplicate", F_BackgroundDuplicate, 1, 1},
    {"background_assign", F_BackgroundAssign, 2, 1},
};

} // namespace

void InitResourceFunctions(int32_t formatLevel)
{
    // Only levels 1 to 799 count as older. A level of 700 selects the older forms, while 800 and
    // also 0 or a negative level select the newer ones.
    bool older = formatLevel > 0 && formatLevel < 800;
    Code_Function_AddTable(kFunctions);
    // The flag sets the argument counts of the capture built-ins and decides whether the alpha
    // forms or sprite_save_strip are registered.
    InitCapturedAssetFunctions(older);
    InitAssetSaveFunctions(older);
    // Fonts and residency have one set of functions for all formats, so they take no flag.
    InitFontFunctions();
    InitResidencyFunctions();
}
