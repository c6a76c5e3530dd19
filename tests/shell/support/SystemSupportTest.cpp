// The process layer: programs, threads and locks, and the end of a run out of memory.
#include <gtest/gtest.h>

#include "runner/core/CoreUpCalls.h"
#include "runner/core/FailedAllocation.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ProcessState.h"
#include "runner/core/SanitizerAllocator.h"
#include "runner/graphics/bitmap/ImageDecode.h"
#include "runner/shell/SystemSupport.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/support/VirtualXServer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <X11/Xlib.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <poll.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace {
namespace fs = std::filesystem;

TEST(SystemProcess, RunsWithoutAShellAndWaits)
{
    fs::path marker = fs::temp_directory_path() / ("vexa-run-" + std::to_string(getpid()) + " x;y");
    // The text reaches the program as words: the ';' is never a command separator.
    EXPECT_TRUE(Process_Run("touch", ("\"" + marker.string() + "\"").c_str(), nullptr, true));
    EXPECT_TRUE(fs::exists(marker));
    fs::remove(marker);
    EXPECT_FALSE(Process_Run("", nullptr, nullptr, false));
    EXPECT_FALSE(Process_Run("/no/such/program", nullptr, nullptr, true));
}

// The children of this process, running or finished but not waited for.
int Children()
{
    int count = 0;
    const std::string parent = std::to_string(getpid());
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!in || !std::getline(in, line)) continue;
        size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state, ppid;
        rest >> state >> ppid;
        if (ppid == parent) ++count;
    }
    return count;
}

