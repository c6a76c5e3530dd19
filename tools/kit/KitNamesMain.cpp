// kit_names: writes the kit's header of the runner's names, the source of their name tables and the kit's
// layout header (where the instance keeps the fields the kit reads).
// Each file is rewritten only when its text changes, so that a runner change that adds no name rebuilds
// no game file.
//
//   kit_names HEADER SOURCE LAYOUT
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/kit/RunnerNames.h"

namespace {

bool WriteIfChanged(const char* path, const std::string& text)
{
    std::ifstream old(path, std::ios::binary);
    std::ostringstream before;
    before << old.rdbuf();
    if (old && before.str() == text) return true;
    old.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kit_names HEADER SOURCE LAYOUT\n");
        return 2;
    }
    // The registration logs each family on the console; the build has no use for it.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    kittools::RunnerNames names = kittools::RunnerNames_Read();
    if (!WriteIfChanged(argv[1], kittools::RunnerNames_Header(names)) ||
        !WriteIfChanged(argv[2], kittools::RunnerNames_Source(names)) ||
        !WriteIfChanged(argv[3], kittools::RunnerNames_Layout(names))) {
        std::fprintf(stderr, "kit_names: cannot write %s, %s or %s\n", argv[1], argv[2], argv[3]);
        return 1;
    }
    return 0;
}
