// The README's rooms section: which rooms are complete, which have no rows and how far the thin ones fall
// short of the counts the design states.
#include "tools/assets/AssetReadme.h"

#include <charconv>
#include <map>

namespace assettools {

const char kReadmeSectionStart[] = "<!-- rooms: made by asset_readme from the tables; do not edit by hand -->";
const char kReadmeSectionEnd[] = "<!-- end of rooms -->";

namespace {

constexpr size_t kLineWidth = 110;

// Names separated by ", ", two spaces in, wrapped before the line would pass the width.
std::string Wrapped(const std::vector<std::string>& names)
{
    std::string text, line = " ";
    for (size_t i = 0; i < names.size(); ++i) {
        std::string word = names[i] + (i + 1 < names.size() ? "," : ".");
        if (line.size() + 1 + word.size() > kLineWidth) {
            text += line + "\n";
            line = " ";
        }
        line += " " + word;
    }
    return text + line + "\n";
}

struct RoomRows {
    int rows = 0;
    bool whole = true; // every row names its object and position
};

} // namespace

std::string AssetReadme_Section(const AssetCatalogue& catalogue, const AssetTable* counts,
                                std::vector<std::string>& problems)
{
    const AssetTable* rooms = catalogue.Table(*AssetKind_Find("room"));
    const AssetTable* instances = catalogue.Table(*AssetKind_Find("room instance"));
    std::vector<std::string> order;
    std::map<std::string, RoomRows, std::less<>> of;
    if (rooms)
        for (const AssetRow& row : rooms->rows) {
            order.emplace_back(rooms->Cell(row, "name"));
            of[order.back()];
        }
    if (instances)
        for (const AssetRow& row : instances->rows) {
            auto it = of.find(instances->Cell(row, "room"));
            if (it == of.end()) continue;
            ++it->second.rows;
            if (instances->Cell(row, "object") == "-" || instances->Cell(row, "x") == "-") it->second.whole = false;
        }
    std::map<std::string, int, std::less<>> stated;
    if (counts)
        for (const AssetRow& row : counts->rows) {
            std::string room(counts->Cell(row, "room"));
            std::string_view text = counts->Cell(row, "placed");
            int n = -1;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (!of.count(room))
                problems.push_back(AssetTable_Where(*counts, row.line) + room + " is no room");
            else if (ec != std::errc() || end != text.data() + text.size() || n < 0)
                problems.push_back(AssetTable_Where(*counts, row.line) + room + ": placed '" + std::string(text) +
                                   "' is not a whole number");
            else if (!stated.emplace(room, n).second)
                problems.push_back(AssetTable_Where(*counts, row.line) + room + " is counted twice");
        }

    std::vector<std::string> complete, empty, thin, short_of;
    for (const std::string& room : order) {
        const RoomRows& r = of[room];
        auto count = stated.find(room);
        bool reached = count == stated.end() || r.rows >= count->second;
        if (r.rows == 0)
            empty.push_back(room);
        else if (r.whole && reached)
            complete.push_back(room);
        else
            thin.push_back(room);
        if (r.rows > 0 && !reached)
            short_of.push_back(room + " (" + std::to_string(r.rows) + " of " + std::to_string(count->second) + ")");
    }
    std::string text = std::string(kReadmeSectionStart) + "\n";
    text += "Of the " + std::to_string(order.size()) + " rooms, " + std::to_string(complete.size()) +
        " are complete: every row names its object and position and, where the design\n"
        "counts the room's placed instances (room_counts.tsv), the rows reach that count. They are\n" +
        Wrapped(complete);
    text += "\n" + std::to_string(empty.size()) +
        " rooms have no rows, because the design places no instance in them by name:\n" + Wrapped(empty);
    text += "\nThe other " + std::to_string(thin.size()) +
        " rooms are thin: the design names only some of their instances (those with creation code\n"
        "and those that such code refers to), not the level geometry and scenery that the room record counts, and\n"
        "some of the named rows lack an object or a position that the design does not give. Where the design\n"
        "states a count, the rows fall short of it as follows:\n" +
        Wrapped(short_of) + "The thin rooms are\n" + Wrapped(thin);
    return text + kReadmeSectionEnd + "\n";
}

std::string AssetReadme_Replace(std::string_view readme, std::string_view section)
{
    size_t start = readme.find(kReadmeSectionStart);
    size_t end = readme.find(kReadmeSectionEnd);
    if (start == std::string_view::npos || end == std::string_view::npos || end < start) return "";
    end += std::string_view(kReadmeSectionEnd).size();
    if (end < readme.size() && readme[end] == '\n') ++end;
    return std::string(readme.substr(0, start)) + std::string(section) + std::string(readme.substr(end));
}

} // namespace assettools
