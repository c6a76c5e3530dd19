// Reading a 1 MB text file line by line: file_text_readln against std::getline on the same file, in the
// same run (the built-in should stay within three times the baseline).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runner/files/FilesState.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"

namespace {
// A program folder holding "lines.txt": about 1 MB of lines of varying length, CR LF ended.
struct TextFile {
    std::string root, path;
    TextFile()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a modifiable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_bench_XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/game");
        std::filesystem::create_directories(root + "/save");
        path = root + "/game/lines.txt";
        // Binary mode keeps the CR LF exactly as written, so the byte count matches the file.
        std::ofstream out(path, std::ios::binary);
        size_t written = 0;
        for (int i = 0; written < (1u << 20); ++i) {
            std::string line = "line " + std::to_string(i) + std::string(size_t(i % 60), 'x') + "\r\n";
            out << line;
            written += line.size();
        }
        // Lets the built-in open the file by its bare name, while the baseline uses the full path.
        Files_SetFolders((root + "/save/").c_str(), (root + "/game/").c_str());
    }
    ~TextFile() { std::filesystem::remove_all(root); }
};

TextFile& File()
{
    // Created on the first call and shared by both benchmarks; the folder is removed when the
    // static is destroyed at exit.
    static TextFile file;
    return file;
}

// The caller owns the string value and releases it with Value_Free.
ScriptValue Text(const char* text)
{
    ScriptValue v = Value_MakeUndefined();
    Value_InitString(&v, text);
    return v;
}

void BM_StdGetline(benchmark::State& state)
{
    const std::string& path = File().path;
    for (auto _ : state) {
        // Opening is part of each iteration here, as it is in the benchmark of the built-in.
        std::ifstream in(path, std::ios::binary);
        std::string line;
        size_t total = 0;
        while (std::getline(in, line)) total += line.size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_StdGetline)->Unit(benchmark::kMillisecond);

void BM_FileTextReadln(benchmark::State& state)
{
    // Called for its effect alone: the file and folders must exist before the timed loop.
    File();
    ScriptValue name = Text("lines.txt");
    for (auto _ : state) {
        ScriptValue slot = Value_MakeUndefined(), line = Value_MakeUndefined(), eof = Value_MakeUndefined();
        F_FileTextOpenRead(slot, nullptr, nullptr, 1, &name);
        size_t total = 0;
        for (;;) {
            // The end is tested before each read, so an empty file would give no reads.
            F_FileTextEof(eof, nullptr, nullptr, 1, &slot);
            if (eof.real != 0) break;
            F_FileTextReadln(line, nullptr, nullptr, 1, &slot);
            total += size_t(line.str->length);
        }
        benchmark::DoNotOptimize(total);
        // eof only serves as a place for the result here.
        F_FileTextClose(eof, nullptr, nullptr, 1, &slot);
        // One value receives every line, and it is released once per iteration.
        Value_Free(&line);
    }
    Value_Free(&name);
    Formats_Reset();
}
BENCHMARK(BM_FileTextReadln)->Unit(benchmark::kMillisecond);
} // namespace