// Programs started without waiting (an opened address, a program run in the background) are waited for
// once they end: none stays behind as a finished process.
TEST(SystemProcess, ProgramsNotWaitedForLeaveNoFinishedProcess)
{
    fs::path bin = fs::temp_directory_path() / ("vexa-open-" + std::to_string(getpid()));
    fs::create_directories(bin);
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nexit 0\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* oldPath = getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", (bin.string() + ":" + saved).c_str(), 1);
    ASSERT_EQ(Children(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shell_Open("https://example.invalid/", "", nullptr));
    EXPECT_TRUE(Process_Run("true", nullptr, nullptr, false));
    setenv("PATH", saved.c_str(), 1);
    // Each child ends at once; give them and their waiting up to two seconds.
    int left = Children();
    for (int tries = 0; tries < 200 && left > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        left = Children();
    }
    EXPECT_EQ(left, 0);
    fs::remove_all(bin);
}

// No address space holds this much, so the allocation fails however the system commits memory.
constexpr size_t kImpossibleSize = size_t(1) << 50;

// An object allocation and a heap block of the memory manager that fail both end the process with the
// message and code -1 (255), head-less without a box.
TEST(SystemOutOfMemory, AFailedAllocationOfEitherKindEndsTheRunWithItsSize)
{
    if (kSanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string said = "Out of Memory allocating " + std::to_string(kImpossibleSize) + " bytes\n";
    EXPECT_EXIT(
        {
            g_Process.headless = true;
            dup2(2, 1); // what the end prints on standard output, where the death test reads it
            char* volatile block = new char[kImpossibleSize];
            fprintf(stderr, "allocated %p\n", static_cast<void*>(block));
        },
        ::testing::ExitedWithCode(255), said);
    EXPECT_EXIT(
        {
            g_Process.headless = true;
            dup2(2, 1);
            void* volatile block = MEMORY_ALLOC(kImpossibleSize, false);
            fprintf(stderr, "allocated %p\n", block);
        },
        ::testing::ExitedWithCode(255), said);
}

// The address space of this process capped a little above what it holds now, so that the next large
// request fails wherever it is made.
void CapAddressSpace()
{
    long pages = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages;
    rlim_t cap = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(32) << 20);
    rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
}

struct NoAttachments : skel::AttachmentLoader {
    std::unique_ptr<skel::Attachment> NewAttachment(skel::Skin&, skel::AttachmentType, std::string_view,
                                                    std::string_view) override
    {
        return nullptr;
    }
};

// The plain C heap too: a null block from malloc and its family, from the C library's own allocations and
// from a decoder's, is never seen by the caller; the run ends as above with the size asked for.
TEST(SystemOutOfMemory, AFailedPlainHeapAllocationEndsTheRunWithItsSize)
{
    if (kSanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string impossible = "Out of Memory allocating " + std::to_string(kImpossibleSize) + " bytes\n";
    constexpr size_t kText = size_t(64) << 20;
    struct Case {
        const char* what;
        void (*allocate)();
        std::string said; // a regular expression
    };
    const Case cases[] = {
        {"malloc", [] { fprintf(stderr, "got %p\n", malloc(kImpossibleSize)); }, impossible},
        {"calloc", [] { fprintf(stderr, "got %p\n", calloc(kImpossibleSize >> 10, 1024)); }, impossible},
        {"realloc", [] { fprintf(stderr, "got %p\n", realloc(malloc(16), kImpossibleSize)); }, impossible},
        {"aligned_alloc", [] { fprintf(stderr, "got %p\n", aligned_alloc(64, kImpossibleSize)); }, impossible},
        {"strdup, the C library's",
         [] {
             char* text = static_cast<char*>(malloc(kText + 1));
             memset(text, 'a', kText);
             text[kText] = '\0';
             CapAddressSpace();
             fprintf(stderr, "got %p\n", static_cast<void*>(strdup(text)));
         },
         "Out of Memory allocating " + std::to_string(kText + 1) + " bytes\n"},
        {"a skeleton file's, read by the JSON decoder",
         [] {
             // A long bone list: each value a block of the decoder's own.
             std::string text = "{\"bones\":[";
             for (int i = 0; i < 1000000; ++i) text += "{\"name\":\"b\"},";
             text += "{\"name\":\"b\"}]}";
             NoAttachments loader;
             skel::SkeletonJson json(loader);
             CapAddressSpace();
             bool read = json.ReadSkeletonData(text) != nullptr;
             fprintf(stderr, "read %d: %s\n", read, json.Error().c_str());
         },
         "Out of Memory allocating [0-9]+ bytes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                g_Process.headless = true;
                dup2(2, 1);
                c.allocate();
            },
            ::testing::ExitedWithCode(255), c.said);
    }
    // A request no size can hold is no lack of memory: null, as the C library answers it.
    volatile size_t half = SIZE_MAX / 2;
    errno = 0;
    EXPECT_EQ(calloc(half, 4), nullptr);
    EXPECT_EQ(errno, ENOMEM);
}

// How a forked child ended within its time: what it wrote on standard output, and its wait status (-1 when
// it was still running at the deadline, and was killed).
struct ChildEnd {
    std::string out;
    int status = -1;
};

ChildEnd RunChild(void (*body)(), int seconds)
{
    int out[2];
    ChildEnd end;
    if (pipe(out) != 0) return end;
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        g_Process.headless = true;
        body();
        _exit(0);
    }
    close(out[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready = {out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) break;
        char chunk[512];
        ssize_t got = read(out[0], chunk, sizeof chunk);
        if (got <= 0) break; // closed: the child has ended
        end.out.append(chunk, size_t(got));
    }
    close(out[0]);
    int status = 0;
    for (int tick = 0; tick < 50; ++tick, std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        if (waitpid(child, &status, WNOHANG) == child) {
            end.status = status;
            return end;
        }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return end;
}

// A failed call's library, as the child made it: what its shut-down takes.
struct LibraryInUse {
    ALCdevice* sound = nullptr;
    ALuint soundBuffer = 0;
    std::vector<int16_t> samples;
    Display* display = nullptr;
    Pixmap picture = 0;
    FT_Library fonts = nullptr;
    std::string fontFile;
    std::string pngFile;
};
LibraryInUse g_library;
std::string g_displayName;
constexpr size_t kPastTheCap = size_t(96) << 20;

// The shut-down of each library as the shell's would reach it at the end of a run: the audio engine frees its
// buffers, the window system closes its display, the font cache ends the font library.
int CloseSound(int code)
{
    alDeleteBuffers(1, &g_library.soundBuffer);
    alcCloseDevice(g_library.sound);
    return code;
}
int CloseDisplay(int code)
{
    XCloseDisplay(g_library.display);
    return code;
}
int EndFonts(int code)
{
    FT_Done_FreeType(g_library.fonts);
    return code;
}

void SoundBufferCall()
{
    g_library.sound = alcOpenDevice(nullptr);
    ALCcontext* context = g_library.sound ? alcCreateContext(g_library.sound, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) _exit(3);
    alGenBuffers(1, &g_library.soundBuffer);
    g_library.samples.assign(kPastTheCap / 2, 1);
    g_CoreUpCalls.endRunBeforeExit = CloseSound;
    CapAddressSpace();
    alBufferData(g_library.soundBuffer, AL_FORMAT_MONO16, g_library.samples.data(), ALsizei(kPastTheCap), 44100);
}

void DisplayReply()
{
    XInitThreads(); // as SDL has it: the connection has a lock
    g_library.display = XOpenDisplay(g_displayName.c_str());
    if (!g_library.display) _exit(3);
    Window root = DefaultRootWindow(g_library.display);
    g_library.picture = XCreatePixmap(g_library.display, root, 4096, 4096, 24);
    XSync(g_library.display, False);
    g_CoreUpCalls.endRunBeforeExit = CloseDisplay;
    CapAddressSpace();
    XImage* image = XGetImage(g_library.display, g_library.picture, 0, 0, 4096, 4096, AllPlanes, ZPixmap);
    fprintf(stderr, "image %p\n", static_cast<void*>(image));
}

void FontFace()
{
    if (FT_Init_FreeType(&g_library.fonts) != 0) _exit(3);
    FT_Face face = nullptr;
    if (FT_New_Face(g_library.fonts, g_library.fontFile.c_str(), 0, &face) != 0) _exit(3);
    g_CoreUpCalls.endRunBeforeExit = EndFonts;
    CapAddressSpace();
    // Ever larger glyphs, each rendered into a bitmap of the font library's own, until one does not fit.
    for (int pixels = 512; pixels < 60000; pixels += 512)
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) == 0) FT_Load_Char(face, 'W', FT_LOAD_RENDER);
}

