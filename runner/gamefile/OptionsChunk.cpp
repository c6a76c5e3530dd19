// The game-options chunk in its two layouts (a flag word, or one word per option), by one field table.
#include "runner/gamefile/OptionsChunk.h"

#include "runner/core/Console.h"
#include "runner/core/Constants.h"
#include "runner/core/CoreState.h"
#include "runner/scriptobj/VariableList.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/GameFileState.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kNone = -1;   // not in this layout: unchanged
constexpr int kZero = -2;   // not in this layout: 0
constexpr uint32_t kWord = 0;

struct OptionField {
    int32_t GameOptions::*field;
    uint32_t flagBit;  // flag layout: the bit of the flag word, or kWord for a word of its own
    int flagWordAt;    // flag layout: that word's offset (kNone for a bit)
    bool flagWordIsBool;
    int wordAt;        // word layout: the option's word (kNone, kZero)
    bool wordIsBool;   // word layout: non-zero = 1
    int32_t defaultValue;
    bool keptAcrossRestarts; // carried over by Option_Defaults
};

const OptionField kFields[] = {
    {&GameOptions::fullScreen, 0x1, kNone, false, 0, true, 0, true},
    {&GameOptions::option2, 0x2, kNone, false, 4, true, 0, true},
    {&GameOptions::newAudio, 0x4, kNone, false, 8, true, 0, true},
    {&GameOptions::option4, 0x8, kNone, false, 12, true, 0, true},
    {&GameOptions::showCursor, 0x10, kNone, false, 16, true, 1, false},
    {&GameOptions::value5, kWord, 16, false, 20, false, 100, false},
    {&GameOptions::option6, 0x20, kNone, false, 24, true, 0, false},
    {&GameOptions::option7, 0x40, kNone, false, 28, true, 0, false},
    {&GameOptions::windowColour, kWord, 20, false, 32, false, 0xFFFFFF, false},
    {&GameOptions::setDisplay, 0x80, kNone, false, 36, true, 0, false},
    {&GameOptions::colourDepth, kWord, 24, false, 40, false, 0, false},
    {&GameOptions::resolution, kWord, 28, false, 44, false, 0, false},
    {&GameOptions::frequency, kWord, 32, false, 48, false, 0, false},
    {&GameOptions::option9, 0x100, kNone, false, 52, true, 0, false},
    {&GameOptions::value9, kWord, 36, false, 56, false, 0, false},
    {&GameOptions::altEnterFullScreen, 0x200, kNone, false, 60, true, 1, false},
    {&GameOptions::option11, 0x400, kNone, false, 64, true, 1, false},
    {&GameOptions::option12, 0x800, kNone, false, 68, true, 1, false},
    {&GameOptions::option13, 0x1000, kNone, false, 72, true, 1, false},
    {&GameOptions::option14, 0x2000, kNone, false, 76, true, 1, false},
    {&GameOptions::option15, 0x4000, kNone, false, 80, true, 1, false},
    {&GameOptions::value16, kWord, 40, false, 84, false, 0, false},
    {&GameOptions::freezeOnLostFocus, 0x8000, kNone, false, 88, true, 0, false},
    {&GameOptions::option17, 0x1000000, kNone, false, kZero, true, 0, true},
    {&GameOptions::option18, 0x2000000, kNone, false, kZero, true, 0, true},
    {&GameOptions::instanceRTree, 0x4000000, kNone, false, kNone, true, 0, true},
    {&GameOptions::option20, 0x10000, kNone, false, 92, true, 1, false},
    {&GameOptions::option21, 0x20000, kNone, false, 108, true, 0, false},
    {&GameOptions::option22, kWord, 56, true, 112, true, 255, false},
    {&GameOptions::option23, 0x40000, kNone, false, 116, true, 1, false},
    {&GameOptions::option24, 0x100000, kNone, false, 124, true, 0, false},
    {&GameOptions::abortOnError, 0x200000, kNone, false, 128, true, 0, false},
    {&GameOptions::unsetVariableValue, 0x400000, kNone, false, 132, true, 0, false},
};
// Option 27 exists only for format versions above 4.
const OptionField kOption27 = {&GameOptions::option27, 0x800000, kNone, false, 136, true, 0, true};

