// The dialog built-ins through a scripted dialog back-end: the texts the dialogs show, the answers of the
// modal dialogs, the async_load maps of the asynchronous ones and their order, the log-in's password kept
// out of every buffer and line, the file dialogs' allow-lists, and the built-ins that only log.
#include "tests/shell/builtins/ShellBuiltinTestSupport.h"

#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/DSMap.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/dialogs/DialogBackend.h"
#include "runner/dialogs/DialogsState.h"
#include "runner/dialogs/ErrorDialog.h"
#include "runner/dialogs/GameFileChooser.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "tests/instance/events/EventTestSupport.h"
#include "tests/services/DebugClient.h"

#include <unistd.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace {

// What the dialogs showed ("kind|caption|text") and the answers they give, oldest first; no answer left
// or a null one is Cancel (No for a question). A log-in answer is "user#password".
struct DialogScript {
    // An input entry has a fourth field, the text the box opens with. A log-in entry holds just
    // the offered user name, and a file entry starts with open or save.
    std::vector<std::string> shown;
    std::deque<std::optional<std::string>> answers;

    std::optional<std::string> Next()
    {
        // An exhausted queue and a queued null give the same result, so a test that queues too few
        // answers sees cancelled dialogs, not an error.
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> a = answers.front();
        answers.pop_front();
        return a;
    }
};
DialogScript g_script;

// snprintf cuts the text to size - 1 characters and always terminates it, so a long answer cannot
// overrun the dialog's buffer.
void Copy(char* out, size_t size, const std::string& text) { snprintf(out, size, "%s", text.c_str()); }

// The entries are positional: message, question, input, log-in and file chooser. They capture
// nothing and share their state through g_script, which SetUp renews for each test.
const DialogBackend kScripted = {
    [](const char* caption, const char* text) { g_script.shown.push_back(std::string("message|") + caption + "|" + text); },
    [](const char* caption, const char* prompt) {
        g_script.shown.push_back(std::string("question|") + caption + "|" + prompt);
        // An empty optional never equals "yes", so Cancel counts as No, and so does any other
        // text.
        return g_script.Next() == std::optional<std::string>("yes");
    },
    [](const char* caption, const char* prompt, char* text, size_t size) {
        // The buffer arrives holding the default and leaves holding the answer, so it must be
        // recorded before Copy overwrites it.
        g_script.shown.push_back(std::string("input|") + caption + "|" + prompt + "|" + text);
        std::optional<std::string> a = g_script.Next();
        if (a) Copy(text, size, *a);
        return a.has_value();
    },
    [](char* user, char* password, size_t size) {
        // Only the user name is recorded; the password buffer is left out of the script's record.
        g_script.shown.push_back(std::string("login|") + user);
        std::optional<std::string> a = g_script.Next();
        if (!a) return false;
        // "bob#hunter2" has its hash at 3, giving "bob" and "hunter2"; "#hunter2" gives an empty
        // user name. Without a hash, npos + 1 wraps to 0 and the whole answer becomes both user
        // and password.
        size_t hash = a->find('#');
        Copy(user, size, a->substr(0, hash));
        Copy(password, size, a->substr(hash + 1));
        return true;
    },
    [](bool save, const char* filter, const char* name, const char*, const char*, char* chosen, size_t size) {
        // The two unnamed parameters are not recorded, so the tests check the filter and the
        // proposed name only.
        g_script.shown.push_back(std::string(save ? "save|" : "open|") + filter + "|" + name);
        std::optional<std::string> a = g_script.Next();
        if (a) Copy(chosen, size, *a);
        // As a system's dialog may, it moves the current folder to where it browsed.
        if (chdir("/") != 0) return false;
        return a.has_value();
    },
};

// One async_load map as texts and numbers.
struct MapSeen {
    std::map<std::string, std::string> texts;
    // Every value that is not a string lands here, read through its real member.
    std::map<std::string, double> reals;
};

