// Save groups: a step's files of one save folder reach the disk whole or not at all, through kills, failed
// writes and the next start's tidying.
#include "SaveSlotSupport.h"
#include "runner/files/saves/SaveRecovery.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

TEST_F(FilesTest, ASlotKilledAtAnyMomentOfItsSaveIsTheOldOrTheNewOneAtTheNextStart)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    // How long one save takes here, so that the kills fall inside it. A forked child under load can take
    // much longer than this warm save: after a run of rounds with one outcome only, the window is widened
    // (all old) or narrowed (all new), so that both outcomes are met whatever the machine's load.
    auto start = std::chrono::steady_clock::now();
    WriteSlot('B');
    SaveGroup_EndStep();
    long window = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    window += window / 4 + 1;
    std::mt19937 random(20261229);
    char current = 'B';
    int sawOld = 0, sawNew = 0, streak = 0;
    bool lastNew = false;
    for (int round = 0; round < 50; ++round) {
        char next = current == 'B' ? 'C' : 'B';
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteSlot(next);
            SaveGroup_EndStep();
            pause(); // the save is done: wait for the kill
            _exit(0);
        }
        usleep(useconds_t(std::uniform_int_distribution<long>(0, window)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        SaveGroup_Recover(save_);
        std::vector<std::string> strays;
        std::string marks = SlotMarks(save_, &strays);
        EXPECT_TRUE(marks == std::string(kSlotFiles, current) || marks == std::string(kSlotFiles, next))
            << "round " << round << ": " << marks;
        EXPECT_TRUE(strays.empty()) << "round " << round << ": " << strays.front();
        bool isNew = marks[0] == next;
        if (isNew) {
            ++sawNew;
            current = next;
        } else {
            ++sawOld;
        }
        streak = isNew == lastNew ? streak + 1 : 1;
        lastNew = isNew;
        if (streak == 8) {
            window = isNew ? std::max(1L, window / 2) : window * 2;
            streak = 0;
        }
    }
    // Both outcomes happen: the kills did land inside the saves and after them.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

// A file of the slot that cannot be written puts the step's other files of the slot back; the save area's
// own folder is no group, so a failure there leaves the other files written.
TEST_F(FilesTest, AFailedWriteInASaveFolderPutsTheStepsOtherFilesOfItBack)
{
    WriteSlot('A');
    LoadSave_WriteSaveFile("settings.ini", "old", 3);
    SaveGroup_EndStep();
    std::string blocked = save_ + "/" + SlotFile(5);
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked); // a folder where a file of the slot should be
    WriteSlot('B');
    EXPECT_TRUE(LoadSave_WriteSaveFile("settings.ini", "new", 3));
    SaveGroup_EndStep();
    std::vector<std::string> strays;
    std::string marks = SlotMarks(save_, &strays);
    EXPECT_EQ(marks, std::string(5, 'A') + "?" + std::string(kSlotFiles - 6, 'A'));
    EXPECT_TRUE(strays.empty());
    EXPECT_EQ(Get(save_ + "/settings.ini"), "new");
    EXPECT_TRUE(std::filesystem::is_directory(blocked));

    // The next step writes the slot again, whole.
    std::filesystem::remove(blocked);
    WriteSlot('C');
    SaveGroup_EndStep();
    strays.clear();
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'C'));
}

// What the start-up tidies: a journal this game wrote for a process that is dead is rolled back (a file the
// group placed gets its old copy back, a file it added goes), temporaries and old copies of dead processes
// go, a live process's names and the player's own files stay, and a link is not followed.
TEST_F(FilesTest, TheStartUpPutsBackWhatADeadProcessLeftAndLeavesTheRestAlone)
{
    // A process id that no longer runs.
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    char hex[16];
    snprintf(hex, sizeof hex, "%x", unsigned(dead));
    std::string slot = save_ + "/Campaign/0";
    Put(slot + "/kept.cmp", "new");
    Put(slot + "/.~old-" + std::string(hex) + "-0", "old");
    Put(slot + "/added.cmp", "new file");
    SaveJournalEntry kept{'K', "kept.cmp", ".~old-" + std::string(hex) + "-0", PlacedNow(slot + "/kept.cmp")};
    SaveJournalEntry added{'N', "added.cmp", "", PlacedNow(slot + "/added.cmp")};
    std::string journal = MadeJournal("Campaign/0", {kept, added});
    journal += "Kcut"; // the last entry was cut short by the kill
    Put(slot + "/.~group-" + std::string(hex) + "-0.journal", journal);
    Put(slot + "/.~" + std::string(hex) + "-3.tmp", "half a file");
    snprintf(hex, sizeof hex, "%x", unsigned(getppid())); // a process that runs
    Put(slot + "/.~" + std::string(hex) + "-1.tmp", "another game's write in flight");
    Put(slot + "/cut.cmp", "untouched");
    std::string outside = root_ + "/outside";
    Put(outside + "/.~1-1.tmp", "not ours to remove");
    std::filesystem::create_directory_symlink(outside, save_ + "/link");

    EXPECT_EQ(SaveGroup_Recover(save_), 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(slot)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".~" + std::string(hex) + "-1.tmp", "cut.cmp", "kept.cmp"}));
    EXPECT_EQ(Get(slot + "/kept.cmp"), "old");
    EXPECT_EQ(Get(slot + "/cut.cmp"), "untouched");
    EXPECT_EQ(Get(outside + "/.~1-1.tmp"), "not ours to remove");
    EXPECT_EQ(SaveGroup_Recover(save_), 0); // nothing more to do
}

