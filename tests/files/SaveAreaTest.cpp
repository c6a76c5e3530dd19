// One writer per save area: two games on one area at once, a second copy that asks and saves once it may
// without saving over what the first saved meanwhile, lock files of every odd form, a lock file or an area
// taken from under its holder, a file system without record locks, and a save area that cannot be written.
#include "SaveSlotSupport.h"
#include "runner/files/saves/SaveRecovery.h"
#include "tests/support/LockHolder.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::string AskedToPlayWithoutSaving(const std::string& area)
{
    return "? Another copy of the game is using the saves in " + area +
           ". This copy can play on without saving: it saves nothing while the other copy runs, and saves again "
           "once that one is closed.\r\rClose this copy instead? Yes closes it; No plays on without saving.\n";
}

std::string ToldNotSaved(const std::string& area)
{
    return "Not saved: another copy of the game is using the saves in " + area +
           ". This copy saves again once the other copy is closed.\n";
}

std::string ToldSavesAgain(const std::string& area)
{
    return "The other copy of the game has closed: this copy saves in " + area + " again.\n";
}

// The question before a save over what another copy saved in a save's folder since this copy saw it.
std::string AskedToSaveOver(const std::string& folder)
{
    return "? Another copy of the game has saved in " + folder +
           " since this copy read the files there. Save this copy's over them? Yes saves this copy's, and what the "
           "other copy saved there is lost; No keeps the other copy's, and this copy's is not saved.\n";
}

// The area and the folders above it, as a player's own: the games of these tests run as that player.
void GiveAreaToPlayer(const std::string& root, const std::string& save)
{
    for (const std::string& folder : {root, root + "/xdg"}) chmod(folder.c_str(), 0755);
    if (getuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save))
        if (lchown(entry.path().c_str(), 65534, 65534) != 0) ADD_FAILURE() << entry.path();
    EXPECT_EQ(chown(save.c_str(), 65534, 65534), 0);
}

// Two games on one save area at once, saving the same slot at uneven pace and their settings at their ends:
// the first holds the area; the second is asked at its start, writes nothing there and is told once that a
// save was dropped, so the slot stays whole and the first game's settings are not written over. Once the
// first has ended, a new game saves as ever.
TEST_F(FilesTest, TwoGamesOnOneSaveAreaNeverMixTheirSaves)
{
    SaveSlotAndSettings('A');
    Files_Reset(); // this process is no game now
    Turn firstHalfDone, secondDone;
    const std::string told = root_ + "/second.txt";
    pid_t first = StartGame(save_, game_, [&] {
        SaveArea_ClaimAtStart();
        WriteSlotFiles('B', 0, 9);
        firstHalfDone.Give();
        secondDone.Take();
        WriteSlotFiles('B', 9, kSlotFiles);
        SaveGroup_EndStep();
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "B", 1);
        SaveGroup_EndStep();
    });
    firstHalfDone.Take();
    pid_t second = StartGame(save_, game_, [&] {
        GameEars::Listen(false);
        if (!SaveArea_ClaimAtStart()) _exit(3);
        WriteSlot('C');
        SaveGroup_EndStep();
        LoadSave_WriteSaveFile("settings/cv_settings.ini", "C", 1);
        LoadSave_DeleteSaveFile("Campaign/0/part3.cmp");
        SaveGroup_EndStep();
        GameEars::Keep(told);
    });
    int status = 0;
    waitpid(second, &status, 0);
    secondDone.Give();
    waitpid(first, nullptr, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
    SaveGroup_Recover(save_);
    EXPECT_TRUE(SlotHolds(save_, 'B'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
    EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));

    pid_t later = StartGame(save_, game_, [] {
        WriteSlot('D');
        SaveGroup_EndStep();
    });
    waitpid(later, nullptr, 0);
    EXPECT_TRUE(SlotHolds(save_, 'D'));
}

