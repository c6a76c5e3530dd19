// The values every data structure holds, for the script-object collector's marking: each value of every
// ds_map (keys and values), ds_list, ds_stack, ds_queue, ds_grid and ds_priority (values and priorities).
#pragma once
#include "runner/core/ScriptValue.h"

using DSValueVisitor = void (*)(const ScriptValue* value, void* user);
// Every live structure's Mark (CDS_Map::Mark, CDS_List::Mark, ... declared with each structure).
void DS_MarkValues(DSValueVisitor visit, void* user);
