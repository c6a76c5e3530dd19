// The file dialog's window: its own SDL window painted in software, its events fed to the model, the
// other windows' events handed on, until the player chooses or cancels.
#include "platform/filedialog/FileDialog.h"

#include <SDL.h>

#include <cstring>

#include "platform/filedialog/FileDialogFont.h"
#include "platform/filedialog/FileDialogModel.h"
#include "platform/filedialog/FileDialogPaint.h"

namespace {

struct KeyRow {
    SDL_Scancode code;
    FileDialogKey key;
};
const KeyRow kKeys[] = {
    {SDL_SCANCODE_UP, FileDialogKey::Up},           {SDL_SCANCODE_DOWN, FileDialogKey::Down},
    {SDL_SCANCODE_PAGEUP, FileDialogKey::PageUp},   {SDL_SCANCODE_PAGEDOWN, FileDialogKey::PageDown},
    {SDL_SCANCODE_HOME, FileDialogKey::Home},       {SDL_SCANCODE_END, FileDialogKey::End},
    {SDL_SCANCODE_LEFT, FileDialogKey::Left},       {SDL_SCANCODE_RIGHT, FileDialogKey::Right},
    {SDL_SCANCODE_BACKSPACE, FileDialogKey::Backspace}, {SDL_SCANCODE_DELETE, FileDialogKey::Delete},
    {SDL_SCANCODE_TAB, FileDialogKey::Tab},         {SDL_SCANCODE_RETURN, FileDialogKey::Enter},
    {SDL_SCANCODE_KP_ENTER, FileDialogKey::Enter},  {SDL_SCANCODE_ESCAPE, FileDialogKey::Escape},
};

// The window an event belongs to (0 for none).
Uint32 WindowOf(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    case SDL_TEXTEDITING: return e.edit.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    case SDL_WINDOWEVENT: return e.window.windowID;
    default: return 0;
    }
}

// One event of the dialog's window; true when the picture changed.
bool Handle(FileDialogModel& model, const SDL_Event& e)
{
    switch (e.type) {
    case SDL_TEXTINPUT: model.Type(e.text.text); return true;
    case SDL_KEYDOWN:
        for (const KeyRow& row : kKeys)
            if (row.code == e.key.keysym.scancode) {
                model.Press(row.key);
                return true;
            }
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return false;
        model.Click(e.button.x, e.button.y, e.button.clicks);
        return true;
    case SDL_MOUSEWHEEL: model.Wheel(e.wheel.y); return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) model.outcome = FileDialogOutcome::Cancelled;
        return true;
    default: return false;
    }
}

// SDL's video for as long as the dialog is open (the game's window may have it already).
struct Video {
    Video() : ok(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~Video()
    {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok;
};

// SDL's drivers that draw off the screen (asked for by name, or fallen back on where no display answers):
// a dialog there is one nobody can see, let alone answer.
bool OffTheScreen()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0;
}

void Show(SDL_Window* window, SDL_Surface* canvas, FileDialogModel& model, FileDialogFont& font)
{
    FileDialog_Paint(model, font, canvas);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown) return;
    SDL_BlitSurface(canvas, nullptr, shown, nullptr);
    SDL_UpdateWindowSurface(window);
}

} // namespace

std::optional<std::string> FileDialog_Run(const FileDialogRequest& request)
{
    Video video;
    if (!video.ok || OffTheScreen()) return std::nullopt;
    FileDialogFont font;
    if (!font.Open(kFileDialogTextPixels)) return std::nullopt;
    FileDialogModel model(request);
    // The window's picture is a plain surface, never a renderer's: a renderer would make its own GL
    // context current in place of the game's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow(model.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kFileDialogWidth, kFileDialogHeight, SDL_WINDOW_SHOWN);
    if (!window) return std::nullopt;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, kFileDialogWidth, kFileDialogHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!canvas) {
        SDL_DestroyWindow(window);
        return std::nullopt;
    }
    // The game's GL context is made current again afterwards, whatever the window system did meanwhile.
    SDL_Window* glWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext glContext = SDL_GL_GetCurrentContext();
    const Uint32 id = SDL_GetWindowID(window);
    const bool typing = SDL_IsTextInputActive();
    SDL_StartTextInput();
    SDL_RaiseWindow(window);
    bool changed = true;
    while (model.outcome == FileDialogOutcome::Open) {
        if (request.ending && request.ending()) {
            model.outcome = FileDialogOutcome::Cancelled;
            break;
        }
        if (changed) Show(window, canvas, model, font);
        changed = false;
        // Polled, not waited for: SDL's wait wakes itself with a message to the window through a second
        // connection to the X server, which can reach the server after the window is gone, and the error it
        // meets ends the process as the connection closes.
        SDL_Event e;
        if (!SDL_PollEvent(&e)) {
            SDL_Delay(10);
            continue;
        }
        do {
            if (e.type == SDL_QUIT) model.outcome = FileDialogOutcome::Cancelled;
            // The dialog is modal: every key and typed text is its own, whichever window the system still
            // counts as focused (it moves the focus a moment after the window takes it).
            bool keyboard = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT ||
                            e.type == SDL_TEXTEDITING;
            if (e.type == SDL_WINDOWEVENT && e.window.windowID == id && e.window.event == SDL_WINDOWEVENT_SHOWN)
                SDL_SetWindowInputFocus(window);
            if (keyboard || WindowOf(e) == id) changed |= Handle(model, e);
            else if (request.otherEvent) request.otherEvent(e);
        } while (model.outcome == FileDialogOutcome::Open && SDL_PollEvent(&e));
    }
    if (!typing) SDL_StopTextInput();
    SDL_FreeSurface(canvas);
    SDL_DestroyWindow(window);
    if (glContext) SDL_GL_MakeCurrent(glWindow, glContext);
    if (model.outcome != FileDialogOutcome::Chosen) return std::nullopt;
    return model.chosen;
}
