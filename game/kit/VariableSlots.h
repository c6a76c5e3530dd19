// User variables by name: each game file declares the names it uses, and every declaration of one name
// gets the same slot when the link's variable-name table is first made. So a file names only what it
// uses, and adding a variable touches only the files that name it.
#pragma once
#include <cstdint>

#include "runner/shell/CompiledGameLink.h"

namespace kit {

// One file's declaration of a user variable; its slot is -1 until the table is made.
class VariableName {
public:
    explicit VariableName(const char* name);
    VariableName(const VariableName&) = delete;
    VariableName& operator=(const VariableName&) = delete;
    const char* Name() const { return name_; }
    constexpr const int32_t* SlotRef() const { return &slot_; }

private:
    friend void BindVariableSlots();
    const char* name_;
    int32_t slot_ = -1;
    VariableName* next_;
};

// Numbers the declared names (sorted by byte order, each name once) and writes every declaration's slot.
// Made once, the first time any of the functions below is called.
void BindVariableSlots();

// The link's variable-name table ({name, id}, ended by a null name; the loader writes the ids): the user
// variables in slot order, then the runner's built-in variables in the kit's order.
CompiledNameRecord* VariableNameTable();
// Globals and instance variables share one numbering, so both counts are the number of names.
int32_t GlobalSlotCount();
int32_t InstanceSlotCount();
// The slot of a user variable's name, or -1 (test support and tools).
int32_t SlotOfName(const char* name);
// The id the loader bound to built-in variable `index` of the kit's order.
int32_t BuiltinVariableId(int32_t index);

namespace detail {
// The number of user variable names (after BindVariableSlots).
extern int32_t kUserCount;
} // namespace detail

} // namespace kit