struct Layout {
    int textAt;
    int constantsAt; // the count; the pairs follow
};
constexpr Layout kFlagLayout = {52, 60};
constexpr Layout kWordLayout = {104, 140};

void ReadField(ChunkReader& r, const OptionField& f, bool flagLayout, uint32_t flags, GameOptions* o)
{
    int32_t& value = o->*(f.field);
    if (flagLayout) {
        if (f.flagBit != kWord) value = (flags & f.flagBit) ? 1 : 0;
        else value = f.flagWordIsBool ? (r.u32(f.flagWordAt) != 0) : r.i32(f.flagWordAt);
    } else if (f.wordAt == kZero) {
        value = 0;
    } else if (f.wordAt != kNone) {
        value = f.wordIsBool ? (r.u32(f.wordAt) != 0) : r.i32(f.wordAt);
    }
}

// The constants: the count, then {name offset, value offset} pairs; every text must lie in the file.
bool ReadConstants(ChunkReader& r, size_t at, GameOptions* o)
{
    uint32_t count = r.u32(at);
    if (!r.ok() || !r.fits(at + 4, size_t(count) * 8)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const char* name = r.string(at + 4 + 8 * size_t(i));
        const char* value = r.string(at + 8 + 8 * size_t(i));
        if (!r.ok()) return false;
        o->constantNames.emplace_back(name ? name : "");
        o->constantValues.emplace_back(value ? value : "");
        if (name && value && strcmp(name, "VersionMajor") == 0) o->versionMajor = atoi(value);
        if (name && value && strcmp(name, "VersionMinor") == 0) o->versionMinor = atoi(value);
    }
    return true;
}
}

GameOptions Option_Defaults(const GameOptions& last)
{
    GameOptions fresh;
    for (const OptionField& f : kFields) fresh.*(f.field) = f.keptAcrossRestarts ? last.*(f.field) : f.defaultValue;
    return fresh;
}

bool Option_Load(const ChunkBody& body)
{
    ChunkReader r(body);
    const bool flagLayout = r.i32(0) < 0;
    if (flagLayout && r.u32(4) != 2) return false;
    const uint32_t flags = flagLayout ? r.u32(8) : 0;
    GameOptions o = g_GameFile.walk.options;
    for (const OptionField& f : kFields) ReadField(r, f, flagLayout, flags, &o);
    if (g_GameFile.pass.general.info.formatVersion > 4) ReadField(r, kOption27, flagLayout, flags, &o);
    const Layout& layout = flagLayout ? kFlagLayout : kWordLayout;
    o.text = r.string(layout.textAt);
    o.constantNames.clear();
    o.constantValues.clear();
    if (!r.ok() || !ReadConstants(r, layout.constantsAt, &o)) {
        Console_Output("The options chunk is corrupt\n");
        return false;
    }
    if (g_Process.options.inAWindow) o.fullScreen = 0;
    g_GameFile.walk.options = std::move(o);
    g_Core.game.versionMajor = g_GameFile.walk.options.versionMajor; // the debug overlay's title
    g_Core.game.versionMinor = g_GameFile.walk.options.versionMinor;
    CVariableList_SetUnsetMarker(g_GameFile.walk.options.unsetVariableValue != 0); // absent name-keyed variables
    // The constants' prepare step defines these names once the walk is over.
    g_Core.optionConstants.clear();
    const GameOptions& options = g_GameFile.walk.options;
    for (size_t i = 0; i < options.constantNames.size(); ++i)
        g_Core.optionConstants.push_back({options.constantNames[i], options.constantValues[i]});
    return true;
}
