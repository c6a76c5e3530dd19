// A campaign slot as the game writes it (seventeen files into one folder in one step, each holding its
// generation's mark), what a slot folder holds afterwards, and games run as processes of their own.
#pragma once
#include "FilesTestSupport.h"

#include "runner/core/CoreUpCalls.h"
#include "runner/files/LoadSave.h"
#include "runner/files/saves/JournalKey.h"
#include "runner/files/saves/SaveArea.h"
#include "runner/files/saves/SaveGroup.h"
#include "runner/files/saves/SaveJournal.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>

constexpr int kSlotFiles = 17;

inline std::string SlotFile(int i) { return "Campaign/0/part" + std::to_string(i) + ".cmp"; }

// Files first..last - 1 of the slot, each holding its length of the generation's mark.
inline void WriteSlotFiles(char generation, int first = 0, int last = kSlotFiles)
{
    for (int i = first; i < last; ++i) {
        std::string bytes(64 + i, generation);
        LoadSave_WriteSaveFile(SlotFile(i).c_str(), bytes.data(), int32_t(bytes.size()));
    }
}
inline void WriteSlot(char generation) { WriteSlotFiles(generation); }

// One save step, as a game's: the slot and the settings file, each of the one generation; whether the settings
// were written.
inline bool SaveSlotAndSettings(char generation)
{
    WriteSlot(generation);
    bool written = LoadSave_WriteSaveFile("settings/cv_settings.ini", &generation, 1);
    SaveGroup_EndStep();
    return written;
}

// The marks the slot's files hold ('?' for an empty, cut or missing file), and the folder's other names.
inline std::string SlotMarks(const std::string& save, std::vector<std::string>* strays)
{
    std::string marks;
    for (int i = 0; i < kSlotFiles; ++i) {
        std::string path = save + "/" + SlotFile(i);
        std::ifstream in(path, std::ios::binary);
        std::string bytes =
            in && std::filesystem::is_regular_file(path) ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
        bool whole = bytes.size() == size_t(64 + i) && bytes.find_first_not_of(bytes[0]) == std::string::npos;
        marks += whole ? bytes[0] : '?';
    }
    for (const auto& entry : std::filesystem::directory_iterator(save + "/Campaign/0")) {
        std::string name = entry.path().filename().string();
        if (name.rfind("part", 0) != 0) strays->push_back(name);
    }
    return marks;
}

// True when every file of the slot holds one generation's mark and nothing else is left in its folder.
inline bool SlotWhole(const std::string& save, std::string* marks)
{
    std::vector<std::string> strays;
    *marks = SlotMarks(save, &strays);
    for (const std::string& stray : strays) *marks += " " + stray;
    return strays.empty() && marks->find_first_not_of((*marks)[0]) == std::string::npos && (*marks)[0] != '?';
}

// Whether the slot is whole and of the one generation, its marks and strays said when it is not.
inline ::testing::AssertionResult SlotHolds(const std::string& save, char generation)
{
    std::string marks;
    if (SlotWhole(save, &marks) && marks == std::string(kSlotFiles, generation))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the slot holds " << marks << ", not " << generation << " whole";
}

// Runs `game` in a process of its own that starts as a new game on the same folders would (no save group,
// the save area not yet taken); the process ends when `game` returns.
inline pid_t StartGame(const std::string& save, const std::string& game, const std::function<void()>& code)
{
    pid_t child = fork();
    if (child == 0) {
        Files_Reset();
        Files_SetFolders((save + "/").c_str(), (game + "/").c_str());
        code();
        _exit(0);
    }
    return child;
}

// Where a journal of the folder of the save area (its path below it) would be written, as its head names it:
// the folder's inode, and no journal's.
inline SaveJournalPlace PlaceOf(const std::string& folder)
{
    struct stat st;
    std::string path = g_Files.saveFolder + (folder.empty() ? "" : "/" + folder);
    std::filesystem::create_directories(path);
    return SaveJournalPlace{stat(path.c_str(), &st) == 0 ? uint64_t(st.st_ino) : 0, 0};
}

// What a game's process said on its console, and the code it ended with.
struct GameHeard {
    std::string console;
    int status = 0;
    int Code() const { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }
};

