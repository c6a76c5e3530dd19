// How the kit reads and writes a built-in variable kept as a float field of the instance.
#pragma once
#include <cstdint>

namespace kit::detail {

// Written as it stands, as a move of the instance (x, y), or through the instance's setter.
enum class FieldWrite : uint8_t { Assign, Move, Setter };

struct FieldRow {
    uint32_t offset = 0; // the field's byte offset in the instance; 0: the variable is not a field
    FieldWrite write = FieldWrite::Setter;
    uint8_t setter = 0;   // Setter: the row of the kit's field table whose setter writes it
    uint32_t partner = 0; // Move: the other coordinate's offset (x's for y, y's for x)
    int8_t column = -1;   // the field's column of a dense row (x, y, hspeed, vspeed: 0 to 3), -1 for the others
};

} // namespace kit::detail
