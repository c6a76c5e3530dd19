// Finding the global scripts that documents define.
#include "tools/assets/ScriptScan.h"

#include <vector>

#include "tools/assets/NameScan.h"

namespace assettools {

namespace {

// Walks the text line by line and collects script names, keeping the first line of each. Names
// with the rux_Script_ prefix count on any line; the other forms count only while script_section
// is set, which a "Subsystem: " line decides and a "# " line clears. Inside such a section a table
// row goes through FirstCell and BacktickedWords, and any other line through LeadingDefinition.
bool IsWordChar(char c) { return NameScan_IsWordChar(c); }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Whole words in backticks within the text.
std::vector<std::string_view> BacktickedWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (size_t open = text.find('`'); open != std::string_view::npos; open = text.find('`', open + 1)) {
        size_t end = open + 1;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        // After a rejected word, as in `a b`, the search resumes at the next backtick, so the
        // closing one is tried as an opening.
        if (end < text.size() && text[end] == '`' && end > open + 1) {
            words.push_back(text.substr(open + 1, end - open - 1));
            // Stepping past the closing backtick keeps it from opening a word itself: `a`b`c`
            // gives a and c, not b.
            open = end;
        }
    }
    return words;
}

// "`name`:" or "`name` (arguments):" at the start of a line, the compiled name standing for the script; in a
// list item only with arguments that are no variable, or before "no arguments". The name, else empty.
std::string_view LeadingDefinition(std::string_view line)
{
    bool item = StartsWith(line, "- ");
    std::string_view text = item ? line.substr(2) : line;
    if (!StartsWith(text, "`")) return {};
    size_t end = 1;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    if (end == 1 || end >= text.size() || text[end] != '`') return {};
    std::string_view name = text.substr(1, end - 1), rest = text.substr(end + 1);
    bool arguments = StartsWith(rest, " (");
    if (arguments) {
        size_t close = rest.find(')');
        // An argument list that is never closed rejects the line too.
        if (close == std::string_view::npos || rest.substr(0, close).find("variable") != std::string_view::npos)
            return {};
        rest = rest.substr(close + 1);
    }
    // For example "`foo`: text" and "- `foo` (x): text" give foo, but "- `foo`: text" gives
    // nothing.
    if (!StartsWith(rest, ":") || (item && !arguments && !StartsWith(rest, ": no arguments"))) return {};
    // 11 is the length of "rux_Script_". Other rux_ names yield an empty name, which the caller
    // drops.
    if (StartsWith(name, "rux_Script_")) return name.substr(11);
    return StartsWith(name, "rux_") ? std::string_view{} : name;
}

// The text between a row's leading '|' and the next one, trimmed of spaces. The line must not be
// empty; the caller passes only lines that start with '|'.
std::string_view FirstCell(std::string_view line)
{
    line.remove_prefix(1);
    std::string_view cell = line.substr(0, line.find('|'));
    while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
    return cell;
}

} // namespace

std::map<std::string, int> ScriptScan_Defined(std::string_view text)
{
    std::map<std::string, int> found;
    bool script_section = false, script_table = false, in_table = false;
    int line_no = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_no;
        for (size_t at = line.find("rux_Script_"); at != std::string_view::npos;
             at = line.find("rux_Script_", at + 1)) {
            if (at > 0 && IsWordChar(line[at - 1])) continue;
            size_t stop = at + 11;
            while (stop < line.size() && IsWordChar(line[stop])) ++stop;
            // The bare prefix, as in "rux_Script_<name>", names no script.
            if (stop > at + 11) found.try_emplace(std::string(line.substr(at + 11, stop - at - 11)), line_no);
        }
        if (StartsWith(line, "# ")) script_section = false;
        if (StartsWith(line, "Subsystem: ")) {
            // Without a '.' the count is 0, so the subsystem is empty and opens no script section.
            // "Subsystem: Level and mission scripts." has its '.' at 36, which gives 25 characters
            // ending in "scripts".
            std::string_view subsystem =
                line.substr(11, line.find('.') == std::string_view::npos ? 0 : line.find('.') - 11);
            script_section = subsystem.size() >= 7 && subsystem.substr(subsystem.size() - 7) == "scripts";
        }
        if (!script_section) continue;
        if (!StartsWith(line, "|")) {
            in_table = false;
            if (std::string_view name = LeadingDefinition(line); !name.empty())
                found.try_emplace(std::string(name), line_no);
            continue;
        }
        std::string_view cell = FirstCell(line);
        // The first row after a non-table line is the header and decides for the whole table.
        if (!in_table) {
            in_table = true;
            script_table = cell == "script" || cell == "Script";
        } else if (script_table && !StartsWith(cell, "---")) {
            for (std::string_view name : BacktickedWords(cell)) found.try_emplace(std::string(name), line_no);
        }
    }
    return found;
}

} // namespace assettools
