// Message, web-page and question actions, and the condition actions (if ...), whose real result the
// compiled if-statement tests.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "runner/core/ErrorReport.h"
#include "runner/core/Random.h"
#include "runner/core/ValueConversion.h"
#include "runner/instance/QueryInstances.h"
#include "runner/input/IOState.h"
#include "runner/dialogs/Dialogs.h"
#include "runner/shell/SystemSupport.h"
#include "runner/dialogs/DialogText.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/shell/ShellState.h"

using namespace actions;

namespace {

VEXA_BUILTIN(F_Message)
{
    DialogText text(&args[0]);
    Error_MessageBox(text.Chars());
    IO_Clear();
}
VEXA_BUILTIN(F_ShowInfo) { IO_Clear(); }
// The video itself is not played: only the splash settings change.
VEXA_BUILTIN(F_ShowVideo)
{
    bool fullscreen = B(args, 1);
    g_Shell.interaction.splash.fullscreen = fullscreen;
    g_Shell.interaction.splash.mainWindow = !fullscreen;
    IO_Clear();
}

// Only web addresses are handed to the desktop's opener (as one argument, no shell): a game's text could
// otherwise open any file or program.
bool IsWebAddress(const char* address)
{
    return address && (strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0);
}
VEXA_BUILTIN(F_Webpage)
{
    const char* address = Arg_GetString(args, 0);
    if (!IsWebAddress(address) || !Shell_Open(address, "", nullptr))
        Error_ReportRuntime("Failed to open the webpage.", false);
}

VEXA_BUILTIN(F_If) { Value_CopyInto(&result, &args[0]); }

bool PlaceIsEmpty(CInstance* self, const ScriptValue* args)
{
    float x = F(args, 0), y = F(args, 1);
    bool all = I(args, 2) != 0;
    RelativePosition(self, &x, &y);
    if (!self) return true;
    return all ? Command_PlaceEmpty(self, x, y) : Command_PlaceFree(self, x, y);
}
VEXA_BUILTIN(F_IfEmpty) { SetReal(result, PlaceIsEmpty(self, args) ? 1 : 0); }
VEXA_BUILTIN(F_IfCollision) { SetReal(result, PlaceIsEmpty(self, args) ? 0 : 1); }
VEXA_BUILTIN(F_IfObject)
{
    int32_t object = I(args, 0);
    float x = F(args, 1), y = F(args, 2);
    RelativePosition(self, &x, &y);
    SetReal(result, self && Command_PlaceMeeting(self, x, y, object) ? 1 : 0);
}
VEXA_BUILTIN(F_IfNumber)
{
    int32_t object = I(args, 0);
    double number = D(args, 1);
    int32_t operation = I(args, 2);
    SetReal(result, CompareByOperation<double>(Command_InstanceNumber(object), number, operation) ? 1 : 0);
}
VEXA_BUILTIN(F_IfQuestion)
{
    DialogText text(&args[0]);
    SetReal(result, Dialog_Question("", text.Chars()) ? 1 : 0);
    IO_Clear();
}
// One chance in `sides`: a draw below sides x 1000 that is 1000 or less.
VEXA_BUILTIN(F_IfDice)
{
    double sides = D(args, 0);
    if (sides <= 1) return SetReal(result, 1);
    SetReal(result, Random_Int(int32_t(std::llround(sides * 1000))) <= 1000 ? 1 : 0);
}
// Buttons 1..3 of mouse device 0: held or released in this step; any other value: no button held.
VEXA_BUILTIN(F_IfMouse)
{
    int32_t button = I(args, 0);
    if (button >= 1 && button <= IO_BUTTON_COUNT)
        return SetReal(result, IO_ButtonDown(button, 0) || IO_ButtonReleased(button, 0) ? 1 : 0);
    bool anyHeld = false;
    for (int32_t b = 1; b <= IO_BUTTON_COUNT; ++b) anyHeld = anyHeld || IO_ButtonDown(b, 0);
    SetReal(result, anyHeld ? 0 : 1);
}
VEXA_BUILTIN(F_IfAligned)
{
    double hsnap = D(args, 0), vsnap = D(args, 1);
    SetReal(result, Command_PlaceSnapped(self, hsnap, vsnap) ? 1 : 0);
}

// Numbers of every kind compare with each other; any other kind only with its own.
uint32_t ComparisonClass(const ScriptValue& v)
{
    switch (v.Kind()) {
    case VALUE_REAL:
    case VALUE_INT32:
    case VALUE_INT64:
    case VALUE_BOOL: return VALUE_REAL;
    default: return v.Kind();
    }
}

// Three-way comparison: strings byte by byte, other values by the difference of their numbers; false
// after the report for values of different kinds.
bool CompareValues(ScriptValue& a, ScriptValue& b, int* order)
{
    if (ComparisonClass(a) != ComparisonClass(b)) {
        Error_ReportRuntime("Cannot compare arguments.", false);
        return false;
    }
    if (a.Kind() == VALUE_STRING) {
        const char* x = Value_GetStringText(&a);
        const char* y = Value_GetStringText(&b);
        if (x == y) *order = 0;
        else if (!x || !y) *order = 1;
        else *order = std::strcmp(x, y); // compares as unsigned characters
        return true;
    }
    double d = Value_ToReal(&a) - Value_ToReal(&b);
    *order = d < 0 ? -1 : d > 0 ? 1 : 0;
    return true;
}
VEXA_BUILTIN(F_IfVariable)
{
    int32_t operation = I(args, 2);
    int order = 0;
    if (!CompareValues(args[0], args[1], &order)) return SetReal(result, 0);
    bool answer;
    switch (operation) {
    case 1: answer = order < 0; break;
    case 2: answer = order > 0; break;
    case 3: answer = order <= 0; break;
    case 4: answer = order >= 0; break;
    default: answer = order == 0; break;
    }
    SetReal(result, answer ? 1 : 0);
}

const BuiltinRegistration kQuestionActions[] = {
    {"action_message", F_Message, 1, 0},
    {"action_show_info", F_ShowInfo, 0, 0},
    {"action_show_video", F_ShowVideo, 3, 0},
    {"action_webpage", F_Webpage, 1, 0},
    {"action_if", F_If, 1, 0},
    {"action_if_empty", F_IfEmpty, 3, 0},
    {"action_if_collision", F_IfCollision, 3, 0},
    {"action_if_object", F_IfObject, 3, 0},
    {"action_if_number", F_IfNumber, 3, 0},
    {"action_if_question", F_IfQuestion, 1, 0},
    {"action_if_dice", F_IfDice, 1, 0},
    {"action_if_mouse", F_IfMouse, 1, 0},
    {"action_if_aligned", F_IfAligned, 2, 0},
    {"action_if_variable", F_IfVariable, 3, 0},
};

} // namespace

ActionTable ActionQuestion_Table() { return Action_MakeTable(kQuestionActions); }
