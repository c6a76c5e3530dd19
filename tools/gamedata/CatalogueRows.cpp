// The catalogue's cells as the data builder reads them.
#include "tools/gamedata/CatalogueRows.h"

#include <charconv>
#include <cstdlib>

namespace gamedata {

// The whole cell must be one number that fits: "12" gives 12, while "12a", "+5", an empty cell or
// one past the int32_t range gives the fallback.
int32_t Cell_Int(std::string_view cell, int32_t fallback)
{
    int32_t value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() && !cell.empty() ? value : fallback;
}

double Cell_Real(std::string_view cell, double fallback)
{
    if (cell.empty() || cell == "-") return fallback;
    // strtod needs a terminated string, which a view into a larger text does not promise, hence
    // the copy.
    std::string text(cell);
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // A number that stops short of the end, as in "1.5x", counts as no number at all.
    return end == text.c_str() + text.size() ? value : fallback;
}

// Empty pieces are kept, so positions hold: "a,,b" split at a comma gives three pieces, "a," gives
// two and an empty cell gives one empty piece.
std::vector<std::string> Cell_Split(std::string_view cell, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = cell.find(separator, start);
        pieces.emplace_back(cell.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

// Without a table the cell reads as empty, which makes Int, Real and Flag return their fallbacks.
std::string_view KindRows::Cell(const assettools::AssetRow& row, std::string_view column) const
{
    return table ? table->Cell(row, column) : std::string_view();
}

int32_t KindRows::Int(const assettools::AssetRow& row, std::string_view column, int32_t fallback) const
{
    return Cell_Int(Cell(row, column), fallback);
}

double KindRows::Real(const assettools::AssetRow& row, std::string_view column, double fallback) const
{
    return Cell_Real(Cell(row, column), fallback);
}

// Flags are numbers here: 0 is false and another integer true, but a word such as "true" does not
// parse and gives the fallback.
bool KindRows::Flag(const assettools::AssetRow& row, std::string_view column, bool fallback) const
{
    return Cell_Int(Cell(row, column), fallback ? 1 : 0) != 0;
}

int32_t KindRows::Find(std::string_view name) const
{
    auto at = indexOf.find(name);
    return at == indexOf.end() ? -1 : at->second;
}

// The result points into the catalogue's own table and rows, so the catalogue must outlive it and
// stay unchanged.
KindRows KindRows_Of(const assettools::AssetCatalogue& catalogue, const char* file)
{
    KindRows kind;
    auto found = catalogue.tables.find(file);
    if (found == catalogue.tables.end()) return kind;
    kind.table = &found->second;
    for (const assettools::AssetRow& row : kind.table->rows) {
        int32_t index = Cell_Int(kind.table->Cell(row, "index"), -1);
        if (index < 0) continue;
        // Rows may come in any order: index 5 arriving first grows the list to six, and slots no
        // row claims stay null, so readers must check. When two rows share an index, the later one
        // takes the slot.
        if (size_t(index) >= kind.byIndex.size()) kind.byIndex.resize(size_t(index) + 1, nullptr);
        kind.byIndex[size_t(index)] = &row;
        kind.indexOf.emplace(std::string(kind.table->Cell(row, "name")), index);
    }
    return kind;
}

Catalogue Catalogue_Of(const assettools::AssetCatalogue& catalogue)
{
    Catalogue c;
    c.objects = KindRows_Of(catalogue, "objects.tsv");
    c.sprites = KindRows_Of(catalogue, "sprites.tsv");
    c.backgrounds = KindRows_Of(catalogue, "backgrounds.tsv");
    c.sounds = KindRows_Of(catalogue, "sounds.tsv");
    c.fonts = KindRows_Of(catalogue, "fonts.tsv");
    c.paths = KindRows_Of(catalogue, "paths.tsv");
    c.timelines = KindRows_Of(catalogue, "timelines.tsv");
    c.scripts = KindRows_Of(catalogue, "scripts.tsv");
    c.rooms = KindRows_Of(catalogue, "rooms.tsv");
    // The placements are kept as the plain table, with no lookup by index or name.
    auto placed = catalogue.tables.find("room_instances.tsv");
    if (placed != catalogue.tables.end()) c.placements = &placed->second;
    return c;
}

} // namespace gamedata
