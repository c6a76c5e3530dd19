// Finding asset names in documents.
#include "tools/assets/NameScan.h"

#include <cctype>
#include <set>

#include "tools/assets/ScriptScan.h"

namespace assettools {

namespace {

// Collects asset-like names from documents and reports those the catalogue does not know.
// NameScan_Missing runs NameScan_Text and ScriptScan_Defined over each document and gathers the
// results in one map keyed by name, so the output is sorted and the first mention wins.
const char* const kScanPrefixes[] = {"obj_", "spr_", "bg_", "snd_", "fnt_", "pt_", "tl_", "rm_"};

bool IsWordChar(char c) { return NameScan_IsWordChar(c); }

bool HasAssetPrefix(std::string_view word)
{
    for (const char* prefix : kScanPrefixes) {
        std::string_view p(prefix);
        // The word must be longer than the prefix, so a bare "obj_" does not count.
        if (word.size() > p.size() && word.substr(0, p.size()) == p) return true;
    }
    return false;
}

} // namespace

// The cast keeps isalnum defined for bytes above 127 where char is signed.
bool NameScan_IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::map<std::string, int> NameScan_Text(std::string_view text)
{
    std::map<std::string, int> found;
    int line = 1;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A quote left open ends with its line, so a stray one cannot hide names further down.
        if (c == '\n') ++line, quoted = false;
        if (c == '"') quoted = !quoted;
        if (!IsWordChar(c) || (i > 0 && IsWordChar(text[i - 1]))) continue;
        size_t end = i;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        std::string_view word = text.substr(i, end - i);
        // A quoted text is a message or a file name, and a name ending in '_' is the stem of a family.
        if (!quoted && word.back() != '_' && HasAssetPrefix(word)) found.try_emplace(std::string(word), line);
        // The loop's ++i then lands on the character after the word, so a newline or quote there
        // is still counted.
        i = end - 1;
    }
    return found;
}

std::vector<std::string> NameScan_Missing(const AssetCatalogue& catalogue, const std::vector<ScanDocument>& documents)
{
    std::set<std::string> known = catalogue.AllNames();
    std::set<std::string> scripts;
    // Without a script table the set stays empty, and every defined script is reported.
    if (const AssetTable* table = catalogue.Table(*AssetKind_Find("script")))
        for (const AssetRow& row : table->rows) scripts.emplace(table->Cell(row, "name"));
    std::map<std::string, std::string> missing;
    for (const ScanDocument& doc : documents) {
        for (const auto& [name, line] : NameScan_Text(doc.text))
            if (!known.count(name) && !catalogue.not_assets.count(name))
                missing.try_emplace(name, name + " (" + doc.path + ":" + std::to_string(line) + ")");
        // Scripts are checked against the script table alone, without not_assets; a name already
        // reported above keeps its first text.
        for (const auto& [name, line] : ScriptScan_Defined(doc.text))
            if (!scripts.count(name))
                missing.try_emplace(name, "script " + name + " (" + doc.path + ":" + std::to_string(line) + ")");
    }
    std::vector<std::string> lines;
    for (auto& [name, text] : missing) lines.push_back(std::move(text));
    return lines;
}

} // namespace assettools
