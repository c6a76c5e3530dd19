// Error display and runtime-error report: the texts users see when game code fails.
#include "runner/core/ErrorReport.h"

#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/EventNames.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/StackTrace.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {
constexpr size_t kReportLimit = 32767;
const std::string kHashLine = std::string(92, '#') + "\n";
const std::string kDashLine = std::string(92, '-') + "\n";

// The action number of a compiled object event is the number its function name ends with.
int32_t ActionNumberFromName(const char* name, int32_t fallback)
{
    if (!name || strncmp(name, "rux_Object", 10) != 0) return fallback;
    size_t end = strlen(name), start = end;
    while (start > 0 && isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    return start < end ? static_cast<int32_t>(strtol(name + start, nullptr, 10)) : fallback;
}
}

void Error_SetGameName(const char* name) { g_Core.gameName = name ? name : ""; }

std::string Error_BuildReport(const char* message, bool fatal)
{
    if (!message) message = "";
    const char* prefix = fatal ? "FATAL " : "";
    const ExecutionContext& ctx = g_Core.execution;
    int32_t action = ActionNumberFromName(ctx.codeName, ctx.actionNumber + 1);

    TErrStreamConsole stack;
    stack.Output("%s", kDashLine.c_str());
    for (const StackTraceFrame* f = g_StackTraceHead; f; f = f->previous) {
        if (f->statement < 0) stack.Output("called from - %s\n", f->name);
        else stack.Output("called from - %s (line %d)\n", f->name, f->statement);
    }

    TErrStreamConsole report;
    report.Output("%s", kHashLine.c_str());
    // The shader heading needs the shader's context: outside any event the type reads -1 as well.
    if (ctx.eventType == EVENT_TYPE_SHADER && ctx.shaderName) {
        report.Output("%s%s\n\n\n%s\n\n",
                      ctx.fragmentShader ? "FATAL ERROR in Fragment Shader compilation\n\nShaderName: "
                                         : "FATAL ERROR in Vertex Shader compilation\n\nShaderName: ",
                      ctx.shaderName ? ctx.shaderName : "", message);
    } else if (ctx.eventType == EVENT_TYPE_TIMELINE) {
        const char* timeline = Names_Timeline(ctx.objectIndex);
        report.Output("%sERROR in\naction number %d\nat time step%d\nof time line %s:\n\n\n%s\n", prefix, action,
                      ctx.eventNumber.Get(), timeline ? timeline : "<undefined>", message);
    } else {
        const char* object = Names_Object(ctx.objectIndex);
        report.Output("%sERROR in\naction number %d\nof %s\nfor object %s:\n\n\n%s\n", prefix, action,
                      Event_Name(ctx.eventType, ctx.eventNumber), object ? object : "<undefined>", message);
    }
    if (ctx.codeName) report.Output("at %s\n", ctx.codeName.Get());
    report.Output("%s", kHashLine.c_str());
    std::string text = std::string(report.Text()) + stack.Text();
    if (text.size() > kReportLimit) text.resize(kReportLimit);
    return text;
}

void Error_ReportRuntime(const char* message, bool fatal)
{
    std::string report = Error_BuildReport(message, fatal);
    if (!g_Core.errorDisplay.ending) Error_Show(report.c_str(), fatal);
}

int Error_Show(const char* text, bool abort)
{
    const ErrorDisplayHooks& hooks = g_CoreUpCalls.errorDisplay;
    if (g_Core.errorDisplay.ending) return 0;
    if (g_Core.errorDisplay.abortOnEveryError) abort = true;
    if (!g_Process.headless) {
        if (hooks.leaveFullScreen) hooks.leaveFullScreen();
        if (g_Process.showErrors) {
            bool chose = Error_ShowDialog(text, !abort);
            if (!abort) abort = chose;
        }
    }
    if (hooks.clearInput) hooks.clearInput();
    g_Core.errorDisplay.lastError = text ? text : "";
    if (!g_Core.runtimeErrors.suppressed) Console_GameOutput("ERROR!!! :: %s\n", text ? text : "");
    g_Core.runtimeErrors.occurred = true;
    if (abort) {
        g_Core.errorDisplay.ending = true;
        g_Core.pendingRoom = ROOM_ABORT_GAME;
        g_Process.run.quitPosted = true;
    }
    return abort ? 1 : 0;
}

std::string Error_FormatDialogText(const char* text)
{
    std::string out = "\r\n" + std::string(43, '_') + "\r\n";
    if (!text) return out;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // The next line-end byte is taken with this one: a CR LF pair ends one line, not two.
            if (p[1] == '\r' || p[1] == '\n') ++p;
        } else if (c == '\t') {
            out.append(7, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

void Error_CreateForm()
{
    g_Core.errorForm = {};
    g_Core.errorForm.created = true;
}

bool Error_ShowDialog(const char* text, bool mayContinue)
{
    const ErrorDisplayHooks& hooks = g_CoreUpCalls.errorDisplay;
    if (hooks.leaveFullScreen) hooks.leaveFullScreen();
    g_Core.errorForm.text = Error_FormatDialogText(text);
    g_Core.errorForm.mayContinue = mayContinue;
    if (!hooks.showDialog) return false;
    return hooks.showDialog(g_Core.errorForm.text.c_str(), mayContinue);
}

int Error_MessageBox(const char* text)
{
    const ErrorDisplayHooks& hooks = g_CoreUpCalls.errorDisplay;
    if (hooks.leaveFullScreen) hooks.leaveFullScreen();
    if (!g_Process.headless && hooks.messageBox) return hooks.messageBox(text, g_Core.gameName.c_str());
    Console_Output("%s\n", text ? text : "");
    return 1;
}

void Error_Say(const char* text)
{
    Console_Output("%s\n", text ? text : "");
    if (!g_Process.headless && g_CoreUpCalls.errorDisplay.messageBox) Error_MessageBox(text);
}

bool Error_ShowBox(const char* text, const char* caption)
{
    const ErrorDisplayHooks& hooks = g_CoreUpCalls.errorDisplay;
    if (!hooks.messageBox) return false;
    hooks.messageBox(text ? text : "", caption ? caption : "");
    return true;
}

bool Error_Question(const char* text, bool unasked)
{
    const ErrorDisplayHooks& hooks = g_CoreUpCalls.errorDisplay;
    if (hooks.leaveFullScreen) hooks.leaveFullScreen();
    if (!g_Process.headless && hooks.question) return hooks.question(text, g_Core.gameName.c_str());
    Console_Output("%s\n", text ? text : "");
    return unasked;
}
