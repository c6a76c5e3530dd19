// asset_readme: makes the rooms section of FOLDER/README.md from the catalogue's tables. With --check it
// writes nothing and exits 1 when the file's section differs from what the tables give.
//
//   asset_readme [--check] FOLDER
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/assets/AssetReadme.h"

using namespace assettools;

// Reads the folder's README whole, has its rooms section made again from the tables, then compares
// or writes back the full text. Problems with the counts table are printed as soon as the section
// is made. The write is the last step, reached only when the counts were read without a problem
// and --check is absent.
int main(int argc, char** argv)
{
    bool check = false, bad_usage = false;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (folder.empty())
            folder = arg;
        else
            bad_usage = true;
    }
    if (bad_usage || folder.empty()) {
        std::fprintf(stderr, "usage: asset_readme [--check] FOLDER\n");
        return 2;
    }
    std::string path = folder + "/README.md";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("%s: cannot read\n", path.c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();

    AssetCatalogue catalogue = AssetCatalogue_Load(folder);
    AssetTable counts;
    std::string error;
    // Without the counts table the section is still made, from a null table, so that missing
    // markers are reported in the same run; the run then ends with 1 before any write.
    bool have_counts = AssetTable_Read(folder + "/room_counts.tsv", counts, error);
    if (!have_counts) std::printf("%s/room_counts.tsv: %s\n", folder.c_str(), error.c_str());
    std::vector<std::string> problems;
    std::string made =
        AssetReadme_Replace(text.str(), AssetReadme_Section(catalogue, have_counts ? &counts : nullptr, problems));
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    if (made.empty()) {
        std::printf("%s: no rooms section markers\n", path.c_str());
        return 1;
    }
    if (!problems.empty() || !have_counts) return 1;
    if (check) {
        // Text outside the markers is copied unchanged, so comparing the whole files finds
        // differences of the section alone.
        if (made == text.str()) return 0;
        std::printf("%s: the rooms section differs from the tables; run asset_readme %s\n", path.c_str(),
                    folder.c_str());
        return 1;
    }
    std::ofstream(path, std::ios::binary) << made;
    return 0;
}
