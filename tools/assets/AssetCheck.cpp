// Consistency checks over the asset catalogue.
#include "tools/assets/AssetCheck.h"

#include <charconv>
#include <map>
#include <set>

namespace assettools {

namespace {

// A whole number of at most nine digits, as indices are.
bool ParseIndex(std::string_view text, int& out)
{
    // Nine digits give at most 999,999,999, which fits a 32-bit int, so overflow can't occur
    // below.
    if (text.empty() || text.size() > 9) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Parsing must reach the end of the text, so "12a" is refused. from_chars accepts a minus
    // sign, so "-5" parses and is refused by the last test. "007" is accepted as 7 and therefore
    // collides with "7".
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

std::string Where(const AssetTable& table, int line) { return AssetTable_Where(table, line); }

void CheckHeader(const AssetKind& kind, const AssetTable& table, std::vector<std::string>& problems)
{
    std::vector<std::string> agreed = AssetTable_SplitCells(kind.columns);
    // Comparing sets in both directions finds absent and extra columns but ignores their order.
    // The loops run over the vectors so that problems come out in column order.
    std::set<std::string> have(table.columns.begin(), table.columns.end());
    std::set<std::string> want(agreed.begin(), agreed.end());
    for (const std::string& c : agreed)
        if (!have.count(c)) problems.push_back(Where(table, 1) + "no column '" + c + "'");
    for (const std::string& c : table.columns)
        if (!want.count(c)) problems.push_back(Where(table, 1) + "unexpected column '" + c + "'");
}

// Rows whose shape is sound enough for the checks that read cells by column.
std::vector<const AssetRow*> CheckRows(const AssetTable& table, std::vector<std::string>& problems)
{
    std::vector<const AssetRow*> sound;
    for (const AssetRow& row : table.rows) {
        // Cells are matched to columns by position, so a row of the wrong width could be read
        // under the wrong headings. It is reported once and kept from the later checks.
        if (row.cells.size() != table.columns.size()) {
            problems.push_back(Where(table, row.line) + std::to_string(row.cells.size()) + " cells, the header has " +
                               std::to_string(table.columns.size()));
            continue;
        }
        // A row with empty cells is reported but still counts as sound, because its other cells
        // line up with their columns.
        for (size_t c = 0; c < row.cells.size(); ++c)
            if (row.cells[c].empty())
                problems.push_back(Where(table, row.line) + "empty cell in column '" + table.columns[c] +
                                   "' (write - when unknown)");
        std::string_view source = table.Cell(row, "source");
        // Elsewhere '-' stands for an unknown value, but a source has to be given. An empty source
        // is thus reported twice, as an empty cell and as no source.
        if (source.empty() || source == "-") problems.push_back(Where(table, row.line) + "no source");
        // These pointers lead into table.rows, so the table must not change while the result is in
        // use.
        sound.push_back(&row);
    }
    return sound;
}

void CheckNamed(const AssetKind& kind, const AssetTable& table, const std::vector<const AssetRow*>& rows,
                std::vector<std::string>& problems)
{
    std::map<int, std::pair<std::string, int>> by_index;
    std::map<std::string, int, std::less<>> by_name;
    for (const AssetRow* row : rows) {
        std::string name(table.Cell(*row, "name"));
        std::string_view index_text = table.Cell(*row, "index");
        int index = 0;
        if (!ParseIndex(index_text, index)) {
            problems.push_back(Where(table, row->line) + kind.kind + " " + name + ": index '" +
                               std::string(index_text) + "' is not a whole number");
        } else if (auto [it, fresh] = by_index.try_emplace(index, name, row->line); !fresh) {
            problems.push_back(Where(table, row->line) + "duplicate " + kind.kind + " index " + std::to_string(index) +
                               ": " + name + " and " + it->second.first + " (line " +
                               std::to_string(it->second.second) + ")");
        }
        // Separate from the index chain above, so a row with a bad or duplicate index still has
        // its name checked.
        if (auto [it, fresh] = by_name.try_emplace(name, row->line); !fresh)
            problems.push_back(Where(table, row->line) + "duplicate " + kind.kind + " name " + name + " (line " +
                               std::to_string(it->second) + ")");
    }
}

std::set<std::string, std::less<>> NamesOf(const AssetTable* table)
{
    // std::less<> lets CheckReference look up a string_view without building a string. Names come
    // from all rows, including those of the wrong width, so a reference to a malformed row isn't
    // reported as a second problem.
    std::set<std::string, std::less<>> names;
    if (table)
        for (const AssetRow& row : table->rows) names.emplace(table->Cell(row, "name"));
    return names;
}

// A reference cell must be '-' or name a row of the target table (skipped while that table is missing).
void CheckReference(const AssetTable& table, const AssetRow& row, const char* column, const char* what,
                    const AssetTable* target, const std::set<std::string, std::less<>>& names,
                    std::vector<std::string>& problems)
{
    std::string_view value = table.Cell(row, column);
    // Without the target table nothing can be resolved, so the reference passes rather than
    // failing for each row. An empty cell has already been reported by CheckRows.
    if (!target || value == "-" || value.empty() || names.count(value)) return;
    // Room instances have no name column, so their id identifies the row in the message.
    std::string owner(table.Column("name") >= 0 ? table.Cell(row, "name") : table.Cell(row, "id"));
    problems.push_back(Where(table, row.line) + owner + ": " + column + " " + std::string(value) + " names no " + what);
}

} // namespace

std::vector<std::string> AssetCheck_Catalogue(const AssetCatalogue& catalogue, bool require_all)
{
    std::vector<std::string> problems;
    if (require_all)
        for (const std::string& file : catalogue.missing) problems.push_back(file + ": table missing");

    // Keeps each table's sound rows under its file name, because references can be checked only
    // once the tables they point to are at hand.
    std::map<std::string, std::vector<const AssetRow*>> sound_rows;
    for (size_t i = 0; i < kAssetKindCount; ++i) {
        const AssetKind& kind = kAssetKinds[i];
        const AssetTable* table = catalogue.Table(kind);
        // A missing table is a problem only under require_all, which was dealt with above.
        if (!table) continue;
        CheckHeader(kind, *table, problems);
        std::vector<const AssetRow*> rows = CheckRows(*table, problems);
        if (kind.named) CheckNamed(kind, *table, rows, problems);
        sound_rows[kind.file] = std::move(rows);
    }

    // The result of AssetKind_Find is dereferenced unchecked, so these four kind names must exist
    // in kAssetKinds. The table pointers themselves may be null.
    const AssetTable* objects = catalogue.Table(*AssetKind_Find("object"));
    const AssetTable* sprites = catalogue.Table(*AssetKind_Find("sprite"));
    const AssetTable* rooms = catalogue.Table(*AssetKind_Find("room"));
    const AssetTable* instances = catalogue.Table(*AssetKind_Find("room instance"));
    auto object_names = NamesOf(objects), sprite_names = NamesOf(sprites), room_names = NamesOf(rooms);
    if (objects)
        for (const AssetRow* row : sound_rows["objects.tsv"]) {
            // An object naming itself as parent passes here, since its name is in the table. The
            // parent chain walk in AssetCheck_Fields reports it.
            CheckReference(*objects, *row, "parent", "object", objects, object_names, problems);
            CheckReference(*objects, *row, "sprite", "sprite", sprites, sprite_names, problems);
            CheckReference(*objects, *row, "mask", "sprite", sprites, sprite_names, problems);
        }
    if (instances) {
        // One map for the whole table, so an id has to be unique across rooms, not just within
        // one. Ids are compared as text: "7" and "07" are different.
        std::map<std::string, int, std::less<>> ids;
        for (const AssetRow* row : sound_rows["room_instances.tsv"]) {
            CheckReference(*instances, *row, "room", "room", rooms, room_names, problems);
            CheckReference(*instances, *row, "object", "object", objects, object_names, problems);
            std::string id(instances->Cell(*row, "id"));
            // '-' goes into the map like any id but is never reported, so many instances may have
            // an unknown id.
            if (auto [it, fresh] = ids.try_emplace(id, row->line); !fresh && id != "-")
                problems.push_back(Where(*instances, row->line) + "duplicate instance id " + id + " (line " +
                                   std::to_string(it->second) + ")");
        }
    }

    AssetCheck_Fields(catalogue, problems);
    // These were collected while not_assets.txt was parsed at load time, and join the list only
    // here.
    problems.insert(problems.end(), catalogue.not_asset_problems.begin(), catalogue.not_asset_problems.end());
    std::set<std::string> names = catalogue.AllNames();
    // A name can't be both an asset and declared not to be one. The names come from the named
    // tables that were loaded, so an entry clashing with a missing table goes unnoticed.
    for (const auto& [name, reason] : catalogue.not_assets)
        if (names.count(name)) problems.push_back("not_assets.txt: " + name + " is an asset in a table");
    return problems;
}

} // namespace assettools