int ReleasePicture(int code)
{
    PNG_Release();
    return code;
}

void PngDecode()
{
    std::ifstream in(g_library.pngFile, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    g_CoreUpCalls.endRunBeforeExit = ReleasePicture;
    CapAddressSpace();
    int32_t width = 0, height = 0;
    const uint32_t* pixels = PNG_LoadScaled(bytes.data(), bytes.size(), &width, &height, false);
    fprintf(stderr, "decoded %p\n", static_cast<const void*>(pixels));
}

// A failed allocation inside a library that holds a lock of its own while it allocates (the sound library's
// buffer call, the X connection's reply) or is amid its records (the font library, a decoder) ends the run
// with the line and -1 at once: nothing of the shut-down that would wait on that lock, or read those
// records, runs.
TEST(SystemOutOfMemory, AFailureInsideALibraryEndsTheRunAtOnceWhateverItHolds)
{
    if (kSanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
    VirtualXServer server;
    const bool haveXvfb = Tests_MissingTool({"Xvfb"}).empty();
    if (!haveXvfb && Tests_UnderCi()) FAIL() << "Xvfb is missing: tools/install-deps.sh installs it";
    bool haveX = haveXvfb && server.Start("640x480x24");
    g_displayName = haveX ? server.Display() : "";
    g_library.fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    g_library.pngFile = (fs::temp_directory_path() / ("vexa-big-" + std::to_string(getpid()) + ".png")).string();
    {
        // A picture whose pixels take more than the cap leaves: 6,000 x 6,000, all one colour.
        png_image big{};
        big.version = PNG_IMAGE_VERSION;
        big.width = big.height = 6000;
        big.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(big), 0x80);
        ASSERT_TRUE(png_image_write_to_file(&big, g_library.pngFile.c_str(), 0, pixels.data(), 0, nullptr));
    }
    struct Case {
        const char* what;
        void (*body)();
        bool needsX;
    };
    const Case cases[] = {
        {"the sound library's buffer call, under its lock", SoundBufferCall, false},
        {"the X connection's reply, under its lock", DisplayReply, true},
        {"the font library's sizes", FontFace, false},
        {"the PNG decoder's pixels", PngDecode, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsX && !haveX) {
            ADD_FAILURE() << "no X server to open a connection to";
            continue;
        }
        ChildEnd end = RunChild(c.body, 20);
        ASSERT_NE(end.status, -1) << "still running after 20 s; it wrote: " << end.out;
        EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 255) << end.status << ": " << end.out;
        EXPECT_TRUE(std::regex_match(end.out, std::regex("Out of Memory allocating [0-9]+ bytes\n"))) << end.out;
    }
    fs::remove(g_library.pngFile);
}
} // namespace
