// Bytecode: the instruction word, data types and handler slots, and the code buffer of one code object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Data types of a 4-bit type field.
enum VMType : uint32_t {
    VM_TYPE_DOUBLE = 0,
    VM_TYPE_FLOAT = 1,
    VM_TYPE_INT32 = 2,
    VM_TYPE_INT64 = 3,
    VM_TYPE_BOOL = 4,
    VM_TYPE_VALUE = 5,
    VM_TYPE_STRING = 6,
    VM_TYPE_DEBUG_STRING = 7,
    VM_TYPE_DELETE = 8,
    VM_TYPE_DECLARE = 9,
    VM_TYPE_IMMEDIATE = 15,
};

// Handler slots (opcode bits 0..4).
enum VMSlot : uint32_t {
    VM_SLOT_PUSH = 0,
    VM_SLOT_PUSH_LOCAL = 1,
    VM_SLOT_PUSH_GLOBAL = 2,
    VM_SLOT_PUSH_BUILTIN = 3,
    VM_SLOT_PUSH_IMMEDIATE = 4,
    VM_SLOT_POP = 5,
    VM_SLOT_DUP = 6,
    VM_SLOT_CONV = 7,
    VM_SLOT_MUL = 8,
    VM_SLOT_DIV = 9,
    VM_SLOT_REM = 10,
    VM_SLOT_MOD = 11,
    VM_SLOT_ADD = 12,
    VM_SLOT_SUB = 13,
    VM_SLOT_AND = 14,
    VM_SLOT_OR = 15,
    VM_SLOT_XOR = 16,
    VM_SLOT_NEG = 17,
    VM_SLOT_NOT = 18,
    VM_SLOT_SHL = 19,
    VM_SLOT_SHR = 20,
    VM_SLOT_SET = 21,
    VM_SLOT_BRANCH = 22,
    VM_SLOT_BRANCH_TRUE = 23,
    VM_SLOT_BRANCH_FALSE = 24,
    VM_SLOT_CALL = 25,
    VM_SLOT_PUSH_ENV = 26,
    VM_SLOT_POP_ENV = 27,
    VM_SLOT_RETURN = 28,
    VM_SLOT_EXIT = 29,
    VM_SLOT_POP_NULL = 30,
    VM_SLOT_BREAK = 31,
};

constexpr uint32_t VM_BREAK_WORD = 0xFFFF0000u;
constexpr uint32_t VM_STEP_BREAK_WORD = 0xFF0F0000u;
constexpr uint32_t VM_OPERAND_FLAG = 0x40000000u;

inline uint32_t VM_Opcode(uint32_t word) { return word >> 24; }
inline uint32_t VM_SlotOf(uint32_t word) { return (word >> 24) & 0x1F; }
inline bool VM_HasOperand(uint32_t word) { return (word & VM_OPERAND_FLAG) != 0; }
inline bool VM_IsBranchForm(uint32_t word) { return (word & 0x60000000u) == 0x20000000u; }
inline uint32_t VM_Type1(uint32_t word) { return (word >> 16) & 0xF; }
inline uint32_t VM_Type2(uint32_t word) { return (word >> 20) & 0xF; }
inline uint32_t VM_Mode(uint32_t word) { return (word >> 8) & 0xFF; }
inline int32_t VM_Immediate(uint32_t word) { return static_cast<int16_t>(word & 0xFFFF); }
// The branch distance in bytes: the signed word count in bits 0..22, times 4.
inline int32_t VM_BranchBytes(uint32_t word) { return static_cast<int32_t>(word << 9) >> 7; }

// Variable operand word: the id and its flag bits.
constexpr uint32_t VM_VAR_ID_MASK = 0x0FFFFFFFu;
constexpr uint32_t VM_VAR_CLEAR_FLAG = 1u << 28;   // on pop: clear bit 1 of the stored value's flags
constexpr uint32_t VM_VAR_IMMEDIATE_INSTANCE = 1u << 29;
constexpr uint32_t VM_VAR_ADD_INSTANCE_BASE = 1u << 30;
constexpr uint32_t VM_VAR_NO_INDEX = 1u << 31;

// Function numbers of call operands.
constexpr int32_t VM_CALL_SCRIPT_BASE = 100000;
constexpr int32_t VM_CALL_SCRIPT_EXECUTE = 499999;
constexpr int32_t VM_CALL_EXTENSION_BASE = 500000;

