// The miscellaneous family's registrar. The DLL built-ins follow the event group only while DLL calls are
// allowed; the rest keep their fixed order.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "runner/builtins/DateTime.h"
#include "runner/services/extensions/DllBuiltins.h"
#include "runner/core/ProcessState.h"

void InitMiscFunctions()
{
    Misc_RegisterEventBuiltins();
    if (Runner_DllCallsAllowed()) DllBuiltins_Register(); // the 21 external_* built-ins
    Misc_RegisterWindowBuiltins();
    Misc_RegisterDebugBuiltins();
    Misc_RegisterProcessBuiltins();
    Misc_RegisterAlarmBuiltins();
    Misc_RegisterVariableBuiltins();
    Misc_RegisterClipboardBuiltins();
    InitDateFunctions();
    Misc_RegisterSpeedBuiltins();
}
