// The modal text-input panel: its event loop over SDL and its drawing with the runner's primitives and text.
#include "runner/dialogs/DialogWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/window/Window.h"
#include "runner/assets/Text.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/core/ProcessState.h"
#include "runner/core/QuitSignal.h"
#include "runner/dialogs/DialogUpCalls.h"

namespace {

// Runs a text-input form as a modal loop over the game's window. DialogWindow_Run feeds each SDL
// event to DialogWindow_HandleEvent, which edits the form or sets its outcome, and between batches
// of events has DialogWindow_Paint draw a frame. The form holds the panel's whole state, and the
// loop lasts until its outcome is no longer Open. Drawing and clicks share window pixels as their
// coordinates, whatever the size of the back buffer.
constexpr uint32_t kBackdrop = 0xFF303030u; // 0xAABBGGRR
// These carry no alpha byte, unlike the clear colour above; the paint sets the alpha apart, with
// GR_SetAlpha.
constexpr uint32_t kPanel = 0xE0E0E0, kBorder = 0x606060, kInk = 0x000000, kBox = 0xFFFFFF, kFocus = 0xC07020;

struct KeyRow {
    SDL_Scancode code;
    DialogKey key;
};
// Only the editing keys are here; characters come as text events. Scancodes name the key's place
// on the keyboard, so the layout in use does not matter.
const KeyRow kKeys[] = {
    {SDL_SCANCODE_LEFT, DialogKey::Left},       {SDL_SCANCODE_RIGHT, DialogKey::Right},
    {SDL_SCANCODE_HOME, DialogKey::Home},       {SDL_SCANCODE_END, DialogKey::End},
    {SDL_SCANCODE_BACKSPACE, DialogKey::Backspace}, {SDL_SCANCODE_DELETE, DialogKey::Delete},
    {SDL_SCANCODE_TAB, DialogKey::Tab},         {SDL_SCANCODE_RETURN, DialogKey::Enter},
    {SDL_SCANCODE_KP_ENTER, DialogKey::Enter},  {SDL_SCANCODE_ESCAPE, DialogKey::Escape},
};

// The rectangle call takes two corners, not a size, hence the - 1: x 10 and w 100 give the corners
// 10 and 109. The outline goes last, or the fill would cover it.
void Box(const DialogRect& r, uint32_t fill, uint32_t border)
{
    GR_SetColour(fill);
    GR_DrawRectangle(float(r.x), float(r.y), float(r.x + r.w - 1), float(r.y + r.h - 1), false);
    GR_SetColour(border);
    GR_DrawRectangle(float(r.x), float(r.y), float(r.x + r.w - 1), float(r.y + r.h - 1), true);
}

// Sets the ink itself, since a Box drawn before it leaves the border's colour current.
void Write(const DialogRect& r, const std::string& text, int inset)
{
    GR_SetColour(kInk);
    Text_Draw(float(r.x + inset), float(r.y + inset), text.c_str(), -1, -1);
}

} // namespace

