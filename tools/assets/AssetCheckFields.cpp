// Checks of what single cells say: placed instances, object notes and parent chains, skeleton fields.
#include "tools/assets/AssetCheck.h"

#include <charconv>
#include <map>
#include <set>

namespace assettools {

namespace {

std::string Where(const AssetTable& table, int line) { return AssetTable_Where(table, line); }

bool IsNumber(std::string_view text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool Known(std::string_view cell) { return !cell.empty() && cell != "-"; }

bool IsWhole(std::string_view text)
{
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Rows with as many cells as the header; the shape itself is reported by the table checks.
std::vector<const AssetRow*> WholeRows(const AssetTable& table)
{
    std::vector<const AssetRow*> rows;
    for (const AssetRow& row : table.rows)
        if (row.cells.size() == table.columns.size()) rows.push_back(&row);
    return rows;
}

// Placed instances: a row that runs creation code names its object; a position and a scale are given whole;
// coordinates, scales and rotations are numbers, and the coordinates whole ones (the data file keeps a
// placed instance's position in whole pixels).
void CheckInstances(const AssetTable& table, std::vector<std::string>& problems)
{
    for (const AssetRow* row : WholeRows(table)) {
        std::string where = Where(table, row->line) + std::string(table.Cell(*row, "id")) + ": ";
        if (table.Cell(*row, "creation_code") == "1" && !Known(table.Cell(*row, "object")))
            problems.push_back(where + "runs creation code but names no object");
        for (auto [a, b] : {std::pair{"x", "y"}, std::pair{"scale_x", "scale_y"}})
            if (Known(table.Cell(*row, a)) != Known(table.Cell(*row, b)))
                problems.push_back(where + a + " and " + b + " are given only one without the other");
        for (const char* column : {"x", "y", "scale_x", "scale_y", "rotation"}) {
            std::string_view cell = table.Cell(*row, column);
            if (Known(cell) && !IsNumber(cell))
                problems.push_back(where + column + " '" + std::string(cell) + "' is not a number");
            else if (Known(cell) && (column == std::string_view("x") || column == std::string_view("y")) &&
                     !IsWhole(cell))
                problems.push_back(where + column + " '" + std::string(cell) + "' is not a whole number of pixels");
        }
    }
}

// Objects: a note of "mentioned only" on a row that holds the object's record contradicts the row, and no
// object is its own ancestor.
void CheckObjects(const AssetTable& table, std::vector<std::string>& problems)
{
    std::map<std::string, std::string, std::less<>> parent_of;
    for (const AssetRow* row : WholeRows(table)) {
        std::string name(table.Cell(*row, "name"));
        parent_of[name] = table.Cell(*row, "parent");
        int record = 0;
        for (const char* column : {"sprite", "depth", "visible", "solid", "persistent"})
            record += Known(table.Cell(*row, column));
        if (record >= 3 && table.Cell(*row, "notes").find("mentioned only") != std::string_view::npos)
            problems.push_back(Where(table, row->line) + name +
                               ": noted as mentioned only, but the row holds its record");
    }
    for (const AssetRow* row : WholeRows(table)) {
        std::string name(table.Cell(*row, "name"));
        std::set<std::string> seen{name};
        for (auto it = parent_of.find(name); it != parent_of.end() && Known(it->second);
             it = parent_of.find(it->second)) {
            if (!seen.insert(it->second).second) {
                problems.push_back(Where(table, row->line) + name + ": its parent chain comes back to " + it->second);
                break;
            }
        }
    }
}

// Sprites: bones, slots, skins and animations belong to skeleton sprites.
void CheckSprites(const AssetTable& table, std::vector<std::string>& problems)
{
    for (const AssetRow* row : WholeRows(table)) {
        if (table.Cell(*row, "kind") != "bitmap") continue;
        for (const char* column : {"bones", "slots", "skins", "animations"})
            if (Known(table.Cell(*row, column)))
                problems.push_back(Where(table, row->line) + std::string(table.Cell(*row, "name")) +
                                   ": a bitmap sprite with " + column);
    }
}

} // namespace

void AssetCheck_Fields(const AssetCatalogue& catalogue, std::vector<std::string>& problems)
{
    if (const AssetTable* t = catalogue.Table(*AssetKind_Find("room instance"))) CheckInstances(*t, problems);
    if (const AssetTable* t = catalogue.Table(*AssetKind_Find("object"))) CheckObjects(*t, problems);
    if (const AssetTable* t = catalogue.Table(*AssetKind_Find("sprite"))) CheckSprites(*t, problems);
}

} // namespace assettools
