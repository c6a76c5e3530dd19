// asset_header: writes the C++ header of asset index constants from the tables of one folder.
// The file is rewritten only when its text changes, so that unchanged tables rebuild nothing.
//
//   asset_header FOLDER OUTPUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assets/AssetHeader.h"

using namespace assettools;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: asset_header FOLDER OUTPUT\n");
        return 2;
    }
    AssetCatalogue catalogue = AssetCatalogue_Load(argv[1]);
    std::string header;
    std::vector<std::string> problems;
    if (!AssetHeader_Write(catalogue, header, problems)) {
        for (const std::string& p : problems) std::fprintf(stderr, "asset_header: %s\n", p.c_str());
        return 1;
    }
    std::filesystem::path out(argv[2]);
    std::ifstream old(out, std::ios::binary);
    std::ostringstream old_text;
    if (old) old_text << old.rdbuf();
    if (old && old_text.str() == header) return 0;
    old.close();
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << header;
    if (!file.flush()) {
        std::fprintf(stderr, "asset_header: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