void DialogWindow_Paint(DialogForm& form)
{
    int width = 0, height = 0;
    Window_GetClientSize(&width, &height);
    int renderWidth = 0, renderHeight = 0;
    GR_GetRenderSize(&renderWidth, &renderHeight);
    // Without a usable size there is nothing to lay out; this returns before any drawing state is
    // changed.
    if (width <= 0 || height <= 0 || renderWidth <= 0 || renderHeight <= 0) return;
    // Laid out in window pixels, where the mouse clicks, onto the whole back buffer.
    GR_SetViewport(0, 0, renderWidth, renderHeight);
    // An 800 by 600 window on a 1600 by 1200 back buffer gets two buffer pixels to the unit, so a
    // box drawn at x 100 is also clicked at x 100.
    GR_SetViewArea(0, 0, float(width), float(height), 0);
    GR_D3D_Clear(kBackdrop, 1.0f, 0, GR_Clear_All);
    // The game's own colour and alpha, put back at the end so that its later drawing does not take
    // on the panel's.
    uint32_t colour = GR_GetColour();
    float alpha = GR_GetAlpha();
    GR_SetAlpha(1.0f);
    // Arranged anew at each paint, so the panel follows a window resized while it is open.
    const DialogForm::Layout& l = form.Arrange(width, height, Text_Height("W", -1, -1));
    Box(l.panel, kPanel, kBorder);
    Write(l.caption, form.caption, 0);
    for (size_t i = 0; i < l.promptLines.size(); ++i) Write(l.promptLines[i], form.PromptLines()[i], 0);
    for (size_t i = 0; i < form.fields.size(); ++i) {
        if (!form.fields[i].label.empty()) Write(l.labels[i], form.fields[i].label, 0);
        Box(l.boxes[i], kBox, i == form.focus ? kFocus : kBorder);
        std::string shown = form.Shown(i);
        if (i == form.focus) {
            // The clamp keeps the cursor inside the text shown, since append throws when its start
            // is past the end. "ab" with the cursor at 1 becomes "a|b"; the mark goes into the
            // copy only, never into the field.
            size_t at = std::min(form.ShownCursor(i), shown.size());
            std::string marked(shown, 0, at);
            marked += '|';
            marked.append(shown, at, std::string::npos);
            shown.swap(marked);
        }
        Write(l.boxes[i], shown, 4);
    }
    Box(l.ok, kPanel, kBorder);
    Write(l.ok, "OK", 4);
    Box(l.cancel, kPanel, kBorder);
    Write(l.cancel, "Cancel", 4);
    GraphicsFlush();
    GR_SetColour(colour);
    GR_SetAlpha(alpha);
}

// Answers true for keyboard, text, mouse-press and closing events even when they change nothing,
// so a caller can tell them from those the panel has no use for.
bool DialogWindow_HandleEvent(DialogForm& form, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_TEXTINPUT: form.Type(event.text.text); return true;
    case SDL_KEYDOWN:
        // A key outside the table falls through without effect but still counts as handled.
        for (const KeyRow& row : kKeys)
            if (row.code == event.key.keysym.scancode) form.Press(row.key);
        return true;
    case SDL_KEYUP: return true;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) form.Click(event.button.x, event.button.y);
        return true;
    case SDL_QUIT:
        // Closing the game's window cancels the panel; the game still hears that it was closed.
        form.outcome = DialogOutcome::Cancel;
        g_Window.quitRequested = true;
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            form.outcome = DialogOutcome::Cancel;
            g_Window.quitRequested = true;
            return true;
        }
        return Window_Proc(event); // sizes and exposure still reach the window
    default: return false;
    }
}

bool DialogWindow_Run(DialogForm& form)
{
    // Checked before anything touches the form, as the false answer promises.
    if (!g_GraphicsDevice.exists || !Window_GetHandle()) return false;
    Window_ShowPending();
    GraphicsFlush();
    // Paired with SDL_StopTextInput below: the loop is left by break, not by return, so that the
    // stop is always reached.
    SDL_StartTextInput();
    while (form.outcome == DialogOutcome::Open) {
        // A quit signal cancels the panel; the game then ends at its next message pump.
        if (Runner_Ending()) {
            form.outcome = DialogOutcome::Cancel;
            break;
        }
        // The outcome is tested before each poll, so the events behind the one that closes the
        // panel stay queued for the game.
        SDL_Event event;
        while (form.outcome == DialogOutcome::Open && SDL_PollEvent(&event)) DialogWindow_HandleEvent(form, event);
        if (form.outcome != DialogOutcome::Open) break;
        if (Start_Frame()) {
            DialogWindow_Paint(form);
            End_Frame(true);
        }
        // With a null event SDL leaves what arrived in the queue, for the poll above to take. The
        // limit of 50 ms brings the loop round to the quit check even when no event comes.
        SDL_WaitEventTimeout(nullptr, 50);
    }
    SDL_StopTextInput();
    return true;
}
