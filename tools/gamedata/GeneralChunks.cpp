// GEN8, OPTN and LANG of the game: its names, window, room order (every room of the catalogue in index
// order) and the option flags (the audio engine among them); no languages.
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/gamedata/GameData.h"
#include "tools/gamedata/Placements.h"

namespace gamedata {

void GameData_WriteGeneral(datafile::DataFileWriter& file, const Catalogue& catalogue)
{
    datafile::GeneralDef general;
    general.width = kWindowWidth;
    general.height = kWindowHeight;
    general.roomOrder.clear();
    for (size_t i = 0; i < catalogue.rooms.byIndex.size(); ++i)
        if (catalogue.rooms.byIndex[i]) general.roomOrder.push_back(static_cast<int32_t>(i));
    general.lastInstanceId = Placements_LastId(catalogue, general.lastInstanceId);
    general.minimumBodySize = 672;
    datafile::writeGeneralChunk(file, general);
    datafile::writeOptionsChunk(file, datafile::OptionsDef{});
    datafile::writeLanguageChunk(file, datafile::LanguageDef{});
}

} // namespace gamedata
