// Loading a data file of 27 texture pages (1024 x 1024 PNG) and 6,912 sprites: the runner's loader
// head-less and with the offscreen device (textures made at load, and made on first use as the game's
// option asks, the first frame making three pages; and the decoding alone of those three pages, the part of
// the first frame no device can take), against decoding the same 27 PNGs with libpng on all
// cores and a plain read of the file, in one run. Each case runs in a child process of its own (this
// program run again), so each peak resident memory is that case's alone; the parent gives medians.
//   bench_dataload [runs] [file]   (the file is written first and removed at the end unless named)
#include "PageFileWriter.h"

#include "platform/device/Device.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureImage.h"
#include "runner/graphics/TextureTable.h"
#include "runner/files/LoadSave.h"
#include "runner/files/MappedFile.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/shell/gameload/GameRun.h"

#include <fcntl.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

long ResidentKb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

struct Span {
    const uint8_t* data;
    size_t size;
};

// The page images of the file's TXTR chunk, each up to the next one (the last to the chunk's end).
std::vector<Span> PageImages(const std::vector<uint8_t>& file)
{
    std::vector<Span> images;
    for (size_t at = 8; at + 8 <= file.size();) {
        size_t length = Word(&file[at + 4]), body = at + 8;
        if (std::memcmp(&file[at], "TXTR", 4) == 0) {
            uint32_t count = Word(&file[body]);
            std::vector<size_t> starts;
            for (uint32_t i = 0; i < count; ++i) starts.push_back(Word(&file[Word(&file[body + 4 + 4 * i]) + 4]));
            for (uint32_t i = 0; i < count; ++i)
                images.push_back({&file[starts[i]], (i + 1 < count ? starts[i + 1] : body + length) - starts[i]});
        }
        at = body + length;
    }
    return images;
}

// Every image decoded once with libpng's own reader, one thread a core, each into a buffer of its own.
bool DecodeAllOnCores(const std::vector<Span>& images)
{
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < images.size();) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&image, images[i].data, images[i].size)) {
                ok = false;
                continue;
            }
            image.format = PNG_FORMAT_BGRA;
            std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
            if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) ok = false;
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::max(1u, std::thread::hardware_concurrency()); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return ok;
}

constexpr int kFirstFramePages = 3;

// One case; writes "<time ms> <resident kB before it>" to descriptor 3 (the loader's console goes to the
// child's own output, which the parent drops).
int RunCase(const std::string& name, const std::string& path)
{
    std::vector<uint8_t> bytes;
    const bool device = name == "device" || name == "device_floor" || name == "device_ondemand";
    if (device) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!Graphics_Init(1024, 768, 0)) return 2;
    }
    long before = ResidentKb();
    Clock::time_point start = Clock::now();
    bool ok = true;
    if (name == "read") {
        ok = LoadSave_ReadWholeFile(path, &bytes);
    } else if (name == "libpng") {
        ok = LoadSave_ReadWholeFile(path, &bytes);
        std::vector<Span> images = PageImages(bytes);
        start = Clock::now();  // the decoding alone
        ok = ok && images.size() == size_t(dataload::kPages) && DecodeAllOnCores(images);
    } else if (name == "headless" || name == "device") {
        // As the start-up reads a data file: mapped whole, then walked.
        MappedFile& file = *new MappedFile;  // kept to the exit, as the pages' textures use its bytes
        ok = file.Open(path) && Runner_ProcessChunks(file.data(), file.size());
        if (name == "device")
            for (int i = 0; i < dataload::kPages; ++i) ok = ok && Texture_Exists(i);
    } else if (name == "device_ondemand") {
        // The game's option "CreateTexturesOnDemand": the load keeps the pages encoded, and the first frame
        // makes the three pages it draws.
        g_TextureSettings.onDemand = true;
        MappedFile& file = *new MappedFile;
        ok = file.Open(path) && Runner_ProcessChunks(file.data(), file.size());
        for (int i = 0; i < kFirstFramePages; ++i) {
            DeviceTexture* record = Texture_GetDeviceTexture(i);
            GR_D3D_EnsureTexture(record);
            ok = ok && record && record->texture;
        }
    } else if (name == "decode_first") {
        // The first frame's three pages decoded by the runner's own decoder on this thread, no device: what
        // the first frame with textures on demand cannot do without, whatever the driver costs.
        ok = LoadSave_ReadWholeFile(path, &bytes);
        std::vector<Span> images = PageImages(bytes);
        start = Clock::now();
        ok = ok && images.size() >= size_t(kFirstFramePages);
        for (int i = 0; ok && i < kFirstFramePages; ++i) {
            DecodedImage image;
            ok = TextureImage_Decode(images[size_t(i)].data, images[size_t(i)].size, &image, nullptr);
        }
    } else if (name == "device_floor") {
        // The driver's own share: 27 page-sized textures made and filled on the device, no file, no decoding.
        std::vector<uint32_t> pixels(size_t(dataload::kSide) * dataload::kSide, 0x80402010u);
        for (int i = 0; i < dataload::kPages; ++i) {
            DevTexture* t = Device_CreateTexture(dataload::kSide, dataload::kSide, 1, DevFormat::ARGB8, DevPool::Default, false);
            ok = ok && t && Device_UpdateTexture(t, 0, 0, 0, dataload::kSide, dataload::kSide, pixels.data(), dataload::kSide * 4);
        }
    } else {
        return 2;
    }
    double ms = MsSince(start);
    dprintf(3, "%.3f %ld\n", ms, before);
    std::fflush(stdout);
    _exit(ok ? 0 : 1);
}

