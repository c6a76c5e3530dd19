// Box texts wrapped to the screen: the lines the wrapping makes, and real boxes on a 1280-pixel screen.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "runner/dialogs/BoxWrap.h"
#include "runner/dialogs/DialogBackend.h"
#include "tests/support/VirtualXServer.h"

namespace {

// Checks the wrapping of dialog texts twice: first as a pure function from text and width to
// lines, then through the platform's own boxes on a virtual 1280-pixel screen. The pure cases show
// the order of preference: a blank, then a slash, then a cut at the width. With 16 columns, "in
// /home/player/" would just fit, yet the line breaks at the blank after "in". Widths count
// characters, so a two-byte é takes one column and is not split. The second test measures the
// windows from outside, in a separate process.
TEST(BoxWrap, LinesBreakAtBlanksThenAfterSlashesAndKeepTheTextsOwnBreaks)
{
    struct Case {
        const char* name;
        std::string text;
        size_t columns;
        std::string wrapped;
    };
    const Case cases[] = {
        {"short enough", "a short line", 20, "a short line"},
        {"at the last blank that fits", "one two three four", 9, "one two\nthree\nfour"},
        {"a line of exactly the width", "abcd efgh", 4, "abcd\nefgh"},
        {"a path after its last slash that fits", "in /home/player/.local/share/x now", 16,
         "in\n/home/player/\n.local/share/x\nnow"},
        {"a word with no slash at the width", "abcdefghij", 4, "abcd\nefgh\nij"},
        {"the text's own breaks stay", "one two\n\nthree four", 8, "one two\n\nthree\nfour"},
        {"characters, not bytes", "\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9", 3, "\xc3\xa9\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9"},
        {"a long word is never cut inside a character", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 2,
         "\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9\n\xc3\xa9"},
    };
    for (const Case& c : cases) EXPECT_EQ(Dialog_WrapText(c.text, c.columns), c.wrapped) << c.name;
    size_t columns = Dialog_BoxColumns();
    EXPECT_GE(columns, 30u);
    EXPECT_LE(columns, 90u);
}

// The texts of the boxes that outgrew the screen before (a second copy's question with an ordinary save
// path, the damaged-slot question), shown by the platform's own boxes on a 1280-pixel screen: each box fits.
TEST(BoxWrap, TheLongestBoxesFitA1280PixelScreen)
{
    VEXA_NEED_TOOLS("Xvfb", "xwininfo");
    VirtualXServer xserver;
    ASSERT_TRUE(xserver.Start("1280x1024x24")) << "the X server did not start";
    // The server's display name is read before the fork, so the child can use its own copy of the
    // string.
    const std::string display = xserver.Display();
    const std::string area = "/home/a-player-with-a-long-name/Games/saved-data-of-every-game/.local/share/RezuzadVexa";
    struct Case {
        const char* caption;
        std::string text;
        bool question;
    };
    const Case cases[] = {
        {"Vexa copy box", "Another copy of the game is using the saves in " + area +
                              ". This copy can play on without saving: it saves nothing while the other copy runs, "
                              "and saves again once that one is closed.\r\rClose this copy instead? Yes closes it; "
                              "No plays on without saving.",
         true},
        {"Vexa slot box", "Save slot 2 holds a campaign whose header could not be read (" + area +
                              "/Campaign/2/camphead16.chd).\r\rStart a new campaign over it? Yes keeps the damaged "
                              "header aside and starts anew in this slot; No leaves the slot as it was.",
         true},
        {"Vexa note box", "The last save in " + area + "/Campaign/0 was cut short, and it cannot be put back here: its "
                          "journal (.~group-1a2b-3.journal) was not written by this game in this save area (the folder "
                          "was copied from elsewhere, or the area's key \".~journal.key\" was lost). The save there "
                          "may mix two saves; the files from before it are kept beside it. To put it back, start the "
                          "game where the folder was saved, with the folder there; to keep the save as it is now, "
                          "delete the journal.",
         false},
    };
    for (const Case& box : cases) {
        SCOPED_TRACE(box.caption);
        // A box waits for an answer that nobody gives here, so it is shown in a child process
        // while the parent goes on to measure it.
        pid_t shown = fork();
        if (shown == 0) {
            // Both variables must be set before the back-end opens a display. Set in the child,
            // they leave the parent's environment as it was.
            setenv("DISPLAY", display.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            if (box.question) Dialog_Backend().question(box.caption, box.text.c_str());
            else Dialog_Backend().message(box.caption, box.text.c_str());
            // Leaves without running the exit handlers and the test framework's teardown, which
            // the child inherited from its parent.
            _exit(0);
        }
        // The box's window, found by its caption among the screen's windows: "<id> "<caption>": ()  <w>x<h>+...".
        std::string width;
        // Looks up to 200 times with 100 ms between, at least 20 seconds in all, because the
        // window appears some time after the fork.
        for (int i = 0; i < 200 && width.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // The caption is matched as fixed text with its quotes, and sed keeps the digits
            // between the empty parentheses and the x. With no such window yet, nothing is printed
            // and the loop goes on.
            width = xserver.Output(std::string("xwininfo -root -tree | grep -F '\"") + box.caption +
                                   "\"' | sed -n 's/.*()  *\\([0-9]*\\)x.*/\\1/p' | head -1");
        }
        int status = 0;
        // Asks without waiting whether the box's process has already ended, which tells a failed
        // start from a slow one in the message below.
        bool ended = waitpid(shown, &status, WNOHANG) == shown;
        kill(shown, SIGKILL);
        // If the process was still running, this second wait collects it after the kill, so no
        // zombie stays behind for the next box.
        if (!ended) waitpid(shown, &status, 0);
        // The check comes only after the child is gone, since a failure returns from the test at
        // once. It also keeps empty text from std::stoi, which would throw.
        ASSERT_FALSE(width.empty()) << "no box" << (ended ? ", the box's process ended with " + std::to_string(status) : "");
        EXPECT_LE(std::stoi(width), 1280) << "the box is wider than the screen";
    }
}

} // namespace
