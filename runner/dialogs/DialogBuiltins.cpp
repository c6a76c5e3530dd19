// The dialog built-ins: message boxes, questions, text and number input, log-in and file-name dialogs
// (modal and asynchronous), the error display, and the dialogs and message styling this runner does not
// offer, which log.
#include "runner/dialogs/DialogBuiltins.h"

#include "runner/builtins/BuiltinDefine.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/TextSupport.h"
#include "runner/core/ValueText.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/input/IOState.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/files/AllowList.h"
#include "runner/dialogs/Dialogs.h"
#include "runner/dialogs/DialogText.h"
#include "runner/dialogs/DialogsState.h"

#include <cstdlib>

namespace {

// Connects script calls to the dialogs. The message, question and input built-ins come in two
// forms. A modal one waits for the player inside the call, with DebuggerKeptAlive around the wait,
// and then clears the input state; an asynchronous one returns a request id, and the answer
// follows in the async_load map under that id. The file-name dialogs share AnswerFileName, which
// also records the chosen path in an allow list. Names without a dialog are instances of one
// template driven by a small record. The two tables at the end of each group bind script names to
// these handlers, and the register functions pass them on.
const char* Caption() { return g_Dialogs.caption.c_str(); }

// While a modal dialog holds the main thread, a connected debugger is served by the keep-alive thread.
struct DebuggerKeptAlive {
    // Read once, so start and stop stay paired: a debugger that connects while the dialog is open
    // causes no stop without a start, and one that disconnects meanwhile still has its thread
    // stopped.
    bool kept = Debug_IsConnected();
    DebuggerKeptAlive()
    {
        if (kept) Debug_StartKeepAlive();
    }
    ~DebuggerKeptAlive()
    {
        if (kept) Debug_StopKeepAlive();
    }
    // A copy would carry kept along, and its destructor would stop the keep-alive a second time.
    DebuggerKeptAlive(const DebuggerKeptAlive&) = delete;
    DebuggerKeptAlive& operator=(const DebuggerKeptAlive&) = delete;
};

VEXA_BUILTIN(F_ShowMessage)
{
    DialogText text(&args[0]);
    {
        // The inner block ends the keep-alive as soon as the box returns, before the input is
        // cleared.
        DebuggerKeptAlive keep;
        Error_MessageBox(text.Chars());
    }
    IO_Clear();
}

VEXA_BUILTIN(F_ShowQuestion)
{
    DialogText text(&args[0]);
    GR_D3D_LeaveFullscreen();
    bool yes;
    {
        DebuggerKeptAlive keep;
        yes = Dialog_Question(Caption(), text.Chars());
    }
    Value_SetReal(&result, yes ? 1 : 0);
    IO_Clear();
}

VEXA_BUILTIN(F_ShowMessageAsync)
{
    DialogText text(&args[0]);
    GR_D3D_LeaveFullscreen();
    // The result is the request's id, the same number the event's map holds under "id". If no
    // other dialog is queued the box is shown within this call; otherwise it waits its turn.
    // Either way the event comes from the request's completion, not from here.
    Value_SetReal(&result, Dialog_MessageAsync(Caption(), text.Chars()));
    // The box may already have been shown and closed by now, so the input is cleared here as after
    // a modal one.
    IO_Clear();
}

VEXA_BUILTIN(F_ShowQuestionAsync)
{
    DialogText text(&args[0]);
    GR_D3D_LeaveFullscreen();
    // Returns the id, not the answer. The map later holds status 1 with result "1" for Yes, and
    // status 0 with an empty result for No.
    Value_SetReal(&result, Dialog_QuestionAsync(Caption(), text.Chars()));
    IO_Clear();
}

// The modal input dialog's answer, or null after Cancel (free with MemoryManager_Free).
char* AskInput(ScriptValue* args)
{
    const char* message = Builtin_TextArg(args, 0);
    DialogText defaultText(&args[1]);
    GR_D3D_LeaveFullscreen();
    char* answer = nullptr;
    // Made after full screen is left and destroyed on return, so it spans just the query.
    DebuggerKeptAlive keep;
    Dialog_InputQuery(Caption(), message, defaultText.Chars(), &answer);
    return answer;
}

VEXA_BUILTIN(F_GetString)
{
    // The answer belongs to this function, which reads it before freeing it; Cancel gives the
    // script an empty string, the same as an empty answer.
    char* answer = AskInput(args);
    Value_SetString(&result, answer ? answer : "");
    MemoryManager_Free(answer);
    IO_Clear();
}

// A cancelled dialog leaves the result undefined.
VEXA_BUILTIN(F_GetInteger)
{
    char* answer = AskInput(args);
    // atof reads a leading number and does not round: "12abc" gives 12, "3.7" gives 3.7 and "abc"
    // gives 0. A result of 0 can therefore come from text that is no number.
    if (answer) Value_SetReal(&result, std::atof(answer));
    MemoryManager_Free(answer);
    IO_Clear();
}

// get_string_async and get_integer_async: the event's map carries both the text and its number.
VEXA_BUILTIN(F_GetStringAsync)
{
    const char* message = Builtin_TextArg(args, 0);
    DialogText defaultText(&args[1]);
    GR_D3D_LeaveFullscreen();
    // Only the id is returned. For an answer of "12" the map holds result "12" and value 12 with
    // status 1; Cancel gives an empty result, value 0 and status 0.
    Value_SetReal(&result, Dialog_InputQueryAsync(Caption(), message, defaultText.Chars()));
}

VEXA_BUILTIN(F_GetLoginAsync)
{
    const char* user = Builtin_TextArg(args, 0);
    const char* password = Builtin_TextArg(args, 1);
    GR_D3D_LeaveFullscreen();
    // In the event's map, status is the user name's length in bytes plus one, so "anna" gives 5.
    // It is 0 after Cancel and also when the name was left empty.
    Value_SetReal(&result, Dialog_LoginAsync(user, password));
}

// A chosen name may be read (open) or written (save) where it is; nothing joins a list unless chosen.
void AnswerFileName(ScriptValue& result, bool save, const ScriptValue* args, bool ext)
{
    const char* filter = Builtin_TextArg(args, 0);
    const char* name = Builtin_TextArg(args, 1);
    // The short forms register only two arguments, so indexes 2 and 3 may be read only when ext is
    // set; otherwise folder and title are passed as null.
    const char* folder = ext ? Builtin_TextArg(args, 2) : nullptr;
    const char* title = ext ? Builtin_TextArg(args, 3) : nullptr;
    const char* chosen = save ? Dialog_GetSaveFileName(filter, name, folder, title)
                              : Dialog_GetOpenFileName(filter, name, folder, title);
    // Null and the empty string both count as no choice and must not reach a list. A save adds to
    // the write list alone and an open to the read list alone, so choosing a file to open does not
    // list it for writing.
    if (chosen && *chosen) AllowList_Add(save ? g_Files.writeAllowList : g_Files.readAllowList, chosen, false);
    Value_SetString(&result, chosen ? chosen : "");
    IO_Clear();
}

VEXA_BUILTIN(F_GetOpenFilename) { AnswerFileName(result, false, args, false); }
VEXA_BUILTIN(F_GetSaveFilename) { AnswerFileName(result, true, args, false); }
VEXA_BUILTIN(F_GetOpenFilenameExt) { AnswerFileName(result, false, args, true); }
VEXA_BUILTIN(F_GetSaveFilenameExt) { AnswerFileName(result, true, args, true); }

// Hands over the text and the flag and nothing more: no result is set and the input is not cleared
// here.
VEXA_BUILTIN(F_ShowError) { Error_ReportRuntime(Builtin_TextArg(args, 0), Arg_GetBool(args, 1)); }

// The dialogs this runner does not offer: one console line, a fixed answer, and for most the input cleared.
struct Unsupported {
    const char* line;
    int answer; // 0 or 1 a real, -1 none, 2 the empty string
    bool clearsInput;
};

// The record is a template argument, so each one yields its own function with the plain built-in
// signature, which a table row can point to. A reference argument needs an object with static
// storage, hence the records at namespace scope.
template <const Unsupported& U>
VEXA_BUILTIN(F_Unsupported)
{
    // Passing the line through "%s" means a '%' in it would print as written.
    Console_Output("%s", U.line);
    // With answer -1 neither test matches and result stays as the caller prepared it.
    if (U.answer == 0 || U.answer == 1) Value_SetReal(&result, U.answer);
    if (U.answer == 2) Value_SetString(&result, "");
    if (U.clearsInput) IO_Clear();
}

constexpr Unsupported kShowInfo = {"show_info(str) not supported\n", -1, true};
// The one record in this group that leaves the input alone.
constexpr Unsupported kLoadInfo = {"load_info(str) not supported\n", 0, false};
constexpr Unsupported kShowMessageExt = {"show_message_ext(str,but1,but2,but3) not impleneted\n", 1, true};
constexpr Unsupported kShowMenu = {"show_menu(str,default) not implemented.\n", 0, true};
constexpr Unsupported kShowMenuPos = {"show_menu_pos(X,Y,str,default) not implemented.\n", 0, true};
constexpr Unsupported kGetColor = {"get_color(def) is not implemented\n", 0, true};
// Answer 2 gives the empty string, which is also what the file-name dialogs return when nothing
// was chosen.
constexpr Unsupported kGetDirectory = {"get_directory(dname) not implemented.\n", 2, true};
constexpr Unsupported kGetDirectoryAlt = {"get_directory_alt(capt,root) not implemented.\n", 2, true};

// The third column has to cover the highest argument index the handler reads: the _ext file names
// need 4 because AnswerFileName reads up to args[3]. The handlers do not check the count
// themselves.
const BuiltinRegistration kDialogBuiltins[] = {
    {"show_message", F_ShowMessage, 1, 0},
    {"show_question", F_ShowQuestion, 1, 0},
    {"show_message_async", F_ShowMessageAsync, 1, 0},
    {"show_question_async", F_ShowQuestionAsync, 1, 0},
    {"get_string", F_GetString, 2, 0},
    {"get_integer", F_GetInteger, 2, 0},
    {"get_string_async", F_GetStringAsync, 2, 0},
    {"get_integer_async", F_GetStringAsync, 2, 0},
    {"get_login_async", F_GetLoginAsync, 2, 0},
    {"get_open_filename", F_GetOpenFilename, 2, 0},
    {"get_save_filename", F_GetSaveFilename, 2, 0},
    {"get_open_filename_ext", F_GetOpenFilenameExt, 4, 0},
    {"get_save_filename_ext", F_GetSaveFilenameExt, 4, 0},
    {"show_error", F_ShowError, 2, 0},
    {"show_info", F_Unsupported<kShowInfo>, 0, 0},
    {"load_info", F_Unsupported<kLoadInfo>, 1, 0},
    {"show_message_ext", F_Unsupported<kShowMessageExt>, 4, 0},
    {"show_menu", F_Unsupported<kShowMenu>, 2, 0},
    {"show_menu_pos", F_Unsupported<kShowMenuPos>, 4, 0},
    {"get_color", F_Unsupported<kGetColor>, 1, 0},
    {"get_directory", F_Unsupported<kGetDirectory>, 1, 0},
    {"get_directory_alt", F_Unsupported<kGetDirectoryAlt>, 2, 0},
};

// The message-box styling names: a line on the console and nothing else.
constexpr Unsupported kMessageBackground = {"message_background(back) not impleneted\n", -1, false};
constexpr Unsupported kMessageButton = {"message_button(spr) not impleneted\n", -1, false};
constexpr Unsupported kMessageAlpha = {"message_alpha(alpha) not impleneted\n", -1, false};
constexpr Unsupported kMessageTextFont = {"message_text_font(name,size,color,style) not impleneted\n", -1, false};
constexpr Unsupported kMessageButtonFont = {"message_button_font(name,size,color,style) not impleneted\n", -1, false};
constexpr Unsupported kMessageInputFont = {"message_input_font(name,size,color,style) not impleneted\n", -1, false};
constexpr Unsupported kMessageMouseColor = {"message_mouse_color(col) not impleneted\n", -1, false};
constexpr Unsupported kMessageInputColor = {"message_input_color(col) not impleneted\n", -1, false};
constexpr Unsupported kMessagePosition = {"message_position(x,y) not impleneted\n", -1, false};
constexpr Unsupported kMessageSize = {"message_size(w,h)not impleneted\n", -1, false};
constexpr Unsupported kMessageCaption = {"message_caption(show,str) not impleneted\n", -1, false};

// These records all use -1 and false, so a call changes neither the result nor the input state.
const BuiltinRegistration kMessageBuiltins[] = {
    {"message_background", F_Unsupported<kMessageBackground>, 1, 0},
    {"message_button", F_Unsupported<kMessageButton>, 1, 0},
    {"message_alpha", F_Unsupported<kMessageAlpha>, 1, 0},
    {"message_text_font", F_Unsupported<kMessageTextFont>, 4, 0},
    {"message_button_font", F_Unsupported<kMessageButtonFont>, 4, 0},
    {"message_input_font", F_Unsupported<kMessageInputFont>, 4, 0},
    {"message_mouse_color", F_Unsupported<kMessageMouseColor>, 1, 0},
    {"message_input_color", F_Unsupported<kMessageInputColor>, 1, 0},
    {"message_position", F_Unsupported<kMessagePosition>, 2, 0},
    {"message_size", F_Unsupported<kMessageSize>, 2, 0},
    {"message_caption", F_Unsupported<kMessageCaption>, 2, 0},
};

} // namespace

// The handlers and tables are local to this file; scripts reach them only through these two
// registrations.
void Interaction_RegisterDialogBuiltins() { Code_Function_AddTable(kDialogBuiltins); }
void Interaction_RegisterMessageBuiltins() { Code_Function_AddTable(kMessageBuiltins); }
