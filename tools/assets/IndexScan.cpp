// Finding the indices that documents state for named assets.
#include "tools/assets/IndexScan.h"

#include <cctype>
#include <charconv>
#include <map>

namespace assettools {

namespace {

struct Prefix {
    const char* prefix;
    const char* kind; // the kind word and the catalogue kind
};
const Prefix kPrefixes[] = {{"obj_", "object"}, {"spr_", "sprite"}, {"bg_", "background"}, {"snd_", "sound"},
                            {"fnt_", "font"},   {"pt_", "path"},    {"tl_", "timeline"},   {"rm_", "room"}};

bool IsWordChar(char c) { return NameScan_IsWordChar(c); }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

const char* KindOf(std::string_view name)
{
    for (const Prefix& p : kPrefixes)
        if (name.size() > std::string_view(p.prefix).size() &&
            name.substr(0, std::string_view(p.prefix).size()) == p.prefix)
            return p.kind;
    return nullptr;
}

bool Eat(std::string_view& text, std::string_view word)
{
    if (text.substr(0, word.size()) != word) return false;
    text.remove_prefix(word.size());
    return true;
}

// Leading digits as a number of at most five digits; -1 when there are none or more.
int EatNumber(std::string_view& text)
{
    size_t n = 0;
    while (n < text.size() && IsDigit(text[n])) ++n;
    int value = -1;
    if (n == 0 || n > 5) return -1;
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return value;
}

// The form after the name: " (kind N" / " (#N" closed by ')', ',' or " of the"; or " (N)"; or a look-up by
// name, '"NAME" finds index N'.
int After(std::string_view rest, const char* kind, std::string_view name)
{
    if (Eat(rest, "\" finds index ")) return EatNumber(rest);
    Eat(rest, "`");
    if (!Eat(rest, " (")) return -1;
    bool worded = Eat(rest, std::string(kind) + " ") && (Eat(rest, "index "), true);
    bool hashed = Eat(rest, "#");
    int index = EatNumber(rest);
    if (index < 0) return -1;
    if (worded || hashed) return rest.empty() || rest[0] == ')' || rest[0] == ',' || Eat(rest, " of the") ? index : -1;
    bool big_kind = name.substr(0, 4) == "obj_" || name.substr(0, 3) == "rm_";
    return big_kind && index >= 100 && !rest.empty() && rest[0] == ')' ? index : -1;
}

// The form before the name: "[kind ]N (`" or "N (the <kind> index of `", the name then closed by ')' or ','.
int Before(std::string_view text, size_t start, std::string_view after, const char* kind, std::string_view name)
{
    Eat(after, "`");
    if (after.empty() || (after[0] != ')' && after[0] != ',')) return -1;
    std::string_view head = text.substr(0, start);
    if (!head.empty() && head.back() == '`') head.remove_suffix(1);
    std::string lead = std::string("the ") + kind + " index of ";
    if (head.size() >= lead.size() && head.substr(head.size() - lead.size()) == lead) head.remove_suffix(lead.size());
    if (head.size() < 3 || head.substr(head.size() - 2) != " (") return -1;
    head.remove_suffix(2);
    size_t digits = head.size();
    while (digits > 0 && IsDigit(head[digits - 1])) --digits;
    std::string_view number = head.substr(digits);
    head = head.substr(0, digits);
    if (number.empty() || number.size() > 5 ||
        (!head.empty() &&
         (IsWordChar(head.back()) || head.back() == '(' || head.back() == ',' || head.back() == '.' ||
          head.back() == '-')))
        return -1;
    if (head.size() >= 2 && head.substr(head.size() - 2) == ", ") return -1; // the second number of a pair
    int index = 0;
    std::from_chars(number.data(), number.data() + number.size(), index);
    std::string worded = std::string(" ") + kind + " ";
    bool named_kind =
        head.size() + 1 >= worded.size() && (" " + std::string(head)).substr(head.size() + 1 - worded.size()) == worded;
    bool value_kind = name.substr(0, 4) == "spr_" || name.substr(0, 4) == "snd_" || name.substr(0, 3) == "rm_";
    return named_kind || (value_kind && index >= 10) ? index : -1;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The form of a number right before the backticked name, "N `name`", in a table cell or in prose. `line` is
// the name's line, `start` where the name begins in it, `continues` whether the last index stated on the line
// was of this kind and ended where the separator before this number begins. The number states an index when
// it is marked ("#N"), named by its kind from 10 up ("sprite 751", "objects 525"), one more of a list that did
// ("525 `obj_A`, 526 `obj_B`"), or stands where a value goes for the kinds game code passes as values (rooms,
// sprites, sounds: a cell of its own, after ':', '=', '(' or "default" / "as", from 10 up), or for an object
// holds a table cell or parenthesis alone, from 100 up. Counts of placed instances ("24 `obj_X`", "(100
// `obj_X`, 45 ...)") and numbers of other lists ("region 10 `rm_X`") are not.
int Bare(std::string_view line, size_t start, std::string_view after, const char* kind, std::string_view name,
         size_t* numberStart, bool continues)
{
    if (after.empty() || after[0] != '`' || start < 3 || line[start - 1] != '`' || line[start - 2] != ' ') return -1;
    std::string_view head = line.substr(0, start - 2);
    size_t digits = head.size();
    while (digits > 0 && IsDigit(head[digits - 1])) --digits;
    std::string_view number = head.substr(digits);
    if (number.empty() || number.size() > 5) return -1;
    head = head.substr(0, digits);
    *numberStart = digits;
    bool hashed = !head.empty() && head.back() == '#';
    if (hashed) head.remove_suffix(1);
    if (!head.empty() && (IsWordChar(head.back()) || head.back() == '.' || head.back() == '-')) return -1;
    int index = 0;
    std::from_chars(number.data(), number.data() + number.size(), index);
    std::string word = std::string(" ") + kind;
    bool named = EndsWith(" " + std::string(head), word + " ") || EndsWith(" " + std::string(head), word + "s ");
    // A small number after a kind word may be a slot of the thing ("background 0 `bg_X`" of a room).
    if (hashed || ((named || continues) && index >= 10)) return index;
    std::string_view rest = after.substr(1);
    std::string_view lead = head;
    while (!lead.empty() && lead.back() == ' ') lead.remove_suffix(1);
    bool value_kind = name.substr(0, 4) == "spr_" || name.substr(0, 4) == "snd_" || name.substr(0, 3) == "rm_";
    bool value_place = EndsWith(lead, "|") || EndsWith(lead, ":") || EndsWith(lead, "=") || EndsWith(lead, "(") ||
                       EndsWith(" " + std::string(lead), " default") || EndsWith(" " + std::string(lead), " as");
    if (value_kind && value_place && index >= 10) return index;
    bool alone = (EndsWith(lead, "|") && (Eat(rest, " |") || Eat(rest, "|"))) || (EndsWith(lead, "(") && Eat(rest, ")"));
    return name.substr(0, 4) == "obj_" && alone && index >= 100 ? index : -1;
}

// A list's separator between two stated indices.
bool ListSeparator(std::string_view between)
{
    return between == ", " || between == " and " || between == " or " || between == ", and " || between == ", or ";
}

} // namespace

std::vector<StatedIndex> IndexScan_Text(std::string_view text)
{
    std::vector<StatedIndex> found;
    int line = 1;
    // The last index of the bare form on this line: where its closing backtick ends, and its kind.
    size_t listEnd = std::string_view::npos;
    const char* listKind = nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            listEnd = std::string_view::npos;
        }
        if (!IsWordChar(text[i]) || (i > 0 && IsWordChar(text[i - 1]))) continue;
        size_t end = i;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        std::string_view name = text.substr(i, end - i);
        if (const char* kind = KindOf(name)) {
            size_t line_end = text.find('\n', end);
            std::string_view after =
                text.substr(end, line_end == std::string_view::npos ? std::string_view::npos : line_end - end);
            size_t line_start = text.rfind('\n', i);
            line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
            std::string_view whole = text.substr(line_start);
            int index = After(after, kind, name);
            if (index < 0) index = Before(whole, i - line_start, after, kind, name);
            if (index < 0) {
                size_t number = 0;
                auto continues = [&](size_t at) {
                    return listKind == kind && listEnd != std::string_view::npos && listEnd + line_start <= at &&
                           ListSeparator(text.substr(listEnd + line_start, at - listEnd - line_start));
                };
                index = Bare(whole, i - line_start, after, kind, name, &number, false);
                if (index < 0 && number > 0 && continues(line_start + number))
                    index = Bare(whole, i - line_start, after, kind, name, &number, true);
                if (index >= 0) {
                    listEnd = end + 1 - line_start;
                    listKind = kind;
                }
            }
            if (index >= 0) found.push_back({std::string(name), index, line});
        }
        i = end - 1;
    }
    return found;
}

std::vector<std::string> IndexScan_Check(const AssetCatalogue& catalogue, const std::vector<ScanDocument>& documents)
{
    std::map<std::string, std::pair<std::string, std::string>> rows; // name -> {index, index_from}
    for (const Prefix& p : kPrefixes)
        if (const AssetTable* table = catalogue.Table(*AssetKind_Find(p.kind)))
            for (const AssetRow& row : table->rows)
                rows[std::string(table->Cell(row, "name"))] = {std::string(table->Cell(row, "index")),
                                                               std::string(table->Cell(row, "index_from"))};
    std::vector<std::string> problems;
    for (const ScanDocument& doc : documents)
        for (const StatedIndex& s : IndexScan_Text(doc.text)) {
            auto it = rows.find(s.name);
            std::string where =
                doc.path + ":" + std::to_string(s.line) + ": " + s.name + " is stated as " + std::to_string(s.index);
            if (it == rows.end())
                problems.push_back(where + ", no table has it");
            else if (it->second.first != std::to_string(s.index))
                problems.push_back(where + ", the table has " + it->second.first);
            else if (it->second.second != "given")
                problems.push_back(where + ", the table marks it " + it->second.second);
        }
    return problems;
}

} // namespace assettools
