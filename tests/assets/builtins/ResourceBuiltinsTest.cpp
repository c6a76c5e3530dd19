// Sprite and background resource built-ins through the call gate, on the drawing file's assets: property
// getters with their -1 for missing assets, origin and box setters, the table operations with their
// reports, and the kind checks of assign and merge.
#include "tests/assets/AssetTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/assets/Background.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/assets/builtins/ResourceBuiltins.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"

#include <cmath>
#include <string>
#include <vector>

using namespace assettest;

namespace {

// Calls a built-in by its script name and hands back the raw result. ResourceReal and Text build
// on it for numbers and strings. Tests that expect an undefined result call it directly and free
// the value themselves.
ScriptValue ResourceCallValue(const char* name, std::vector<ScriptValue> args)
{
    // The static's initializer runs on the first call in the process and not again, so a test can
    // run alone or in any order and still find the functions registered.
    static bool registered = [] {
        InitResourceFunctions();
        return true;
    }();
    (void)registered;
    return CallBuiltinByName(name, std::move(args));
}

// For built-ins that answer a number. Several tests also use it just for the side effect and drop
// the result.
double ResourceReal(const char* name, std::vector<ScriptValue> args)
{
    return RealResult(ResourceCallValue(name, std::move(args)));
}

// A result that is not a string becomes the placeholder "<not a string>", so a wrong kind shows up
// as a readable mismatch; building a std::string from a null pointer would be undefined behaviour.
std::string Text(const char* name, std::vector<ScriptValue> args)
{
    ScriptValue r = ResourceCallValue(name, std::move(args));
    const char* t = r.Kind() == VALUE_STRING ? Value_GetStringText(&r) : nullptr;
    // The text is copied before Value_Free, because t comes from r and must not be read once r is
    // released.
    std::string out = t ? t : "<not a string>";
    Value_Free(&r);
    return out;
}

class ResourceBuiltins : public LoadedAssetsTest {
protected:
    // The on-demand flag is global and the prefetch test turns it on. GoogleTest runs TearDown
    // even after a fatal assertion, so the setting does not carry over into the next test.
    void TearDown() override
    {
        g_TextureSettings.onDemand = false;
        LoadedAssetsTest::TearDown();
    }
    // Reads and clears the last error, so a check sees just what was reported since the previous
    // take. An empty string means nothing was reported in between.
    std::string TakeError()
    {
        std::string e = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        return e;
    }
};

TEST_F(ResourceBuiltins, SpriteGettersAnswerTheFieldOrMinusOneForAMissingSprite)
{
    // spr_Box: 16 x 16, origin 8, 8, box 0..15, two frames. Slot 2 is empty; 99 and -1 lie outside the table.
    struct Case {
        const char* name;
        double box;
    };
    // The expected transparency is read from the sprite itself, so the row checks that the getter
    // agrees with the field whatever the asset holds.
    const Case cases[] = {{"sprite_exists", 1},          {"sprite_get_number", 2},       {"sprite_get_width", 16},
                          {"sprite_get_height", 16},     {"sprite_get_xoffset", 8},      {"sprite_get_yoffset", 8},
                          {"sprite_get_bbox_right", 15}, {"sprite_get_bbox_bottom", 15}, {"sprite_get_bbox_left", 0},
                          {"sprite_get_transparent", Sprite_Get(0)->transparent ? 1.0 : 0.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceReal(c.name, {N(0)}), c.box) << c.name;
        // sprite_exists is the exception among these names: for a missing sprite it answers 0,
        // where the getters answer -1.
        double missing = std::string(c.name) == "sprite_exists" ? 0 : -1;
        for (double index : {2.0, 99.0, -1.0}) EXPECT_EQ(ResourceReal(c.name, {N(index)}), missing) << c.name << " of " << index;
    }
    EXPECT_EQ(Text("sprite_get_name", {N(0)}), "spr_Box");
    EXPECT_EQ(Text("sprite_name", {N(1)}), "spr_NoPage");
    // The name getter answers a real string for the empty slot. It differs from Text's own
    // placeholder, so the two cases cannot be confused.
    EXPECT_EQ(Text("sprite_get_name", {N(2)}), "<undefined>");
    EXPECT_EQ(ResourceReal("sprite_get_tpe", {N(0), N(0)}), 0);
}

// Two instances share one object but show different sprites, so a setter on sprite 0 has to mark
// the first and leave the second alone.
TEST_F(ResourceBuiltins, OffsetAndBoxSettersChangeTheSpriteAndMarkItsInstancesMoved)
{
    int32_t objectIndex = Object_Add();
    ASSERT_NE(Object_Get(objectIndex), nullptr);
    {
        // The inner block ends the lives of both instances before Object_Delete removes the object
        // they were built on.
        CInstance drawing(0, 0, 100001, objectIndex, true), other(0, 0, 100002, objectIndex, true);
        drawing.sprite_index = 0;
        other.sprite_index = 1;
        // Both flags start cleared, so a flag found set later must come from the setter under
        // test.
        drawing.bboxDirty = other.bboxDirty = false;

        ResourceReal("sprite_set_offset", {N(3.9), N(-2)}); // index 3 names nothing: no effect
        // Fractions are dropped, not rounded: 3.9 is stored as 3, where rounding would give 4.
        ResourceReal("sprite_set_offset", {N(0), N(3.9), N(5)});
        EXPECT_EQ(ResourceReal("sprite_get_xoffset", {N(0)}), 3);
        EXPECT_EQ(ResourceReal("sprite_get_yoffset", {N(0)}), 5);
        EXPECT_TRUE(drawing.bboxDirty);
        EXPECT_FALSE(other.bboxDirty);

        // A box is taken only in the manual mode.
        ResourceReal("sprite_set_bbox", {N(0), N(2), N(3), N(10), N(12)});
        // The left edge is still 0, not 2, which shows that the call before the mode change was
        // ignored.
        EXPECT_EQ(ResourceReal("sprite_get_bbox_left", {N(0)}), 0);
        ResourceReal("sprite_set_bbox_mode", {N(0), N(SpriteBBox_Manual)});
        // The offset setter has already set the flag, so it is cleared again; otherwise the next
        // check would pass without the box setter doing anything.
        drawing.bboxDirty = false;
        ResourceReal("sprite_set_bbox", {N(0), N(2), N(3), N(10), N(12)});
        EXPECT_TRUE(drawing.bboxDirty);
        EXPECT_EQ(ResourceReal("sprite_get_bbox_mode", {N(0)}), SpriteBBox_Manual);
        EXPECT_EQ(ResourceReal("sprite_get_bbox_left", {N(0)}), 2);
        EXPECT_EQ(ResourceReal("sprite_get_bbox_bottom", {N(0)}), 12);
    }
    Object_Delete(objectIndex);
}

TEST_F(ResourceBuiltins, SpriteTableOperationsAndTheirReports)
{
    // A duplicate goes to the end of the table, so its index equals the count taken before the
    // call.
    int32_t before = Sprite_Count();
    double copy = ResourceReal("sprite_duplicate", {N(0)});
    EXPECT_EQ(copy, before);
    EXPECT_EQ(ResourceReal("sprite_get_width", {N(copy)}), 16);
    EXPECT_EQ(ResourceReal("sprite_duplicate", {N(2)}), -1);
    EXPECT_EQ(ResourceReal("sprite_delete", {N(copy)}), 1);
    EXPECT_EQ(ResourceReal("sprite_exists", {N(copy)}), 0);
    // Deleting the same index twice answers 1 and then -1, because the first call has emptied the
    // slot.
    EXPECT_EQ(ResourceReal("sprite_delete", {N(copy)}), -1);
    EXPECT_EQ(ResourceReal("sprite_replace", {N(2), ScriptValue(), N(1), N(0), N(0), N(0), N(0)}), -1);
    ScriptValue missingFile = Value_MakeUndefined();
    Value_SetString(&missingFile, "no_such_sprite_file.png");
    EXPECT_EQ(ResourceReal("sprite_add", {missingFile, N(1), N(0), N(0), N(0), N(0)}), -1) << "no file";

    // Assign and merge check existence, then the kinds of destination and source, in that order.
    Sprite_Get(1)->Shape().kind = SpriteKind_Vector;
    struct Case {
        const char* name;
        // These are the first two arguments of the call. For names that take no source, the second
        // is simply another argument, such as the 1 passed to sprite_set_precise.
        double destination, source;
        const char* error;
    };
    // The second row fixes the order of the checks: sprite 1 is a vector sprite and slot 2 is
    // empty, yet the report must be the one about existence.
    const Case cases[] = {
        {"sprite_assign", 0, 2, "Cannot assign to or from non-existing sprite"},
        {"sprite_assign", 1, 2, "Cannot assign to or from non-existing sprite"},
        {"sprite_assign", 1, 0, "sprite_assign: not supported for vector sprites - destination sprite is a vector sprite"},
        {"sprite_assign", 0, 1, "sprite_assign: not supported for vector sprites - source sprite is a vector sprite"},
        {"sprite_merge", 99, 0, "Cannot merge to or from non-existing sprite"},
        {"sprite_merge", 1, 0, "sprite_merge: not supported for vector sprites - destination sprite is a vector sprite"},
        {"sprite_merge", 0, 1, "sprite_merge: not supported for vector sprites - source sprite is a vector sprite"},
        {"sprite_duplicate", 1, 0, "sprite_duplicate: not supported for vector sprites"},
        {"sprite_collision_mask", 1, 0, "sprite_collision_mask: not supported for vector sprites"},
        {"sprite_set_precise", 1, 1,
         "sprite_set_precise: can't set precise collision on vector sprite with no collision masks generated"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args = {N(c.destination), N(c.source)};
        // The mask call gets seven zeros after the two common arguments, nine in all.
        if (std::string(c.name) == "sprite_collision_mask")
            for (int i = 0; i < 7; ++i) args.push_back(N(0));
        ScriptValue r = ResourceCallValue(c.name, std::move(args));
        // A rejected call leaves its result undefined instead of answering -1, so this loop looks
        // at the kind and does not go through ResourceReal.
        EXPECT_EQ(r.Kind(), VALUE_UNDEFINED) << c.name;
        Value_Free(&r);
        // TakeError clears the text, so a row cannot pass on the report of the row before it.
        EXPECT_NE(TakeError().find(c.error), std::string::npos) << c.name << " " << c.destination << "," << c.source;
    }
    // With the kind restored, the assign below passes the same check that rejected sprite 1 as a
    // destination above.
    Sprite_Get(1)->Shape().kind = SpriteKind_Bitmap;

    // A successful assign copies the source's size and origin.
    ResourceReal("sprite_assign", {N(1), N(0)});
    EXPECT_EQ(TakeError(), "");
    EXPECT_EQ(ResourceReal("sprite_get_width", {N(1)}), 16);
    EXPECT_EQ(ResourceReal("sprite_get_xoffset", {N(1)}), 8);
}

TEST_F(ResourceBuiltins, BackgroundBuiltinsAndTheirReports)
{
    EXPECT_EQ(ResourceReal("background_exists", {N(0)}), 1);
    EXPECT_EQ(Text("background_get_name", {N(0)}), "bg_Red");
    EXPECT_EQ(ResourceReal("background_get_width", {N(0)}), 16);
    // Index 7 names no background, and each of these getters must answer -1 for it.
    for (const char* getter : {"background_get_width", "background_get_height", "background_get_transparent",
                               "background_get_smooth", "background_get_preload"})
        EXPECT_EQ(ResourceReal(getter, {N(7)}), -1) << getter;

    // The gradient and the colour fill each make exactly one background of the given size.
    int32_t before = Background_Count();
    double gradient = ResourceReal("background_create_gradient", {N(8), N(4), N(0x0000FF), N(0xFF0000), N(0)});
    // The new index equals the old count, and the count then grows by one, so the gradient leaves
    // a single new entry in the table.
    EXPECT_EQ(gradient, before);
    EXPECT_EQ(Background_Count(), before + 1);
    EXPECT_EQ(ResourceReal("background_get_height", {N(gradient)}), 4);
    double fill = ResourceReal("background_create_colour", {N(5), N(6), N(0x00FF00)});
    EXPECT_EQ(ResourceReal("background_get_width", {N(fill)}), 5);
    EXPECT_EQ(ResourceReal("background_get_preload", {N(fill)}), 1);

    struct Case {
        const char* name;
        // A vector, because the calls take different numbers of arguments. An empty error text
        // means that the call must report nothing.
        std::vector<double> args;
        double result;
        const char* error;
    };
    // The rows run in order and depend on it: the first delete of fill answers 1, and the same
    // call again answers 0 with a report. A missing background gives 0 here, unlike the -1 of
    // sprite_delete.
    const Case cases[] = {
        {"background_delete", {7}, 0, "Trying to delete non-existing background."},
        {"background_duplicate", {7}, -1, "Trying to duplicate non-existing background."},
        {"background_replace", {7, 0, 0, 0}, 0, "Trying to replace non-existing background."},
        {"background_delete", {fill}, 1, ""},
        {"background_delete", {fill}, 0, "Trying to delete non-existing background."},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(N(a));
        EXPECT_EQ(ResourceReal(c.name, std::move(args)), c.result) << c.name;
        std::string error = TakeError();
        // The empty case needs its own comparison, since find("") matches at position 0 in any
        // text and would let an unexpected report through.
        if (*c.error) EXPECT_NE(error.find(c.error), std::string::npos) << c.name;
        else EXPECT_EQ(error, "") << c.name;
    }
    // The table above has already deleted fill, so the source of this assign is missing.
    ResourceReal("background_assign", {N(0), N(fill)});
    EXPECT_NE(TakeError().find("Error assigning a background."), std::string::npos);

    double copy = ResourceReal("background_duplicate", {N(gradient)});
    EXPECT_EQ(ResourceReal("background_get_width", {N(copy)}), 8);
}

TEST_F(ResourceBuiltins, UnsupportedNamesLogAndAnswerMinusOne)
{
    for (const char* name : {"sprite_add_sprite", "background_add_background"}) {
        // The capture is made inside the loop, so the message logged for the first name cannot
        // satisfy the check for the second.
        ConsoleCapture console;
        EXPECT_EQ(ResourceReal(name, {N(0)}), -1) << name;
        EXPECT_NE(console.text.find("unsupported function"), std::string::npos) << name;
    }
}

// The device texture behind frame 0 of a sprite (through its page entry).
DeviceTexture* FrameTexture(int32_t sprite)
{
    // The index must name an existing sprite, because the result of Sprite_Get is dereferenced
    // unchecked. A frame without a page entry gives null.
    const TexturePageEntry* entry = TexturePage_FromHandle(Sprite_Get(sprite)->GetTexture(0));
    return entry ? Texture_GetDeviceTexture(entry->texture) : nullptr;
}

// One device texture is followed through the whole test: flushing must drop its texture, and
// prefetching must bring it back.
TEST_F(ResourceBuiltins, PrefetchAndFlushMoveTexturesAndReportMissingSprites)
{
    // Residency moves only when textures are made on demand.
    DeviceTexture* page = FrameTexture(0);
    // A fatal check, since the pointer is dereferenced from here on.
    ASSERT_NE(page, nullptr);
    g_TextureSettings.onDemand = true;
    EXPECT_EQ(ResourceReal("sprite_flush", {N(0)}), 0);
    EXPECT_EQ(page->texture, nullptr);
    // Background 0 is drawn from the same page as frame 0 of sprite 0, so the effect of this call
    // can be seen on that page.
    EXPECT_EQ(ResourceReal("background_flush", {N(0)}), 0) << "background_flush prefetches";
    EXPECT_NE(page->texture, nullptr);
    // Flushed again so that the prefetch has something to load; otherwise the check after it would
    // pass on the texture already there.
    ResourceReal("sprite_flush", {N(0)});
    EXPECT_EQ(ResourceReal("sprite_prefetch", {N(0)}), 0);
    EXPECT_NE(page->texture, nullptr);

    {
        ConsoleCapture console;
        EXPECT_EQ(ResourceReal("sprite_prefetch", {N(9)}), 0);
        // A plain number where an array is expected answers -1, while a missing sprite index is
        // logged and still answers 0.
        EXPECT_EQ(ResourceReal("sprite_prefetch_multi", {N(0)}), -1);
        // One valid and one missing index: sprite 0 must still be flushed and 9 reported, with 0
        // as the answer for the whole call.
        double ids[] = {0, 9};
        ScriptValue row = Value_MakeUndefined();
        AssetBuiltin_SetRow(row, ids, 2);
        EXPECT_EQ(ResourceReal("sprite_flush_multi", {row}), 0);
        EXPECT_EQ(page->texture, nullptr);
        EXPECT_NE(console.text.find("sprite_prefetch: Sprite id 9 not found\n"), std::string::npos) << console.text;
        EXPECT_NE(console.text.find("sprite_prefetch_multi: parameter should be array of sprite indices\n"), std::string::npos);
        EXPECT_NE(console.text.find("sprite_flush_multi: Sprite id 9 not found\n"), std::string::npos);
    }
    Sprite_Get(1)->Shape().kind = SpriteKind_Vector;
    EXPECT_EQ(ResourceReal("sprite_prefetch", {N(1)}), -1);
    Sprite_Get(1)->Shape().kind = SpriteKind_Bitmap;
    // The multi flush left the page without a texture, so it is loaded again before the fixture is
    // torn down.
    ResourceReal("sprite_prefetch", {N(0)});
}

} // namespace
