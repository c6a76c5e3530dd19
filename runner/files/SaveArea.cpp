// The save area's one writer: the area lock taken at the start-up and checked before each step's saves,
// and the words to the player when another copy holds it or it cannot be locked.
#include "runner/files/SaveArea.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/files/FilesState.h"
#include "runner/files/LoadSave.h"
#include "runner/files/SaveAreaLock.h"
#include "runner/files/SaveGroup.h"

namespace {
void Say(const std::string& text) { Error_Say(text.c_str()); }

std::string LockPath(const std::string& area) { return area + "/" + kAreaLockName; }

// A second copy at its start: true to play on without saving (also where no box can be shown).
bool AskToPlayWithoutSaving(const std::string& area)
{
    std::string text = "Another copy of the game is using the saves in " + area +
                       ". This copy can play on without saving: it saves nothing while the other copy runs, and "
                       "saves again once that one is closed.\r\rClose this copy instead? Yes closes it; No plays on "
                       "without saving.";
    return !Error_Question(text.c_str(), false);
}

// A lock that cannot be made: true to save anyway.
bool AskToSaveUnlocked(const std::string& area)
{
    std::string text = "The saves in " + area + " cannot be locked: " + LockPath(area) +
                       " is a folder with files in it. Another copy of the game could then write the same saves "
                       "at the same time and mix them.\r\rSave anyway? Yes saves as ever (run one copy of the "
                       "game at a time); No plays without saving.";
    return Error_Question(text.c_str(), true);
}

void TellNoLocks(SaveAreaState& state, const std::string& area)
{
    if (state.toldNoLock) return;
    state.toldNoLock = true;
    Say("The saves in " + area +
        " cannot be locked: their file system keeps no locks. The game saves as ever; run one copy of it at a "
        "time, or two copies' saves would mix.");
}

// Takes the area, or learns who has it; at the start a second copy and an area that cannot be locked ask
// the player. False when the player chose to close this copy.
bool Decide(SaveAreaState& state, const std::string& area, bool atStart)
{
    state.lock = FileLock();
    switch (AreaLock_Take(area, &state.lock)) {
    case AreaLockTake::Held:
        state.claim = SaveAreaClaim::Held;
        return true;
    case AreaLockTake::HeldElsewhere:
        state.claim = SaveAreaClaim::HeldElsewhere;
        return !atStart || AskToPlayWithoutSaving(area);
    case AreaLockTake::NoLocks:
        state.claim = SaveAreaClaim::NoLock;
        TellNoLocks(state, area);
        return true;
    case AreaLockTake::Unwritable: // nothing can be saved there: each save says so (LoadSave.h)
        state.claim = SaveAreaClaim::NoLock;
        return true;
    case AreaLockTake::Odd:
        state.claim = AskToSaveUnlocked(area) ? SaveAreaClaim::NoLock : SaveAreaClaim::Declined;
        return true;
    }
    return true;
}

bool Writes(SaveAreaClaim claim) { return claim != SaveAreaClaim::HeldElsewhere && claim != SaveAreaClaim::Declined; }

bool IsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

bool SaveArea_IsLockName(const char* leaf) { return leaf && strcmp(leaf, kAreaLockName) == 0; }

bool SaveArea_ClaimAtStart()
{
    SaveAreaState& state = g_Files.area;
    const std::string& area = g_Files.saveFolder;
    if (area.empty() || state.claim != SaveAreaClaim::Unasked) return true;
    // Made now, so that a second copy is asked at its start even on the first run ever.
    LoadSave_CreateFoldersOf(area + "/");
    if (!IsFolder(area)) return true; // it cannot be made: each save says so
    state.checked = true;
    return Decide(state, area, true);
}

bool SaveArea_Claim(bool make)
{
    SaveAreaState& state = g_Files.area;
    const std::string& area = g_Files.saveFolder;
    if (area.empty()) return true;
    if (state.checked) return Writes(state.claim);
    switch (state.claim) {
    case SaveAreaClaim::Unasked:
        if (make) LoadSave_CreateFoldersOf(area + "/");
        if (!IsFolder(area)) return true; // nothing there yet: nobody holds it
        Decide(state, area, false);
        break;
    case SaveAreaClaim::Held:
        // Its lock file deleted meanwhile: taken again, unless another game has taken the new one.
        if (!AreaLock_StillNamed(area, state.lock)) Decide(state, area, false);
        break;
    case SaveAreaClaim::HeldElsewhere:
        Decide(state, area, false);
        if (state.claim == SaveAreaClaim::Held) {
            // The other copy has ended (perhaps killed in the middle of a save): the area is tidied as at a start.
            state.checked = true;
            Console_Output("The other copy of the game has closed: this copy saves in %s again\n", area.c_str());
            SaveRecoveryReport report;
            SaveGroup_Recover(area, &report);
            SaveGroup_SayRecovered(report);
        }
        break;
    case SaveAreaClaim::NoLock:
    case SaveAreaClaim::Declined:
        break;
    }
    state.checked = true;
    return Writes(state.claim);
}

void SaveArea_EndStep() { g_Files.area.checked = false; }

bool SaveArea_SayDropped(int error)
{
    SaveAreaState& state = g_Files.area;
    if (error != EBUSY || Writes(state.claim)) return false;
    if (state.claim == SaveAreaClaim::HeldElsewhere && !state.toldDropped) {
        state.toldDropped = true;
        Say("Not saved: another copy of the game is using the saves in " + g_Files.saveFolder +
            ". This copy saves again once the other copy is closed.");
    }
    return true;
}