class DialogBuiltins : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        // Emptying the function table first means that the interaction family registers from index
        // 0, which the registration test relies on.
        Code_Function_Free();
        Dialog_Reset();
        InitInteractionFunctions();
        // The script is a global, so answers and records left by one test would otherwise reach
        // the next.
        g_script = DialogScript{};
        Dialog_SetBackendTestSeam(&kScripted);
        // The hooks are process-wide. They are saved whole here and put back in TearDown, so that
        // later tests find them unchanged.
        savedHooks_ = g_CoreUpCalls.errorDisplay;
        // All hooks are cleared before one is set, so only the message box is connected during
        // these tests.
        g_CoreUpCalls.errorDisplay = {};
        g_CoreUpCalls.errorDisplay.messageBox = Runner_ShowMessageBox;
        g_Process.headless = false;
        // This name is the caption expected from show_message; the other dialogs show "Made with
        // Ambrel" instead.
        Error_SetGameName("Test Game");
    }
    void TearDown() override
    {
        Dialog_SetBackendTestSeam(nullptr);
        g_CoreUpCalls.errorDisplay = savedHooks_;
        Dialog_Reset();
        Files_Reset();
        Interaction_Reset();
        Code_Function_Free();
        EventWorld::TearDown();
    }

    static Result Call(const char* name, std::initializer_list<ScriptValue> args) { return CallOn(nullptr, name, args); }

    // An instance whose Dialog event records every async_load map it is given.
    void ListenForDialogEvents()
    {
        CObject* listener = AddObject(0);
        // The handler captures the fixture and appends to maps_, so it must not run after the test
        // object is gone.
        On(listener, EVENT_OTHER, kDialogEventSubtype, [this](CInstance*, CInstance*) {
            // The map is read while the event runs and copied into a MapSeen, because the tests
            // look at it only after Event_HandleAsync has returned.
            CDS_Map* map = DS_GetMap(g_AsyncLoad);
            // A failed ASSERT leaves only this handler, not the test. No map is then recorded, so
            // the size checks on maps_ fail as well.
            ASSERT_NE(map, nullptr);
            MapSeen seen;
            // The walk goes from key to key: FindNext takes the current entry's key to find the
            // one after it.
            for (MapEntry* e = map->FindFirst(); e; e = map->FindNext(&e->key)) {
                std::string key = Value_GetStringText(&e->key);
                if (e->value.Kind() == VALUE_STRING) seen.texts[key] = Value_GetStringText(&e->value);
                else seen.reals[key] = e->value.real;
            }
            maps_.push_back(seen);
        });
        Create(0);
        // The event lists are built last, when the object has its handler and its instance exists.
        Object_BuildEventLists();
    }

    // One entry per delivered event, in order of delivery, so the index tells which dialog
    // finished first.
    std::vector<MapSeen> maps_;
    ErrorDisplayHooks savedHooks_;
};

TEST_F(DialogBuiltins, ModalDialogsShowTheConvertedTextAndAnswer)
{
    // A plain # becomes a carriage return, while a backslash before it keeps it as a literal #.
    // The doubled backslash below is C++ escaping for a single one. A number is shown as its text.
    Call("show_message", {Str("a#b")});
    Call("show_message", {Num(3)});
    Call("show_message", {Str("a\\#b")});
    EXPECT_EQ(g_script.shown,
              (std::vector<std::string>{"message|Test Game|a\rb", "message|Test Game|3", "message|Test Game|a#b"}));

    struct Case {
        const char* builtin;
        std::optional<std::string> answer;
        double expected; // NaN: the result stays undefined
    };
    // get_integer reads the leading digits: "12ab" gives 12 and "x1" gives 0. Cancelling it leaves
    // the result undefined, whereas a cancelled question answers 0 like a No.
    const Case cases[] = {
        {"show_question", "yes", 1}, {"show_question", "no", 0},  {"show_question", std::nullopt, 0},
        {"get_integer", "12ab", 12}, {"get_integer", "x1", 0},   {"get_integer", std::nullopt, NAN},
    };
    for (const Case& c : cases) {
        // Assigning the whole queue gives each case exactly one answer and drops anything left
        // from the case before.
        g_script.answers = {c.answer};
        bool input = std::string(c.builtin) == "get_integer";
        Result r = input ? Call(c.builtin, {Str("Pick#one"), Num(5)}) : Call(c.builtin, {Str("Pick#one")});
        // NaN compares unequal even to itself, so the marker has to be detected with isnan.
        if (std::isnan(c.expected)) EXPECT_EQ(r.kind(), VALUE_UNDEFINED) << c.builtin;
        else EXPECT_EQ(r.real(), c.expected) << c.builtin << " " << c.answer.value_or("cancel");
    }
    // The question shows its converted text under the default caption; the input shows its message as given
    // and its converted default.
    EXPECT_EQ(g_script.shown[3], "question|Made with Ambrel|Pick\rone");
    // The record is cumulative: entries 0 to 2 are the messages, 3 to 5 the questions and 6 to 8
    // the inputs, so 6 is the first get_integer.
    EXPECT_EQ(g_script.shown[6], "input|Made with Ambrel|Pick#one|5");

    g_script.answers = {"typed"};
    EXPECT_EQ(Call("get_string", {Str("Name?"), Str("x#y")}).text(), "typed");
    EXPECT_EQ(g_script.shown.back(), "input|Made with Ambrel|Name?|x\ry");
    // The single answer was used up by the call before, so this dialog is cancelled and its result
    // reads as empty text.
    EXPECT_EQ(Call("get_string", {Str("Name?"), Str("")}).text(), "");
}

