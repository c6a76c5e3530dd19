// Typed operands of the operator handlers: an item popped by its declared data type, a value resolved by
// its kind, the result an operator leaves and the valid item that stands in for it after an error.
#pragma once
#include <cstdint>

#include "runner/vm/VMHandlers.h"

// What an operand resolved to.
enum VMKind : uint8_t { VMK_REAL, VMK_FLOAT, VMK_INT32, VMK_INT64, VMK_BOOL, VMK_STRING, VMK_UNDEFINED, VMK_NONE };

// Why a value operand did not resolve.
enum VMOperandError : uint8_t { VMERR_NONE, VMERR_STRING, VMERR_ARRAY, VMERR_POINTER, VMERR_UNDEFINED, VMERR_MALFORMED, VMERR_UNSET };

struct VMOperand {
    uint32_t declared = VM_TYPE_IMMEDIATE;
    VMKind kind = VMK_NONE;
    VMOperandError error = VMERR_NONE;
    double real = 0;
    int64_t i64 = 0;
    int32_t i32 = 0; // int32 and bool
    float f = 0;
    RefString* str = nullptr; // owned, unless it is the popped value's
    ScriptValue value{};      // the popped value of a value operand (owned)

    bool IsInteger() const { return kind == VMK_INT32 || kind == VMK_INT64; }
    bool IsNumber() const { return kind == VMK_REAL || IsInteger(); }
    double AsReal() const { return kind == VMK_REAL ? real : kind == VMK_INT64 ? static_cast<double>(i64) : i32; }
    int64_t AsInt64() const;
    const char* Text() const { return str && str->text ? str->text : ""; }
    int32_t Length() const { return str && str->text ? str->length : 0; }
    // Takes the string out (the caller keeps its reference).
    RefString* TakeString();
};

// Pops the top item by its declared type (nothing for types 7..15); false, with the run ended, when the top
// item is not of that type. A value operand is kept whole for the caller to resolve.
bool VMOperand_Pop(VMFrame& frame, uint32_t declared, VMOperand* operand);
// Lets go of what the operand holds.
void VMOperand_Release(VMOperand* operand);

// Value resolution of the arithmetic and bitwise operators: reals and bools as reals, int32, int64, and
// strings when the operator takes them.
void VMOperand_ResolveArithmetic(VMOperand* operand, bool takesStrings);

// The result of an operator: its kind and payload (a string's reference is the result's).
struct VMResult {
    VMKind kind = VMK_NONE;
    double real = 0;
    int64_t i64 = 0;
    int32_t i32 = 0;
    float f = 0;
    RefString* str = nullptr;
};
inline VMResult VMResult_Real(double d) { VMResult r; r.kind = VMK_REAL; r.real = d; return r; }
inline VMResult VMResult_Int32(int32_t v) { VMResult r; r.kind = VMK_INT32; r.i32 = v; return r; }
inline VMResult VMResult_Int64(int64_t v) { VMResult r; r.kind = VMK_INT64; r.i64 = v; return r; }
inline VMResult VMResult_Bool(bool b) { VMResult r; r.kind = VMK_BOOL; r.i32 = b ? 1 : 0; return r; }
inline VMResult VMResult_String(RefString* s) { VMResult r; r.kind = VMK_STRING; r.str = s; return r; }

// Pushes the result: a whole value when `asValue` (kind real, int32, int64, string or bool), else the item of
// its own type.
void VMResult_Push(VMFrame& frame, const VMResult& result, bool asValue);
// Pushes the valid item that stands in for a result no error let the operator compute: an undefined value
// when either declared type is a value, else a zero (or empty string) of the type the pair would give.
void VMResult_PushPlaceholder(VMFrame& frame, uint32_t type1, uint32_t type2);
// The item of a data type a failed operator leaves (an undefined value, zero, an empty string; nothing for 7..15).
void VMResult_PushZeroOf(VMFrame& frame, uint32_t type);

// The script-object forms need name-keyed script objects, which this runner does not build: one error.
void VM_ScriptObjectForm(VMFrame& frame, const char* handler);

// The longest text an operator makes (a concatenation or a repetition past it is a runtime error).
constexpr int64_t VM_MAX_STRING_BYTES = 64 << 20;
// A new holder with room for a text of that many bytes (terminated), or null past the cap or without memory.
RefString* VM_NewStringBuffer(int64_t length);

// The comparison epsilon that math_set_epsilon keeps.
double VM_Epsilon();

// The text of a string operand where the operator takes none, after its prefix ("DoSub :: ").
#define VM_STRING_TEXT(prefix) prefix "Execution Engine - Cannot operate on string type"

// The error texts of one two-operand handler.
struct VMOpTexts {
    const char* name;             // "DoAdd"
    const char* rightTag;         // what starts a right operand's kind error ("DoAdd :1: ")
    const char* leftTag;          // the same for the left ("DoAdd :2: ")
    const char* malformed;        // "Malformed variable"
    const char* rightStringValue; // a string where none is taken: right value, right declared string,
    const char* rightStringDeclared;
    const char* leftStringValue;  // left value, left declared string
    const char* leftStringDeclared;
    const char* noEntry;          // a pair the operator has no entry for
    bool leftArrayIsMalformed = false;
};

enum VMOutcome : uint8_t { VMOUT_DONE, VMOUT_NO_ENTRY, VMOUT_DIVIDE_BY_ZERO, VMOUT_TOO_LONG };
using VMBinaryFn = VMOutcome (*)(const VMOperand& left, const VMOperand& right, uint32_t word, VMResult* out);

// The typed semantics of a two-operand handler: pops the right operand (type 1), then the left (type 2),
// resolves values, reports the first operand error or the operator's own, and pushes the result (a whole
// value when either declared type is a value) or, after an error, the placeholder.
void VM_BinaryTyped(VMFrame& frame, uint32_t word, const VMOpTexts& texts, bool takesStrings, VMBinaryFn fn);
