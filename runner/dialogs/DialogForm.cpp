// The text-input dialog's editing and layout.
#include "runner/dialogs/DialogForm.h"

#include <algorithm>

#include "runner/dialogs/Dialogs.h"

namespace {

// Edits the fields by whole UTF-8 characters and works out where the parts of the form sit. The
// constructor splits the prompt and AddField supplies the fields; Type, Press and Click then act
// on them until Press or Click moves outcome away from Open, after which all three do nothing.
// Arrange keeps its rectangles in layout_, and Click tests against those, so a click can hit
// something only after an Arrange. The boundary helpers serve cursor moves, deletion and masking
// alike.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the UTF-8 character that starts with c (1 for a stray byte).
size_t CharLength(unsigned char c) { return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

// Steps back one byte, then over continuation bytes: in "aé" (61 C3 A9) offset 3 goes to 2 and on
// to 1, the start of the é.
size_t PreviousBoundary(const std::string& text, size_t at)
{
    if (at == 0) return 0;
    --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

size_t NextBoundary(const std::string& text, size_t at)
{
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// The longest start of the text, at most limit bytes, that ends at a whole character.
std::string Cut(const char* text, size_t limit)
{
    std::string out = text ? text : "";
    if (out.size() <= limit) return out;
    // out[end] is the first byte to be dropped; if it is a continuation byte, the cut would split
    // a character. "aé" with limit 2 backs up from 2 to 1 and leaves "a".
    size_t end = limit;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(out[end]))) --end;
    out.resize(end);
    return out;
}

} // namespace

DialogForm::DialogForm(const char* caption_, const char* prompt, size_t limit) : caption(caption_ ? caption_ : ""), limit_(limit)
{
    std::string line;
    for (const char* p = prompt ? prompt : ""; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            promptLines_.push_back(line);
            line.clear();
            // Skips the '\n' of a "\r\n" pair, which would otherwise add an empty line.
            if (*p == '\r' && p[1] == '\n') ++p;
        } else {
            line += *p;
        }
    }
    // Runs even when line is empty, so there is at least one prompt line, and "a\r" gives two.
    promptLines_.push_back(line);
}

DialogForm::~DialogForm()
{
    for (DialogField& field : fields) Dialog_Wipe(field.text.data(), field.text.size());
}

void DialogForm::AddField(const char* label, const char* text, bool masked)
{
    DialogField field;
    field.label = label ? label : "";
    field.text = Cut(text, limit_);
    field.masked = masked;
    field.cursor = field.text.size();
    fields.push_back(std::move(field));
}

void DialogForm::Type(const char* utf8)
{
    if (fields.empty() || !utf8 || outcome != DialogOutcome::Open) return;
    DialogField& field = fields[focus];
    for (const char* p = utf8; *p;) {
        size_t length = CharLength(static_cast<unsigned char>(*p));
        // Counting stops at the terminator, so a sequence cut short at the end of the input is not
        // read past it.
        size_t have = 0;
        while (have < length && p[have]) ++have;
        bool control = length == 1 && static_cast<unsigned char>(*p) < 0x20;
        bool whole = have == length;
        for (size_t i = 1; whole && i < length; ++i) whole = IsContinuation(static_cast<unsigned char>(p[i]));
        // The limit is tested per character, so a later, shorter one may still fit: with limit 4
        // and "abc" in the field, typing "éx" drops the two-byte é and inserts x.
        if (!control && whole && field.text.size() + length <= limit_) {
            field.text.insert(field.cursor, p, length);
            field.cursor += length;
        }
        // After a broken sequence only one byte is skipped, so a good character right behind it is
        // kept: C3 41 still inserts the A.
        p += whole ? length : 1;
    }
}

