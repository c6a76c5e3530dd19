// The file dialog's rules: the folder listing, the name field's editing, and what Open and Save accept.
#include "platform/filedialog/FileDialogModel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Turns keys, clicks and typed text into changes of one shared state: the folder, its entries, the
// name field, the filter and the outcome. Press and Click pass the work to Select, Activate, Edit,
// NextFilter or Accept, and each change of folder or filter ends in Refresh, which rebuilds the
// entries. Accept alone judges a name; it ends the dialog, sets a status, moves into a folder or
// raises a question that Answer settles. Arrange must run before clicks, paging and scrolling mean
// anything, since they read its layout. File system calls take an error code, so an unreadable
// path counts as absent instead of throwing.
bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

// Absolute and lexically tidy, without a trailing separator (but for the root).
std::string Tidy(const fs::path& path)
{
    // Only the text is worked on, so links are not resolved: "/a/b/../c/" becomes "/a/c/", and the
    // loop below drops the last slash.
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text.empty() ? "/" : text;
}

std::string CurrentFolder()
{
    std::error_code error;
    fs::path here = fs::current_path(error);
    return error ? "/" : Tidy(here);
}

std::string Joined(const std::string& folder, const std::string& name)
{
    // An absolute name replaces the folder altogether, while "../x" typed in "/home/u" gives
    // "/home/x".
    if (!name.empty() && name[0] == '/') return Tidy(name);
    return Tidy(fs::path(folder) / name);
}

bool CaseLess(const std::string& a, const std::string& b)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // the bytes of UTF-8 letters are where char is signed.
    auto lower = [](unsigned char c) { return std::tolower(c); };
    bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                             [&](char x, char y) { return lower(x) < lower(y); });
    bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                             [&](char x, char y) { return lower(x) < lower(y); });
    // Names equal but for case fall back to byte order, so "B" comes before "b" and the listing
    // has one fixed order.
    return less || (!more && a < b);
}

// True for the second and later bytes of a UTF-8 character. In "é" (C3 A9), A9 masks to 80 and
// counts, while C3 masks to C0 and starts the character.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// A limit of zero is raised to 1, and a default extension is kept only when saving, so Accept need
// not check the mode before adding one.
FileDialogModel::FileDialogModel(const FileDialogRequest& request)
    : save(request.save), title(request.title), filters(FileFilter_Parse(request.filter)),
      defaultExtension_(request.save ? FileFilter_DefaultExtension(request.filter) : ""),
      limit_(request.limit ? request.limit : 1)
{
    if (title.empty()) title = save ? "Save As" : "Open";
    folder = !request.folder.empty() && IsFolder(request.folder) ? Joined(CurrentFolder(), request.folder)
                                                                 : CurrentFolder();
    name = request.name;
    // A default name with a folder in it opens that folder, when there is one.
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        // For "/x.txt" the part before the slash is empty, which would join to the current folder,
        // so the root is named outright. If the folder does not exist the name stays whole, and
        // Accept resolves it later.
        std::string there = Joined(folder, slash == 0 ? "/" : name.substr(0, slash));
        if (IsFolder(there)) {
            folder = there;
            name = name.substr(slash + 1);
        }
    }
    cursor = name.size();
    Refresh();
}

// The old selection and scroll position index the old entries, so both are reset with them. The
// name field is left alone, which lets a typed name survive a change of folder or filter.
void FileDialogModel::Refresh()
{
    entries.clear();
    selected = -1;
    top_ = 0;
    // The parent entry is added ahead of the sorted groups so that it stays on top; the root has
    // none.
    if (folder != "/") entries.push_back({"..", true});
    std::vector<FileDialogEntry> folders, files;
    std::error_code error;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    if (error) status = "Cannot read the folder " + folder + ".";
    // A failed increment sets the error and ends the loop, keeping the entries read so far.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (entry.empty() || entry[0] == '.') continue; // hidden
        // A separate error code keeps one unreadable entry from ending the whole listing; such an
        // entry is treated as a file.
        std::error_code kind;
        if (it->is_directory(kind)) folders.push_back({entry, true});
        else if (FileFilter_Matches(filters[filterIndex], entry)) files.push_back({entry, false});
    }
    auto byName = [](const FileDialogEntry& a, const FileDialogEntry& b) { return CaseLess(a.name, b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());
}