// The loader's operand sizes (type 7 gives 0) and the interpreter's (type 7 gives 4).
int32_t VM_DataTypeSize(uint32_t type);
inline int32_t VM_OperandSize(uint32_t type)
{
    static constexpr int8_t kSizes[16] = {8, 4, 4, 8, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    return kSizes[type & 0xF];
}
// The size of the instruction whose word this is.
inline int32_t VM_InstructionSize(uint32_t word) { return 4 + (VM_HasOperand(word) ? VM_OperandSize(VM_Type1(word)) : 0); }

// What the run loop does for one prepared instruction: one of the commonest forms handled in the loop
// itself, or the dispatch of the word through its slot. The in-loop forms check the items they read and
// leave every other case (and every error) to the dispatch, so both give the same results. The operators'
// forms are named by their operands' pair, left / right: VALUE_INT32 is a value under an int32, VALUE a
// value under a value; they take values of kind real or bool and give a real value, and leave every other
// kind to the dispatch.
#define VM_LOOP_OPS(X)                                                                                        \
    X(DISPATCH)                                                                                               \
    X(END)      /* the end of the code */                                                                     \
    X(PAST_END) /* an instruction whose operand runs past the end of the code */                              \
    X(PUSH_INT32)                                                                                             \
    X(PUSH_DOUBLE)                                                                                            \
    X(PUSH_INT32_VALUE) /* a push of an int32 whose next instruction converts it to a value: both at once */   \
    X(DUP_SCALAR)                                                                                             \
    X(CONV_INT32_VALUE) X(CONV_DOUBLE_VALUE) X(CONV_VALUE_INT32) X(CONV_VALUE_BOOL)                           \
    X(PUSH_LOCAL)         /* push.l */                                                                        \
    X(PUSH_VAR_LOCAL)     /* push.v of a local, no index */                                                   \
    X(PUSH_LOCAL_ELEMENT) /* push.v of a local's array element, the index (and the instance) popped */        \
    X(PUSH_ARGUMENT)      /* push.b of argument0 .. argument15 */                                             \
    X(POP_LOCAL)          /* the fast local store */                                                          \
    X(ADD_INT32) X(ADD_VALUE) X(ADD_VALUE_INT32) X(ADD_INT32_VALUE) X(ADD_VALUE_DOUBLE) X(ADD_DOUBLE_VALUE)   \
    X(SUB_INT32) X(SUB_VALUE) X(SUB_VALUE_INT32) X(SUB_INT32_VALUE) X(SUB_VALUE_DOUBLE) X(SUB_DOUBLE_VALUE)   \
    X(MUL_INT32) X(MUL_VALUE) X(MUL_VALUE_INT32) X(MUL_INT32_VALUE) X(MUL_VALUE_DOUBLE) X(MUL_DOUBLE_VALUE)   \
    X(DIV_VALUE) X(DIV_VALUE_INT32) X(DIV_INT32_VALUE) X(DIV_VALUE_DOUBLE) X(DIV_DOUBLE_VALUE)                \
    X(SET_INT32) X(SET_VALUE) X(SET_VALUE_INT32) X(SET_INT32_VALUE) X(SET_VALUE_DOUBLE) X(SET_DOUBLE_VALUE)   \
    X(BRANCH) X(BRANCH_TRUE) X(BRANCH_FALSE)                                                                  \
    X(POPZ_SCALAR)                                                                                            \
    X(POPZ_VALUE)                                                                                             \
    X(CALL_BUILTIN)      /* operand: the table index; the argument count is the immediate */                  \
    X(CALL_BUILTIN_0) X(CALL_BUILTIN_1) X(CALL_BUILTIN_2) X(CALL_BUILTIN_3) /* the same with that many */     \
    X(CALL_BUILTIN_DROP) /* a built-in call whose next instruction drops its result: both at once */          \
    X(CALL_BUILTIN_0_DROP) X(CALL_BUILTIN_1_DROP) X(CALL_BUILTIN_2_DROP) X(CALL_BUILTIN_3_DROP)               \
    X(CALL_SCRIPT)       /* a script by its index, its arguments all values */                               \
    X(RETURN_VALUE)      /* ret.v */                                                                          \
    /* Runs of instructions worked as one step (each still counts as what it is; see VMBuffer::Prepare). */    \
    X(ADD_IMM) X(SUB_IMM) X(MUL_IMM) X(DIV_IMM) /* push.i k, then the operator on a value and the int32 */     \
    X(SET_IMM)                                  /* push.i k, then set of a value and the int32 */              \
    X(SET_INT32_BRANCH) X(SET_VALUE_BRANCH) X(SET_VALUE_INT32_BRANCH) X(SET_INT32_VALUE_BRANCH)              \
    X(SET_VALUE_DOUBLE_BRANCH) X(SET_DOUBLE_VALUE_BRANCH) X(SET_IMM_BRANCH) /* then bt or bf */              \
    X(PUSH_LOCAL_INT32)         /* a local, then conv.v.i */                                                   \
    X(LOCAL_ADD_IMM) X(LOCAL_SUB_IMM) /* a local, push.i k, add (sub) of the value and the int32, pop into it */ \
    X(COMPARE_LOCAL_IMM_BRANCH) /* a local, push.i k, set of the value and the int32, bt or bf */             \
    /* a local, push.i k, the operator on the value and the int32 (the result pushed) */                       \
    X(PUSH_LOCAL_ADD_IMM) X(PUSH_LOCAL_SUB_IMM) X(PUSH_LOCAL_MUL_IMM) X(PUSH_LOCAL_DIV_IMM)                   \
    /* push.i k, the operator on the value on top and the int32, the result popped into a local */             \
    X(ADD_IMM_STORE) X(SUB_IMM_STORE) X(MUL_IMM_STORE) X(DIV_IMM_STORE)                                       \
    /* the operator on two values, the result popped into a local */                                          \
    X(ADD_VALUE_STORE) X(SUB_VALUE_STORE) X(MUL_VALUE_STORE) X(DIV_VALUE_STORE)                               \
    /* push.i -7, a local, conv.v.i: an element of a local's array read (push.v) or stored (pop.v.v) */        \
    X(PUSH_ELEMENT_AT_LOCAL) X(POP_ELEMENT_AT_LOCAL)

// The most arguments of a built-in call that the loop works itself (more go through the dispatch).
constexpr int32_t VM_LOOP_CALL_ARGUMENTS = 16;

enum VMLoopOp : uint8_t {
#define VM_LOOP_ENUM(name) VMOP_##name,
    VM_LOOP_OPS(VM_LOOP_ENUM)
#undef VM_LOOP_ENUM
    VMOP_COUNT
};

// One prepared instruction, decoded from its word once.
struct VMHandlerEntry {
    uint32_t word = 0;
    uint32_t operand = 0; // the first operand word (push.i: the value)
    int32_t offset = 0;   // of the instruction
    int32_t next = 0;     // the offset after it
    // Branches: the number of the target instruction. The local forms: the slot number; push.b of an
    // argument: its number; a script call: the script's index; push.d: the second operand word.
    int32_t target = -1;
    VMLoopOp op = VMOP_DISPATCH;   // what the loop runs: the instruction's own form, or a run that starts here
    VMLoopOp base = VMOP_DISPATCH; // the instruction's own form
    const void* jump = nullptr;    // where the run loop's code for `op` starts (the loop fills it, see below)
};

// The code buffer of one code object: its words (inside the loaded code image), the counts from its code
// entry, and the instruction list, handler array and map that preparation builds once.
struct VMBuffer {
    int32_t length = 0;        // bytes, a multiple of 4
    int32_t localCount = 0;
    int32_t argumentCount = 0;
    uint32_t* words = nullptr; // not owned
    std::vector<uint32_t> instructions; // the offset of every instruction, in order
    std::vector<int32_t> map;           // per code word: the number of the instruction that starts there
    std::vector<VMHandlerEntry> handlers; // per instruction, and one past the last (the end, or what runs past it)
    bool prepared = false;
    // Whether any instruction may reach a local variable (a local's push or pop, a local or local-or-self
    // instance code, one taken from the stack, the script objects' scopes); preparation finds it.
    bool namesLocals = true;
    // The run loop's table of where the code of each form starts, once it has filled the entries' jumps
    // from it (null until then); kept so that a patched entry gets its jump at once.
    const void* const* loopJumps = nullptr;

    // Builds the instruction list, handler array and map; nothing when they exist.
    void Prepare()
    {
        if (!prepared) Build();
    }
    // Writes an instruction word of a prepared buffer (the breakpoints), keeping its handler in step.
    void Patch(int32_t offset, uint32_t word);
    int32_t InstructionCount() const { return static_cast<int32_t>(instructions.size()); }
    // Whether an instruction starts at the byte offset (the end of the code counts as one).
    bool IsInstructionStart(int32_t offset) const
    {
        if (offset == length) return true;
        if (offset < 0 || offset > length || offset % 4 != 0) return false;
        int32_t n = map[static_cast<size_t>(offset / 4)];
        return n < InstructionCount() && instructions[static_cast<size_t>(n)] == static_cast<uint32_t>(offset);
    }
    uint32_t WordAt(int32_t offset) const { return words[offset / 4]; }

private:
    void Build();
};
