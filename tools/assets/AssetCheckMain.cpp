// asset_check: checks the asset tables of one folder, and with --scan lists asset names and scripts of
// documents that no table knows and the indices stated there that the tables contradict; with --code, the
// placed-instance creation codes that the game's source below CODE_FOLDER defines against the rows that bind
// them. Exit code 0 when nothing is wrong, 1 on problems, 2 on bad usage.
//
//   asset_check [--allow-missing] [--code CODE_FOLDER] FOLDER [--scan FILE...]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assets/AssetCheck.h"
#include "tools/assets/CodeScan.h"
#include "tools/assets/IndexScan.h"
#include "tools/assets/NameScan.h"

using namespace assettools;

int main(int argc, char** argv)
{
    bool allow_missing = false;
    std::string folder, code_folder;
    std::vector<std::string> scan_files;
    bool scanning = false, bad_usage = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (scanning)
            scan_files.push_back(arg);
        else if (arg == "--allow-missing")
            allow_missing = true;
        else if (arg == "--scan")
            scanning = true;
        else if (arg == "--code") {
            if (i + 1 < argc)
                code_folder = argv[++i];
            else
                bad_usage = true;
        } else if (folder.empty())
            folder = arg;
        else
            bad_usage = true;
    }
    if (bad_usage || folder.empty() || (scanning && scan_files.empty())) {
        std::fprintf(stderr, "usage: asset_check [--allow-missing] [--code CODE_FOLDER] FOLDER [--scan FILE...]\n");
        return 2;
    }

    AssetCatalogue catalogue = AssetCatalogue_Load(folder);
    std::vector<std::string> problems = AssetCheck_Catalogue(catalogue, !allow_missing);
    if (!code_folder.empty()) {
        std::vector<std::string> code_problems = CodeScan_Check(catalogue, CodeScan_Folder(code_folder));
        problems.insert(problems.end(), code_problems.begin(), code_problems.end());
    }
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());

    std::vector<ScanDocument> documents;
    for (const std::string& file : scan_files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::printf("%s: cannot read\n", file.c_str());
            problems.push_back(file);
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        documents.push_back({file, text.str()});
    }
    for (const std::string& p : IndexScan_Check(catalogue, documents)) {
        std::printf("%s\n", p.c_str());
        problems.push_back(p);
    }
    std::vector<std::string> missing = NameScan_Missing(catalogue, documents);
    for (const std::string& m : missing) std::printf("not in any table: %s\n", m.c_str());

    if (problems.empty() && missing.empty()) return 0;
    std::printf("%zu problem(s), %zu unknown name(s)\n", problems.size(), missing.size());
    return 1;
}
