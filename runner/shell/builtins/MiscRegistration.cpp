// The miscellaneous family's registrar. The window-handle, process, clipboard and DLL built-ins of the
// family are not part of this runner; the rest keep their fixed order around them.
#include "runner/shell/builtins/MiscBuiltins.h"

#include "runner/builtins/DateTime.h"

void InitMiscFunctions()
{
    Misc_RegisterEventBuiltins();
    Misc_RegisterDebugBuiltins();
    Misc_RegisterAlarmBuiltins();
    Misc_RegisterVariableBuiltins();
    InitDateFunctions();
    Misc_RegisterSpeedBuiltins();
}