// A second copy, on the first run ever (no save area yet), is asked at its start; played on, it tries the
// lock again before each step's saves and saves as soon as the first copy has closed: nothing of its play
// after that is lost. Asked to close instead, it closes.
TEST_F(FilesTest, ASecondCopyIsAskedAtItsStartAndSavesOnceTheFirstHasClosed)
{
    Files_Reset();
    std::filesystem::remove_all(save_);
    Turn firstStarted, secondTried, firstClosed;
    const std::string told = root_ + "/second.txt";
    pid_t first = StartGame(save_, game_, [&] {
        SaveArea_ClaimAtStart();
        firstStarted.Give();
        secondTried.Take();
    });
    firstStarted.Take();
    pid_t second = StartGame(save_, game_, [&] {
        GameEars::Listen(false);
        if (!SaveArea_ClaimAtStart()) _exit(3);
        for (int save = 0; save < 2; ++save) {
            SaveSlotAndSettings('B');
        }
        secondTried.Give();
        firstClosed.Take();
        SaveSlotAndSettings('C');
        GameEars::Keep(told);
    });
    waitpid(first, nullptr, 0);
    firstClosed.Give();
    int status = 0;
    waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(SlotHolds(save_, 'C'));
    EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "C");
    EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_) + ToldSavesAgain(save_));

    Turn held;
    pid_t holder = StartGame(save_, game_, [&] {
        SaveArea_ClaimAtStart();
        held.Give();
        pause();
    });
    held.Take();
    pid_t declined = StartGame(save_, game_, [] {
        GameEars::Listen(true);
        _exit(SaveArea_ClaimAtStart() ? 4 : 0);
    });
    waitpid(declined, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a second copy asked to close plays on";
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

// Whatever stands at the lock's name (a folder, a pipe, a link that leads nowhere or to a file, a lock file
// the player may not write, another user's) is made a plain lock file of the player's again: the second of
// two games is asked, and neither its slot nor its settings get mixed with the first's. A link's file stays.
TEST_F(FilesTest, ALockFileOfAnyFormIsMadeAPlainFileOfThePlayersAgain)
{
    const std::string lock = save_ + "/.~area.lock", target = root_ + "/target";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a pipe", [&] { mkfifo(lock.c_str(), 0600); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(root_ + "/nothing", lock); }},
        {"a link to a file", [&] { std::filesystem::create_symlink(target, lock); }},
        {"read-only to the player", [&] {
             Put(lock, "");
             chmod(lock.c_str(), 0400);
         }},
        {"another user's", [&] { Put(lock, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Files_Reset();
        std::filesystem::remove_all(save_);
        Files_SetFolders((save_ + "/").c_str(), (game_ + "/").c_str());
        SaveSlotAndSettings('A');
        Files_Reset();
        std::filesystem::remove(lock);
        Put(target, "target");
        c.make();
        GiveAreaToPlayer(root_, save_);
        if (std::string(c.name) == "another user's" && getuid() == 0) {
            ASSERT_EQ(lchown(lock.c_str(), 0, 0), 0);
        }
        Turn firstStarted, secondDone;
        const std::string told = root_ + "/ears/second.txt"; // where the player may write
        std::filesystem::create_directories(root_ + "/ears");
        chmod((root_ + "/ears").c_str(), 0777);
        pid_t first = StartGame(save_, game_, [&] {
            AsPlayer();
            SaveArea_ClaimAtStart();
            firstStarted.Give();
            secondDone.Take();
            SaveSlotAndSettings('B');
        });
        firstStarted.Take();
        pid_t second = StartGame(save_, game_, [&] {
            AsPlayer();
            GameEars::Listen(false);
            SaveArea_ClaimAtStart();
            SaveSlotAndSettings('C');
            GameEars::Keep(told);
        });
        waitpid(second, nullptr, 0);
        secondDone.Give();
        waitpid(first, nullptr, 0);
        EXPECT_TRUE(SlotHolds(save_, 'B'));
        EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
        EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));
        struct stat st;
        ASSERT_EQ(lstat(lock.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(Get(target), "target");
    }
}

// Another user's lock file that a game of theirs holds locked (one that does not mark the area's folder) is
// never replaced from under it: the player's game is asked as a second copy and leaves the file as it is.
TEST_F(FilesTest, AnotherUsersLockFileHeldByTheirGameIsLeftAlone)
{
    if (getuid() != 0) GTEST_SKIP() << "another user is needed";
    WriteSlot('A');
    SaveGroup_EndStep();
    Files_Reset();
    const std::string lock = save_ + "/.~area.lock";
    GiveAreaToPlayer(root_, save_);
    ASSERT_EQ(lchown(lock.c_str(), 0, 0), 0);
    int theirs = open(lock.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(theirs, 0);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(theirs, F_SETLK, &whole), 0);
    struct stat before, after;
    ASSERT_EQ(lstat(lock.c_str(), &before), 0);
    const std::string told = root_ + "/ears/told.txt";
    std::filesystem::create_directories(root_ + "/ears");
    chmod((root_ + "/ears").c_str(), 0777);
    pid_t game = StartGame(save_, game_, [&] {
        AsPlayer();
        GameEars::Listen(false);
        if (!SaveArea_ClaimAtStart()) _exit(3);
        WriteSlot('B');
        SaveGroup_EndStep();
        GameEars::Keep(told);
    });
    int status = 0;
    waitpid(game, &status, 0);
    close(theirs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));
    EXPECT_TRUE(SlotHolds(save_, 'A'));
    ASSERT_EQ(lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u);
}

// A lock's name that cannot be made a plain file (a folder with the player's files in it) is said, and the
// player asked before anything is saved: Yes saves as ever, No plays without saving. The folder's files stay.
TEST_F(FilesTest, AnAreaWhoseLockCannotBeMadeAsksBeforeSaving)
{
    WriteSlot('A');
    SaveGroup_EndStep();
    Files_Reset();
    std::filesystem::remove(save_ + "/.~area.lock");
    Put(save_ + "/.~area.lock/kept.txt", "kept");
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const std::string told = root_ + "/told.txt";
        pid_t game = StartGame(save_, game_, [&] {
            GameEars::Listen(yes);
            if (!SaveArea_ClaimAtStart()) _exit(3);
            WriteSlot('B');
            SaveGroup_EndStep();
            GameEars::Keep(told);
        });
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(SlotHolds(save_, yes ? 'B' : 'A'));
        EXPECT_EQ(Get(told), "? The saves in " + save_ + " cannot be locked: " + save_ +
                                 "/.~area.lock is a folder with files in it. Another copy of the game could then "
                                 "write the same saves at the same time and mix them.\r\rSave anyway? Yes saves as "
                                 "ever (run one copy of the game at a time); No plays without saving.\n");
    }
    EXPECT_EQ(Get(save_ + "/.~area.lock/kept.txt"), "kept");
}

// A fresh area holding an earlier run's slot and settings, both of `generation`; this process is no game.
void EarlierRun(const std::string& save, const std::string& game, char generation)
{
    Files_Reset();
    std::filesystem::remove_all(save);
    Files_SetFolders((save + "/").c_str(), (game + "/").c_str());
    WriteSlot(generation);
    LoadSave_WriteSaveFile("settings/cv_settings.ini", &generation, 1);
    SaveGroup_EndStep();
    Files_Reset();
}

// What a game reads of the slot and its settings (their files, whole).
void ReadSlotAndSettings()
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < kSlotFiles; ++i) LoadSave_ReadSaveBytes(SlotFile(i).c_str(), &bytes);
    LoadSave_ReadSaveBytes("settings/cv_settings.ini", &bytes);
}

