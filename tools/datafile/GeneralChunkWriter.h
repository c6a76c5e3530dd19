// Fixture writer for the general-information, options and language chunks (GEN8, OPTN, LANG).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct GeneralDef {
    std::string tag = "GEN8";
    uint8_t buildFlags = 1;
    uint8_t formatVersion = 15;
    std::string gameName = "Rezuzad Vexa", configName = "Default", projectName = "RezuzadVexa";
    std::string displayName = "Rezuzad Vexa"; // empty: offset 0
    int32_t lastInstanceId = 125903, lastTileId = 10000000, gameId = 1234;
    uint32_t identifier[4] = {1, 2, 3, 4};
    int32_t frameClockSwitch = 1;
    int32_t width = 1280, height = 720;
    uint32_t flags = 0x890;
    uint64_t featureMask = 0x4;
    int32_t steamAppId = 0;
    std::vector<int32_t> roomOrder = {0, 1, 2};
    float gameSpeed = 60;
    size_t minimumBodySize = 0; // padded with zeros up to this (the game's chunk is 672 bytes)
};

// The body laid out for the format version: the fields it has, the room order at its place, then 40
// bytes and the game speed (version 14 and later).
ChunkWriter& writeGeneralChunk(DataFileWriter& file, const GeneralDef& def);

struct OptionsDef {
    bool flagLayout = true;
    int32_t layoutVersion = 2;    // word 1 of the flag layout
    uint32_t flags = 0xCC7A04;
    int32_t windowColour = 0x123456;
    int32_t colourDepth = 2, resolution = 3, frequency = 1;
    std::vector<int32_t> words;   // word layout: the option words from offset 0 (up to 35 of them)
    std::vector<std::pair<std::string, std::string>> constants;
};
ChunkWriter& writeOptionsChunk(DataFileWriter& file, const OptionsDef& def);

struct LanguageDef {
    std::vector<std::string> entryNames;
    struct Language {
        std::string name, region;
        std::vector<std::string> strings;
    };
    std::vector<Language> languages;
};
ChunkWriter& writeLanguageChunk(DataFileWriter& file, const LanguageDef& def);

// A file of GEN8, OPTN and LANG (and STRG), the smallest complete game header.
std::vector<uint8_t> buildGeneralFile(const GeneralDef& general = {}, const OptionsDef& options = {},
                                      const LanguageDef& languages = {});

} // namespace datafile
