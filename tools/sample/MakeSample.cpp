// Writes the bundled sample game file with the tests' data-file writer (tools/sample/SampleGame.h).
#include "tools/sample/SampleGame.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    datafile::DataFileWriter file;
    std::string error;
    if (!sample::BuildSample(file, &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!file.writeTo(argv[1])) {
        fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