// The lock file removed, or something else put in its place, while a game holds the area where it does not
// save (at its title): a second copy started then is asked and writes nothing (nothing at the name is
// repaired while the holder lives), and the holder's next check of the main loop takes its lock again and
// says so on the console; its later saves and settings are its own alone. What a link led to stays.
TEST_F(FilesTest, ALockFileRemovedOrReplacedUnderItsHolderNeverLetsASecondCopyIn)
{
    const std::string lock = save_ + "/.~area.lock", target = root_ + "/target";
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"removed", [] {}},
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a pipe", [&] { mkfifo(lock.c_str(), 0600); }},
        {"a link to a file", [&] { std::filesystem::create_symlink(target, lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EarlierRun(save_, game_, 'A');
        Put(target, "target");
        Turn started, secondDone, watched, checked;
        const std::string heardFirst = root_ + "/first.txt", heardSecond = root_ + "/second.txt";
        pid_t first = StartGame(save_, game_, [&] {
            GameEars::Listen(true);
            SaveArea_ClaimAtStart();
            SaveGroup_EndStep();
            started.Give();
            secondDone.Take();
            SaveArea_Watch(); // the main loop's check, once a second
            watched.Give();
            checked.Take();
            SaveSlotAndSettings('B');
            GameEars::Keep(heardFirst);
        });
        started.Take();
        std::filesystem::remove(lock);
        c.make();
        pid_t second = StartGame(save_, game_, [&] {
            GameEars::Listen(false);
            if (!SaveArea_ClaimAtStart()) _exit(3);
            SaveSlotAndSettings('C');
            GameEars::Keep(heardSecond);
        });
        int status = 0;
        waitpid(second, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        secondDone.Give();
        watched.Take();
        EXPECT_EQ(Tests_LockHolder(lock), first) << "the lock taken again by its holder";
        checked.Give();
        waitpid(first, nullptr, 0);
        EXPECT_TRUE(SlotHolds(save_, 'B'));
        EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
        EXPECT_EQ(Get(heardSecond), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));
        EXPECT_EQ(Get(heardFirst),
                  "The lock on the saves in " + save_ + " was removed or replaced: this copy has locked them again\n");
        EXPECT_EQ(Get(target), "target");
    }
}

// The area's folder moved away or deleted under a running game: its next check of the main loop finds its
// lock gone, and its next save makes the area anew and locks it before writing there, so that a second copy
// started then is asked. Where another game made the area anew first, the first becomes the second copy:
// it says so once, in a box, and writes nothing there while the other runs.
TEST_F(FilesTest, AnAreaMovedOrDeletedUnderItsGameIsLockedAgainBeforeItsNextSave)
{
    const std::string moved = save_ + ".moved";
    struct Case {
        const char* name;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"moved", [&] { std::filesystem::rename(save_, moved); }},
        {"deleted", [&] { std::filesystem::remove_all(save_); }},
    };
    for (const Case& c : cases) {
        for (bool otherFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (otherFirst ? ", another game made it anew" : ""));
            std::filesystem::remove_all(moved);
            EarlierRun(save_, game_, 'A');
            Turn started, gone, saved, secondDone, otherHolds, otherDone;
            const std::string heardFirst = root_ + "/first.txt", heardSecond = root_ + "/second.txt";
            const std::string boxesFirst = root_ + "/boxes.txt";
            pid_t first = StartGame(save_, game_, [&] {
                GameEars::Listen(true);
                SaveArea_ClaimAtStart();
                SaveGroup_EndStep();
                started.Give();
                gone.Take();
                SaveArea_Watch();
                WriteSlot('B');
                SaveGroup_EndStep();
                GameEars::Keep(heardFirst);
                GameEars::KeepBoxes(boxesFirst);
                saved.Give();
                secondDone.Take();
            });
            started.Take();
            c.take();
            pid_t other = -1;
            if (otherFirst) {
                other = StartGame(save_, game_, [&] {
                    SaveArea_ClaimAtStart();
                    WriteSlot('O');
                    SaveGroup_EndStep();
                    otherHolds.Give();
                    otherDone.Take();
                });
                otherHolds.Take();
            }
            gone.Give();
            saved.Take();
            if (!otherFirst) {
                pid_t second = StartGame(save_, game_, [&] {
                    GameEars::Listen(false);
                    if (!SaveArea_ClaimAtStart()) _exit(3);
                    WriteSlot('C');
                    SaveGroup_EndStep();
                    GameEars::Keep(heardSecond);
                });
                waitpid(second, nullptr, 0);
                EXPECT_EQ(Get(heardSecond), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));
            }
            secondDone.Give();
            waitpid(first, nullptr, 0);
            if (otherFirst) {
                otherDone.Give();
                waitpid(other, nullptr, 0);
            }
            EXPECT_TRUE(SlotHolds(save_, otherFirst ? 'O' : 'B'));
            const std::string taken = "Another copy of the game has taken the saves in " + save_ +
                                      ": this copy's lock on them was removed. This copy saves nothing there while "
                                      "the other copy runs, and saves again once it is closed.\n";
            EXPECT_EQ(Get(heardFirst), otherFirst ? taken : "The saves' folder " + save_ + " has gone: the next save makes it again\n");
            EXPECT_EQ(Get(boxesFirst), otherFirst ? taken : "");
        }
    }
}

