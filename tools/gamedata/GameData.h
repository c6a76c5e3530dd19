// The game's data file, built from the asset catalogue and the compiled functions' names. Every chunk
// is written from the tables in index order, so two builds of the same input give the same bytes.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/datafile/DataFileWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/gamedata/CatalogueRows.h"
#include "tools/gamedata/CodeNames.h"
#include "tools/gamedata/TextFiles.h"

namespace gamedata {

// The window the game opens and the number of the first instance id it hands out.
constexpr int32_t kWindowWidth = 1280, kWindowHeight = 720;

std::vector<uint8_t> GameData_Build(const Catalogue& catalogue, const CodeNames& code);

// The chunks, each from its part of the catalogue.
void GameData_WriteGeneral(datafile::DataFileWriter& file, const Catalogue& catalogue);
void GameData_WriteObjects(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code);
// The OBJT records that GameData_WriteObjects writes, one per object index.
std::vector<datafile::ObjectDef> GameData_ObjectRecords(const Catalogue& catalogue, const CodeNames& code);
void GameData_WriteRooms(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code);
void GameData_WriteCode(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code);
void GameData_WriteTimelines(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code);
void GameData_WriteSounds(datafile::DataFileWriter& file, const Catalogue& catalogue);
void GameData_WriteAudioGroups(datafile::DataFileWriter& file);
void GameData_WriteAudio(datafile::DataFileWriter& file, const Catalogue& catalogue);
// The audio-group files beside the data file, "audiogroup<g>.dat" for every group after the default one.
std::vector<ProgramFile> GameData_AudioGroupFiles();
// The program folder's Ogg files of the sounds streamed from a file (kind 100).
std::vector<ProgramFile> GameData_StreamedSoundFiles(const Catalogue& catalogue);
void GameData_WritePaths(datafile::DataFileWriter& file, const Catalogue& catalogue);

// Sprites and backgrounds as placeholder art, and the fonts: SPRT, BGND and FONT are placed at their
// places in the file and filled once TPAG and TXTR are written at the end. A font face that cannot be
// read throws std::runtime_error.
struct ArtChunks {
    datafile::ChunkWriter* sprites = nullptr;
    datafile::ChunkWriter* backgrounds = nullptr;
    datafile::ChunkWriter* fonts = nullptr;
};
ArtChunks GameData_PlaceArt(datafile::DataFileWriter& file);
void GameData_PlaceFonts(datafile::DataFileWriter& file, ArtChunks& chunks);
// A texture page (width x height RGBA pixels) as PNG bytes. Encoding is the slow part of a build; the default
// keeps the pages this process has encoded, and a caller that builds in many processes can keep them longer.
using PageEncoder = std::function<std::vector<uint8_t>(int32_t width, int32_t height, const std::vector<uint8_t>& rgba)>;
std::vector<uint8_t> GameData_EncodePage(int32_t width, int32_t height, const std::vector<uint8_t>& rgba);
void GameData_WriteArt(datafile::DataFileWriter& file, const ArtChunks& chunks, const Catalogue& catalogue,
                       const PageEncoder& encode = {});

} // namespace gamedata
