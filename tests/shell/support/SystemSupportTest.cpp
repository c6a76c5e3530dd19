// The process layer: programs, threads and locks, and the end of a run out of memory.
#include <gtest/gtest.h>

#include "runner/core/FailedAllocation.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/SystemSupport.h"
#include "platform/skeleton/SkeletonJson.h"

#include <unistd.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

bool SanitizedAllocator()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer);
#else
    return false;
#endif
}

// An object allocation and a heap block of the memory manager that fail both end the process with the
// message and code -1 (255), head-less without a box.
TEST(SystemOutOfMemory, AFailedAllocationOfEitherKindEndsTheRunWithItsSize)
{
    if (SanitizedAllocator()) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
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
    if (SanitizedAllocator()) GTEST_SKIP() << "the sanitizer's allocator reports a failed allocation itself";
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

} // namespace