// The area deleted while a second copy waits to save: the second makes it anew at its next save and takes it
// (saying that it saves again), and the first, whose folder has gone, then writes nothing there: one writer.
TEST_F(FilesTest, AnAreaDeletedUnderTwoCopiesKeepsOneWriter)
{
    EarlierRun(save_, game_, 'A');
    Turn started, secondStarted, deleted, watched, saveNow, secondSaved, firstDone;
    const std::string heardFirst = root_ + "/first.txt", heardSecond = root_ + "/second.txt";
    pid_t first = StartGame(save_, game_, [&] {
        GameEars::Listen(true);
        SaveArea_ClaimAtStart();
        SaveGroup_EndStep();
        started.Give();
        deleted.Take();
        SaveArea_Watch();
        watched.Give();
        secondSaved.Take();
        WriteSlot('B');
        SaveGroup_EndStep();
        GameEars::Keep(heardFirst);
        firstDone.Give();
    });
    started.Take();
    pid_t second = StartGame(save_, game_, [&] {
        GameEars::Listen(false);
        if (!SaveArea_ClaimAtStart()) _exit(3);
        SaveGroup_EndStep();
        secondStarted.Give();
        saveNow.Take();
        WriteSlot('C');
        SaveGroup_EndStep();
        GameEars::Keep(heardSecond);
        secondSaved.Give();
        firstDone.Take();
    });
    secondStarted.Take();
    std::filesystem::remove_all(save_);
    deleted.Give();
    watched.Take();
    saveNow.Give();
    waitpid(first, nullptr, 0);
    waitpid(second, nullptr, 0);
    EXPECT_TRUE(SlotHolds(save_, 'C'));
    EXPECT_EQ(Get(heardSecond), AskedToPlayWithoutSaving(save_) + ToldSavesAgain(save_));
    EXPECT_EQ(Get(heardFirst), "The saves' folder " + save_ + " has gone: the next save makes it again\n" + ToldNotSaved(save_));
}

