// The occurrence chains of the variable and function chunks: each named occurrence's operand word holds
// the distance to the next occurrence until the loader writes the resolved number over it.
#pragma once
#include <cstddef>
#include <cstdint>

// Patches `count` occurrences from the instruction at the file offset `first`: the distance to the next
// one is read from the operand word's low `distanceBits` bits (sign-extended), then the word becomes
// patch(word). False when an occurrence lies outside the code image.
template <typename Patch>
bool VM_PatchChain(size_t first, uint32_t count, int distanceBits, Patch patch);

#include "runner/vm/CodeProgram.h"
#include "runner/vm/VMState.h"

template <typename Patch>
bool VM_PatchChain(size_t first, uint32_t count, int distanceBits, Patch patch)
{
    // A chain longer than the image has words would visit some word twice.
    if (count > g_VM.program.image.size()) return false;
    int64_t at = static_cast<int64_t>(first);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t* operand = at >= 0 ? VM_ImageWordAt(static_cast<size_t>(at) + 4) : nullptr;
        if (!operand) return false;
        int shift = 32 - distanceBits;
        int32_t distance = static_cast<int32_t>(*operand << shift) >> shift;
        *operand = patch(*operand);
        at += distance;
    }
    return true;
}