TEST_F(DialogBuiltins, AsynchronousDialogsDeliverTheirMapsOneAtATime)
{
    ListenForDialogEvents();
    // Three answers serve four dialogs, because a message takes none. The null cancels
    // get_string_async.
    g_script.answers = {"12abc", std::nullopt, "yes"};
    int32_t integer = int32_t(Call("get_integer_async", {Str("Count?"), Num(0)}).real());
    int32_t string = int32_t(Call("get_string_async", {Str("Name?"), Str("def")}).real());
    int32_t question = int32_t(Call("show_question_async", {Str("Sure?")}).real());
    int32_t message = int32_t(Call("show_message_async", {Str("Done")}).real());
    // A set drops duplicates, so a size of 4 proves that the four request ids differ.
    EXPECT_EQ(std::set<int32_t>({integer, string, question, message}).size(), 4u);
    // Only the first dialog has opened; the next opens when the previous one's event is delivered.
    EXPECT_EQ(g_script.shown, (std::vector<std::string>{"input|Made with Ambrel|Count?|0"}));
    EXPECT_TRUE(maps_.empty());

    // One call drains the whole chain: delivering a dialog's event opens the next, which finishes
    // at once under the script and is delivered in turn.
    Event_HandleAsync();
    ASSERT_EQ(maps_.size(), 4u);
    EXPECT_EQ(g_script.shown.size(), 4u);
    EXPECT_EQ(g_script.shown[3], "message|Made with Ambrel|Done");
    // Whole maps are compared, so an extra key fails the test as much as a missing one. "12abc"
    // arrives untouched as result and as the number 12 in value.
    EXPECT_EQ(maps_[0].reals, (std::map<std::string, double>{{"id", integer}, {"value", 12}, {"status", 1}}));
    EXPECT_EQ(maps_[0].texts, (std::map<std::string, std::string>{{"result", "12abc"}}));
    // A cancelled input reports status 0 and an empty result; the default "def" is not handed
    // back.
    EXPECT_EQ(maps_[1].reals, (std::map<std::string, double>{{"id", string}, {"value", 0}, {"status", 0}}));
    EXPECT_EQ(maps_[1].texts, (std::map<std::string, std::string>{{"result", ""}}));
    EXPECT_EQ(maps_[2].reals, (std::map<std::string, double>{{"id", question}, {"value", 1}, {"status", 1}}));
    // A question reports its answer twice, as the number 1 in value and as the text "1" in result.
    EXPECT_EQ(maps_[2].texts, (std::map<std::string, std::string>{{"result", "1"}}));
    // A message has nothing to answer, so its map carries only the id and the status.
    EXPECT_EQ(maps_[3].reals, (std::map<std::string, double>{{"id", message}, {"status", 1}}));
    EXPECT_TRUE(maps_[3].texts.empty());
    EXPECT_EQ(Async_FirstRequest(), nullptr);
}