// A second copy that played on without saving, once the first has closed: it says that it saves again, and
// saves over nothing the first copy saved meanwhile unasked (a slot's folder, the settings' folder): the
// player's No keeps the first copy's, and is asked again at the next save; Yes saves this copy's. Files the
// first saved again just as they were, or that the second has read again since, are no other copy's save:
// nothing is asked.
TEST_F(FilesTest, ASecondCopyNeverSavesOverWhatTheFirstSavedMeanwhileUnasked)
{
    struct Case {
        const char* name;
        char firstSaves;
        bool readAgain;
        bool answer;
        char kept;
        int questions; // each save's two questions, asked this many times
    };
    const Case cases[] = {
        {"No keeps the first copy's", 'B', false, false, 'B', 2},
        {"Yes saves over them", 'B', false, true, 'C', 1},
        {"read again before saving", 'B', true, false, 'C', 0},
        {"saved again as they were", 'A', false, false, 'C', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EarlierRun(save_, game_, 'A');
        Turn started, secondStarted, firstClosed;
        const std::string told = root_ + "/second.txt", boxes = root_ + "/boxes.txt";
        pid_t first = StartGame(save_, game_, [&] {
            SaveArea_ClaimAtStart();
            started.Give();
            secondStarted.Take();
            WriteSlot(c.firstSaves);
            LoadSave_WriteSaveFile("settings/cv_settings.ini", &c.firstSaves, 1);
            SaveGroup_EndStep();
        });
        started.Take();
        pid_t second = StartGame(save_, game_, [&] {
            GameEars::Listen(false, c.answer); // No at the start plays on
            if (!SaveArea_ClaimAtStart()) _exit(3);
            ReadSlotAndSettings();
            SaveGroup_EndStep(); // the start's step ends
            secondStarted.Give();
            firstClosed.Take();
            if (c.readAgain) ReadSlotAndSettings();
            for (int save = 0; save < 2; ++save) {
                SaveSlotAndSettings('C');
            }
            GameEars::Keep(told);
            GameEars::KeepBoxes(boxes);
        });
        waitpid(first, nullptr, 0);
        firstClosed.Give();
        int status = 0;
        waitpid(second, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_TRUE(SlotHolds(save_, c.kept));
        EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), std::string(1, c.kept));
        std::string asked;
        for (int i = 0; i < c.questions; ++i) asked += AskedToSaveOver(save_ + "/Campaign/0") + AskedToSaveOver(save_ + "/settings");
        EXPECT_EQ(Get(told), AskedToPlayWithoutSaving(save_) + ToldSavesAgain(save_) + asked);
        EXPECT_EQ(Get(boxes), ToldSavesAgain(save_)) << "in a box, once";
    }
}

