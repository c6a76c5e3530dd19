// Writes the bundled sample game file: the smallest complete game header, made with the tests' data-file writer.
#include "tests/fixtures/GeneralChunkWriter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    fixtures::GeneralDef general;
    general.gameName = "Vexa Sample";
    general.displayName = "Vexa Sample";
    general.width = 640;
    general.height = 480;
    std::vector<uint8_t> data = fixtures::buildGeneralFile(general);
    FILE* out = fopen(argv[1], "wb");
    if (!out || fwrite(data.data(), 1, data.size(), out) != data.size() || fclose(out) != 0) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