TEST_F(DialogBuiltins, LoginPasswordReachesOnlyItsEventsMap)
{
    ListenForDialogEvents();
    // The capture spans all the cases, so the search at the end covers everything logged from the
    // first request to the last event.
    ConsoleCapture console;
    struct Case {
        std::optional<std::string> answer;
        double status;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"bob#hunter2", 4, "bob", "hunter2"},
        {std::nullopt, 0, "", ""},
        {"#hunter2", 0, "", "hunter2"}, // no user name: status 0
    };
    for (const Case& c : cases) {
        // The listener keeps appending to maps_, so it is emptied for each case to make index 0
        // the current log-in.
        maps_.clear();
        g_script.answers = {c.answer};
        int32_t id = int32_t(Call("get_login_async", {Str("guest"), Str("old-secret")}).real());
        // Finished: both buffers are wiped before the event is even delivered.
        const DialogState& state = g_Dialogs.dialog;
        // The explicit length makes the comparison cover every byte of the buffer. A plain C
        // string would end at the first zero and miss remains of a password behind it.
        EXPECT_EQ(std::string(state.text, sizeof state.text), std::string(sizeof state.text, '\0'));
        EXPECT_EQ(std::string(state.password, sizeof state.password), std::string(sizeof state.password, '\0'));
        Event_HandleAsync();
        ASSERT_EQ(maps_.size(), 1u);
        EXPECT_EQ(maps_[0].reals, (std::map<std::string, double>{{"id", id}, {"status", c.status}}));
        // The password does reach the script through this map. A cancelled log-in delivers both
        // texts empty, even though the dialog opened with "guest".
        EXPECT_EQ(maps_[0].texts, (std::map<std::string, std::string>{{"username", c.user}, {"password", c.password}}));
    }
    EXPECT_EQ(g_script.shown.back(), "login|guest");
    // Both the typed password and the one offered as the default must stay out of the log.
    EXPECT_EQ(console.text().find("hunter2"), std::string::npos);
    EXPECT_EQ(console.text().find("old-secret"), std::string::npos);
    EXPECT_EQ(Async_FirstRequest(), nullptr);
}

// Chosen or cancelled, a file dialog leaves the current folder as it found it.
TEST_F(DialogBuiltins, OnlyChosenFileNamesJoinTheAllowLists)
{
    // The folder has to be read before the first dialog, since the scripted chooser changes to the
    // root on every call, cancelled or not.
    const std::filesystem::path here = std::filesystem::current_path();
    // The answers go in call order: the first open is cancelled, the second open and the save each
    // get a name. The chooser only copies these texts and opens no file.
    g_script.answers = {std::nullopt, "/tmp/vexa-dialog/open.txt", "/tmp/vexa-dialog/save.txt"};
    EXPECT_EQ(Call("get_open_filename", {Str("Text|*.txt"), Str("a.txt")}).text(), "");
    EXPECT_TRUE(g_Files.readAllowList.empty());
    EXPECT_EQ(Call("get_open_filename_ext", {Str("Text|*.txt"), Str("b.txt"), Str("/tmp"), Str("Open")}).text(),
              "/tmp/vexa-dialog/open.txt");
    EXPECT_EQ(Call("get_save_filename", {Str("Text|*.txt"), Str("c.txt")}).text(), "/tmp/vexa-dialog/save.txt");
    // Exactly one entry per list shows that the cancelled call added nothing, that an opened name
    // is allowed for reading only, and that a saved one is allowed for writing only.
    ASSERT_EQ(g_Files.readAllowList.size(), 1u);
    EXPECT_EQ(g_Files.readAllowList[0].text, "/tmp/vexa-dialog/open.txt");
    ASSERT_EQ(g_Files.writeAllowList.size(), 1u);
    EXPECT_EQ(g_Files.writeAllowList[0].text, "/tmp/vexa-dialog/save.txt");
    // The filter contains a bar of its own, so "open|Text|*.txt|a.txt" reads as kind open, filter
    // "Text|*.txt" and name a.txt.
    EXPECT_EQ(g_script.shown, (std::vector<std::string>{"open|Text|*.txt|a.txt", "open|Text|*.txt|b.txt",
                                                        "save|Text|*.txt|c.txt"}));
    EXPECT_EQ(std::filesystem::current_path(), here);
}

