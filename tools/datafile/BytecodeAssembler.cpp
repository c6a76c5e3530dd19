// The bytecode fixture assembler.
#include "tools/datafile/BytecodeAssembler.h"

#include <cstring>

namespace datafile {

namespace {
// Builds a list of 32-bit instruction words. The instruction methods pack opcode, types and
// immediate through One and Two, append any operand words, and return the assembler so that calls
// chain. Uses of named variables, functions and strings are recorded with the byte offset of their
// instruction, for a later step to fill in the operand. Branches are noted in fixes_ and resolved
// only in words(), so a label may be set after the branches that use it.
uint32_t One(uint32_t opcode, uint32_t type, uint32_t low = 0) { return opcode << 24 | type << 16 | (low & 0xFFFF); }
// t1 goes into bits 16 to 19 and t2 above it into bits 20 to 23, so conv(I, V) gives 0x07520000.
uint32_t Two(uint32_t opcode, uint32_t t1, uint32_t t2, uint32_t low = 0)
{
    return opcode << 24 | t2 << 20 | t1 << 16 | (low & 0xFFFF);
}
} // namespace

Assembler& Assembler::raw(uint32_t word)
{
    words_.push_back(word);
    return *this;
}

Assembler& Assembler::rawOperand(uint32_t word, uint32_t operand) { return raw(word).raw(operand); }

Assembler& Assembler::label(const std::string& name)
{
    // The label marks the byte offset of the next instruction; setting the same name again moves
    // it.
    labels_[name] = size();
    return *this;
}

// The immediate sits in the low half of the word, so no operand follows: -1 gives 0x8402FFFF.
Assembler& Assembler::pushI(int16_t value) { return raw(One(0x84, I, static_cast<uint16_t>(value))); }
Assembler& Assembler::pushE(int16_t value) { return raw(One(0xC0, E, static_cast<uint16_t>(value))); }

Assembler& Assembler::pushD(double value)
{
    uint32_t halves[2];
    // The halves go out in memory order, low half first on a little-endian host: 1.0 gives 0, then
    // 0x3FF00000.
    memcpy(halves, &value, 8);
    return raw(One(0xC0, D)).raw(halves[0]).raw(halves[1]);
}

Assembler& Assembler::pushInt(int32_t value) { return rawOperand(One(0xC0, I), static_cast<uint32_t>(value)); }

Assembler& Assembler::pushLong(int64_t value)
{
    uint32_t halves[2];
    memcpy(halves, &value, 8);
    return raw(One(0xC0, L)).raw(halves[0]).raw(halves[1]);
}

Assembler& Assembler::pushBool(bool value) { return rawOperand(One(0xC0, B), value ? 1 : 0); }

Assembler& Assembler::pushS(const std::string& text)
{
    // size() must be read before the words are added, while it is still the offset of this
    // instruction. The other recorded uses rely on the same order.
    strings.push_back({text, size()});
    return rawOperand(One(0xC0, S), 0);
}

Assembler& Assembler::pushV(int16_t instance, const std::string& name, int32_t kind, int32_t slot, uint32_t flags)
{
    variables.push_back({name, kind, slot, size()});
    return rawOperand(One(0xC0, V, static_cast<uint16_t>(instance)), flags);
}

Assembler& Assembler::pushL(const std::string& name, int32_t slot)
{
    variables.push_back({name, -7, slot, size()});
    return rawOperand(One(0xC1, V, static_cast<uint16_t>(-7)), kVarNoIndex | kVarImmediateInstance);
}

Assembler& Assembler::pushG(const std::string& name, int32_t slot)
{
    variables.push_back({name, -5, slot, size()});
    return rawOperand(One(0xC2, V, static_cast<uint16_t>(-5)), kVarNoIndex | kVarImmediateInstance);
}

Assembler& Assembler::pushB(const std::string& name)
{
    // Built-in variables are recorded with -6 as both kind and slot, while the instance half of
    // the word stays 0.
    variables.push_back({name, -6, -6, size()});
    return rawOperand(One(0xC3, V), kVarNoIndex | kVarImmediateInstance);
}

Assembler& Assembler::pop(int16_t instance, AsmType valueType, const std::string& name, int32_t kind, int32_t slot,
                          uint32_t flags, AsmType form)
{
    variables.push_back({name, kind, slot, size()});
    return rawOperand(Two(0x45, form, valueType, static_cast<uint16_t>(instance)), flags);
}

Assembler& Assembler::popz(AsmType type) { return raw(One(0x9E, type)); }
Assembler& Assembler::dup(AsmType type, uint16_t immediate) { return raw(One(0x86, type, immediate)); }
// a = 2 and b = 1 give the low half 0x121; a b above 15 would run into the bits of a.
Assembler& Assembler::dupSwap(AsmType type, uint32_t a, uint32_t b) { return raw(One(0x86, type, 0x100 | a << 4 | b)); }
Assembler& Assembler::conv(AsmType from, AsmType to) { return raw(Two(0x07, from, to)); }

Assembler& Assembler::binary(AsmOp op, AsmType left, AsmType right, uint16_t low) { return raw(Two(op, right, left, low)); }
Assembler& Assembler::set(uint32_t kind, AsmType left, AsmType right) { return raw(Two(0x15, right, left, kind << 8)); }
Assembler& Assembler::unary(AsmOp op, AsmType type, uint32_t mode) { return raw(One(op, type, mode << 8)); }

Assembler& Assembler::pushF(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, 4);
    return rawOperand(One(0xC0, F), bits);
}

Assembler& Assembler::call(const std::string& function, int16_t argc)
{
    functions.push_back({function, size()});
    return rawOperand(One(0xD9, I, static_cast<uint16_t>(argc)), 0);
}

Assembler& Assembler::ret(AsmType type) { return raw(One(0x9C, type)); }
Assembler& Assembler::exit() { return raw(One(0x9D, E)); }

Assembler& Assembler::branch(uint32_t opcode, const std::string& target, uint32_t low)
{
    // Taken before raw() appends, so the index is that of the branch word itself.
    fixes_.push_back({words_.size(), target});
    return raw(opcode << 24 | low);
}

Assembler& Assembler::b(const std::string& target) { return branch(0xB6, target); }
Assembler& Assembler::bt(const std::string& target) { return branch(0xB7, target); }
Assembler& Assembler::bf(const std::string& target) { return branch(0xB8, target); }
Assembler& Assembler::pushenv(const std::string& end) { return branch(0xBA, end); }
Assembler& Assembler::popenv(const std::string& start) { return branch(0xBB, start); }
// This word gets no entry in fixes_, so words() leaves it as it is.
Assembler& Assembler::popenvEarly() { return raw(0xBBF00000u); }
Assembler& Assembler::brk(int16_t immediate) { return raw(One(0xFF, E, static_cast<uint16_t>(immediate))); }

std::vector<uint32_t> Assembler::words() const
{
    // Resolving a copy leaves words_ untouched, so more code can be added and words() called
    // again.
    std::vector<uint32_t> out = words_;
    for (const Fix& fix : fixes_) {
        // The distance counts words from the branch itself and is signed: a branch at byte 20 to a
        // label at byte 8 gives -3, stored as 0x7FFFFD in the low 23 bits. An unknown label makes
        // at() throw.
        int64_t distance = (int64_t(labels_.at(fix.target)) - int64_t(fix.word * 4)) / 4;
        out[fix.word] = (out[fix.word] & ~0x7FFFFFu) | (static_cast<uint32_t>(distance) & 0x7FFFFFu);
    }
    return out;
}

} // namespace datafile
