// The chunks of the game's data file in the order the runner walks them.
#include "tools/gamedata/GameData.h"

namespace gamedata {

std::vector<uint8_t> GameData_Build(const Catalogue& catalogue, const CodeNames& code)
{
    datafile::DataFileWriter file;
    GameData_WriteGeneral(file, catalogue);
    GameData_WriteSounds(file, catalogue);
    GameData_WriteAudioGroups(file);
    ArtChunks art = GameData_PlaceArt(file);
    GameData_WritePaths(file, catalogue);
    GameData_WriteCode(file, catalogue, code);
    GameData_PlaceFonts(file, art);
    GameData_WriteTimelines(file, catalogue, code);
    GameData_WriteObjects(file, catalogue, code);
    GameData_WriteRooms(file, catalogue, code);
    GameData_WriteArt(file, art, catalogue);
    GameData_WriteAudio(file, catalogue);
    return file.build();
}

} // namespace gamedata
