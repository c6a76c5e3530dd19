// User variables by name: each game file declares the names it uses, and every declaration of one name
// gets the same slot when the link's variable-name table is first made. So a file names only what it
// uses, and adding a variable touches only the files that name it.
#pragma once
#include <cstdint>

#include "runner/gamefile/CompiledGameLink.h"

namespace kit {

// Where the instance last met through a declaration kept the variable: the key of its variable array (the
// runner's CInstance::variableKey) and the cell's byte offset from the instance. Every instance of that key
// keeps it there; no instance has the first key.
struct VariablePlace {
    uint32_t key = UINT32_MAX;
    uint32_t at = 0;
};

// One file's declaration of a user variable; its slot is -1 until the table is made.
class VariableName {
public:
    explicit VariableName(const char* name);
    VariableName(const VariableName&) = delete;
    VariableName& operator=(const VariableName&) = delete;
    const char* Name() const { return name_; }
    constexpr const int32_t* SlotRef() const { return &slot_; }
    // The variable's last place in self (0) and in other (1): a body's instances are mostly of one object.
    VariablePlace& PlaceOf(int32_t who) { return places_[who]; }

private:
    friend void BindVariableSlots();
    const char* name_;
    int32_t slot_ = -1;
    VariableName* next_;
    VariablePlace places_[2];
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
extern int32_t userVariableCount;
} // namespace detail

} // namespace kit
