// Placed instances from room_instances.tsv.
#include "tools/gamedata/Placements.h"

#include <algorithm>
#include <cctype>

namespace gamedata {

namespace {

// Scans every row, even ones Placements_Of later skips, so an assigned id cannot repeat one given
// anywhere in the table. With no id above 100000, assigned ids start at 100001.
int32_t HighestGivenId(const assettools::AssetTable& table)
{
    int32_t highest = 100000;
    for (const assettools::AssetRow& row : table.rows) highest = std::max(highest, Cell_Int(table.Cell(row, "id"), 0));
    return highest;
}

// Placements_Of casts the room's index to size_t unchecked, so a row whose room is not found
// (negative) must be stopped here.
bool Placeable(const assettools::AssetTable& table, const assettools::AssetRow& row, const Catalogue& catalogue)
{
    return catalogue.rooms.Find(table.Cell(row, "room")) >= 0 && catalogue.objects.Find(table.Cell(row, "object")) >= 0;
}

} // namespace

std::string Placements_CodeName(std::string_view notes)
{
    size_t at = notes.find("rux_RoomCC_");
    if (at == std::string_view::npos) return "";
    // The scan starts on the prefix itself and stops at the first character that is neither
    // alphanumeric nor an underscore: "rux_RoomCC_a_1_Create, left" gives "rux_RoomCC_a_1_Create".
    size_t end = at;
    while (end < notes.size() && (std::isalnum(static_cast<unsigned char>(notes[end])) || notes[end] == '_')) ++end;
    return std::string(notes.substr(at, end - at));
}

std::vector<std::vector<datafile::RoomInstanceDef>> Placements_Of(const Catalogue& catalogue, const CodeNames& code)
{
    // Sized before the null check, so callers can index by room even without placements.
    std::vector<std::vector<datafile::RoomInstanceDef>> rooms(catalogue.rooms.byIndex.size());
    const assettools::AssetTable* table = catalogue.placements;
    if (!table) return rooms;
    int32_t nextId = HighestGivenId(*table) + 1;
    for (const assettools::AssetRow& row : table->rows) {
        if (!Placeable(*table, row, catalogue)) continue;
        datafile::RoomInstanceDef d;
        d.object = catalogue.objects.Find(table->Cell(row, "object"));
        int32_t id = Cell_Int(table->Cell(row, "id"), -1);
        // A negative id counts as absent. Skipped rows use up no number: after a highest id of
        // 100005, two rows without ids get 100006 and 100007.
        d.id = id >= 0 ? id : nextId++;
        d.x = Cell_Int(table->Cell(row, "x"), 0);
        d.y = Cell_Int(table->Cell(row, "y"), 0);
        d.xscale = float(Cell_Real(table->Cell(row, "scale_x"), 1));
        d.yscale = float(Cell_Real(table->Cell(row, "scale_y"), 1));
        d.rotation = float(Cell_Real(table->Cell(row, "rotation"), 0));
        if (Cell_Int(table->Cell(row, "creation_code"), 0) != 0) {
            std::string name = Placements_CodeName(table->Cell(row, "notes"));
            d.code = name.empty() ? -1 : code.IndexOf(name);
        }
        rooms[size_t(catalogue.rooms.Find(table->Cell(row, "room")))].push_back(d);
    }
    return rooms;
}

int32_t Placements_LastId(const Catalogue& catalogue, int32_t floor)
{
    int32_t last = floor;
    // Ids do not depend on the code names, so an empty set gives the same ids the ROOM chunk gets.
    for (const auto& room : Placements_Of(catalogue, CodeNames({})))
        for (const datafile::RoomInstanceDef& d : room) last = std::max(last, d.id);
    return last;
}

} // namespace gamedata
