// The texture chunk of a data file of twelve 1024 x 1024 PNG pages: the bytes handed to the page loader
// against the chunk's own size, and a load without a device against decoding every page once.
#include <benchmark/benchmark.h>
#include <png.h>

#include "runner/graphics/TextureImage.h"
#include "runner/graphics/texture/TexturePage.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <cstring>
#include <vector>

namespace {
constexpr int kPages = 12, kSide = 1024;

std::vector<uint8_t> Png(uint32_t seed)
{
    std::vector<uint8_t> rgba(size_t(kSide) * kSide * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t((i % 61) ^ ((seed = seed * 1103515245u + 12345u) >> 29));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSide;
    image.height = kSide;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

struct File {
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint8_t>> pages;
    size_t chunkOffset = 0, chunkSize = 0;
};

const File& TheFile()
{
    static const File file = [] {
        File f;
        std::vector<datafile::TexturePageImageDef> defs;
        for (int i = 0; i < kPages; ++i) {
            f.pages.push_back(Png(uint32_t(i + 1)));
            defs.push_back({0, f.pages.back()});
        }
        datafile::DataFileWriter writer;
        datafile::writeTextureChunk(writer, defs);
        f.bytes = writer.build();
        for (size_t at = 8; at + 8 <= f.bytes.size();) {
            uint32_t length;
            std::memcpy(&length, &f.bytes[at + 4], 4);
            if (std::memcmp(&f.bytes[at], "TXTR", 4) == 0) f.chunkOffset = at + 8, f.chunkSize = length;
            at += 8 + length;
        }
        return f;
    }();
    return file;
}

size_t s_Handed = 0;
int CountBytes(const void*, size_t size, uint32_t)
{
    s_Handed += size;
    return 0;
}

// Ratio "handed": bytes the loader is given over the chunk's size (1 when every page gets its own bytes).
void HandedBytes(benchmark::State& state)
{
    const File& f = TheFile();
    for (auto _ : state) {
        s_Handed = 0;
        Texture_LoadChunk(f.bytes.data(), f.bytes.size(), f.chunkOffset, f.chunkSize, CountBytes);
    }
    state.counters["handed"] = double(s_Handed) / double(f.chunkSize);
    TexturePage_Reset();
}

// The baseline: every page decoded once on one thread.
void DecodeEveryPage(benchmark::State& state)
{
    const File& f = TheFile();
    for (auto _ : state)
        for (const auto& page : f.pages) {
            DecodedImage image;
            const char* reason = nullptr;
            benchmark::DoNotOptimize(TextureImage_Decode(page.data(), page.size(), &image, &reason));
        }
}

// A load with no device (head-less): no page can become a texture.
void LoadWithoutDevice(benchmark::State& state)
{
    const File& f = TheFile();
    for (auto _ : state) Texture_LoadChunk(f.bytes.data(), f.bytes.size(), f.chunkOffset, f.chunkSize);
    TexturePage_Reset();
}

} // namespace

BENCHMARK(HandedBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeEveryPage)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadWithoutDevice)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
