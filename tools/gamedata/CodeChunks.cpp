// SCPT, GLOB, TMLN and PATH. Scripts and timeline moments point at their compiled functions (-1 when the
// game has none yet); the game has no global initialisation code. A path the catalogue gives no points
// for is a stand-in: a closed square of 64 pixels at speed 100.
#include "tools/datafile/PathChunkWriter.h"
#include "tools/datafile/ScriptChunkWriter.h"
#include "tools/datafile/TimelineChunkWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

using assettools::AssetRow;

void GameData_WriteCode(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code)
{
    const KindRows& scripts = catalogue.scripts;
    auto defs = scripts.Records<datafile::ScriptDef>([&](datafile::ScriptDef& d, const AssetRow& row, size_t) {
        d.name = std::string(scripts.Cell(row, "name"));
        d.codeIndex = code.IndexOf("rux_Script_" + d.name);
    });
    datafile::writeScriptChunk(file, defs);
    datafile::writeGlobalInitChunk(file, {});
}

void GameData_WriteTimelines(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code)
{
    const KindRows& timelines = catalogue.timelines;
    auto defs = timelines.Records<datafile::TimelineDef>([&](datafile::TimelineDef& d, const AssetRow& row, size_t) {
        d.name = std::string(timelines.Cell(row, "name"));
        std::string_view moments = timelines.Cell(row, "moments");
        if (moments.empty() || moments == "-") return;
        // A moment's function is named after its position in the timeline, counted from 0, not its time.
        int32_t position = 0;
        for (const std::string& moment : Cell_Split(moments, ';')) {
            int32_t time = Cell_Int(moment, -1);
            if (time < 0) continue;
            d.moments.push_back({time, code.IndexOf("Timeline_" + d.name + "_" + std::to_string(position)), true});
            ++position;
        }
    });
    datafile::writeTimelineChunk(file, defs);
}

void GameData_WritePaths(datafile::DataFileWriter& file, const Catalogue& catalogue)
{
    const KindRows& paths = catalogue.paths;
    auto defs = paths.Records<datafile::PathDef>([&](datafile::PathDef& d, const AssetRow& row, size_t) {
        d.name = std::string(paths.Cell(row, "name"));
        d.closed = paths.Flag(row, "closed", true);
        d.kind = paths.Flag(row, "smooth", false) ? 1 : 0;
        d.precision = paths.Int(row, "precision", 4);
        std::string_view points = paths.Cell(row, "points");
        if (!points.empty() && points != "-")
            for (const std::string& point : Cell_Split(points, ';')) {
                std::vector<std::string> f = Cell_Split(point, ',');
                f.resize(3, "-");
                d.points.push_back({float(Cell_Real(f[0], 0)), float(Cell_Real(f[1], 0)), float(Cell_Real(f[2], 100))});
            }
        if (d.points.empty()) d.points = {{0, 0, 100}, {64, 0, 100}, {64, 64, 100}, {0, 64, 100}};
    });
    datafile::writePathChunk(file, defs);
}

} // namespace gamedata
