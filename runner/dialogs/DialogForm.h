// The runner's own text-input dialog as data: a caption, a prompt, one or more text fields (a masked one
// for a password) and OK and Cancel, edited by typed text, keys and clicks. It knows nothing of the screen,
// so its editing can be tested alone; DialogWindow shows it and feeds it the window's events.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

struct DialogRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct DialogField {
    std::string label;
    std::string text;   // UTF-8
    bool masked = false;
    size_t cursor = 0;  // byte offset, always at a character boundary
};

enum class DialogKey { Left, Right, Home, End, Backspace, Delete, Tab, Enter, Escape };
enum class DialogOutcome { Open, Ok, Cancel };

class DialogForm {
public:
    // `limit` is the most bytes a field's text may hold.
    DialogForm(const char* caption, const char* prompt, size_t limit);
    ~DialogForm(); // the texts are wiped: a field may hold a password
    DialogForm(const DialogForm&) = delete;
    DialogForm& operator=(const DialogForm&) = delete;

    // A field with its default text (cut to the limit at a whole character), the cursor at its end.
    void AddField(const char* label, const char* text, bool masked);
    // Inserts typed UTF-8 text at the cursor of the focused field; characters that would pass the limit and
    // control characters are dropped.
    void Type(const char* utf8);
    void Press(DialogKey key);
    // A click on the layout last arranged: a field takes the focus, OK and Cancel close the form.
    void Click(int x, int y);

    struct Layout {
        DialogRect panel, caption, ok, cancel;
        std::vector<DialogRect> promptLines;
        std::vector<DialogRect> labels, boxes;
    };
    // Places the panel in the middle of a width x height window for text lineHeight pixels high.
    const Layout& Arrange(int width, int height, int lineHeight);
    const Layout& LastLayout() const { return layout_; }

    // The field's text as shown: one '*' per character when masked.
    std::string Shown(size_t field) const;
    // Where the cursor stands in the shown text.
    size_t ShownCursor(size_t field) const;
    // The prompt's lines ('\r', '\n' and "\r\n" break them).
    const std::vector<std::string>& PromptLines() const { return promptLines_; }

    std::string caption;
    std::vector<DialogField> fields;
    size_t focus = 0;
    DialogOutcome outcome = DialogOutcome::Open;

private:
    size_t limit_;
    std::vector<std::string> promptLines_;
    Layout layout_;
};
