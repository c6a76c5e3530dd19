// Texture pages kept on disk between test processes: every test of a game test program runs in a process
// of its own and builds a data file of its own rooms, and encoding the pages is most of a build. A page is
// found by a hash of its pixels, so a kept page is only ever the page asked for.
#pragma once
#include "tools/gamedata/GameData.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// Where files kept between a program's test processes go: the folder the tests' environment names for them
// (VEXA_TEST_CACHE, the build's own: each test's temporary folder is its own and goes when it ends), else the
// temporary folder.
inline std::filesystem::path CacheFolder()
{
    const char* named = std::getenv("VEXA_TEST_CACHE");
    if (named && *named) return named;
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

// A file's bytes in one read (none for a file that cannot be read).
inline std::vector<uint8_t> ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    in.seekg(0);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return {};
    return bytes;
}

// A kept file is a whole PNG of the page's size: its signature and header, and its end chunk last (a file
// cut short by a full disk is encoded again).
inline bool WholePage(const std::vector<uint8_t>& png, int32_t width, int32_t height)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 + 25 + 12 || std::memcmp(png.data(), kSignature, 8) != 0) return false;
    if (std::memcmp(png.data() + 12, "IHDR", 4) != 0 || std::memcmp(png.data() + png.size() - 8, "IEND", 4) != 0) return false;
    auto word = [&](size_t at) { return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3]; };
    return word(16) == uint32_t(width) && word(20) == uint32_t(height);
}

// The folder holds the pages of the last few catalogues; past that the oldest files go.
inline void TrimPages(const std::filesystem::path& folder, size_t keep)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        files.emplace_back(entry.last_write_time(error), entry.path());
    if (files.size() <= keep) return;
    std::sort(files.begin(), files.end());
    for (size_t i = 0; i + keep < files.size(); ++i) fs::remove(files[i].second, error);
}

inline std::vector<uint8_t> CachedPage(int32_t width, int32_t height, const std::vector<uint8_t>& rgba)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path folder = CacheFolder() / ("vexa-game-pages-" + std::to_string(getuid()));
    size_t hash = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(rgba.data()), rgba.size()));
    // "f": pages written for speed (the files of the earlier encoder hold the same pixels, slower to read).
    fs::path kept = folder / ("f" + std::to_string(width) + "x" + std::to_string(height) + "-" + std::to_string(hash) + ".png");
    std::vector<uint8_t> png = ReadWhole(kept);
    if (WholePage(png, width, height)) return png;
    png = gamedata::GameData_EncodePage(width, height, rgba);
    if (error) return png;
    fs::create_directories(folder, error);
    if (error) return png;
    fs::path written = kept;
    written += "." + std::to_string(getpid());
    std::ofstream(written, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    fs::rename(written, kept, error);
    if (error) fs::remove(written, error);
    TrimPages(folder, 64);
    return png;
}

} // namespace harness
