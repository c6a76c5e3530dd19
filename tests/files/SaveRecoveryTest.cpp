// The start-up's tidying against what a save area can hold besides whole saves: a newer save made after a
// kill, journals the game did not write (planted, copied from another folder or machine, in the area's own
// folder), pipes named like journals, and a journal whose lock a forked process inherited.
#include "SaveSlotSupport.h"
#include "runner/files/saves/SaveRecovery.h"

#include <sys/stat.h>

namespace {

// A killed save's journal never puts its old copies over a file that a game saved after the kill (a game
// that started while the journal was still locked, and so skipped it): a newer whole save stays whole, and
// of a newer save of one file that file stays while the killed save's other files are put back.
TEST_F(FilesTest, ARollBackNeverPutsBackOverAFileSavedAfterTheKill)
{
    struct Case {
        const char* name;
        int newerFiles;       // the files saved again after the kill, from the first
        std::string expected; // the slot after the next start
    };
    const Case cases[] = {
        {"a newer whole save", kSlotFiles, std::string(kSlotFiles, 'C')},
        {"a newer save of one file", 1, "C" + std::string(kSlotFiles - 1, 'A')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(save_ + "/Campaign");
        WriteSlot('A');
        SaveGroup_EndStep();
        pid_t owner = HalfSaved('B', kSlotFiles);
        ASSERT_GT(owner, 0);
        KillGame(owner);
        WriteSlotFiles('C', 0, c.newerFiles);
        SaveGroup_EndStep();
        EXPECT_EQ(SaveGroup_Recover(save_), 1);
        std::vector<std::string> strays;
        EXPECT_EQ(SlotMarks(save_, &strays), c.expected);
        EXPECT_EQ(strays, std::vector<std::string>{});
    }
}

// A journal's lock is the process's own: a process it forked (a message box's) that outlives it holds
// nothing, so the next start puts the killed half save back at once and whole, and never removes the old
// copies the journal needs while leaving the journal for later.
TEST_F(FilesTest, AJournalInheritedByAForkedProcessIsStillPutBackWhole)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    pid_t box = -1;
    int boxPipe[2];
    ASSERT_EQ(pipe(boxPipe), 0);
    pid_t owner = HalfSaved('B', 9, [&] {
        pid_t forked = fork();
        if (forked == 0) {
            pause(); // the box waits for its answer
            _exit(0);
        }
        if (write(boxPipe[1], &forked, sizeof forked) != sizeof forked) _exit(1);
    });
    ASSERT_GT(owner, 0);
    ASSERT_EQ(read(boxPipe[0], &box, sizeof box), ssize_t(sizeof box));
    KillGame(owner);
    SaveGroup_Recover(save_);
    kill(box, SIGKILL);
    SaveGroup_Recover(save_);
    std::vector<std::string> strays;
    EXPECT_EQ(SlotMarks(save_, &strays), std::string(kSlotFiles, 'A'));
    EXPECT_EQ(strays, std::vector<std::string>{});
    close(boxPipe[0]);
    close(boxPipe[1]);
}

// Journals the game did not write for the folder they lie in are never obeyed: every file stays as it was.
TEST_F(FilesTest, AJournalTheGameDidNotWriteThereIsNeverObeyed)
{
    const std::string slot = save_ + "/Campaign/0";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Campaign/0/camphead16.chd", "header"}, {"Campaign/0/regown16.cmp", "owned"},
        {"Campaign/0/ulkfnd16.cmp", "found"},    {"camp16.ini", "campaign"},
        {"Campaign/0/.~old-1-1", "planted copy"}};
    auto plant = [&] {
        std::filesystem::remove_all(save_);
        for (const auto& [name, bytes] : files) Put(save_ + "/" + name, bytes);
    };
    SaveJournalEntry remove{'N', "ulkfnd16.cmp", "", {}};
    SaveJournalEntry overHeader{'K', "regown16.cmp", ".~old-1-1", {}};
    auto entries = [&](const std::string& folder) {
        remove.placed = PlacedNow(save_ + "/" + folder + "/ulkfnd16.cmp");
        overHeader.placed = PlacedNow(save_ + "/" + folder + "/regown16.cmp");
        return std::vector<SaveJournalEntry>{remove, overHeader};
    };
    struct Case {
        const char* name;
        std::function<void()> journal;
    };
    const Case cases[] = {
        {"an unmarked journal of the old form",
         [&] {
             Put(slot + "/.~group-1-0.journal", std::string("VXSG1\nNulkfnd16.cmp\0Kregown16.cmp\0camphead16.chd\0", 49));
         }},
        {"another machine's", [&] { Put(slot + "/.~group-1-0.journal", MadeJournal("Campaign/0", entries("Campaign/0"), "elsewhere")); }},
        {"another folder's, copied in",
         [&] { Put(slot + "/.~group-1-0.journal", MadeJournal("Campaign/1", entries("Campaign/0"))); }},
        {"in the save area's own folder",
         [&] {
             Put(save_ + "/ulkfnd16.cmp", "found");
             Put(save_ + "/.~group-1-0.journal", MadeJournal("", {{'N', "ulkfnd16.cmp", "", PlacedNow(save_ + "/ulkfnd16.cmp")}}));
         }},
        {"marked, naming a file that is not the group's",
         [&] {
             Put(slot + "/.~group-1-0.journal",
                 MadeJournal("Campaign/0", {{'K', "regown16.cmp", "camphead16.chd", PlacedNow(slot + "/regown16.cmp")}}));
         }},
        {"marked, naming the folder above",
         [&] { Put(slot + "/.~group-1-0.journal", MadeJournal("Campaign/0", {{'N', "../camp16.ini", "", PlacedNow(save_ + "/camp16.ini")}})); }},
        // No kill cuts an entry to this: the game never writes a name longer than a folder entry's.
        {"marked, its first entry naming a file longer than any folder holds",
         [&] {
             Put(slot + "/.~group-1-0.journal",
                 MadeJournal("Campaign/0", {{'N', std::string(300, 'a'), "", {}}, entries("Campaign/0")[0]}));
         }},
        {"marked, its first entry's old copy longer than any folder holds",
         [&] {
             Put(slot + "/.~group-1-0.journal",
                 MadeJournal("Campaign/0", {{'K', "regown16.cmp", ".~old-" + std::string(300, '1'), {}}, entries("Campaign/0")[0]}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plant();
        c.journal();
        EXPECT_EQ(SaveGroup_Recover(save_), 0);
        for (const auto& [name, bytes] : files) {
            if (name.find(".~") == std::string::npos) {
                EXPECT_EQ(Get(save_ + "/" + name), bytes) << name;
            }
        }
        if (std::string(c.name).find("own folder") != std::string::npos) {
            EXPECT_EQ(Get(save_ + "/ulkfnd16.cmp"), "found");
        } else {
            EXPECT_TRUE(std::filesystem::exists(slot + "/.~group-1-0.journal")) << "the journal stays for the player";
        }
    }
}

// A pipe (or any other file that is not a plain one) named like a journal, a temporary or an old copy, in a
// slot folder or the area's own, is passed over at once: the start-up never waits on it.
TEST_F(FilesTest, APipeNamedLikeAJournalNeverHoldsUpTheStart)
{
    std::filesystem::create_directories(save_ + "/Campaign/0");
    for (const char* name : {"/Campaign/0/.~group-1-0.journal", "/.~group-2.journal", "/Campaign/0/.~old-3-0", "/.~4-0.tmp"})
        ASSERT_EQ(mkfifo((save_ + name).c_str(), 0600), 0) << name;
    pid_t start = fork();
    if (start == 0) {
        alarm(10);
        SaveGroup_Recover(save_);
        _exit(0);
    }
    int status = 0;
    waitpid(start, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start-up hung on a pipe";
}

} // namespace
