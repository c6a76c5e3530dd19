// Loading a 50 MB data file (mostly texture-page data): the whole-file read and the chunk walk, with the
// process's peak resident memory against the file's size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "runner/gamefile/ChunkDispatch.h"
#include "runner/files/LoadSave.h"
#include "runner/shell/gameload/GameRun.h"
#include "tools/datafile/GeneralChunkWriter.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
constexpr size_t kFileSize = 50u << 20;

// Written in blocks, so that making the file never holds it in memory.
std::string MakeFile()
{
    // The process id in the name keeps two runs at the same time from writing to one file.
    std::string path = (std::filesystem::temp_directory_path() / ("vexa-bench-" + std::to_string(getpid()) + ".win")).string();
    std::vector<uint8_t> head = datafile::buildGeneralFile();
    // The 8 bytes are the TXTR tag and its length field, so head, tag, length and page data add up
    // to exactly kFileSize.
    const uint32_t pages = uint32_t(kFileSize - head.size() - 8);
    // The outer length at offset 4 leaves out its own 8-byte header: 52,428,800 - 8 = 52,428,792.
    // It must be patched before the head is written.
    uint32_t length = uint32_t(kFileSize - 8);
    memcpy(&head[4], &length, 4);
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(head.data(), 1, head.size(), f);
    fwrite("TXTR", 1, 4, f);
    fwrite(&pages, 1, 4, f);
    std::vector<uint8_t> block(1 << 20);
    uint32_t seed = 1;
    for (size_t left = pages; left > 0;) {
        // The seed carries on from block to block, so blocks differ, yet its fixed start gives the
        // same bytes on each run.
        for (uint8_t& b : block) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
        // The last block is cut to what is left, which keeps the file at its exact size.
        size_t n = std::min(left, block.size());
        fwrite(block.data(), 1, n, f);
        left -= n;
    }
    fclose(f);
    return path;
}

double PeakMegabytes()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is a high-water mark that never falls, so only its growth
    // between two calls tells anything.
    return usage.ru_maxrss / 1024.0;
}

void BM_LoadFiftyMegabyteFile(benchmark::State& state)
{
    static const std::string path = MakeFile();
    const double before = PeakMegabytes();
    bool ok = true;
    for (auto _ : state) {
        // A new vector each pass puts the buffer's allocation and release inside the timed loop.
        std::vector<uint8_t> bytes;
        ok &= LoadSave_ReadWholeFile(path, &bytes);
        ok &= Runner_ProcessChunks(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
    }
    if (!ok) state.SkipWithError("the file did not load");
    state.counters["file_MB"] = double(kFileSize) / (1 << 20);
    state.counters["peak_rss_MB"] = PeakMegabytes();
    state.counters["peak_before_MB"] = before;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileSize));
}
BENCHMARK(BM_LoadFiftyMegabyteFile)->Unit(benchmark::kMillisecond)->Iterations(10);
}
