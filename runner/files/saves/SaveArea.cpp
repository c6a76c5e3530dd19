// The save area's one writer: the area lock taken at the start-up, watched while held and checked before
// each step's saves, the words to the player when another copy holds it or it cannot be locked, and the
// question before a copy that did not hold it all along saves over another copy's newer files.
#include "runner/files/saves/SaveArea.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/files/FileNames.h"
#include "runner/files/FileSystem.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/AreaSecret.h"
#include "runner/files/saves/SaveAreaLock.h"
#include "runner/files/saves/SaveAreaSeen.h"
#include "runner/files/saves/SaveRecovery.h"

namespace {
void Say(const std::string& text) { Error_Say(text.c_str()); }

bool OfAnotherHost(const AreaHolder& holder) { return !holder.host.empty() && holder.host != AreaHeld_ThisProcess().host; }

// Where another host's game holds the area: who, and what the player can do once it runs there no more.
std::string AnotherHost(const std::string& area, const AreaHolder& holder)
{
    return "The saves in " + area + " are used by a copy of the game on the computer " + holder.host +
           ". If the game no longer runs there, delete " + FileName_Join(area, kAreaHeldName) +
           " and start this copy again.";
}

// A second copy at its start: true to play on without saving (also where no box can be shown).
bool AskToPlayWithoutSaving(const std::string& area, const AreaHolder& holder)
{
    std::string who = OfAnotherHost(holder) ? AnotherHost(area, holder) + " "
                                            : "Another copy of the game is using the saves in " + area + ". ";
    std::string text = who +
                       "This copy can play on without saving: it saves nothing while the other copy runs, and "
                       "saves again once that one is closed.\r\rClose this copy instead? Yes closes it; No plays on "
                       "without saving.";
    return !Error_Question(text.c_str(), false);
}

// A lock that cannot be made: true to save anyway.
bool AskToSaveUnlocked(const std::string& area)
{
    std::string text = "The saves in " + area + " cannot be locked: " + FileName_Join(area, kAreaLockName) +
                       " is a folder with files in it. Another copy of the game could then write the same saves "
                       "at the same time and mix them.\r\rSave anyway? Yes saves as ever (run one copy of the "
                       "game at a time); No plays without saving.";
    return Error_Question(text.c_str(), true);
}

// Another copy saved what this one is about to save over: true to save all the same.
bool AskToSaveOver(const std::string& what, bool folder)
{
    std::string text = folder ? "Another copy of the game has saved in " + what +
                                    " since this copy read the files there. Save this copy's over them? Yes saves "
                                    "this copy's, and what the other copy saved there is lost; No keeps the other "
                                    "copy's, and this copy's is not saved."
                              : "Another copy of the game has saved " + what +
                                    " since this copy read it. Save this copy's over it? Yes saves this copy's, and "
                                    "the other copy's is lost; No keeps the other copy's, and this copy's is not saved.";
    return Error_Question(text.c_str(), false);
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
    state.holder = AreaHolder();
    AreaLockTake taken = AreaLock_Take(area, &state.lock, &state.holder);
    // Only the first claim can start a hold that lasts: any later one follows a time without the lock.
    state.heldAllAlong = !state.takenOnce && taken == AreaLockTake::Held;
    if (!state.takenOnce) SaveSeen_NoteArea();
    state.takenOnce = true;
    switch (taken) {
    case AreaLockTake::Held:
        state.claim = SaveAreaClaim::Held;
        return true;
    case AreaLockTake::HeldElsewhere:
        state.claim = SaveAreaClaim::HeldElsewhere;
        return !atStart || AskToPlayWithoutSaving(area, state.holder);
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

// The held lock lost its name (its file removed or replaced, or the area's folder moved or deleted): taken
// again, or this copy becomes the second, said once. A folder that has gone is made again by the next save
// (`make`), which locks it before anything is written there.
void Retake(SaveAreaState& state, const std::string& area, bool make)
{
    state.heldAllAlong = false;
    if (make) File_CreateFoldersOf(area + "/");
    if (!IsFolder(area)) {
        state.lock = AreaLockHeld();
        state.claim = SaveAreaClaim::Unasked;
        Console_Output("The saves' folder %s has gone: the next save makes it again\n", area.c_str());
        return;
    }
    Decide(state, area, false);
    if (state.claim == SaveAreaClaim::Held) {
        Console_Output("The lock on the saves in %s was removed or replaced: this copy has locked them again\n", area.c_str());
    } else if (state.claim == SaveAreaClaim::HeldElsewhere && !state.toldDropped) {
        state.toldDropped = true;
        std::string who = OfAnotherHost(state.holder)
                              ? AnotherHost(area, state.holder)
                              : "Another copy of the game has taken the saves in " + area + ": this copy's lock on them was removed.";
        Say(who + " This copy saves nothing there while the other copy runs, and saves again once it is closed.");
    }
}
} // namespace

bool SaveArea_ClaimAtStart()
{
    SaveAreaState& state = g_Files.area;
    const std::string& area = g_Files.saveFolder;
    if (area.empty() || state.claim != SaveAreaClaim::Unasked) return true;
    // Made now, so that a second copy is asked at its start even on the first run ever.
    File_CreateFoldersOf(area + "/");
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
        if (make) File_CreateFoldersOf(area + "/");
        if (!IsFolder(area)) return true; // nothing there yet: nobody holds it
        Decide(state, area, false);
        break;
    case SaveAreaClaim::Held:
        if (!AreaLock_StillNamed(area, state.lock)) Retake(state, area, make);
        if (state.claim == SaveAreaClaim::Unasked) return true; // no folder, and none made: nothing to guard yet
        break;
    case SaveAreaClaim::HeldElsewhere:
        // An area deleted meanwhile is made again by a save, and taken as any; until then nothing is written.
        if (make) File_CreateFoldersOf(area + "/");
        if (!IsFolder(area)) break;
        Decide(state, area, false);
        if (state.claim == SaveAreaClaim::Held) {
            // The other copy has ended (perhaps killed in the middle of a save): the area is tidied as at a start.
            state.checked = true;
            state.toldDropped = false;
            Say("The other copy of the game has closed: this copy saves in " + area + " again.");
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

void SaveArea_Watch()
{
    SaveAreaState& state = g_Files.area;
    const std::string& area = g_Files.saveFolder;
    if (area.empty() || state.claim != SaveAreaClaim::Held || AreaLock_StillNamed(area, state.lock)) return;
    Retake(state, area, false);
}

bool SaveArea_MayReplace(const std::string& path)
{
    SaveAreaState& state = g_Files.area;
    const std::string& area = g_Files.saveFolder;
    if (area.empty() || state.heldAllAlong || path == area || !FileName_InFolder(path, area)) return true;
    // A save's folder is one save; the area's own folder holds files saved one by one.
    std::string folder = path.substr(0, path.find_last_of('/'));
    std::string leaf = folder == area ? path.substr(folder.size() + 1) : "";
    const std::string& subject = leaf.empty() ? folder : path;
    for (const auto& [what, yes] : state.decided)
        if (what == subject) return yes;
    std::string changed = SaveSeen_ChangedSince(folder, leaf);
    bool yes = changed.empty() || AskToSaveOver(subject, leaf.empty());
    if (yes && !changed.empty()) SaveSeen_Accept(folder, leaf);
    state.decided.emplace_back(subject, yes);
    return yes;
}

void SaveArea_EndStep()
{
    g_Files.area.checked = false;
    g_Files.area.decided.clear();
}

std::string SaveArea_Secret(const char* name, bool (*whole)(const std::string& bytes), const std::string& made,
                            int* unreadable)
{
    int error = 0;
    std::string secret = AreaSecret_Read(name, whole, &error);
    if (unreadable) {
        // A secret that is there but cannot be read is never replaced: what it marks would be lost with it.
        *unreadable = error;
        if (error != 0) return "";
    }
    if (!secret.empty() || g_Files.saveFolder.empty() || !SaveArea_Claim(true)) return secret;
    return AreaSecret_Make(name, whole, made);
}

bool SaveArea_SayDropped(int error)
{
    SaveAreaState& state = g_Files.area;
    if (error == ECANCELED) return true; // the player chose to keep the other copy's
    if (error != EBUSY || Writes(state.claim)) return false;
    if (state.claim == SaveAreaClaim::HeldElsewhere && !state.toldDropped) {
        state.toldDropped = true;
        Say("Not saved: another copy of the game is using the saves in " + g_Files.saveFolder +
            ". This copy saves again once the other copy is closed.");
    }
    return true;
}