void FileDialogModel::Enter(const std::string& path)
{
    folder = path;
    // Cleared before Refresh, which may set a new message when the folder cannot be read.
    status.clear();
    Refresh();
}

void FileDialogModel::Select(int entry)
{
    // With no entries the upper bound below would be -1, and std::clamp is undefined when its
    // bounds are reversed.
    if (entries.empty()) return;
    // Callers may pass an index past either end, as paging does, and land on the first or last
    // entry.
    selected = std::clamp(entry, 0, int(entries.size()) - 1);
    int rows = std::max(1, VisibleRows());
    if (selected < top_) top_ = selected;
    // Scrolls just far enough: with 10 rows and the top at 0, selecting entry 12 moves the top to
    // 3, showing 3 to 12.
    if (selected >= top_ + rows) top_ = selected - rows + 1;
    // A file chosen in the list becomes the name to accept.
    if (!entries[selected].folder) {
        name = entries[selected].name;
        cursor = name.size();
    }
}

void FileDialogModel::Activate(int entry)
{
    if (entry < 0 || entry >= int(entries.size())) return;
    const FileDialogEntry& e = entries[entry];
    if (e.folder) {
        // The new path is built in full before Enter clears the entries, after which e must not be
        // read. The parent step relies on the folder having no trailing slash: the parent of
        // "/a/b" is "/a", but that of "/a/b/" would be "/a/b".
        Enter(e.name == ".." ? Tidy(fs::path(folder).parent_path()) : Joined(folder, e.name));
        return;
    }
    name = e.name;
    cursor = name.size();
    Accept();
}

void FileDialogModel::Accept()
{
    if (name.empty()) {
        // Only a folder is passed on, so Activate cannot come back here with the name still empty.
        if (selected >= 0 && entries[selected].folder) Activate(selected);
        else status = "Type a file name, or choose a file.";
        return;
    }
    std::string path = Joined(folder, name);
    // Tested before an extension is added, so typing the name of a folder opens it even when
    // saving.
    if (IsFolder(path)) {
        name.clear();
        cursor = 0;
        Enter(path);
        return;
    }
    // "game" with the default "sav" becomes "game.sav", while "game.bak" is left as typed.
    if (!defaultExtension_.empty() && fs::path(path).extension().empty()) path += "." + defaultExtension_;
    // Measured in bytes after the extension is added; a limit of 260 accepts paths of up to 259
    // bytes.
    if (path.size() >= limit_) {
        status = "The file name is too long.";
        return;
    }
    std::string shown = fs::path(path).filename().string();
    if (!save) {
        if (!Exists(path)) {
            status = shown + ": file not found. Check the file name and try again.";
            return;
        }
    } else {
        std::string parent = Tidy(fs::path(path).parent_path());
        if (!IsFolder(parent)) {
            status = parent + ": the folder does not exist.";
            return;
        }
        if (Exists(path)) {
            // The outcome stays Open here; the path waits until Answer makes it the choice or
            // drops it.
            pending_ = path;
            question = shown + " already exists.\nDo you want to replace it?";
            return;
        }
    }
    chosen = path;
    outcome = FileDialogOutcome::Chosen;
}

void FileDialogModel::Answer(bool yes)
{
    // A question that is not empty is what diverts keys, text and clicks, so clearing it gives the
    // dialog its normal input back.
    question.clear();
    if (yes) {
        chosen = pending_;
        outcome = FileDialogOutcome::Chosen;
    }
    pending_.clear();
}

void FileDialogModel::NextFilter(int step)
{
    if (filters.empty()) return;
    int n = int(filters.size());
    // Adding n keeps the result from going negative, as % keeps the sign in C++: from filter 0 of
    // 3, a step of -1 gives (0 - 1 + 3) % 3 = 2.
    filterIndex = size_t((int(filterIndex) + step % n + n) % n);
    Refresh();
}

