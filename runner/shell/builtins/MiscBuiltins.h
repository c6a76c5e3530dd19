// The miscellaneous family: performing events, the window and device handles, debug output, the process
// priority and window title, alarms, variables reached by name, the clipboard, the dates and the game speed.
// InitMiscFunctions registers them in the family's fixed order.
#pragma once
#include "runner/graphics/overlay/DebugOverlay.h"
#include <cstdint>

struct ScriptValue;

void InitMiscFunctions();

// The groups of the family, in the order InitMiscFunctions registers them.
void Misc_RegisterEventBuiltins();     // event_inherited, event_perform, event_user, event_perform_object
void Misc_RegisterWindowBuiltins();    // window_handle, window_device
void Misc_RegisterDebugBuiltins();     // show_debug_message, show_debug_overlay, debug_event
void Misc_RegisterProcessBuiltins();   // set_program_priority, set_application_title
void Misc_RegisterAlarmBuiltins();     // alarm_set, alarm_get
void Misc_RegisterVariableBuiltins();  // the 14 variable_global_* and variable_local_* built-ins
void Misc_RegisterClipboardBuiltins(); // clipboard_has_text, clipboard_set_text, clipboard_get_text
void Misc_RegisterSpeedBuiltins();     // game_set_speed, game_get_speed

// set_program_priority's levels as nice values (never real-time scheduling).
int Process_NiceForPriority(int32_t priority);
// Test seam: receives the nice value set_program_priority asks for, in place of the system call (null
// puts the system call back).
void Process_SetNiceTestSeam(int (*setNice)(int nice));

// show_debug_message: the value's text and a newline on the game's output console. Compiled code calls it
// directly wherever game code writes a debug message.
void Builtin_ShowDebugMessage(const ScriptValue* value);

// show_debug_overlay sets and clears the overlay's timing bit (the overlay keeps the option word).
constexpr uint32_t kDebugOverlayTiming = DebugOverlay_Timing; // the timing bars and the frames-per-second line
