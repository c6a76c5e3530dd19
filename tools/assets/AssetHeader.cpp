// Writing the C++ header of asset index constants.
#include "tools/assets/AssetHeader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace assettools {

namespace {

// The kinds that get constants, with the name of their {index, name} table.
struct HeaderKind {
    const char* kind;
    const char* table_name;
};
const HeaderKind kHeaderKinds[] = {
    {"object", "object_names"},     {"sprite", "sprite_names"}, {"background", "background_names"},
    {"sound", "sound_names"},       {"font", "font_names"},     {"path", "path_names"},
    {"timeline", "timeline_names"}, {"room", "room_names"},     {"script", "script_names"},
};

bool IsIdentifier(const std::string& name)
{
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

struct Entry {
    int index;
    std::string name;
};

std::vector<Entry> EntriesOf(const AssetTable& table)
{
    std::vector<Entry> entries;
    for (const AssetRow& row : table.rows) {
        std::string_view text = table.Cell(row, "index");
        int index = -1;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (ec != std::errc() || end != text.data() + text.size() || index < 0) continue;
        entries.push_back({index, std::string(table.Cell(row, "name"))});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.index < b.index; });
    return entries;
}

} // namespace

bool AssetHeader_Write(const AssetCatalogue& catalogue, std::string& header, std::vector<std::string>& problems)
{
    std::ostringstream out;
    out << "// Index constants of the game's assets, written by asset_header from game/assets/*.tsv: do not edit.\n"
           "#pragma once\n\n"
           "#include <array>\n\n"
           "namespace assets {\n\n"
           "struct AssetName {\n  int index;\n  const char* name;\n};\n";
    std::map<std::string, std::string> flat_owner; // constant name (scripts qualified) -> kind
    size_t problems_before = problems.size();
    for (const HeaderKind& hk : kHeaderKinds) {
        const AssetKind* kind = AssetKind_Find(hk.kind);
        const AssetTable* table = catalogue.Table(*kind);
        std::vector<Entry> entries = table ? EntriesOf(*table) : std::vector<Entry>{};
        bool scripts = std::string_view(hk.kind) == "script";
        out << "\n// " << hk.kind << "s\n";
        if (scripts) out << "namespace script {\n";
        for (const Entry& e : entries) {
            if (!IsIdentifier(e.name)) {
                problems.push_back(std::string(hk.kind) + " " + e.name + ": not a C++ identifier");
                continue;
            }
            auto [it, fresh] = flat_owner.emplace(scripts ? "script::" + e.name : e.name, hk.kind);
            if (!fresh) {
                problems.push_back(e.name + ": named both as " + it->second + " and as " + hk.kind);
                continue;
            }
            out << "inline constexpr int " << e.name << " = " << e.index << ";\n";
        }
        if (scripts) out << "}  // namespace script\n";
        out << "inline constexpr std::array<AssetName, " << entries.size() << "> " << hk.table_name << "{{\n";
        for (const Entry& e : entries) out << "    {" << e.index << ", \"" << e.name << "\"},\n";
        out << "}};\n";
    }
    out << "\n}  // namespace assets\n";
    if (problems.size() != problems_before) return false;
    header = out.str();
    return true;
}

} // namespace assettools
