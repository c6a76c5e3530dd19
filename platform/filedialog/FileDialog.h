// Our own file-name dialog: a window of its own listing a folder's sub-folders and the files its filter lets
// through, with a name field, the filter's choice, and Open (or Save) and Cancel, worked by keys and the
// mouse. Open takes only a file that exists; Save asks before it replaces one and gives a typed name without
// an extension the filter's default one. It never changes the process's current folder.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

union SDL_Event;

struct FileDialogRequest {
    bool save = false;
    std::string filter; // '|'-separated pairs of a description and its patterns (FileFilter.h)
    std::string name;   // the name field's first text; a folder before its last '/' opens that folder
    std::string folder; // where the dialog opens; empty (or not a folder): the current folder
    std::string title;  // the window's title; empty: "Open" or "Save As"
    size_t limit = 260; // a chosen path has fewer bytes than this
    // Asked between events: true closes the dialog as cancelled (the run is being ended from outside).
    std::function<bool()> ending;
    // The events of other windows (the game's), which go on arriving while the dialog is open.
    std::function<void(const SDL_Event&)> otherEvent;
};

// Shows the dialog until the player chooses a file or cancels: the chosen file's full path (UTF-8), or none
// when cancelled, and none at once when no window can be shown to the player (no display, a video driver that
// draws off the screen, a window the display refuses, no font).
std::optional<std::string> FileDialog_Run(const FileDialogRequest& request);
