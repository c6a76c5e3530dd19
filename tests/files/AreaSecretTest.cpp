// The save area's secrets (the stand-in machine id, the journals' key) written whole: a game killed at any
// step of making one leaves none or a whole one, never a cut one that every later start would replace.
#include "SaveSlotSupport.h"

#include "runner/files/MachineId.h"
#include "runner/files/saves/SaveSteps.h"

namespace {

int g_secretStepsLeft = 0;
void KillMakingAtStep()
{
    if (--g_secretStepsLeft == 0) raise(SIGKILL);
}

// The secret a game started now reads (or makes), from a process of its own.
std::string SecretOfANewGame(const std::string& save, const std::string& game, std::string (*secret)())
{
    int said[2];
    if (pipe(said) != 0) return "";
    pid_t child = StartGame(save, game, [&] {
        std::string value = secret();
        if (write(said[1], value.data(), value.size()) != ssize_t(value.size())) _exit(1);
    });
    close(said[1]);
    std::string value;
    char buffer[256];
    for (ssize_t n; (n = read(said[0], buffer, sizeof buffer)) > 0;) value.append(buffer, size_t(n));
    close(said[0]);
    waitpid(child, nullptr, 0);
    return value;
}

std::string MachineIdNow() { return Device_GetMachineId(); }
std::string JournalKeyNow() { return SaveJournal_Key(true); }

// Killed after each step of making the secret in turn: the next two games agree on a whole secret, readable
// by the player alone. The stand-in machine id keys the secure files (found secrets, medals, records, the
// story map), which a new id would set aside at every start.
TEST_F(FilesTest, ASecretKilledWhileItIsMadeIsWholeOrMadeAgainAtTheNextStart)
{
    MachineId_SetFileTestSeam((root_ + "/no-system-id").c_str());
    struct Case {
        const char* file;
        std::string (*secret)();
    };
    for (const Case& c : {Case{".machine-id", MachineIdNow}, Case{".~journal.key", JournalKeyNow}}) {
        SCOPED_TRACE(c.file);
        int steps = 1;
        for (;; ++steps) {
            SCOPED_TRACE("killed after " + std::to_string(steps) + " steps");
            std::filesystem::remove_all(save_);
            pid_t maker = StartGame(save_, game_, [&] {
                g_secretStepsLeft = steps;
                SaveGroup_SetStepTestSeam(KillMakingAtStep);
                c.secret();
                SaveGroup_SetStepTestSeam(nullptr);
            });
            int status = 0;
            waitpid(maker, &status, 0);
            std::string first = SecretOfANewGame(save_, game_, c.secret);
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(SecretOfANewGame(save_, game_, c.secret), first);
            struct stat st;
            ASSERT_EQ(stat((save_ + "/" + c.file).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
            if (WIFEXITED(status) || steps > 10) break;
        }
        EXPECT_GE(steps, 4) << "the kills fell inside the making: its temporary, its name, its folder's sync";
    }
    MachineId_SetFileTestSeam(nullptr);
}

// A stand-in id that an older game left cut (empty, or zeros where the disk lost the write) is made whole
// once; an older game's whole id stays what it was.
TEST_F(FilesTest, ACutStandInIdIsMadeWholeAndAWholeOneKept)
{
    MachineId_SetFileTestSeam((root_ + "/no-system-id").c_str());
    for (const std::string& cut : {std::string(), std::string(33, '\0'), std::string(" \n")}) {
        Put(save_ + "/.machine-id", cut);
        std::string id = Device_GetMachineId();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(Get(save_ + "/.machine-id"), id + "\n");
        EXPECT_EQ(SecretOfANewGame(save_, game_, MachineIdNow), id);
    }
    Put(save_ + "/.machine-id", "an older game's id\n");
    EXPECT_EQ(Device_GetMachineId(), "an older game's id");
    MachineId_SetFileTestSeam(nullptr);
}

} // namespace
