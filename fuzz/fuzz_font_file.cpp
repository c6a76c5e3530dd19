// Fuzzes font_add over a font file of any bytes: FreeType opens it from the program folder, the glyph table
// is built, and the glyphs of a text are rendered into the glyph cache.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/core/Console.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/files/FilesState.h"

namespace {
const std::string& Game()
{
    static std::string game = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_font_XXXXXX").string();
        std::string made = mkdtemp(pattern.data());
        std::filesystem::create_directories(made + "/save");
        std::filesystem::create_directories(made + "/game");
        Files_SetFolders((made + "/save/").c_str(), (made + "/game/").c_str());
        Files_SetWorkingDirectory((made + "/game/").c_str()); // names under it are the program folder's
        Console_SetListenerTestSeam([](const char*, void*) {}, nullptr);
        return made + "/game";
    }();
    return game;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (64u << 10)) return 0;
    std::string path = Game() + "/font.bin";
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) abort();
    if (size) fwrite(data, 1, size, file);
    fclose(file);
    TexturePage_Reset();
    int32_t index = Font_Add(path.c_str(), 12, false, false, 32, 127);
    if (CFontKV* font = Font_Get(index)) {
        for (uint16_t c : {uint16_t(' '), uint16_t('A'), uint16_t('g'), uint16_t('~'), uint16_t(0xE9), uint16_t(0x20AC),
                           uint16_t(kMissingGlyphCharacter)})
            font->FindGlyph(c);
        const uint16_t text[] = {'W', 'i', 'd', 'e', ' ', 0x4E2D, 0};
        font->TextWidth(text);
    }
    Font_Init();
    TexturePage_Reset();
    return 0;
}