// Where the file system refuses record locks, the area is held by a file naming its holder: a second copy
// is asked at its start and writes nothing, and the holder's end takes its file away; a killed holder's file
// is taken by the next start without a word; another host's is left alone and said, and the copy plays on
// without saving.
TEST_F(FilesTest, WhereRecordLocksAreRefusedAFileNamingItsHolderKeepsOneWriter)
{
    const std::string held = save_ + "/.~area.held";
    auto holderOf = [&] {
        AreaHolder holder;
        return AreaHeld_Parse(Get(held), &holder) ? holder.pid : 0;
    };
    EarlierRun(save_, game_, 'A');
    {
        SCOPED_TRACE("two copies");
        Turn started, secondDone;
        const std::string heardFirst = root_ + "/first.txt", heardSecond = root_ + "/second.txt";
        pid_t first = StartGame(save_, game_, [&] {
            FileLock_RefuseLocksTestSeam(true);
            GameEars::Listen(true);
            SaveArea_ClaimAtStart();
            started.Give();
            secondDone.Take();
            SaveSlotAndSettings('B');
            GameEars::Keep(heardFirst);
            Files_Reset(); // the shut-down lets the area go
        });
        started.Take();
        EXPECT_EQ(holderOf(), long(first));
        pid_t second = StartGame(save_, game_, [&] {
            FileLock_RefuseLocksTestSeam(true);
            GameEars::Listen(false);
            if (!SaveArea_ClaimAtStart()) _exit(3);
            SaveSlotAndSettings('C');
            GameEars::Keep(heardSecond);
        });
        waitpid(second, nullptr, 0);
        secondDone.Give();
        waitpid(first, nullptr, 0);
        EXPECT_TRUE(SlotHolds(save_, 'B'));
        EXPECT_EQ(Get(save_ + "/settings/cv_settings.ini"), "B");
        EXPECT_EQ(Get(heardSecond), AskedToPlayWithoutSaving(save_) + ToldNotSaved(save_));
        EXPECT_EQ(Get(heardFirst), "");
        EXPECT_FALSE(std::filesystem::exists(held));
    }
    {
        SCOPED_TRACE("the holder killed");
        Turn holding;
        pid_t holder = StartGame(save_, game_, [&] {
            FileLock_RefuseLocksTestSeam(true);
            SaveArea_ClaimAtStart();
            holding.Give();
            pause();
        });
        holding.Take();
        KillGame(holder);
        EXPECT_EQ(holderOf(), long(holder)) << "left by the killed game";
        const std::string heard = root_ + "/next.txt";
        pid_t next = StartGame(save_, game_, [&] {
            FileLock_RefuseLocksTestSeam(true);
            GameEars::Listen(false);
            if (!SaveArea_ClaimAtStart()) _exit(3);
            WriteSlot('D');
            SaveGroup_EndStep();
            GameEars::Keep(heard);
        });
        waitpid(next, nullptr, 0);
        EXPECT_TRUE(SlotHolds(save_, 'D'));
        EXPECT_EQ(Get(heard), "");
        EXPECT_EQ(holderOf(), long(next)) << "taken by the next start";
    }
    {
        SCOPED_TRACE("another host's");
        AreaHolder elsewhere;
        elsewhere.pid = 1;
        elsewhere.boot = "another-boot";
        elsewhere.host = "another-computer";
        Put(held, AreaHeld_Text(elsewhere));
        const std::string heard = root_ + "/elsewhere.txt";
        pid_t game = StartGame(save_, game_, [&] {
            FileLock_RefuseLocksTestSeam(true);
            GameEars::Listen(false);
            if (!SaveArea_ClaimAtStart()) _exit(3);
            WriteSlot('E');
            SaveGroup_EndStep();
            GameEars::Keep(heard);
        });
        waitpid(game, nullptr, 0);
        EXPECT_TRUE(SlotHolds(save_, 'D'));
        EXPECT_EQ(Get(held), AreaHeld_Text(elsewhere)) << "left alone";
        EXPECT_EQ(Get(heard), "? The saves in " + save_ +
                                  " are used by a copy of the game on the computer another-computer. If the game no "
                                  "longer runs there, delete " + held +
                                  " and start this copy again. This copy can play on without saving: it saves nothing "
                                  "while the other copy runs, and saves again once that one is closed.\r\rClose this "
                                  "copy instead? Yes closes it; No plays on without saving.\n" +
                                  ToldNotSaved(save_));
    }
}

