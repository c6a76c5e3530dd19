// The script-object library's one pass reset: the objects and the model's state, then the built-in set.
#include "runner/scriptobj/ObjectModel.h"

#include "runner/scriptobj/builtins/BuiltinSupport.h"

void ScriptObj_Reset()
{
    ObjectModel_Reset();        // the objects, the shared prototypes and the exception state
    JS_ResetBuiltinObjectSet(); // the built-in constructors and prototypes
}
