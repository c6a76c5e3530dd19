// Finding asset names in documents: names with an asset prefix, and defined scripts, that no table knows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// A letter, digit or underscore: a character of a name.
bool NameScan_IsWordChar(char c);

// Every whole word of the text, in backticks or not, that starts with an asset prefix (obj_, spr_, bg_, snd_,
// fnt_, pt_, tl_, rm_), mapped to the 1-based line of its first mention. Words inside double quotes (messages
// and file names) and words ending in '_' (the stem of a family, as in spr_Stage_<n>) do not count.
std::map<std::string, int> NameScan_Text(std::string_view text);

struct ScanDocument {
    std::string path;
    std::string text;
};

// Names found in the documents that are in no table and not in not_assets.txt, each as
// "name (first path:line)", and scripts the documents define (ScriptScan_Defined) that the script table lacks,
// as "script name (first path:line)"; sorted by name.
std::vector<std::string> NameScan_Missing(const AssetCatalogue& catalogue, const std::vector<ScanDocument>& documents);

} // namespace assettools
