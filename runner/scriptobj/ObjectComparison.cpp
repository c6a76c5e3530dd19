// Comparisons of the object model.
#include "runner/scriptobj/ObjectComparison.h"

#include <cmath>
#include <cstring>

#include "runner/core/RuntimeError.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Exceptions.h"
#include "runner/scriptobj/Utf16String.h"

namespace {
// Compares two script values for strict equality, loose equality and order. Strict equality
// converts nothing. Loose equality converts one side and starts again through CompareConverted,
// until the kinds agree or no rule applies. The order test reduces both sides to primitives, then
// compares two strings as text and anything else as numbers. The status of a conversion travels
// back to the caller, and a failed one also throws a TypeError. A string value without text counts
// as empty throughout.
const char* TextOf(const ScriptValue* v)
{
    const char* t = Value_GetStringText(v);
    return t ? t : "";
}

// Converts `v` into `out` (number or primitive); a failure throws the side's TypeError.
int Convert(ScriptValue* out, ScriptValue* v, bool primitive, const char* message)
{
    int status = primitive ? F_JS_ToPrimitive(out, v, VALUE_REAL) : JS_ToNumber(out, v);
    // Only a failure throws here; any other status that is not done goes up unchanged and also
    // stops the comparison.
    if (status == JS_STATUS_FAILED) JS_ThrowTypeError(message);
    return status;
}

// Converts one operand and compares again with the operands still in their places. For "5" == 5
// the left side becomes the number 5, and the second round finds equal kinds.
int CompareConverted(ScriptValue* out, ScriptValue* x, ScriptValue* y, bool convertLeft, bool primitive)
{
    // The first index is `primitive`, the second `convertLeft`.
    static const char* const kMessages[2][2] = {
        {"Failed to convert right-hand-side of == to a number.", "Failed to convert left-hand-side of == to a number."},
        {"Failed to convert right-hand-side of == to a primitive.",
         "Failed to convert left-hand-side of == to a primitive."}};
    ScriptValue converted = Value_MakeUndefined();
    int status = Convert(&converted, convertLeft ? x : y, primitive, kMessages[primitive][convertLeft]);
    if (status == JS_STATUS_DONE)
        status = convertLeft ? JS_AbstractEquals(out, &converted, y) : JS_AbstractEquals(out, x, &converted);
    // Reached on failure too, which is why the value starts as undefined. The answer in `out` is a
    // plain number and does not depend on it.
    Value_Free(&converted);
    return status;
}
} // namespace

// Objects are equal only by identity. Kinds without a case, such as raw pointers, are unequal even
// to themselves.
bool JS_StrictEquals(const ScriptValue* x, const ScriptValue* y)
{
    if (x->Kind() != y->Kind()) return false;
    switch (x->Kind()) {
    case VALUE_UNDEFINED:
    case VALUE_NULL: return true;
    case VALUE_REAL: return x->real == y->real; // NaN is unequal to itself, +0 equals -0
    case VALUE_STRING: return std::strcmp(TextOf(x), TextOf(y)) == 0;
    case VALUE_OBJECT: return x->obj == y->obj;
    case VALUE_BOOL: return x->real == y->real;
    default: return false;
    }
}

int JS_AbstractEquals(ScriptValue* out, ScriptValue* x, ScriptValue* y)
{
    uint32_t kx = x->Kind(), ky = y->Kind();
    // The answer for pairs that match no rule below, such as null and 0.
    out->real = 0.0;
    if (kx == ky) {
        out->real = JS_StrictEquals(x, y) ? 1.0 : 0.0;
        return JS_STATUS_DONE;
    }
    if (kx == VALUE_REAL && ky == VALUE_STRING) return CompareConverted(out, x, y, false, false);
    if (kx == VALUE_STRING && ky == VALUE_REAL) return CompareConverted(out, x, y, true, false);
    if ((kx == VALUE_UNDEFINED && ky == VALUE_NULL) || (kx == VALUE_NULL && ky == VALUE_UNDEFINED)) {
        out->real = 1.0;
        return JS_STATUS_DONE;
    }
    // Stands before the object rules, so an object compared with true is first compared with 1.
    // For true == "1" the left side becomes 1, then the string becomes 1, and the answer is 1.0.
    if (kx == VALUE_BOOL) return CompareConverted(out, x, y, true, false);
    if (ky == VALUE_BOOL) return CompareConverted(out, x, y, false, false);
    if ((kx == VALUE_REAL || kx == VALUE_STRING) && ky == VALUE_OBJECT) return CompareConverted(out, x, y, false, true);
    if (kx == VALUE_OBJECT && (ky == VALUE_REAL || ky == VALUE_STRING)) return CompareConverted(out, x, y, true, true);
    return JS_STATUS_DONE;
}

namespace {
bool StringLess(const char* a, const char* b)
{
    size_t la = std::strlen(a), lb = std::strlen(b);
    // Equal strings end here as well, so a string is not less than itself.
    if (std::strncmp(a, b, lb) == 0 && la >= lb) return false; // b is a prefix of a
    if (std::strncmp(b, a, la) == 0) return true;              // a is a prefix of b
    UTF8Reader ra, rb;
    ra.Init(a);
    rb.Init(b);
    for (;;) {
        // Neither string is a prefix of the other here, so the first differing unit decides.
        uint32_t ca = ra.Next(), cb = rb.Next();
        if (ca == 0 || cb == 0) break;
        if (ca != cb) return ca < cb;
    }
    Code_RuntimeError("I don't think we should get here...");
    return true;
}
} // namespace

int JS_RelationalCompare(ScriptValue* out, ScriptValue* x, ScriptValue* y, bool leftFirst)
{
    Value_SetReal(out, 0.0);
    ScriptValue px = Value_MakeUndefined(), py = Value_MakeUndefined();
    int status = JS_STATUS_DONE;
    for (int step = 0; step < 2 && status == JS_STATUS_DONE; ++step) {
        // With leftFirst false, step 0 converts y and step 1 converts x. A first conversion that
        // does not finish keeps the second from running.
        bool left = (step == 0) == leftFirst;
        status = F_JS_ToPrimitive(left ? &px : &py, left ? x : y, VALUE_REAL);
    }
    if (status == JS_STATUS_FAILED) JS_ThrowTypeError("Comparison failed to convert left argument to primitive value.");
    if (status == JS_STATUS_DONE) {
        // "10" < "9" compares text and is true; "10" < 9 compares numbers and is false.
        if (px.Kind() == VALUE_STRING && py.Kind() == VALUE_STRING) {
            out->real = StringLess(TextOf(&px), TextOf(&py)) ? 1.0 : 0.0;
        } else {
            ScriptValue nx = Value_MakeReal(0.0), ny = Value_MakeReal(0.0);
            JS_ToNumber(&nx, &px);
            JS_ToNumber(&ny, &py);
            double a = nx.real, b = ny.real;
            // Only NaN differs from itself, and with it neither order holds, so the answer is
            // undefined rather than false.
            if (a != a || b != b) *out = Value_MakeUndefined();
            else out->real = a < b ? 1.0 : 0.0;
        }
    }
    // Both start as undefined, so an operand that was not converted can be freed too.
    Value_Free(&px);
    Value_Free(&py);
    return status;
}
