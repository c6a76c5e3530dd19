// The high-score table, its ordering and its little-endian "HISC" file.
#include "runner/shell/saves/HighScore.h"

#include "runner/core/Console.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/PlainFile.h"
#include "runner/shell/ShellState.h"

#include <optional>
#include <vector>

namespace {
// Keeps a ranked table of names and scores in g_Shell.highScores and moves it to and from a small
// binary file. HighScore_Add sorts a new score in and is the function here that raises the changed
// flag; loading and saving lower it, so HighScore_SaveIfChanged writes only after an add has
// altered the table. The file is a tag, the total size, then for each place a length word, the
// name padded to four bytes and a score word. A load works straight on the live table, so one that
// stops early leaves the places read so far in force.
constexpr uint32_t kMaxNameLength = 256;
// Filler after a name up to the next multiple of four; the loader skips these bytes without
// looking at them.
constexpr uint8_t kPadding = 0xF0;
// The longest file a table can be written as: the header and ten places at the longest name.
constexpr size_t kLargestFile = 8 + size_t(kHighScorePlaces) * (4 + kMaxNameLength + 4);

// The file of the save-area name on disk, or empty; the runner's own file, so never one reached through a link.
std::string OwnFile(const std::string& name, bool* linked)
{
    std::string path = LoadSave_SavePath(name.c_str(), false);
    *linked = PlainFile_IsLink(path);
    // A link gives the same empty path as an absent file, so the flag is what lets the caller tell
    // the two apart.
    return *linked ? std::string() : LoadSave_Locate(path);
}

void PutWord(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// The caller must have checked that four bytes remain at this offset. Each byte is widened to
// unsigned before its shift, as a top byte of 0x80 or more would otherwise run into the sign bit
// of an int.
uint32_t Word(const std::vector<uint8_t>& in, size_t at)
{
    return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 | uint32_t(in[at + 3]) << 24;
}

// Places count from 1 while the array counts from 0, so accessors test here first and then index
// with place - 1.
bool Valid(int place) { return place >= 1 && place <= kHighScorePlaces; }
}

namespace {
// Every place empty, named with the default empty-place name.
HighScoreState FreshTable()
{
    HighScoreState table;
    for (HighScorePlace& p : table.places) p = HighScorePlace{table.emptyName, 0};
    return table;
}
}

void HighScore_Init() { g_Shell.highScores = FreshTable(); }

void HighScore_Clear()
{
    for (HighScorePlace& p : g_Shell.highScores.places) p = HighScorePlace{g_Shell.highScores.emptyName, 0};
}

// Writes the place as told, without sorting and without raising the changed flag; a place out of
// range is ignored.
void HighScore_SetPlace(int place, const char* name, int32_t score)
{
    if (!Valid(place)) return;
    g_Shell.highScores.places[place - 1] = HighScorePlace{std::string(name ? name : ""), score};
}

int32_t HighScore_Value(int place) { return Valid(place) ? g_Shell.highScores.places[place - 1].score : 0; }

const char* HighScore_Name(int place)
{
    if (!Valid(place) || !g_Shell.highScores.places[place - 1].name) return "";
    // The pointer leads into the table's own string, so it holds only until that place is next
    // changed.
    return g_Shell.highScores.places[place - 1].name->c_str();
}

bool HighScore_HasName(int place) { return Valid(place) && g_Shell.highScores.places[place - 1].name.has_value(); }

void HighScore_Add(const char* name, int32_t score)
{
    // Equal scores are passed over, so the earlier holder stays ahead: adding 70 to 90, 70, 70, 50
    // stops at index 3, the fourth place.
    int found = 0;
    while (found < kHighScorePlaces && g_Shell.highScores.places[found].score >= score) ++found;
    // A score no better than the last place is dropped, and the changed flag stays as it was.
    if (found == kHighScorePlaces) return;
    HighScorePlace* places = g_Shell.highScores.places;
    // Runs from the bottom up so that each entry is moved before its slot is overwritten; the last
    // place falls off.
    for (int i = kHighScorePlaces - 1; i > found; --i) places[i] = std::move(places[i - 1]);
    g_Shell.highScores.places[found] = HighScorePlace{std::string(name ? name : ""), score};
    g_Shell.highScores.changed = true;
}

void HighScore_Show() {}

bool HighScore_Changed() { return g_Shell.highScores.changed; }

// Places already filled hold their own copy of the old name; the new one shows after the next
// HighScore_Clear.
void HighScore_SetEmptyName(const char* name) { g_Shell.highScores.emptyName = name ? name : ""; }

void HighScore_Save(const std::string& path)
{
    std::vector<uint8_t> out = {'H', 'I', 'S', 'C'};
    // Holds the room for the total size, which is known only once the places are written.
    PutWord(out, 0);
    for (const HighScorePlace& p : g_Shell.highScores.places) {
        if (!p.name) {
            // A nameless place is two zero words and reads back nameless with a score of 0.
            PutWord(out, 0);
            PutWord(out, 0);
            continue;
        }
        // The length leaves out the padding: a 6-byte name gives the word 6, its 6 bytes, 2 filler
        // bytes and the score, 16 bytes in all.
        PutWord(out, uint32_t(p.name->size()));
        out.insert(out.end(), p.name->begin(), p.name->end());
        while (out.size() % 4) out.push_back(kPadding);
        PutWord(out, uint32_t(p.score));
    }
    uint32_t total = uint32_t(out.size());
    for (int i = 0; i < 4; ++i) out[4 + i] = uint8_t(total >> (8 * i));
    if (!PlainFile_IsLink(LoadSave_SavePath(path.c_str(), false)))
        LoadSave_WriteSaveFile(path.c_str(), out.data(), int32_t(out.size()));
    g_Shell.highScores.changed = false;
}

void HighScore_Load(const std::string& path)
{
    g_Shell.highScores.changed = false;
    std::vector<uint8_t> in;
    bool linked = false, larger = false;
    std::string file = OwnFile(path, &linked);
    if (linked) Console_Output("%s is a symbolic link; the high scores are neither read nor written\n", path.c_str());
    // No table is longer than kLargestFile: past that nothing is read (a larger total is refused below).
    if (file.empty() || !PlainFile_ReadAtMost(file, kLargestFile, false, &in, &larger) || in.size() < 8 ||
        in[0] != 'H' || in[1] != 'I' || in[2] != 'S' || in[3] != 'C')
        return;
    // The stored total may be less than the bytes at hand but not more; the reads below are
    // bounded by the real size.
    if (Word(in, 4) > in.size()) return;
    size_t at = 8;
    for (HighScorePlace& p : g_Shell.highScores.places) {
        p.name.reset();
        // The subtraction cannot wrap, since at starts within the checked 8 bytes and moves only
        // past bytes already found to be there.
        if (in.size() - at < 4) return;
        int32_t length = int32_t(Word(in, at));
        at += 4;
        if (length < 0 || uint32_t(length) > kMaxNameLength) return;
        if (length > 0) {
            // Rounds up to a multiple of four, as the writer padded: 6 becomes 8 and 8 stays 8.
            size_t padded = (size_t(length) + 3) & ~size_t(3);
            if (in.size() - at < padded) return;
            p.name = std::string(in.begin() + at, in.begin() + at + length);
            at += padded;
        }
        if (in.size() - at < 4) return;
        p.score = int32_t(Word(in, at));
        at += 4;
    }
}

void HighScore_LoadDefault() { HighScore_Load(kHighScoreFile); }

void HighScore_SaveIfChanged()
{
    if (g_Shell.highScores.changed) HighScore_Save(kHighScoreFile);
}