// A save area that cannot be written (no permission, or a read-only file system) is said once, for the
// whole area, however many of its own files, settings and slot files each save tries.
TEST_F(FilesTest, ASaveAreaThatCannotBeWrittenIsSaidOnce)
{
    WriteSlot('A');
    for (const char* name : {"camp16.ini", "save_data.ini", "achievements.dat"}) LoadSave_WriteSaveFile(name, "A", 1);
    SaveGroup_EndStep();
    Files_Reset();
    for (const std::string& folder : {root_, root_ + "/xdg"}) chmod(folder.c_str(), 0755);
    struct Case {
        const char* name;
        const char* reason;
        std::function<bool()> makeUnwritable; // in the game's process; false: cannot be done here
    };
    const Case cases[] = {
        {"no permission", "Permission denied",
         [&] {
             AsPlayer();
             return true;
         }},
        {"a read-only file system", "Read-only file system", [&] { return MountReadOnly(save_); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool permissions = std::string(c.name) == "no permission";
        for (const std::string& folder : {save_ + "/Campaign/0", save_ + "/Campaign", save_})
            chmod(folder.c_str(), permissions ? 0555 : 0755);
        GameHeard heard = RunHearing(save_, game_, [&] {
            if (!c.makeUnwritable()) return 77;
            SaveArea_ClaimAtStart();
            for (int save = 0; save < 2; ++save) {
                for (const char* name : {"camp16.ini", "save_data.ini", "achievements.dat", "scores.dat", "a.ini", "b.ini", "c.ini"})
                    LoadSave_WriteSaveFile(name, "x", 1);
                LoadSave_WriteSaveFile("settings/cv_settings.ini", "x", 1);
                WriteSlot('B');
                SaveGroup_EndStep();
            }
            return 0;
        });
        for (const std::string& folder : {save_, save_ + "/Campaign", save_ + "/Campaign/0"}) chmod(folder.c_str(), 0755);
        if (heard.Code() == 77) {
            std::cout << "[   NOTE   ] " << c.name << ": no mount namespace here\n";
            continue;
        }
        ASSERT_EQ(heard.Code(), 0);
        EXPECT_EQ(heard.console, "Could not save " + save_ + ": " + c.reason + ". The files saved there before are kept.\n");
        EXPECT_TRUE(SlotHolds(save_, 'A'));
        EXPECT_EQ(Get(save_ + "/camp16.ini"), "A");
    }
}

} // namespace
