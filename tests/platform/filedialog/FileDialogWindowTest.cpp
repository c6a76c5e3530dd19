// The file dialog in a real window (SDL's x11 driver on an X server of the test's own), worked by keys and
// clicks played in through the X server as a player works it: a file chosen by clicks, a name typed and
// saved with the filter's extension, the overwrite question answered both ways, a folder opened by a double
// click, Escape or Cancel answering none, and a game's window drawing with its GL context afterwards.
#include "tests/platform/filedialog/XServerFixture.h"

#include "platform/filedialog/FileDialog.h"
#include "platform/filedialog/FileDialogModel.h"
#include "platform/filedialog/FileDialogPaint.h"

#include <GL/gl.h>
#include <SDL.h>

#include <fstream>
#include <optional>

namespace {

class FileDialogWindowTest : public XServerFixture {
protected:
    void SetUp() override
    {
        XServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        dir_ = (folder_ / "files").string();
        std::filesystem::create_directories(dir_ + "/Saves");
        for (const char* file : {"a.txt", "notes.txt", "picture.png", "Saves/one.sav"}) std::ofstream(dir_ + "/" + file) << "x";
    }

    FileDialogRequest Request(bool save, const std::string& title) const
    {
        FileDialogRequest r;
        r.save = save;
        r.filter = "Text files|*.txt|All files|*.*";
        r.folder = dir_;
        r.title = title;
        return r;
    }

    // Opens the dialog in a child process and waits for its window.
    std::string Open(const FileDialogRequest& request)
    {
        request_ = request;
        if (pipe(answer_) != 0) {
            ADD_FAILURE() << "no pipe";
            return "";
        }
        child_ = Start([&] {
            close(answer_[0]);
            ChildEnvironment();
            std::optional<std::string> chosen = FileDialog_Run(request);
            std::string said = chosen ? "chosen " + *chosen : "none";
            if (write(answer_[1], said.data(), said.size()) < 0) _exit(2);
            _exit(0);
        });
        close(answer_[1]);
        std::string window = WaitForWindow(request.title);
        if (!window.empty()) Focus(window);
        return window;
    }

    // What the dialog answered once its window closed ("timed out" when it did not).
    std::string Answer()
    {
        int status = WaitForEnd(20);
        std::string said;
        char buffer[512];
        ssize_t n = 0;
        while (status != -1 && (n = read(answer_[0], buffer, sizeof buffer)) > 0) said.append(buffer, size_t(n));
        close(answer_[0]);
        return status == -1 ? "timed out" : said;
    }

    // Where the dialog lays its parts out: the window's model arranged as the window arranges it.
    FileDialogModel::Layout Layout() const
    {
        FileDialogFont font;
        EXPECT_TRUE(font.Open(kFileDialogTextPixels));
        FileDialogModel model(request_);
        return model.Arrange(kFileDialogWidth, kFileDialogHeight, font.LineHeight());
    }
    static int Middle(const FileDialogRect& r, bool y) { return y ? r.y + r.h / 2 : r.x + r.w / 2; }
    // The middle of list row `entry` (".." is row 0).
    static int Row(const FileDialogModel::Layout& l, int entry) { return l.list.y + 2 + entry * l.rowHeight + l.rowHeight / 2; }

    std::string dir_;
    FileDialogRequest request_;
    int answer_[2] = {-1, -1};
};

TEST_F(FileDialogWindowTest, AFileChosenByClicksIsOpened)
{
    std::string window = Open(Request(false, "Open a note"));
    ASSERT_FALSE(window.empty()) << "no dialog window";
    FileDialogModel::Layout l = Layout();
    // The list: "..", "Saves/", "a.txt", "notes.txt" (the picture is not a text file).
    Click(window, l.list.x + 40, Row(l, 3));
    Click(window, Middle(l.ok, false), Middle(l.ok, true));
    EXPECT_EQ(Answer(), "chosen " + dir_ + "/notes.txt");
}

TEST_F(FileDialogWindowTest, AFolderOpenedByADoubleClickAndAFileByAnother)
{
    FileDialogRequest request = Request(false, "Open a save");
    request.filter = "Saves|*.sav";
    std::string window = Open(request);
    ASSERT_FALSE(window.empty()) << "no dialog window";
    FileDialogModel::Layout l = Layout();
    Click(window, l.list.x + 40, Row(l, 1), 2); // Saves/
    Click(window, l.list.x + 40, Row(l, 1), 2); // one.sav, after ".."
    EXPECT_EQ(Answer(), "chosen " + dir_ + "/Saves/one.sav");
}

TEST_F(FileDialogWindowTest, ATypedNameIsSavedWithTheFiltersExtension)
{
    std::string window = Open(Request(true, "Save the report"));
    ASSERT_FALSE(window.empty()) << "no dialog window";
    TypeText("report");
    Keys("Return");
    EXPECT_EQ(Answer(), "chosen " + dir_ + "/report.txt");
}

TEST_F(FileDialogWindowTest, ReplacingAFileIsAskedFirst)
{
    std::string window = Open(Request(true, "Save the notes"));
    ASSERT_FALSE(window.empty()) << "no dialog window";
    FileDialogModel::Layout l = Layout();
    TypeText("notes");
    Keys("Return");
    // No: the dialog stays, the name kept; asked again, Yes is clicked.
    Click(window, Middle(l.no, false), Middle(l.no, true));
    Keys("Return");
    Click(window, Middle(l.yes, false), Middle(l.yes, true));
    EXPECT_EQ(Answer(), "chosen " + dir_ + "/notes.txt");
}

TEST_F(FileDialogWindowTest, EscapeAndCancelAnswerNone)
{
    std::string window = Open(Request(false, "Open by keys"));
    ASSERT_FALSE(window.empty()) << "no dialog window";
    TypeText("a.txt");
    Keys("Escape");
    EXPECT_EQ(Answer(), "none");

    window = Open(Request(true, "Save, then not"));
    ASSERT_FALSE(window.empty()) << "no dialog window";
    FileDialogModel::Layout l = Layout();
    TypeText("report");
    Click(window, Middle(l.cancel, false), Middle(l.cancel, true));
    EXPECT_EQ(Answer(), "none");
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/report.txt"));
}

// A game's window drawing with GL before and after the dialog: its context is current again and draws.
TEST_F(FileDialogWindowTest, TheGamesGlContextDrawsAfterTheDialog)
{
    if (pipe(answer_) != 0) FAIL() << "no pipe";
    FileDialogRequest request = Request(false, "Open over a game");
    request_ = request;
    child_ = Start([&] {
        close(answer_[0]);
        ChildEnvironment();
        std::string said = "no game window";
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* game = SDL_CreateWindow("A game", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        SDL_GLContext context = game ? SDL_GL_CreateContext(game) : nullptr;
        if (context) {
            FileDialog_Run(request);
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            unsigned char pixel[4] = {};
            glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            said = std::string(SDL_GL_GetCurrentContext() == context ? "current" : "not current") + " " +
                   std::to_string(pixel[0]) + "," + std::to_string(pixel[1]) + "," + std::to_string(pixel[2]);
        }
        if (write(answer_[1], said.data(), said.size()) < 0) _exit(2);
        _exit(0);
    });
    close(answer_[1]);
    std::string window = WaitForWindow(request.title);
    ASSERT_FALSE(window.empty()) << "no dialog window";
    Focus(window);
    Keys("Escape");
    EXPECT_EQ(Answer(), "current 0,255,0");
}

} // namespace