struct Result {
    double ms = 0;
    long peakKb = 0, beforeKb = 0;
    bool ok = false;
};

Result Spawn(const std::string& name, const std::string& path)
{
    int out[2];
    Result r;
    if (pipe(out) != 0) return r;
    pid_t pid = fork();
    if (pid == 0) {
        int quiet = open("/dev/null", O_WRONLY);  // above 3: the pipe's two ends are open
        close(out[0]);
        dup2(out[1], 3);
        if (out[1] != 3) close(out[1]);
        dup2(quiet, 1);
        dup2(quiet, 2);
        close(quiet);
        execl("/proc/self/exe", "bench_dataload", "--case", name.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char text[128] = {};
    size_t got = 0;
    for (ssize_t n; got < sizeof text - 1 && (n = read(out[0], text + got, sizeof text - 1 - got)) > 0;) got += size_t(n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return r;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(text, "%lf %ld", &r.ms, &r.beforeKb) == 2;
    r.peakKb = usage.ru_maxrss;
    return r;
}

template <typename T> T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--case") == 0) return RunCase(argv[2], argv[3]);
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    bool own = argc <= 2;
    std::string path = own ? (std::filesystem::temp_directory_path() / ("vexa-dataload-" + std::to_string(getpid()) + ".win")).string()
                           : std::string(argv[2]);
    size_t fileSize = 0;
    if (own || !std::filesystem::exists(path)) {
        if (!dataload::WritePageFile(path, &fileSize)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    fileSize = std::filesystem::file_size(path);
    const double fileMb = double(fileSize) / (1 << 20);
    std::printf("file: %.1f MB, %d pages of %d x %d, %d sprites; %u cores; %d runs, medians\n", fileMb, dataload::kPages,
                dataload::kSide, dataload::kSide, dataload::kSprites, std::thread::hardware_concurrency(), runs);
    const char* cases[] = {"read", "libpng", "headless", "device", "device_floor", "device_ondemand",
                           "decode_first"};
    std::vector<std::vector<Result>> results(std::size(cases));
    for (int run = 0; run < runs; ++run)
        for (size_t c = 0; c < std::size(cases); ++c) results[c].push_back(Spawn(cases[c], path));
    double libpngMs = 0;
    std::printf("%-15s %10s %10s %12s %12s %8s\n", "case", "time ms", "/ libpng", "before MB", "peak MB", "/ file");
    for (size_t c = 0; c < std::size(cases); ++c) {
        std::vector<double> ms;
        std::vector<long> peak, before;
        bool ok = true;
        for (const Result& r : results[c]) {
            ok = ok && r.ok;
            ms.push_back(r.ms);
            peak.push_back(r.peakKb);
            before.push_back(r.beforeKb);
        }
        double m = Median(ms), p = double(Median(peak)) / 1024, b = double(Median(before)) / 1024;
        if (std::strcmp(cases[c], "libpng") == 0) libpngMs = m;
        std::printf("%-15s %10.1f %10.2f %12.1f %12.1f %8.2f%s\n", cases[c], m, libpngMs > 0 ? m / libpngMs : 0.0, b, p,
                    p / fileMb, ok ? "" : "  (FAILED)");
    }
    if (own) std::filesystem::remove(path);
    return 0;
}