// A save's journal belongs to the process that holds it locked, not to whichever process now has the id
// its name carries: a live owner's group is left alone, a killed one's is put back at the next start even
// when another process runs under its id, and a newer whole save is never put back over later.
TEST_F(FilesTest, AKilledSavesJournalIsPutBackOnceWhateverProcessHasItsIdNow)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        WriteSlot('B'); // every file replaced, the group still open
        if (write(ready[1], "x", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    std::vector<std::string> strays;
    EXPECT_EQ(SaveGroup_Recover(save_), 0) << "a live owner's group is its own";
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'B'));
    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);

    // The killed owner's id given to a process that runs: its journal now names a live process.
    pid_t reused = fork();
    ASSERT_GE(reused, 0);
    if (reused == 0) {
        pause();
        _exit(0);
    }
    char hex[16];
    snprintf(hex, sizeof hex, "%x", unsigned(reused));
    std::string slot = save_ + "/Campaign/0";
    for (const auto& entry : std::filesystem::directory_iterator(slot)) {
        std::string name = entry.path().filename().string();
        if (name.size() > 8 && name.compare(name.size() - 8, 8, ".journal") == 0)
            std::filesystem::rename(entry.path(), slot + "/.~group-" + hex + "-0.journal");
    }
    EXPECT_EQ(SaveGroup_Recover(save_), 1);
    strays.clear();
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_TRUE(strays.empty()) << strays.front();

    // A newer whole save; once the other process has ended, the next start finds nothing to put back.
    WriteSlot('C');
    SaveGroup_EndStep();
    kill(reused, SIGKILL);
    waitpid(reused, nullptr, 0);
    EXPECT_EQ(SaveGroup_Recover(save_), 0);
    strays.clear();
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'C'));
    EXPECT_TRUE(strays.empty());
    close(ready[0]);
    close(ready[1]);
}

// A save that cannot be written (a folder in the file's place) is said once for the file, naming it and
// why; the caller hears of each failure and goes on.
TEST_F(FilesTest, ASaveThatCannotBeWrittenIsSaidOnceNamingTheFile)
{
    std::filesystem::create_directories(save_ + "/blocked.ini");
    EXPECT_FALSE(LoadSave_WriteSaveFile("blocked.ini", "a", 1));
    EXPECT_FALSE(LoadSave_WriteSaveFile("blocked.ini", "b", 1));
    EXPECT_TRUE(LoadSave_WriteSaveFile("other.ini", "c", 1));
    const std::string said = "Could not save " + save_ + "/blocked.ini: Is a directory.";
    size_t at = console_.find(said);
    EXPECT_NE(at, std::string::npos) << console_;
    EXPECT_EQ(console_.find(said, at + 1), std::string::npos) << console_;
    EXPECT_TRUE(std::filesystem::is_directory(save_ + "/blocked.ini"));
}

// A save folder that cannot be made (a file of its name stands there): the whole save is said once, for the
// folder, with the reason, however many of its files the step tried.
TEST_F(FilesTest, ASaveFolderThatCannotBeMadeIsSaidOnceForTheWholeSave)
{
    Put(save_ + "/Campaign/0", "not a folder");
    WriteSlot('A');
    SaveGroup_EndStep();
    const std::string said = "Could not save " + save_ + "/Campaign/0: Not a directory. The files saved there before are kept.\n";
    EXPECT_EQ(console_, said);
    EXPECT_EQ(Get(save_ + "/Campaign/0"), "not a folder");
}

// Past the process's file-size limit a write fails as any write error does (the runner takes no signal for
// it): the slot's step is put back whole, and the failed save is said once, for the slot, with the reason.
TEST_F(FilesTest, AWritePastTheFileSizeLimitFailsAndTheSlotIsSaidOnceWithTheReason)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    std::filesystem::path log = root_ + "/said.txt";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN); // as the runner's process does
        struct rlimit limit;
        getrlimit(RLIMIT_FSIZE, &limit);
        rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = 70; // the slot's later files are longer
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        console_.clear();
        for (int i = 0; i < kSlotFiles; ++i) {
            std::string bytes(64 + i, 'B');
            LoadSave_WriteSaveFile(SlotFile(i).c_str(), bytes.data(), int32_t(bytes.size()));
        }
        SaveGroup_EndStep();
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::ofstream(log) << console_;
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::vector<std::string> strays;
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_TRUE(strays.empty());
    std::string said = Get(log.string());
    const std::string line = "Could not save " + save_ + "/Campaign/0: File too large. The files saved there before are kept.\n";
    EXPECT_EQ(said, line);
}

} // namespace
