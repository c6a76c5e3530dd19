// The file dialog's picture: plain frames, the list with its selection, the fields and the buttons, and the
// overwrite question over them.
#include "platform/filedialog/FileDialogPaint.h"

#include <SDL.h>

#include <algorithm>

namespace {

// Repaints the whole dialog from the model on each call, back to front: background, folder row,
// list, name and type fields, status, and last the question panel on top. Arranging comes first
// because the boxes, the visible rows and the first row shown all depend on it, and the same
// layout then serves the model's next click. The small Painter helpers share one surface and font,
// and text is shortened to its box before it is drawn, except in the name field, which scrolls
// under a clip rectangle.
constexpr uint32_t kBack = 0xE4E4E4, kBox = 0xFFFFFF, kBorder = 0x707070, kFocus = 0x2A6FC9, kInk = 0x000000,
                   kChosen = 0x2A6FC9, kChosenInk = 0xFFFFFF, kFolderInk = 0x1A3F7A, kWarning = 0xB00000,
                   kButton = 0xD0D0D0;

// Borrows the surface and the font, so it must not outlive the paint call that makes it.
struct Painter {
    SDL_Surface* surface;
    FileDialogFont& font;

    void Fill(const FileDialogRect& r, uint32_t colour) const
    {
        SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    }
    void Frame(const FileDialogRect& r, uint32_t fill, uint32_t border, int thickness = 1) const
    {
        // The border is a full rectangle with the inside painted over it, so whatever was in the
        // box is lost and text must come after the frame.
        Fill(r, border);
        Fill({r.x + thickness, r.y + thickness, r.w - 2 * thickness, r.h - 2 * thickness}, fill);
    }
    // Text in the box, its middle on the box's middle line.
    void Text(const FileDialogRect& r, const std::string& text, uint32_t colour, int inset = 6) const
    {
        int y = r.y + (r.h - font.LineHeight()) / 2;
        font.Draw(surface, r.x + inset, y, text, colour, r.x + r.w - 2);
    }
    void Button(const FileDialogRect& r, const char* label) const
    {
        Frame(r, kButton, kBorder);
        // A label too wide for its button starts 4 pixels in and is cut on the right, instead of
        // starting left of the button.
        int inset = std::max(4, (r.w - font.Width(label)) / 2);
        Text(r, label, kInk, inset);
    }
};

std::string EntryText(const FileDialogEntry& e)
{
    // Changes only what is shown; the entry keeps its bare name, which the model needs to build
    // paths.
    if (e.name == "..") return ".. (the folder above)";
    return e.folder ? e.name + "/" : e.name;
}

} // namespace

void FileDialog_Paint(FileDialogModel& model, FileDialogFont& font, SDL_Surface* surface)
{
    const FileDialogModel::Layout& l = model.Arrange(surface->w, surface->h, font.LineHeight());
    Painter p{surface, font};
    p.Fill({0, 0, surface->w, surface->h}, kBack);
    bool asking = !model.question.empty();

    p.Text(l.folderLabel, "Look in:", kInk, 0);
    p.Frame(l.folder, kBox, kBorder);
    // The end of the path is kept, since the innermost folder tells the most. The 12 allows for
    // the text inset of 6 on both sides.
    p.Text(l.folder, font.FitEnd(model.folder, l.folder.w - 12), kInk);
    p.Button(l.up, "Up");

    bool listFocus = model.focus == FileDialogFocus::List;
    p.Frame(l.list, kBox, listFocus ? kFocus : kBorder, listFocus ? 2 : 1);
    int rows = model.VisibleRows();
    for (int i = 0; i < rows && model.Top() + i < int(model.entries.size()); ++i) {
        int entry = model.Top() + i;
        // The 2 pixels clear the thicker focus border, and they must agree with the margin that
        // the model's Click and VisibleRows count on.
        FileDialogRect row{l.list.x + 2, l.list.y + 2 + i * l.rowHeight, l.list.w - 4, l.rowHeight};
        const FileDialogEntry& e = model.entries[size_t(entry)];
        bool chosen = entry == model.selected;
        if (chosen) p.Fill(row, kChosen);
        p.Text(row, font.FitStart(EntryText(e), row.w - 12), chosen ? kChosenInk : e.folder ? kFolderInk : kInk);
    }

    p.Text(l.nameLabel, "File name:", kInk, 0);
    bool nameFocus = model.focus == FileDialogFocus::Name;
    p.Frame(l.name, kBox, nameFocus ? kFocus : kBorder, nameFocus ? 2 : 1);
    // The field shows its end when the name is longer than the box.
    std::string before = model.name.substr(0, model.cursor);
    int room = l.name.w - 14;
    // Moves the text left just enough to show the cursor: with a room of 410 and 450 pixels before
    // the cursor, the shift is 40 and the cursor lands 414 pixels into an inner box 420 wide.
    int shift = std::max(0, font.Width(before) - room);
    FileDialogRect inner{l.name.x + 2, l.name.y, l.name.w - 4, l.name.h};
    {
        SDL_Rect clip{inner.x, inner.y, inner.w, inner.h};
        // The shifted text starts left of the field, and Draw's own limit covers only the right
        // side, so the clip keeps it off the label.
        SDL_SetClipRect(surface, &clip);
        // Widening the box by the shift leaves its right edge where it was.
        p.Text({inner.x - shift, inner.y, inner.w + shift, inner.h}, model.name, kInk, 4);
        if (nameFocus && !asking) {
            int x = inner.x + 4 - shift + font.Width(before);
            p.Fill({x, inner.y + 4, 1, inner.h - 8}, kInk);
        }
        // Lifts the clip again; without this everything drawn later would be confined to the name
        // field.
        SDL_SetClipRect(surface, nullptr);
    }
    p.Button(l.ok, model.AcceptLabel());

    p.Text(l.typeLabel, "Files of type:", kInk, 0);
    bool typeFocus = model.focus == FileDialogFocus::Type;
    p.Frame(l.type, kBox, typeFocus ? kFocus : kBorder, typeFocus ? 2 : 1);
    std::string type = model.filters.empty() ? "" : model.filters[model.filterIndex].description;
    if (model.filters.size() > 1) type += "   (" + std::to_string(model.filterIndex + 1) + " of " +
                                          std::to_string(model.filters.size()) + ")";
    p.Text(l.type, font.FitStart(type, l.type.w - 12), kInk);
    p.Button(l.cancel, "Cancel");

    if (!model.status.empty()) p.Text(l.status, font.FitStart(model.status, l.status.w), kWarning, 0);

    if (asking) {
        p.Frame(l.question, kBack, kFocus, 2);
        std::string first = model.question, second;
        // The first line carries the file name and may need shortening; the second is drawn as it
        // is.
        size_t cut = first.find('\n');
        if (cut != std::string::npos) {
            second = first.substr(cut + 1);
            first.erase(cut);
        }
        int line = l.yes.h;
        p.Text({l.question.x + 8, l.question.y + 8, l.question.w - 16, line}, font.FitStart(first, l.question.w - 28), kInk);
        p.Text({l.question.x + 8, l.question.y + 8 + line, l.question.w - 16, line}, second, kInk);
        p.Button(l.yes, "Yes");
        p.Button(l.no, "No");
    }
}
