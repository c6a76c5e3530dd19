// What the start-up's tidying tells the player: the saves put back, and the journals it left where they are.
#include "runner/files/saves/SaveRecovery.h"

#include <cerrno>
#include <cstring>

#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/JournalKeyFile.h"

namespace {
// Both helpers cut at the last slash: "/saves/one/.~group-1f.journal" gives the folder
// "/saves/one" and the leaf ".~group-1f.journal". Without a slash both return the whole text,
// since npos + 1 wraps to 0.
std::string FolderOf(const std::string& journal) { return journal.substr(0, journal.find_last_of('/')); }
std::string LeafOf(const std::string& journal) { return journal.substr(journal.find_last_of('/') + 1); }

void Say(const std::string& text) { Error_Say(text.c_str()); }

// What the player does for a key that cannot be read.
std::string KeyAdvice()
{
    std::string key = JournalKeyFile_Path();
    // The advice ends without a full stop because one caller closes it with "." and the other goes
    // on after a colon. The quotes keep the command whole when the path holds spaces.
    return "Give the key back its owner's permission to read and write it (chmod 600 \"" + key +
           "\") and start the game again";
}

// Gives a clause with no capital and no full stop, to be set inside a caller's sentence; `error`
// is an errno value.
std::string KeyUnreadable(int error)
{
    return "the save area's key " + JournalKeyFile_Path() + " cannot be read (" + strerror(error) + ")";
}
} // namespace

void SaveGroup_SayKeyUnreadable(int error)
{
    // SaveGroup_SayRecovered sets this flag too, so once either function has told the player about
    // the key, this one stays silent.
    if (g_Files.toldKeyUnreadable) return;
    g_Files.toldKeyUnreadable = true;
    std::string text = "Saving without a journal: " + KeyUnreadable(error) +
                       ", so a save cut short (the game killed, the power lost) may leave a slot half written. " +
                       KeyAdvice() + ".";
    Say(text);
}

// The three lists of journals are gathered into one text, so the player gets a single message
// however many were left. The count of groups put back goes to the console alone.
void SaveGroup_SayRecovered(const SaveRecoveryReport& report)
{
    if (report.putBack)
        Console_Output("Put back %d save%s left unfinished by the last run\n", report.putBack, report.putBack == 1 ? "" : "s");
    // Each part puts "\r\r" before itself only when something is already there, so the text never
    // starts with blank lines, whichever lists are empty.
    std::string text;
    for (const std::string& journal : report.refused) {
        text += (text.empty() ? "" : "\r\r") + std::string("The last save in ") + FolderOf(journal) +
                " was cut short, and it cannot be put back here: its journal (" + LeafOf(journal) +
                ") was not written by this game in this save area (the folder was copied from elsewhere, or the "
                "area's key \".~journal.key\" was lost). The save there may mix two saves; the files from "
                "before it are kept beside it. To put it back, start the game where the folder was saved, with "
                "the folder there; to keep the save as it is now, delete the journal.";
    }
    if (!report.keyWaiting.empty()) {
        std::string folders;
        // Joins the folders as a sentence would: one gives "a", two give "a and b", three give "a,
        // b and c".
        for (size_t i = 0; i < report.keyWaiting.size(); ++i)
            folders += (i == 0 ? "" : i + 1 == report.keyWaiting.size() ? " and " : ", ") + FolderOf(report.keyWaiting[i]);
        bool one = report.keyWaiting.size() == 1;
        text += (text.empty() ? "" : "\r\r") + std::string(one ? "The last save in " : "The last saves in ") + folders +
                (one ? " was" : " were") +
                " cut short, and cannot be put back yet: " + KeyUnreadable(report.keyError) + ". " + KeyAdvice() +
                ": " + (one ? "the save is" : "they are") +
                " put back then. Until then the game saves without a journal.";
        g_Files.toldKeyUnreadable = true; // the saves' own word on it would only repeat this
    }
    for (const std::string& journal : report.unfinished) {
        // EIO stands in when no error was recorded, as strerror(0) would describe a success.
        text += (text.empty() ? "" : "\r\r") + std::string("The last save in ") + FolderOf(journal) +
                " was cut short, and it could not be put back now (" + strerror(report.error ? report.error : EIO) +
                "). The files from before it are kept beside it; the game puts it back at a start that may write there.";
    }
    if (!text.empty()) Say(text);
}
