// The runner's own text-input dialog: editing by typed text, keys and clicks without a screen, the masked
// password field, and the panel run over the offscreen window with events pushed through SDL.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/window/Window.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/dialogs/DialogBackend.h"
#include "runner/dialogs/DialogForm.h"
#include "runner/dialogs/DialogWindow.h"
#include "runner/dialogs/DialogUpCalls.h"
#include "tests/graphics/GraphicsFixture.h"

namespace {

TEST(DialogForm, TypingAndKeysEditTheFocusedFieldByWholeCharacters)
{
    DialogForm form("Name", "Who\rare you?", 8);
    form.AddField("", "ab", false);
    EXPECT_EQ(form.PromptLines(), (std::vector<std::string>{"Who", "are you?"}));
    EXPECT_EQ(form.fields[0].cursor, 2u);
    struct Step {
        const char* typed;            // or null for the key
        DialogKey key;
        const char* text;
        size_t cursor;
    };
    const Step steps[] = {
        {"c\xC3\xA9", DialogKey::Tab, "abc\xC3\xA9", 5},  // é is two bytes
        {nullptr, DialogKey::Left, "abc\xC3\xA9", 3},      // over the whole of é
        {nullptr, DialogKey::Backspace, "ab\xC3\xA9", 2},
        {nullptr, DialogKey::Delete, "ab", 2},
        {nullptr, DialogKey::Home, "ab", 0},
        {"\x01x\ty", DialogKey::Tab, "xyab", 2},           // control characters are dropped
        {nullptr, DialogKey::End, "xyab", 4},
        {"1234\xC3\xA9", DialogKey::Tab, "xyab1234", 8},    // the limit: nothing more fits, no half character
        {nullptr, DialogKey::Right, "xyab1234", 8},
        {"\xC3", DialogKey::Tab, "xyab1234", 8},            // a broken sequence is dropped
    };
    for (const Step& step : steps) {
        if (step.typed) form.Type(step.typed);
        else form.Press(step.key);
        EXPECT_EQ(form.fields[0].text, step.text) << (step.typed ? step.typed : "key");
        EXPECT_EQ(form.fields[0].cursor, step.cursor) << (step.typed ? step.typed : "key");
    }
    EXPECT_EQ(form.outcome, DialogOutcome::Open);
    form.Press(DialogKey::Enter);
    EXPECT_EQ(form.outcome, DialogOutcome::Ok);
    form.Type("more"); // a closed form takes nothing
    EXPECT_EQ(form.fields[0].text, "xyab1234");

    DialogForm cancelled("", "", 100);
    cancelled.AddField("", "x", false);
    cancelled.Press(DialogKey::Escape);
    EXPECT_EQ(cancelled.outcome, DialogOutcome::Cancel);

    DialogForm cut("", "", 3);
    cut.AddField("", "ab\xC3\xA9", false); // a default longer than the limit is cut before the é
    EXPECT_EQ(cut.fields[0].text, "ab");
}

TEST(DialogForm, TheLoginMasksItsPasswordAndClicksMoveTheFocusOrClose)
{
    DialogForm form("Login", "", 100);
    form.AddField("Username", "bob", false);
    form.AddField("Password", "p\xC3\xA9", true);
    EXPECT_EQ(form.Shown(0), "bob");
    EXPECT_EQ(form.Shown(1), "**");
    EXPECT_EQ(form.ShownCursor(1), 2u);
    form.Press(DialogKey::Tab);
    EXPECT_EQ(form.focus, 1u);
    form.Type("x");
    EXPECT_EQ(form.fields[1].text, "p\xC3\xA9x");
    EXPECT_EQ(form.fields[0].text, "bob");

    const DialogForm::Layout& l = form.Arrange(640, 480, 12);
    ASSERT_EQ(l.boxes.size(), 2u);
    EXPECT_TRUE(l.panel.Contains(320, 240));
    EXPECT_LT(l.boxes[0].y + l.boxes[0].h, l.boxes[1].y);
    EXPECT_LT(l.boxes[1].y + l.boxes[1].h, l.ok.y);
    form.Click(l.boxes[0].x + 2, l.boxes[0].y + 2);
    EXPECT_EQ(form.focus, 0u);
    form.Click(l.panel.x + 1, l.panel.y + 1); // the panel itself does nothing
    EXPECT_EQ(form.outcome, DialogOutcome::Open);
    form.Click(l.cancel.x + 1, l.cancel.y + 1);
    EXPECT_EQ(form.outcome, DialogOutcome::Cancel);
}

// The real back-end over the offscreen window: typed text and Enter answer the input, Escape cancels the
// log-in, and the panel is drawn in the middle of the window.
TEST(DialogWindow, RunsOverTheWindowWithPushedEvents)
{
    ASSERT_TRUE(EnsureDevice());
    g_DialogUpCalls = DialogUpCalls(); // not head-less
    auto push = [](const char* text, SDL_Scancode key) {
        SDL_Event event{};
        if (text) {
            event.type = SDL_TEXTINPUT;
            std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        } else {
            event.type = SDL_KEYDOWN;
            event.key.keysym.scancode = key;
        }
        SDL_PushEvent(&event);
    };
    Window_ShowPending(); // shown once, as by the first frame: what it pumps is not the panel's
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push(nullptr, SDL_SCANCODE_BACKSPACE);
    push("42", SDL_SCANCODE_UNKNOWN);
    push(nullptr, SDL_SCANCODE_RETURN);
    char text[16] = "7";
    ASSERT_TRUE(Dialog_Backend().input("Count", "How many?", text, sizeof text));
    EXPECT_STREQ(text, "42");

    push("alice", SDL_SCANCODE_UNKNOWN);
    push(nullptr, SDL_SCANCODE_ESCAPE);
    char user[16] = "bob", password[16] = "pw";
    EXPECT_FALSE(Dialog_Backend().login(user, password, sizeof user));
    EXPECT_STREQ(user, "bob"); // a cancelled log-in leaves the caller's buffers alone

    // Painted into the back buffer: the backdrop, the panel and the white field all show.
    Window_SetClientSize(400, 300, false);
    DialogForm form("Caption", "Prompt", 32);
    form.AddField("", "", false);
    ASSERT_TRUE(Start_Frame());
    DialogWindow_Paint(form);
    EXPECT_GT(form.LastLayout().panel.w, 0);
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    ASSERT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    auto count = [&](uint32_t argb) { return std::count(pixels.begin(), pixels.end(), argb); };
    EXPECT_EQ(pixels[0], 0xFF303030u);
    EXPECT_GT(count(0xFFE0E0E0u), 0);
    EXPECT_GT(count(0xFFFFFFFFu), 0);
    End_Frame(false);
    Window_SetClientSize(kWidth, kHeight, false);
}

} // namespace
