// The internal properties kept in cells on the object rather than in its list: the six every plain object
// has. Their names reach the cells only through here (the lookups and adders of ScriptObject). An instance
// has no cells: it keeps any of these in its list, as it does every other internal property.
#pragma once
#include <cstdint>

enum JSInternalCell : int32_t {
    JS_CELL_PROTOTYPE = 0,
    JS_CELL_CLASS,
    JS_CELL_EXTENSIBLE,
    JS_CELL_GET_OWN_PROPERTY,
    JS_CELL_DELETE,
    JS_CELL_DEFINE_OWN_PROPERTY,
    JS_CELL_COUNT,
};

// The cell of an internal property's name, or -1 for a name kept in the list.
int32_t JS_InternalCellOfName(const char* name);
// The name of a cell's property.
const char* JS_InternalCellName(int32_t cell);
