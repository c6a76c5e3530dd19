// Assembler for bytecode fixtures: instructions by name, labels for branches, and the named variables,
// functions and strings whose numbers the chunk writer fills in (through the VARI and FUNC chains).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace datafile {

// Data types of the instruction word.
enum AsmType : uint32_t { D = 0, F = 1, I = 2, L = 3, B = 4, V = 5, S = 6, E = 15 };

// Operator opcodes.
enum AsmOp : uint32_t {
    OpMul = 0x08, OpDiv, OpRem, OpMod, OpAdd, OpSub, OpAnd, OpOr, OpXor, OpNeg, OpNot, OpShl, OpShr,
};

// Flags of a variable operand word.
constexpr uint32_t kVarNoIndex = 1u << 31, kVarImmediateInstance = 1u << 29, kVarAddBase = 1u << 30, kVarClear = 1u << 28;

struct AsmVariableUse {
    std::string name;
    int32_t kind = -1; // the instance kind of its VARI entry (-1 instance, -5 global, -7 local, -6 built-in)
    int32_t slot = 0;  // the stored variable id
    size_t offset = 0; // of the instruction
};
struct AsmNamedUse {
    std::string name;
    size_t offset = 0;
};

class Assembler {
public:
    Assembler& raw(uint32_t word);
    Assembler& rawOperand(uint32_t word, uint32_t operand);
    Assembler& label(const std::string& name);

    Assembler& pushI(int16_t value);
    Assembler& pushE(int16_t value);
    Assembler& pushD(double value);
    Assembler& pushInt(int32_t value);
    Assembler& pushLong(int64_t value);
    Assembler& pushBool(bool value);
    Assembler& pushS(const std::string& text);
    // push.v of a variable: kind and slot of its VARI entry; flags default to no index, immediate instance.
    Assembler& pushV(int16_t instance, const std::string& name, int32_t kind, int32_t slot,
                     uint32_t flags = kVarNoIndex | kVarImmediateInstance);
    Assembler& pushL(const std::string& name, int32_t slot);
    Assembler& pushG(const std::string& name, int32_t slot);
    Assembler& pushB(const std::string& name);
    Assembler& pop(int16_t instance, AsmType valueType, const std::string& name, int32_t kind, int32_t slot,
                   uint32_t flags = kVarNoIndex | kVarImmediateInstance, AsmType form = V);
    Assembler& popz(AsmType type);
    Assembler& dup(AsmType type, uint16_t immediate);
    Assembler& dupSwap(AsmType type, uint32_t a, uint32_t b);
    Assembler& conv(AsmType from, AsmType to);
    // A two-operand operator on the left (type 2) and right (type 1, the top) items; `low` carries the mode
    // nibble (bits 8..11) and the unsigned-shift flag (bit 15).
    Assembler& binary(AsmOp op, AsmType left, AsmType right, uint16_t low = 0);
    Assembler& set(uint32_t kind, AsmType left, AsmType right);
    Assembler& unary(AsmOp op, AsmType type, uint32_t mode = 0);
    Assembler& pushF(float value);
    Assembler& call(const std::string& function, int16_t argc);
    Assembler& ret(AsmType type);
    Assembler& exit();
    Assembler& b(const std::string& target);
    Assembler& bt(const std::string& target);
    Assembler& bf(const std::string& target);
    Assembler& pushenv(const std::string& end);
    Assembler& popenv(const std::string& start);
    Assembler& popenvEarly();
    Assembler& brk(int16_t immediate);

    // The code with branches resolved (operands of names still hold their chain distances at 0).
    std::vector<uint32_t> words() const;
    size_t size() const { return words_.size() * 4; }
    size_t offsetOf(const std::string& label) const { return labels_.at(label); }

    std::vector<AsmVariableUse> variables;
    std::vector<AsmNamedUse> functions;
    std::vector<AsmNamedUse> strings;

private:
    Assembler& branch(uint32_t opcode, const std::string& target, uint32_t low = 0);
    struct Fix {
        size_t word;
        std::string target;
    };
    std::vector<uint32_t> words_;
    std::map<std::string, size_t> labels_;
    std::vector<Fix> fixes_;
};

} // namespace datafile
