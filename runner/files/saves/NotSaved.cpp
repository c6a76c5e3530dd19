// The words on a save that could not be written: once for each file or folder, once for a whole save area
// that cannot be written, not at all where another copy holds the area and has said so.
#include "runner/files/saves/NotSaved.h"

#include <cerrno>
#include <cstring>

#include "runner/core/ErrorReport.h"
#include "runner/files/FileNames.h"
#include "runner/files/FilesState.h"
#include "runner/files/saves/SaveArea.h"

namespace {
// Failures of the storage itself or of its permissions: the same for every folder of the save area.
bool OfTheWholeArea(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}
}

void NotSaved_Say(const std::string& what, int error, bool folder, bool forAFilesSake)
{
    // Another game holds the save area: a dropped save is said once (SaveArea.h).
    if (SaveArea_SayDropped(error)) return;
    // A save area that cannot be written is said once for all of its folders.
    const std::string& area = g_Files.saveFolder;
    bool whole = folder && !forAFilesSake && OfTheWholeArea(error) && !area.empty() && FileName_InFolder(what, area);
    const std::string& subject = whole ? area : what;
    for (const std::string& told : g_Files.unsavedTold)
        if (told == subject) return;
    g_Files.unsavedTold.push_back(subject);
    std::string text = "Could not save " + subject + ": " + strerror(error != 0 ? error : EIO) +
                       (folder ? ". The files saved there before are kept." : ". The old file, if any, is kept.");
    Error_Say(text.c_str());
}
