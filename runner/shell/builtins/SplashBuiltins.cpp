// Splash settings and splash shows. The settings are only kept, and this runner shows no splash: every
// show succeeds at once.
#include "runner/shell/builtins/InteractionBuiltins.h"

#include "runner/builtins/BuiltinDefine.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/input/IOState.h"
#include "runner/shell/ShellState.h"

namespace {

// Gives access to the one set of splash settings in the shell state, which the setters below write
// and nothing here reads back, apart from SetFullscreen. The show built-ins come in two families:
// the splash_show_* names use the settings as they stand, while show_image, show_video and
// show_text first overwrite some of them from their own arguments. Both end in the same three
// helpers, which make the show, report a failure and then clear the input state.
SplashSettings& S() { return g_Shell.interaction.splash; }

bool Splash_ShowVideo(const char*, bool) { return true; }
bool Splash_ShowImage(const char*, int32_t) { return true; }
bool Splash_ShowText(const char*, int32_t) { return true; }

// The caller says where the loop flag sits, because it is argument 1 for splash_show_video but
// argument 2 for show_video, where the full-screen flag comes first.
void ShowVideo(const ScriptValue* args, int loopArg)
{
    if (!Splash_ShowVideo(Builtin_TextArg(args, 0), Arg_GetBool(args, loopArg)))
        Error_ReportRuntime("Video file not found (or name too long).", false);
    // Runs after a failed show as well as a successful one, since the report above does not leave
    // the function.
    IO_Clear();
}

void ShowImage(const ScriptValue* args, int delayArg)
{
    if (!Splash_ShowImage(Builtin_TextArg(args, 0), Arg_GetInt32(args, delayArg)))
        Error_ReportRuntime("Image file not found.", false);
    IO_Clear();
}

void ShowText(const ScriptValue* args, int delayArg)
{
    if (!Splash_ShowText(Builtin_TextArg(args, 0), Arg_GetInt32(args, delayArg)))
        Error_ReportRuntime("Text file not found.", false);
    IO_Clear();
}

// show_image, show_video and show_text: full screen, or else in the main window.
void SetFullscreen(const ScriptValue* args)
{
    S().fullscreen = Arg_GetBool(args, 1);
    // The two flags are kept opposite here, whereas splash_set_fullscreen and splash_set_main each
    // change one and leave the other alone.
    S().mainWindow = !S().fullscreen;
}

// The flag is a template argument, so each splash_set_* name gets its own handler with the member
// fixed at compile time. Only bool members of SplashSettings fit; a setting of another type needs
// its own function.
template <bool SplashSettings::*Flag>
VEXA_BUILTIN(F_SplashSetFlag)
{
    S().*Flag = Arg_GetBool(args, 0);
}

VEXA_BUILTIN(F_SplashSetCaption) { S().caption = Builtin_TextArg(args, 0); }
VEXA_BUILTIN(F_SplashSetSize)
{
    S().width = Arg_GetInt32(args, 0);
    S().height = Arg_GetInt32(args, 1);
}
VEXA_BUILTIN(F_SplashSetColor) { S().colour = Arg_GetInt32(args, 0); }
VEXA_BUILTIN(F_SplashSetScale) { S().scale = Arg_GetReal(args, 0); }
VEXA_BUILTIN(F_SplashShowVideo) { ShowVideo(args, 1); }
VEXA_BUILTIN(F_SplashShowImage) { ShowImage(args, 1); }
VEXA_BUILTIN(F_SplashShowText) { ShowText(args, 1); }
VEXA_BUILTIN(F_ShowImage)
{
    SetFullscreen(args);
    ShowImage(args, 2);
}
VEXA_BUILTIN(F_ShowVideo)
{
    SetFullscreen(args);
    ShowVideo(args, 2);
}
VEXA_BUILTIN(F_ShowText)
{
    // The settings are stored before the show so that they are in place when it starts.
    SetFullscreen(args);
    S().colour = Arg_GetInt32(args, 2);
    // The colour takes argument 2 here, which moves the delay to argument 3, one further than in
    // show_image.
    ShowText(args, 3);
}

const BuiltinRegistration kSplashBuiltins[] = {
    {"splash_set_caption", F_SplashSetCaption, 1, 0},
    {"splash_set_fullscreen", F_SplashSetFlag<&SplashSettings::fullscreen>, 1, 0},
    {"splash_set_border", F_SplashSetFlag<&SplashSettings::border>, 1, 0},
    {"splash_set_adapt", F_SplashSetFlag<&SplashSettings::adapt>, 1, 0},
    {"splash_set_top", F_SplashSetFlag<&SplashSettings::top>, 1, 0},
    {"splash_set_main", F_SplashSetFlag<&SplashSettings::mainWindow>, 1, 0},
    {"splash_set_cursor", F_SplashSetFlag<&SplashSettings::cursor>, 1, 0},
    {"splash_set_interrupt", F_SplashSetFlag<&SplashSettings::interrupt>, 1, 0},
    {"splash_set_stop_key", F_SplashSetFlag<&SplashSettings::stopKey>, 1, 0},
    {"splash_set_stop_mouse", F_SplashSetFlag<&SplashSettings::stopMouse>, 1, 0},
    {"splash_set_size", F_SplashSetSize, 2, 0},
    {"splash_set_color", F_SplashSetColor, 1, 0},
    {"splash_set_scale", F_SplashSetScale, 1, 0},
    {"splash_show_video", F_SplashShowVideo, 2, 0},
    {"splash_show_image", F_SplashShowImage, 2, 0},
    {"splash_show_text", F_SplashShowText, 2, 0},
    {"show_image", F_ShowImage, 3, 0},
    {"show_video", F_ShowVideo, 3, 0},
    {"show_text", F_ShowText, 4, 0},
};

} // namespace

void Interaction_RegisterSplashBuiltins() { Code_Function_AddTable(kSplashBuiltins); }
