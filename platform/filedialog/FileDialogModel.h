// The file dialog as data: the folder shown with its entries, the name field, the filter chosen, the status
// line and the overwrite question, worked by typed text, keys and clicks on the layout last arranged. It
// knows nothing of the screen, so its rules can be tested alone; FileDialogWindow shows it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/filedialog/FileDialog.h"
#include "platform/filedialog/FileFilter.h"

struct FileDialogRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct FileDialogEntry {
    std::string name; // ".." for the parent folder
    bool folder = false;
};

enum class FileDialogKey { Up, Down, PageUp, PageDown, Home, End, Left, Right, Backspace, Delete, Tab, Enter, Escape };
enum class FileDialogFocus { List, Name, Type };
enum class FileDialogOutcome { Open, Chosen, Cancelled };

class FileDialogModel {
public:
    explicit FileDialogModel(const FileDialogRequest& request);

    // Typed UTF-8 text goes into the name field (which takes the focus); control characters are dropped.
    // While the overwrite question is asked, "y" answers Yes and "n" No.
    void Type(const char* utf8);
    void Press(FileDialogKey key);
    // A click on the layout last arranged; clicks is 2 for a double click.
    void Click(int x, int y, int clicks);
    // The wheel: positive steps scroll the list up.
    void Wheel(int steps);

    struct Layout {
        FileDialogRect folderLabel, folder, up, list, nameLabel, name, typeLabel, type, ok, cancel, status;
        int rowHeight = 0;
        FileDialogRect question, yes, no; // the overwrite question's panel and buttons
    };
    // Lays the dialog out in a width x height window for text lineHeight pixels high.
    const Layout& Arrange(int width, int height, int lineHeight);
    const Layout& LastLayout() const { return layout_; }
    // How many list rows the layout shows, and the first one shown.
    int VisibleRows() const;
    int Top() const { return top_; }

    // The text on the accepting button: "Open" or "Save".
    const char* AcceptLabel() const { return save ? "Save" : "Open"; }

    bool save = false;
    std::string title;
    std::string folder; // absolute, without a trailing '/' (but for the root)
    std::vector<FileDialogEntry> entries;
    int selected = -1;
    std::string name; // UTF-8
    size_t cursor = 0; // a byte offset at a character boundary
    std::vector<FileFilter> filters;
    size_t filterIndex = 0;
    FileDialogFocus focus = FileDialogFocus::Name;
    std::string status;   // why the last accept did not close the dialog
    std::string question; // the overwrite question, while it is asked
    FileDialogOutcome outcome = FileDialogOutcome::Open;
    std::string chosen; // the full path, once chosen

private:
    void Refresh();
    void Enter(const std::string& path);
    void Accept();
    void Activate(int entry);
    void Select(int entry);
    void Answer(bool yes);
    void Edit(FileDialogKey key);
    void NextFilter(int step);

    std::string defaultExtension_;
    std::string pending_; // the path the overwrite question is about
    size_t limit_ = 260;
    int top_ = 0;
    Layout layout_;
};
