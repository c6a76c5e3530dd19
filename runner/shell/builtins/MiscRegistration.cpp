// The miscellaneous family's registrar. The family's DLL built-ins are not part of this runner; the rest
// keep their fixed order.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "runner/builtins/DateTime.h"

void InitMiscFunctions()
{
    Misc_RegisterEventBuiltins();
    Misc_RegisterWindowBuiltins();
    Misc_RegisterDebugBuiltins();
    Misc_RegisterProcessBuiltins();
    Misc_RegisterAlarmBuiltins();
    Misc_RegisterVariableBuiltins();
    Misc_RegisterClipboardBuiltins();
    InitDateFunctions();
    Misc_RegisterSpeedBuiltins();
}