void FileDialogModel::Type(const char* utf8)
{
    if (!utf8) return;
    if (!question.empty()) {
        if (utf8[0] == 'y' || utf8[0] == 'Y') Answer(true);
        else if (utf8[0] == 'n' || utf8[0] == 'N') Answer(false);
        return;
    }
    if (focus != FileDialogFocus::Name) {
        focus = FileDialogFocus::Name;
        cursor = name.size();
    }
    std::string typed;
    for (const char* c = utf8; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) typed += *c;
    // Text that does not fit is refused whole, so a character is never cut in half. Only the name
    // is measured here; Accept measures the full path.
    if (name.size() + typed.size() >= limit_) return;
    name.insert(cursor, typed);
    cursor += typed.size();
    status.clear();
}

void FileDialogModel::Edit(FileDialogKey key)
{
    switch (key) {
    case FileDialogKey::Left:
        // Steps back over continuation bytes to the first byte of the character, so the cursor
        // never rests inside one: after "é" it goes from 2 to 0.
        while (cursor > 0 && Continuation(name[--cursor])) {}
        break;
    case FileDialogKey::Right:
        if (cursor < name.size())
            while (++cursor < name.size() && Continuation(name[cursor])) {}
        break;
    case FileDialogKey::Home: cursor = 0; break;
    case FileDialogKey::End: cursor = name.size(); break;
    case FileDialogKey::Backspace:
        if (cursor > 0) {
            size_t from = cursor;
            while (from > 0 && Continuation(name[--from])) {}
            name.erase(from, cursor - from);
            cursor = from;
        }
        break;
    case FileDialogKey::Delete:
        if (cursor < name.size()) {
            size_t to = cursor + 1;
            while (to < name.size() && Continuation(name[to])) ++to;
            name.erase(cursor, to - cursor);
        }
        break;
    default: break;
    }
}

void FileDialogModel::Press(FileDialogKey key)
{
    if (!question.empty()) {
        if (key == FileDialogKey::Enter) Answer(true);
        if (key == FileDialogKey::Escape) Answer(false);
        return;
    }
    // A page is one row short of the view, so one row stays visible as a landmark. The minimum of
    // 1 keeps paging moving in a tiny list.
    int page = std::max(1, VisibleRows() - 1);
    switch (key) {
    case FileDialogKey::Escape: outcome = FileDialogOutcome::Cancelled; return;
    case FileDialogKey::Tab:
        focus = focus == FileDialogFocus::List ? FileDialogFocus::Name
                : focus == FileDialogFocus::Name ? FileDialogFocus::Type
                                                 : FileDialogFocus::List;
        if (focus == FileDialogFocus::List && selected < 0) Select(0);
        return;
    case FileDialogKey::Enter:
        if (focus == FileDialogFocus::List && selected >= 0) Activate(selected);
        else Accept();
        return;
    default: break;
    }
    if (focus == FileDialogFocus::Type) {
        if (key == FileDialogKey::Up || key == FileDialogKey::Left) NextFilter(-1);
        if (key == FileDialogKey::Down || key == FileDialogKey::Right) NextFilter(1);
        return;
    }
    // Up and Down work the list from the name field too.
    if (key == FileDialogKey::Up || key == FileDialogKey::Down) {
        focus = FileDialogFocus::List;
        // With nothing selected, either key starts at the first entry.
        Select(selected < 0 ? 0 : selected + (key == FileDialogKey::Up ? -1 : 1));
        return;
    }
    if (focus == FileDialogFocus::Name) {
        Edit(key);
        return;
    }
    switch (key) {
    case FileDialogKey::PageUp: Select(selected - page); break;
    case FileDialogKey::PageDown: Select(selected + page); break;
    case FileDialogKey::Home: Select(0); break;
    case FileDialogKey::End: Select(int(entries.size()) - 1); break;
    // At the root this lists the root again, since its parent path is itself.
    case FileDialogKey::Backspace: Enter(Tidy(fs::path(folder).parent_path())); break;
    default: break;
    }
}

