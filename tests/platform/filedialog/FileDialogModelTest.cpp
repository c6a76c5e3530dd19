// The file dialog's rules without a window: what the folder shows, what Open and Save accept, the overwrite
// question, the name field's editing, and keys and clicks on the layout.
#include <gtest/gtest.h>

#include "platform/filedialog/FileDialogModel.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileDialogModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa_filedialog_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = fs::path(pattern).lexically_normal().string();
        fs::create_directories(dir_ + "/Saves/old");
        fs::create_directories(dir_ + "/art");
        for (const char* file : {"notes.txt", "B.TXT", "a.txt", "picture.png", ".hidden.txt", "Saves/one.sav"})
            std::ofstream(dir_ + "/" + file) << "x";
    }
    void TearDown() override { fs::remove_all(dir_); }

    FileDialogRequest Request(bool save, const char* filter, const char* name = "") const
    {
        FileDialogRequest r;
        r.save = save;
        r.filter = filter;
        r.name = name;
        r.folder = dir_;
        return r;
    }
    static std::vector<std::string> Names(const FileDialogModel& m)
    {
        std::vector<std::string> names;
        for (const FileDialogEntry& e : m.entries) names.push_back(e.folder ? e.name + "/" : e.name);
        return names;
    }

    std::string dir_;
};

TEST_F(FileDialogModelTest, AFolderShowsItsFoldersThenTheFilesItsFilterLetsThrough)
{
    FileDialogModel m(Request(false, "Text|*.txt|Pictures|*.png|All|*.*"));
    EXPECT_EQ(m.folder, dir_);
    EXPECT_EQ(m.title, "Open");
    // Case-blind order, hidden names left out, ".." first.
    EXPECT_EQ(Names(m), (std::vector<std::string>{"../", "art/", "Saves/", "a.txt", "B.TXT", "notes.txt"}));
    m.Arrange(640, 440, 16);
    m.Click(m.LastLayout().type.x + 5, m.LastLayout().type.y + 5, 1); // the next filter
    EXPECT_EQ(Names(m), (std::vector<std::string>{"../", "art/", "Saves/", "picture.png"}));
    m.Press(FileDialogKey::Down); // the type box has the focus: its keys step the filter
    EXPECT_EQ(m.filterIndex, 2u);
    EXPECT_EQ(Names(m).size(), 7u);
    m.Press(FileDialogKey::Down);
    EXPECT_EQ(m.filterIndex, 0u); // round again
}

