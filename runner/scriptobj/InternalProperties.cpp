// The internal properties kept in cells on the object.
#include "runner/scriptobj/InternalProperties.h"

#include <cstring>

#include "runner/instance/ObjectBase.h"

// Translates internal property names to cell numbers and back through one table indexed by the
// enum. The build stops if the enum and the object's cell array differ in size, as a number from
// here picks a cell there.
static_assert(JS_CELL_COUNT == QZScriptObject::INTERNAL_CELLS, "a cell on the object for each internal property");

namespace {
// The rows must stay in the order of JSInternalCell, because the row number is the answer.
const char* const kCellNames[JS_CELL_COUNT] = {
    "[[Prototype]]", "[[Class]]", "[[Extensible]]", "[[GetOwnProperty]]", "[[Delete]]", "[[DefineOwnProperty]]",
};
} // namespace

int32_t JS_InternalCellOfName(const char* name)
{
    // Ordinary names leave after two characters; "[[Call_Cpp]]" goes on, matches no row and gives
    // -1.
    if (!name || name[0] != '[' || name[1] != '[') return -1;
    for (int32_t c = 0; c < JS_CELL_COUNT; ++c)
        if (std::strcmp(name, kCellNames[c]) == 0) return c;
    return -1;
}

const char* JS_InternalCellName(int32_t cell) { return cell >= 0 && cell < JS_CELL_COUNT ? kCellNames[cell] : nullptr; }