void DialogForm::Press(DialogKey key)
{
    if (outcome != DialogOutcome::Open) return;
    if (key == DialogKey::Enter) {
        outcome = DialogOutcome::Ok;
        return;
    }
    if (key == DialogKey::Escape) {
        outcome = DialogOutcome::Cancel;
        return;
    }
    // Enter and Escape are handled above, so a form without fields can still be closed.
    if (fields.empty()) return;
    if (key == DialogKey::Tab) {
        focus = (focus + 1) % fields.size();
        return;
    }
    DialogField& field = fields[focus];
    switch (key) {
    case DialogKey::Left: field.cursor = PreviousBoundary(field.text, field.cursor); break;
    case DialogKey::Right: field.cursor = NextBoundary(field.text, field.cursor); break;
    case DialogKey::Home: field.cursor = 0; break;
    case DialogKey::End: field.cursor = field.text.size(); break;
    case DialogKey::Backspace: {
        // At offset 0 this returns 0 and the erase removes nothing; Delete at the end of the text
        // likewise erases zero bytes.
        size_t from = PreviousBoundary(field.text, field.cursor);
        field.text.erase(from, field.cursor - from);
        field.cursor = from;
        break;
    }
    case DialogKey::Delete: field.text.erase(field.cursor, NextBoundary(field.text, field.cursor) - field.cursor); break;
    default: break;
    }
}

void DialogForm::Click(int x, int y)
{
    if (outcome != DialogOutcome::Open) return;
    if (layout_.ok.Contains(x, y)) outcome = DialogOutcome::Ok;
    else if (layout_.cancel.Contains(x, y)) outcome = DialogOutcome::Cancel;
    // Both sizes bound the loop because fields may have been added since the last Arrange and have
    // no box yet.
    for (size_t i = 0; i < layout_.boxes.size() && i < fields.size(); ++i)
        if (layout_.boxes[i].Contains(x, y)) focus = i;
}

const DialogForm::Layout& DialogForm::Arrange(int width, int height, int lineHeight)
{
    const int margin = 12, gap = 6, buttonWidth = 80;
    const int line = std::max(lineHeight, 8);
    const int box = line + 8;
    Layout l;
    // Width 800 gives a panel of 480, 300 gives 276, and 100 gives 100, as the window's width
    // overrides the minimum of 160.
    l.panel.w = std::min(std::clamp(width - 2 * margin, 160, 480), std::max(width, 1));
    int inner = l.panel.w - 2 * margin;
    int rows = int(promptLines_.size());
    int fieldsHeight = 0;
    for (const DialogField& field : fields) fieldsHeight += (field.label.empty() ? 0 : line + gap / 2) + box + gap;
    l.panel.h = margin + line + gap + rows * line + gap + fieldsHeight + box + margin;
    l.panel.x = std::max((width - l.panel.w) / 2, 0);
    l.panel.y = std::max((height - l.panel.h) / 2, 0);
    int x = l.panel.x + margin;
    int y = l.panel.y + margin;
    l.caption = {x, y, inner, line};
    y += line + gap;
    for (int i = 0; i < rows; ++i, y += line) l.promptLines.push_back({x, y, inner, line});
    y += gap;
    for (const DialogField& field : fields) {
        if (!field.label.empty()) {
            l.labels.push_back({x, y, inner, line});
            y += line + gap / 2;
        } else {
            // An empty rectangle keeps labels at the same index as fields and boxes.
            l.labels.push_back({x, y, 0, 0});
        }
        l.boxes.push_back({x, y, inner, box});
        y += box + gap;
    }
    // Buttons are placed from the right edge: in a 480 wide panel Cancel starts at 388 and OK at
    // 302.
    l.cancel = {l.panel.x + l.panel.w - margin - buttonWidth, y, buttonWidth, box};
    l.ok = {l.cancel.x - gap - buttonWidth, y, buttonWidth, box};
    layout_ = std::move(l);
    return layout_;
}

size_t DialogForm::ShownCursor(size_t index) const
{
    if (index >= fields.size()) return 0;
    const DialogField& field = fields[index];
    if (!field.masked) return field.cursor;
    size_t stars = 0;
    // Counts characters with the same step Shown uses for its stars, so the two agree: byte offset
    // 3 in "aé" becomes 2.
    for (size_t at = 0; at < field.cursor; at = NextBoundary(field.text, at)) ++stars;
    return stars;
}

std::string DialogForm::Shown(size_t index) const
{
    if (index >= fields.size()) return "";
    const DialogField& field = fields[index];
    if (!field.masked) return field.text;
    std::string stars;
    for (size_t at = 0; at < field.text.size(); at = NextBoundary(field.text, at)) stars += '*';
    return stars;
}
