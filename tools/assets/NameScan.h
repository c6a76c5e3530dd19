// Finding asset names in documents: backticked names with an asset prefix that no table knows.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assets/AssetCatalogue.h"

namespace assettools {

// Every backticked word of the text that starts with an asset prefix (obj_, spr_, bg_, snd_, fnt_, pt_, tl_,
// rm_), mapped to the 1-based line of its first mention.
std::map<std::string, int> NameScan_Text(std::string_view text);

struct ScanDocument {
  std::string path;
  std::string text;
};

// Names found in the documents that are in no table and not in not_assets.txt, each as
// "name (first path:line)", sorted by name.
std::vector<std::string> NameScan_Missing(const AssetCatalogue& catalogue, const std::vector<ScanDocument>& documents);

}  // namespace assettools