// Runs `code` in a process of its own started as a new game on the folders (StartGame), collecting its
// console; the process ends with the code `code` returns.
inline GameHeard RunHearing(const std::string& save, const std::string& game, const std::function<int()>& code)
{
    GameHeard heard;
    int said[2];
    if (pipe(said) != 0) return heard;
    pid_t child = StartGame(save, game, [&] {
        close(said[0]);
        std::string console;
        Console_SetListenerTestSeam([](const char* text, void* to) { *static_cast<std::string*>(to) += text; }, &console);
        int result = code();
        if (write(said[1], console.data(), console.size()) != ssize_t(console.size())) _exit(125);
        _exit(result);
    });
    close(said[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;) heard.console.append(buffer, size_t(n));
    close(said[0]);
    waitpid(child, &heard.status, 0);
    return heard;
}

// A journal as this game writes it for the folder (its path below the save area), with the entries given.
inline std::string MadeJournal(const std::string& folder, const std::vector<SaveJournalEntry>& entries,
                               const std::string& key = SaveJournal_Key(true))
{
    SaveJournalChain chain{key, ""};
    std::string bytes = SaveJournal_Head(&chain, folder, PlaceOf(folder));
    for (const SaveJournalEntry& e : entries) bytes += SaveJournal_Entry(&chain, e);
    return bytes;
}

// What a journal entry says a group placed: the file now at the path.
inline SaveFileIdentity PlacedNow(const std::string& path)
{
    struct stat st;
    stat(path.c_str(), &st);
    return SaveFile_Identity(st);
}

// A pipe's one byte, to take turns between processes.
struct Turn {
    int fd[2] = {-1, -1};
    Turn() { EXPECT_EQ(pipe(fd), 0); }
    ~Turn()
    {
        close(fd[0]);
        close(fd[1]);
    }
    void Give() const { EXPECT_EQ(write(fd[1], "x", 1), 1); }
    void Take() const
    {
        char c = 0;
        EXPECT_EQ(read(fd[0], &c, 1), 1);
    }
};

// What a game process hears (its console lines, and each question it asks, after "? "), answering the
// first question `answer` and every later one `later`, and the texts of the boxes it shows; Keep writes
// the one, KeepBoxes the other to a file for the test to read once the process has ended.
struct GameEars {
    std::string heard;
    bool answer = true;
    bool later = true;
    std::string boxes;
    static GameEars& Of()
    {
        static GameEars ears;
        return ears;
    }
    static void Listen(bool answer) { Listen(answer, answer); }
    static void Listen(bool answer, bool later)
    {
        Of() = GameEars{"", answer, later, ""};
        Console_SetListenerTestSeam([](const char* text, void*) { Of().heard += text; }, nullptr);
        g_CoreUpCalls.errorDisplay.question = [](const char* text, const char*) {
            Of().heard += std::string("? ") + text + "\n";
            return std::exchange(Of().answer, Of().later);
        };
        g_CoreUpCalls.errorDisplay.messageBox = [](const char* text, const char*) {
            Of().boxes += std::string(text) + "\n";
            return 1;
        };
    }
    static void Keep(const std::string& path) { std::ofstream(path, std::ios::binary) << Of().heard; }
    static void KeepBoxes(const std::string& path) { std::ofstream(path, std::ios::binary) << Of().boxes; }
};

// In a game's process: the game runs as an ordinary user (the superuser reads and writes anything).
inline void AsPlayer()
{
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
}

// Makes the folder read-only in a mount namespace of this process's own (an ordinary user first gets a
// user namespace); false when the system allows neither.
inline bool MountReadOnly(const std::string& folder)
{
    if (geteuid() != 0) {
        uid_t uid = geteuid();
        gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// A folder copied whole to a new place, every file and folder new (new inodes); with `keepTimes` each keeps
// its mode and modification time, as a copy that keeps them does, and without it each file's time is that
// of a copy made a second later.
inline void CopyFolder(const std::string& from, const std::string& to, bool keepTimes)
{
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(to).parent_path());
    fs::copy(from, to, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        struct stat st;
        std::string copy = to + "/" + fs::relative(entry.path(), from).string();
        if (lstat(entry.path().c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
        if (!keepTimes) st.st_mtim.tv_sec += 1;
        chmod(copy.c_str(), st.st_mode & 07777);
        struct timespec times[2] = {st.st_atim, st.st_mtim};
        utimensat(AT_FDCWD, copy.c_str(), times, 0);
    }
}

// A child that has replaced the given files of the slot with `generation`, its group still open, and waits;
// `then` runs in it before it waits (forks a process of its own, say).
inline pid_t HalfSaved(char generation, int files, const std::function<void()>& then = nullptr)
{
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t owner = fork();
    if (owner == 0) {
        WriteSlotFiles(generation, 0, files);
        if (then) then();
        if (write(ready[1], "x", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char c = 0;
    if (read(ready[0], &c, 1) != 1) owner = -1;
    close(ready[0]);
    close(ready[1]);
    return owner;
}

inline void KillGame(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