void FileDialogModel::Click(int x, int y, int clicks)
{
    const Layout& l = layout_;
    if (!question.empty()) {
        if (l.yes.Contains(x, y)) Answer(true);
        else if (l.no.Contains(x, y)) Answer(false);
        return;
    }
    if (l.up.Contains(x, y)) {
        Enter(Tidy(fs::path(folder).parent_path()));
    } else if (l.list.Contains(x, y) && l.rowHeight > 0) {
        // The 2 is the margin above the first row, the same one the painter leaves. With a list at
        // y 43, rows of 23 and a click at y 100, 55 / 23 gives the third visible row.
        int entry = top_ + (y - l.list.y - 2) / l.rowHeight;
        if (entry >= int(entries.size())) return;
        focus = FileDialogFocus::List;
        Select(entry);
        if (clicks >= 2) Activate(entry);
    } else if (l.name.Contains(x, y)) {
        focus = FileDialogFocus::Name;
        cursor = name.size();
    } else if (l.type.Contains(x, y)) {
        focus = FileDialogFocus::Type;
        NextFilter(1);
    } else if (l.ok.Contains(x, y)) {
        Accept();
    } else if (l.cancel.Contains(x, y)) {
        outcome = FileDialogOutcome::Cancelled;
    }
}

void FileDialogModel::Wheel(int steps)
{
    int most = std::max(0, int(entries.size()) - VisibleRows());
    // Three rows a step, stopping where the last entry reaches the bottom row: 50 entries in 12
    // rows allow a top of at most 38.
    top_ = std::clamp(top_ - 3 * steps, 0, most);
}

int FileDialogModel::VisibleRows() const
{
    // Counts whole rows between margins of 2 pixels above and below; it is 0 until Arrange has
    // run.
    return layout_.rowHeight > 0 ? std::max(0, (layout_.list.h - 4) / layout_.rowHeight) : 0;
}

// Fixed rows are placed from the top and the bottom, and the list takes the height between. At 640
// x 440 with 17-pixel text, rows are 27 high, the status is at 403, the type row at 370 and the
// name row at 337; the list runs from 43 for 288 pixels, which holds 12 rows of 23. The result
// refers to the model's own layout, so the next call overwrites it.
const FileDialogModel::Layout& FileDialogModel::Arrange(int width, int height, int lineHeight)
{
    Layout& l = layout_;
    const int m = 10, row = lineHeight + 10, gap = 6, label = 100, button = 90;
    l.rowHeight = lineHeight + 6;
    l.folderLabel = {m, m, label, row};
    l.up = {width - m - button, m, button, row};
    l.folder = {m + label, m, l.up.x - gap - m - label, row};
    int bottom = height - m;
    l.status = {m, bottom - row, width - 2 * m, row};
    int typeY = l.status.y - gap - row, nameY = typeY - gap - row;
    // Leaves room for the button column: at width 640 the field is 424 wide and ends at 534, one
    // gap before the buttons at 540.
    int field = width - 2 * m - label - button - gap;
    l.nameLabel = {m, nameY, label, row};
    l.name = {m + label, nameY, field, row};
    l.ok = {width - m - button, nameY, button, row};
    l.typeLabel = {m, typeY, label, row};
    l.type = {m + label, typeY, field, row};
    l.cancel = {width - m - button, typeY, button, row};
    int listY = l.folder.y + row + gap;
    // In a window too low for every row the list shrinks to nothing instead of taking a negative
    // height.
    l.list = {m, listY, width - 2 * m, std::max(0, nameY - gap - listY)};
    int qw = std::min(width - 2 * m, 460), qh = 4 * row + 2 * gap;
    l.question = {(width - qw) / 2, (height - qh) / 2, qw, qh};
    l.yes = {l.question.x + qw / 2 - gap - button, l.question.y + qh - gap - row, button, row};
    l.no = {l.question.x + qw / 2 + gap, l.yes.y, button, row};
    // The selection stays in view of a list that got shorter.
    int rows = std::max(1, VisibleRows());
    if (selected >= 0 && selected >= top_ + rows) top_ = selected - rows + 1;
    return l;
}
