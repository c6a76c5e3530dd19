// The code buffer's preparation and the sizes of the data types.
#include "runner/core/vm/VMCode.h"

// Gives the sizes of the data types and indexes a code buffer's instructions. Prepare lists the
// offset of each instruction and maps word positions back to instruction numbers;
// IsInstructionStart reads that map, so Prepare has to come first. A value counts 4 in
// VM_DataTypeSize but 16 in VM_PopItemSize.
int32_t VM_DataTypeSize(uint32_t type)
{
    switch (type & 0xF) {
    case VM_TYPE_DOUBLE:
    case VM_TYPE_INT64:
        return 8;
    case VM_TYPE_FLOAT:
    case VM_TYPE_INT32:
    case VM_TYPE_BOOL:
    case VM_TYPE_VALUE:
    case VM_TYPE_STRING:
        return 4;
    default:
        return 0;
    }
}

// Expects the bare type: unlike VM_DataTypeSize, it does not mask off higher bits.
int32_t VM_PopItemSize(uint32_t type)
{
    switch (type) {
    case VM_TYPE_DOUBLE:
    case VM_TYPE_INT64:
        return 8;
    case VM_TYPE_VALUE:
        return 16;
    case VM_TYPE_FLOAT:
    case VM_TYPE_INT32:
    case VM_TYPE_BOOL:
    case VM_TYPE_STRING:
        return 4;
    default:
        return 0;
    }
}

void VMBuffer::Prepare()
{
    // The list is built once, so words patched in later do not change it.
    if (prepared) return;
    prepared = true;
    instructions.clear();
    map.assign(static_cast<size_t>(length / 4) + 1, 0);
    // A last instruction whose operand runs past the end is the verifier's to refuse; it is not listed.
    for (int32_t offset = 0; offset < length;) {
        int32_t size = VM_InstructionSize(WordAt(offset));
        if (size > length - offset) break;
        map[static_cast<size_t>(offset / 4)] = static_cast<int32_t>(instructions.size());
        instructions.push_back(static_cast<uint32_t>(offset));
        offset += size;
    }
}

bool VMBuffer::IsInstructionStart(int32_t offset) const
{
    if (offset == length) return true;
    if (offset < 0 || offset > length || offset % 4 != 0) return false;
    // Words inside an instruction keep 0 in the map, hence the look back: with instructions at 0
    // and 8, offset 4 gives number 0, whose offset is 0 and not 4.
    int32_t n = map[static_cast<size_t>(offset / 4)];
    return n < InstructionCount() && instructions[static_cast<size_t>(n)] == static_cast<uint32_t>(offset);
}
