// Builds the game's data file and its program folder: gamedata CATALOGUE_FOLDER OUTPUT_FOLDER writes
// OUTPUT_FOLDER/data.win from the asset catalogue and the compiled functions linked into this program,
// and beside it the text files the game reads, the audio-group files and the streamed sounds' files.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/kit/GameFunctions.h"
#include "tools/gamedata/GameData.h"
#include "tools/gamedata/ProgramFolder.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s CATALOGUE_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(argv[1]);
    if (!loaded.missing.empty()) {
        fprintf(stderr, "%s: catalogue table %s not found\n", argv[1], loaded.missing.front().c_str());
        return 1;
    }
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    std::vector<std::string> names;
    for (const CompiledFunctionRecord& record : kit::FunctionTable()) names.emplace_back(record.name);
    gamedata::CodeNames code(names);

    std::vector<uint8_t> data;
    try {
        data = gamedata::GameData_Build(catalogue, code);
    } catch (const std::runtime_error& failed) {
        fprintf(stderr, "%s\n", failed.what());
        return 1;
    }
    std::string folder = argv[2];
    std::string error;
    if (!gamedata::ProgramFolder_Write(folder, data, gamedata::ProgramFolder_Files(catalogue), &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