// The start-up's chooser: any file, through the same back-end; none when cancelled or head-less.
TEST_F(DialogBuiltins, TheGameFileChooserAsksForAnyFile)
{
    g_script.answers = {"/games/sample.win", std::nullopt};
    EXPECT_EQ(Runner_ChooseGameFile(), std::optional<std::string>("/games/sample.win"));
    EXPECT_EQ(Runner_ChooseGameFile(), std::nullopt);
    // Both entries end in a bar because the chooser proposes no file name. The cancelled call is
    // recorded too, since the dialog was still shown.
    EXPECT_EQ(g_script.shown, (std::vector<std::string>{"open|All Files (*.*)|*.*|", "open|All Files (*.*)|*.*|"}));
    Dialog_SetBackendTestSeam(&kHeadlessDialogs);
    EXPECT_EQ(Runner_ChooseGameFile(), std::nullopt);
}

// Head-less: every dialog answers its default button at once and no file is ever chosen.
TEST_F(DialogBuiltins, HeadlessDialogsAnswerTheirDefaults)
{
    // This replaces the scripted back-end from SetUp, so g_script plays no part in the results
    // below.
    Dialog_SetBackendTestSeam(&kHeadlessDialogs);
    ListenForDialogEvents();
    // The default button of a question is Yes, so a head-less run gets 1 where a cancelled dialog
    // would give 0.
    EXPECT_EQ(Call("show_question", {Str("Sure?")}).real(), 1);
    EXPECT_EQ(Call("get_integer", {Str("Count?"), Num(7)}).real(), 7);
    EXPECT_EQ(Call("get_save_filename_ext", {Str(""), Str("x.sav"), Str(""), Str("")}).text(), "");
    EXPECT_TRUE(g_Files.writeAllowList.empty());
    Call("get_login_async", {Str("guest"), Str("pw")});
    Event_HandleAsync();
    ASSERT_EQ(maps_.size(), 1u);
    // Head-less log-ins report their own status, 6, which differs from the 4 of a completed log-in
    // and the 0 of a cancelled one. The offered user name is handed back.
    EXPECT_EQ(maps_[0].reals["status"], 6);
    EXPECT_EQ(maps_[0].texts["username"], "guest");
}

TEST_F(DialogBuiltins, UnofferedDialogsAndStylingOnlyLog)
{
    struct Case {
        const char* name;
        int args;
        const char* line;
        // The -1 can stand for the empty string because no built-in in the table is expected to
        // return a negative number.
        double result; // NaN: undefined; -1: the empty string
    };
    // The lines are compared character for character, spelling, spacing and line break included,
    // so a changed log text needs the same change here. The last two entries expect silence.
    const Case cases[] = {
        {"show_info", 0, "show_info(str) not supported\n", NAN},
        {"load_info", 1, "load_info(str) not supported\n", 0},
        {"show_message_ext", 4, "show_message_ext(str,but1,but2,but3) not impleneted\n", 1},
        {"show_menu", 2, "show_menu(str,default) not implemented.\n", 0},
        {"show_menu_pos", 4, "show_menu_pos(X,Y,str,default) not implemented.\n", 0},
        {"get_color", 1, "get_color(def) is not implemented\n", 0},
        {"get_directory", 1, "get_directory(dname) not implemented.\n", -1},
        {"get_directory_alt", 2, "get_directory_alt(capt,root) not implemented.\n", -1},
        {"message_background", 1, "message_background(back) not impleneted\n", NAN},
        {"message_button", 1, "message_button(spr) not impleneted\n", NAN},
        {"message_alpha", 1, "message_alpha(alpha) not impleneted\n", NAN},
        {"message_text_font", 4, "message_text_font(name,size,color,style) not impleneted\n", NAN},
        {"message_button_font", 4, "message_button_font(name,size,color,style) not impleneted\n", NAN},
        {"message_input_font", 4, "message_input_font(name,size,color,style) not impleneted\n", NAN},
        {"message_mouse_color", 1, "message_mouse_color(col) not impleneted\n", NAN},
        {"message_input_color", 1, "message_input_color(col) not impleneted\n", NAN},
        {"message_position", 2, "message_position(x,y) not impleneted\n", NAN},
        {"message_size", 2, "message_size(w,h)not impleneted\n", NAN},
        {"message_caption", 2, "message_caption(show,str) not impleneted\n", NAN},
        {"splash_show_video", 2, "", NAN},
        {"show_text", 4, "", NAN},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps one built-in's line from being counted against the next.
        ConsoleCapture console;
        std::vector<ScriptValue> args;
        // The first argument is a text and the rest are the number 1, whatever the built-in's own
        // parameters are.
        for (int i = 0; i < c.args; ++i) args.push_back(i == 0 ? Str("file") : Num(1));
        Result r;
        r.value() = CallBuiltinByName(c.name, args);
        EXPECT_EQ(console.text(), c.line) << c.name;
        // NaN must be tested first: NaN < 0 is false, so it would otherwise fall through to the
        // numeric comparison.
        if (std::isnan(c.result)) EXPECT_EQ(r.kind(), VALUE_UNDEFINED) << c.name;
        else if (c.result < 0) EXPECT_EQ(r.text(), "") << c.name;
        else EXPECT_EQ(r.real(), c.result) << c.name;
    }
    EXPECT_TRUE(g_script.shown.empty());
    EXPECT_TRUE(g_Core.errorDisplay.lastError.empty());
}