TEST_F(FileDialogModelTest, OpenTakesOnlyAFileThatExists)
{
    struct Case {
        const char* typed;
        std::string chosen; // empty: the dialog stays open
        const char* status;
    };
    const Case cases[] = {
        {"notes.txt", dir_ + "/notes.txt", ""},
        {"missing.txt", "", "missing.txt: file not found. Check the file name and try again."},
        {"Saves/one.sav", dir_ + "/Saves/one.sav", ""}, // a folder in the name
        {"", "", "Type a file name, or choose a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FileDialogModel m(Request(false, "All|*.*"));
        m.Type(c.typed);
        m.Press(FileDialogKey::Enter);
        EXPECT_EQ(m.outcome, c.chosen.empty() ? FileDialogOutcome::Open : FileDialogOutcome::Chosen);
        EXPECT_EQ(m.chosen, c.chosen);
        EXPECT_EQ(m.status, c.status);
    }
    // A folder typed is opened, not chosen.
    FileDialogModel m(Request(false, "All|*.*"));
    m.Type("Saves");
    m.Press(FileDialogKey::Enter);
    EXPECT_EQ(m.outcome, FileDialogOutcome::Open);
    EXPECT_EQ(m.folder, dir_ + "/Saves");
    EXPECT_EQ(m.name, "");
    // An absolute name stands on its own.
    m.Type((dir_ + "/a.txt").c_str());
    m.Press(FileDialogKey::Enter);
    EXPECT_EQ(m.chosen, dir_ + "/a.txt");
}

TEST_F(FileDialogModelTest, SaveGivesTheDefaultExtensionAndAsksBeforeItReplaces)
{
    struct Case {
        const char* filter;
        const char* typed;
        std::string path;
        bool asks;
    };
    const Case cases[] = {
        {"Text|*.txt|All|*.*", "report", dir_ + "/report.txt", false},
        {"Pictures|*.png", "shot", dir_ + "/shot.png", false},
        {"Text|*.txt", "report.md", dir_ + "/report.md", false}, // an extension of its own stays
        {"All|*.*", "report", dir_ + "/report", false},           // no default extension
        {"Text|*.txt", "notes", dir_ + "/notes.txt", true},       // the extension given makes a file that exists
        {"Text|*.txt", "a.txt", dir_ + "/a.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + c.typed);
        for (bool yes : {true, false}) {
            FileDialogModel m(Request(true, c.filter));
            EXPECT_EQ(m.title, "Save As");
            m.Type(c.typed);
            m.Press(FileDialogKey::Enter);
            if (!c.asks) {
                EXPECT_EQ(m.outcome, FileDialogOutcome::Chosen);
                EXPECT_EQ(m.chosen, c.path);
                break;
            }
            EXPECT_EQ(m.outcome, FileDialogOutcome::Open);
            EXPECT_EQ(m.question, fs::path(c.path).filename().string() + " already exists.\nDo you want to replace it?");
            m.Type("x"); // neither answer
            EXPECT_FALSE(m.question.empty());
            m.Press(yes ? FileDialogKey::Enter : FileDialogKey::Escape);
            EXPECT_TRUE(m.question.empty());
            EXPECT_EQ(m.outcome, yes ? FileDialogOutcome::Chosen : FileDialogOutcome::Open);
            EXPECT_EQ(m.chosen, yes ? c.path : "");
        }
    }
    // Into a folder that is not there: refused with the reason.
    FileDialogModel m(Request(true, "Text|*.txt"));
    m.Type("nowhere/report");
    m.Press(FileDialogKey::Enter);
    EXPECT_EQ(m.outcome, FileDialogOutcome::Open);
    EXPECT_EQ(m.status, dir_ + "/nowhere: the folder does not exist.");
}

TEST_F(FileDialogModelTest, TheDefaultNameAndFolderAndThePathLimit)
{
    // A name with a folder opens that folder; a folder that is not there leaves the current one.
    FileDialogModel saves(Request(false, "All|*.*", (dir_ + "/Saves/one.sav").c_str()));
    EXPECT_EQ(saves.folder, dir_ + "/Saves");
    EXPECT_EQ(saves.name, "one.sav");
    FileDialogRequest elsewhere = Request(false, "All|*.*", "x.txt");
    elsewhere.folder = dir_ + "/not-there";
    EXPECT_EQ(FileDialogModel(elsewhere).folder, fs::current_path().lexically_normal().string());
    // A path that would not fit the caller's buffer is refused, not cut.
    FileDialogRequest tight = Request(true, "Text|*.txt");
    tight.limit = dir_.size() + 1 + 8; // "a.txt" fits with its terminator, "report.txt" does not
    FileDialogModel m(tight);
    m.Type("report");
    m.Press(FileDialogKey::Enter);
    EXPECT_EQ(m.status, "The file name is too long.");
    EXPECT_EQ(m.outcome, FileDialogOutcome::Open);
}

TEST_F(FileDialogModelTest, TheNameFieldEditsWholeCharacters)
{
    FileDialogModel m(Request(false, "All|*.*", "ab"));
    m.Type("\xC3\xA9"); // é
    m.Type("\t\x7F");   // control characters are dropped
    EXPECT_EQ(m.name, "ab\xC3\xA9");
    m.Press(FileDialogKey::Left);
    EXPECT_EQ(m.cursor, 2u);
    m.Press(FileDialogKey::Delete);
    EXPECT_EQ(m.name, "ab");
    m.Press(FileDialogKey::Home);
    m.Type("x");
    m.Press(FileDialogKey::End);
    m.Press(FileDialogKey::Backspace);
    EXPECT_EQ(m.name, "xa");
}

TEST_F(FileDialogModelTest, KeysWorkTheList)
{
    FileDialogModel m(Request(false, "Text|*.txt"));
    m.Arrange(640, 440, 16);
    m.Press(FileDialogKey::Down); // from the name field into the list: its first row
    EXPECT_EQ(m.focus, FileDialogFocus::List);
    EXPECT_EQ(m.selected, 0);
    m.Press(FileDialogKey::End);
    EXPECT_EQ(m.entries[size_t(m.selected)].name, "notes.txt");
    EXPECT_EQ(m.name, "notes.txt"); // a file chosen in the list is the name to accept
    m.Press(FileDialogKey::Home);
    m.Press(FileDialogKey::Down);
    m.Press(FileDialogKey::Down); // Saves/
    m.Press(FileDialogKey::Enter);
    EXPECT_EQ(m.folder, dir_ + "/Saves");
    m.Press(FileDialogKey::Backspace); // up again
    EXPECT_EQ(m.folder, dir_);
    m.Press(FileDialogKey::Tab);
    EXPECT_EQ(m.focus, FileDialogFocus::Name);
    m.Press(FileDialogKey::Escape);
    EXPECT_EQ(m.outcome, FileDialogOutcome::Cancelled);
    EXPECT_EQ(m.chosen, "");
}

TEST_F(FileDialogModelTest, ClicksAndDoubleClicksOnTheLayout)
{
    FileDialogModel m(Request(false, "Text|*.txt"));
    const FileDialogModel::Layout& l = m.Arrange(640, 440, 16);
    auto row = [&](int entry) { return l.list.y + 2 + entry * l.rowHeight + l.rowHeight / 2; };
    m.Click(l.list.x + 20, row(3), 1); // a.txt
    EXPECT_EQ(m.name, "a.txt");
    EXPECT_EQ(m.outcome, FileDialogOutcome::Open);
    m.Click(l.list.x + 20, row(2), 2); // Saves/, double-clicked
    EXPECT_EQ(m.folder, dir_ + "/Saves");
    m.Click(l.up.x + 5, l.up.y + 5, 1);
    EXPECT_EQ(m.folder, dir_);
    m.Click(l.list.x + 20, row(40), 1); // past the last entry: nothing
    EXPECT_EQ(m.selected, -1);
    m.Click(l.list.x + 20, row(5), 2); // notes.txt, double-clicked: chosen
    EXPECT_EQ(m.outcome, FileDialogOutcome::Chosen);
    EXPECT_EQ(m.chosen, dir_ + "/notes.txt");

    FileDialogModel cancelled(Request(false, "Text|*.txt"));
    const FileDialogModel::Layout& c = cancelled.Arrange(640, 440, 16);
    cancelled.Click(c.cancel.x + 5, c.cancel.y + 5, 1);
    EXPECT_EQ(cancelled.outcome, FileDialogOutcome::Cancelled);
}

TEST_F(FileDialogModelTest, TheWheelAndTheSelectionKeepTheListInView)
{
    for (int i = 0; i < 60; ++i) std::ofstream(dir_ + "/f" + std::to_string(100 + i) + ".txt") << "x";
    FileDialogModel m(Request(false, "Text|*.txt"));
    m.Arrange(640, 440, 16);
    int rows = m.VisibleRows();
    ASSERT_GT(rows, 3);
    ASSERT_GT(int(m.entries.size()), rows);
    m.Wheel(-2);
    EXPECT_EQ(m.Top(), 6);
    m.Wheel(100);
    EXPECT_EQ(m.Top(), 0);
    m.Wheel(-100);
    EXPECT_EQ(m.Top(), int(m.entries.size()) - rows);
    m.Press(FileDialogKey::Down);
    m.Press(FileDialogKey::Home);
    EXPECT_EQ(m.Top(), 0);
    m.Press(FileDialogKey::PageDown);
    EXPECT_EQ(m.selected, rows - 1);
    m.Press(FileDialogKey::End);
    EXPECT_EQ(m.Top() + rows - 1, m.selected);
}

} // namespace
