// Finding asset names in documents.
#include "tools/assets/NameScan.h"

#include <cctype>
#include <set>

namespace assettools {

namespace {

const char* const kScanPrefixes[] = {"obj_", "spr_", "bg_", "snd_", "fnt_", "pt_", "tl_", "rm_"};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool HasAssetPrefix(std::string_view word) {
  for (const char* prefix : kScanPrefixes) {
    std::string_view p(prefix);
    if (word.size() > p.size() && word.substr(0, p.size()) == p) return true;
  }
  return false;
}

}  // namespace

std::map<std::string, int> NameScan_Text(std::string_view text) {
  std::map<std::string, int> found;
  int line = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++line;
    if (text[i] != '`') continue;
    size_t end = i + 1;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    // Only a backtick span that is exactly one word counts; `obj_Player.x` or `spr_a + 1` do not.
    if (end < text.size() && text[end] == '`') {
      std::string_view word = text.substr(i + 1, end - i - 1);
      if (HasAssetPrefix(word)) found.try_emplace(std::string(word), line);
      i = end;  // the closing backtick does not open another span
    }
  }
  return found;
}

std::vector<std::string> NameScan_Missing(const AssetCatalogue& catalogue, const std::vector<ScanDocument>& documents) {
  std::set<std::string> known = catalogue.AllNames();
  std::map<std::string, std::string> missing;
  for (const ScanDocument& doc : documents)
    for (const auto& [name, line] : NameScan_Text(doc.text))
      if (!known.count(name) && !catalogue.not_assets.count(name))
        missing.try_emplace(name, name + " (" + doc.path + ":" + std::to_string(line) + ")");
  std::vector<std::string> lines;
  for (auto& [name, text] : missing) lines.push_back(std::move(text));
  return lines;
}

}  // namespace assettools