TEST_F(DialogBuiltins, RegistersTheFamilyInItsOrder)
{
    // SetUp has already registered the family once, so the table is emptied to count a single
    // registration.
    Code_Function_Free();
    // Clearing the caption shows that the default comes from InitInteractionFunctions and is not
    // left from SetUp.
    g_Dialogs.caption.clear();
    InitInteractionFunctions();
    EXPECT_EQ(g_Dialogs.caption, "Made with Ambrel");
    // The older data format: all 108 names, the joystick built-ins last.
    ASSERT_EQ(Code_Function_Count(), 108);
    // The samples sit mostly at the edges of groups, so a name added, dropped or moved shifts at
    // least one of them. Indices start at 0, which puts the last of 108 at 107.
    const std::pair<int32_t, const char*> at[] = {
        {0, "splash_set_caption"},    {18, "show_text"},         {19, "show_message"},
        {40, "get_directory_alt"},    {41, "message_background"}, {52, "highscore_show"},
        {64, "draw_highscore"},       {65, "keyboard_set_map"},   {77, "device_mouse_dbclick_enable"},
        {83, "F_GPIO_Set_Function"},  {84, "keyboard_get_numlock"}, {93, "mouse_wait"},
        {94, "joystick_exists"},      {107, "joystick_pov"},
    };
    for (const auto& [index, name] : at) EXPECT_STREQ(Code_Function_Entry(index)->name, name) << index;
}

// While get_string's dialog holds the main thread, the keep-alive thread answers the debugger's status
// request.
DebugClient* g_client = nullptr;
bool g_answeredInDialog = false;
// Only the input entry is filled, so a test using this back-end must open no other kind of dialog.
const DialogBackend kAsksTheDebugger = {
    nullptr, nullptr,
    [](const char*, const char*, char*, size_t) {
        // The chain stops at the first failure, so the reply is read only after Receive has
        // succeeded. The 32-bit value at offset 8 must repeat the requested command.
        g_answeredInDialog = g_client && g_client->Request(DebugRequest(DEBUG_CMD_STATUS)) &&
                             g_client->Receive(16, false) && Net_ReadU32(g_client->got.data() + 8) == DEBUG_CMD_STATUS;
        return false;
    },
    nullptr, nullptr,
};

TEST_F(DialogBuiltins, ModalDialogKeepsAConnectedDebuggerServed)
{
    DebugClient client;
    ASSERT_TRUE(client.Connect());
    // The pointer refers to a local object. It is set only after the connection is made and
    // cleared before the test ends, so it never outlives the client.
    g_client = &client;
    Dialog_SetBackendTestSeam(&kAsksTheDebugger);
    Call("get_string", {Str("name?"), Str("")});
    EXPECT_TRUE(g_answeredInDialog);
    g_client = nullptr;
    Debug_CloseLink();
}

} // namespace
