// The script-object library's one pass reset: the objects freed, then the record assigned fresh.
#include "runner/scriptobj/ObjectModel.h"

#include "runner/scriptobj/ScriptObjState.h"

void ScriptObj_Reset()
{
    ObjectModel_FreeObjects();
    g_ScriptObj = ScriptObjState{}; // mode off, the shared prototypes, the class text, the pending exception, the built-in set
}
