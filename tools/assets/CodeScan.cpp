// Placed-instance creation codes: found in the game's source and held against the placement table.
#include "tools/assets/CodeScan.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/assets/NameScan.h"

namespace assettools {

namespace {

// Collects creation function names from source text and compares them with those that the room
// instance rows give in their notes. The folder walk gathers the names of each source file into
// one sorted set. The check then goes over the rows, noting which names they bind, and last over
// the set to find names left unbound.
constexpr std::string_view kForm = "INSTANCE_CREATE(";
constexpr std::string_view kPrefix = "rux_RoomCC_";

void SkipSpaces(std::string_view text, size_t& at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

// The code name a notes cell gives, or "".
std::string NamedCode(std::string_view notes)
{
    // Only the first name in the cell counts; it runs from the prefix to the first character that
    // is not a word character, so text may surround it.
    size_t at = notes.find(kPrefix);
    if (at == std::string_view::npos) return "";
    size_t end = at;
    while (end < notes.size() && NameScan_IsWordChar(notes[end])) ++end;
    return std::string(notes.substr(at, end - at));
}

} // namespace

std::set<std::string> CodeScan_Text(std::string_view text)
{
    std::set<std::string> codes;
    for (size_t at = text.find(kForm); at != std::string_view::npos; at = text.find(kForm, at + 1)) {
        // A longer identifier that merely ends in the macro's name is no match.
        if (at > 0 && NameScan_IsWordChar(text[at - 1])) continue;
        size_t i = at + kForm.size();
        SkipSpaces(text, i);
        size_t room = i;
        while (i < text.size() && NameScan_IsWordChar(text[i])) ++i;
        size_t room_end = i;
        SkipSpaces(text, i);
        // The room must be a plain word followed by a comma; anything else drops this match and
        // the search goes on one character further.
        if (room_end == room || i >= text.size() || text[i] != ',') continue;
        ++i;
        SkipSpaces(text, i);
        size_t number = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        size_t number_end = i;
        SkipSpaces(text, i);
        if (number_end == number || i >= text.size() || text[i] != ')') continue;
        // The digits are copied as text, not as a number: "( rm_a , 07 )" gives
        // rux_RoomCC_rm_a_07_Create, and a row has to name it with the same zero.
        codes.insert(std::string(kPrefix) + std::string(text.substr(room, room_end - room)) + "_" +
                     std::string(text.substr(number, number_end - number)) + "_Create");
    }
    return codes;
}

std::set<std::string> CodeScan_Folder(const std::string& folder)
{
    std::set<std::string> codes;
    std::error_code ec;
    // With the error code nothing is thrown here: a folder that cannot be opened gives an empty
    // set, and a failed step ends the walk with the names found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".cpp") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        codes.merge(CodeScan_Text(text.str()));
    }
    return codes;
}

std::vector<std::string> CodeScan_Check(const AssetCatalogue& catalogue, const std::set<std::string>& codes)
{
    std::vector<std::string> problems;
    const AssetTable* table = catalogue.Table(*AssetKind_Find("room instance"));
    if (!table) return problems;
    std::map<std::string, int> bound; // code -> the first row's line
    for (const AssetRow& row : table->rows) {
        std::string code = NamedCode(table->Cell(row, "notes"));
        std::string owner = std::string(table->Cell(row, "room")) + " " + std::string(table->Cell(row, "id"));
        std::string where = AssetTable_Where(*table, row.line) + owner + ": ";
        bool runs = table->Cell(row, "creation_code") == "1";
        if (runs && code.empty()) problems.push_back(where + "runs creation code but names no function");
        if (code.empty()) continue;
        // An unknown name is reported as such whether or not the row runs creation code; the flag
        // matters only for names that exist.
        if (!codes.count(code))
            problems.push_back(where + code + " is no function of the game");
        else if (!runs)
            problems.push_back(where + "names " + code + " but does not run creation code");
        if (auto [it, fresh] = bound.try_emplace(code, row.line); !fresh)
            problems.push_back(where + code + " is named by line " + std::to_string(it->second) + " too");
    }
    // A row binds its code even when it was reported above, so such a code is not listed again as
    // unbound.
    for (const std::string& code : codes)
        if (!bound.count(code)) problems.push_back("room_instances.tsv: " + code + " is bound to no placed instance");
    return problems;
}

} // namespace assettools
