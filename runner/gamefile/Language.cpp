// The language chunk: counts, entry names, then one record of E + 2 offsets per language.
#include "runner/gamefile/Language.h"

#include "runner/core/Console.h"
#include "runner/gamefile/GameFileState.h"

bool Language_Load(const ChunkBody& body)
{
    ChunkReader r(body);
    Language_Reset();
    const int32_t languageCount = r.i32(4), entryCount = r.i32(8);
    if (!r.ok()) return false;
    if (languageCount <= 0 || entryCount <= 0) return true;
    const size_t entries = size_t(entryCount), records = size_t(languageCount);
    // Every offset must lie in the body before any is followed.
    const size_t words = body.size / 4;
    if (entries > words || records > words || !r.fits(12, (entries + records * (entries + 2)) * 4)) {
        Console_Output("The language chunk is corrupt\n");
        return false;
    }
    LanguageTable table;
    size_t at = 12;
    for (size_t i = 0; i < entries; ++i, at += 4) table.entryNames.push_back(r.string(at));
    for (size_t l = 0; l < records; ++l) {
        LanguageRecord language;
        language.name = r.string(at);
        language.region = r.string(at + 4);
        at += 8;
        for (size_t i = 0; i < entries; ++i, at += 4) language.strings.push_back(r.string(at));
        table.languages.push_back(std::move(language));
    }
    if (!r.ok()) {
        Console_Output("The language chunk is corrupt\n");
        return false;
    }
    table.current = 0;
    g_GameFile.walk.languages = std::move(table);
    return true;
}

void Language_Reset() { g_GameFile.walk.languages = LanguageTable{}; }
