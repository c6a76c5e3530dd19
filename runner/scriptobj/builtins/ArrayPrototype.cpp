// Array: the constructor, Array.isArray and the methods of Array.prototype. Generic methods work through
// properties ("length" and index names), store methods on the element store directly.
#include <cmath>
#include <string>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/ObjectComparison.h"
#include "runner/scriptobj/builtins/ArrayStore.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/QuickSort.h"

namespace {
// Implements the array built-ins as native routines that take the receiver as self and leave their
// answer in r; JS_InitArrayObject hangs them on the prototype and the constructor. Routines such
// as join, push and splice read the length once through GenericLength, then reach elements by
// GetIndex, JS_PutProperty and DeleteIndex. Others, such as sort, unshift and the callback walks,
// work on the slots of StoreOf(self), where VALUE_UNSET marks an absent element. Both paths keep
// an absent element distinct from a stored undefined.
std::string IndexName(uint32_t i) { return std::to_string(i); }

QZObjectBase* StoreOf(QZObjectBase* self) { return self ? JS_ElementStore(self) : nullptr; }
// A null store counts as empty, so loops bounded by this never touch its slots.
uint32_t CountOf(QZObjectBase* store) { return store ? static_cast<uint32_t>(store->slotCount) : 0; }

// Goes through JS_ToUint32, so a receiver that is null or has no length counts as length 0.
uint32_t GenericLength(QZObjectBase* self)
{
    ScriptValue v = Value_MakeUndefined();
    if (self) Builtin_Get(self, &v, "length");
    ScriptValue u = Value_MakeReal(0);
    JS_ToUint32(&u, &v);
    Value_Free(&v);
    return static_cast<uint32_t>(u.real);
}

// Takes a double, so a sum such as length plus argument count arrives without wrapping at 32 bits.
void PutLength(QZObjectBase* self, double n)
{
    ScriptValue v = Value_MakeReal(n);
    JS_PutProperty(self, &v, "length", true);
}

// Reads a property; false when it is absent.
bool GetIndex(QZObjectBase* self, uint32_t i, ScriptValue* out)
{
    ScriptValue d = Value_MakeUndefined();
    // The marker survives the lookup only when nothing was found. That tells an absent index from
    // one holding undefined, which a plain read could not.
    d.kind = VALUE_UNSET;
    JS_GetProperty(self, &d, IndexName(i).c_str());
    if (d.Kind() == VALUE_UNSET) return false;
    Builtin_Get(self, out, IndexName(i).c_str());
    return true;
}

void DeleteIndex(QZObjectBase* self, uint32_t i)
{
    ScriptValue out = Value_MakeUndefined();
    JS_DefaultDelete(self, &out, IndexName(i).c_str(), true);
}

// A single numeric argument is a length; otherwise the arguments become the elements. So 3 gives
// an array of length 3, "3" gives one element, and 3 with 4 gives two.
void Array_Construct(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc == 1) {
        const ScriptValue& a = args[0];
        double n = -1;
        bool numeric = true;
        if (a.Kind() == VALUE_REAL) n = a.real;
        else if (a.Kind() == VALUE_INT32) n = a.i32;
        else if (a.Kind() == VALUE_INT64) n = static_cast<double>(a.i64);
        else numeric = false;
        if (numeric) {
            // Written as a negated range test so that NaN, which fails every comparison, is
            // refused along with -1, 2.5 and values above 4294967295.
            if (!(n >= 0 && n <= 4294967295.0 && std::trunc(n) == n)) return JS_ThrowRangeError("NoMessage");
            JS_NewArrayValue(&r, static_cast<uint32_t>(n));
            return;
        }
    }
    if (!JS_NewArrayValue(&r, 0)) return;
    for (int i = 0; i < argc; ++i) JS_ElementStore_Put(StoreOf(r.obj), static_cast<uint32_t>(i), &args[i]);
}

void Array_isArray(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    Value_SetBool(&r, argc > 0 && Value_IsObject(&args[0]) && JS_IsArrayObject(args[0].obj));
}

void Array_join(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string separator = ",";
    if (argc > 0 && Builtin_Text(&args[0], &separator, "Array.join : toString on seperator caused exception") != 0) return;
    uint32_t length = GenericLength(self);
    std::string text, piece;
    bool afterAbsent = false;
    for (uint32_t i = 0; i < length; ++i) {
        ScriptValue v = Value_MakeUndefined();
        bool present = GetIndex(self, i, &v);
        // An absent element suppresses the separator after it: 1, absent, 3 joins as "1,3". A
        // stored undefined or null adds no text but keeps its separators, giving "1,,3".
        if (i > 0 && !afterAbsent) text += separator;
        afterAbsent = !present;
        if (present && v.Kind() != VALUE_UNDEFINED && v.Kind() != VALUE_NULL) {
            int status = Builtin_Text(&v, &piece, "Array.join : toString on element caused exception");
            Value_Free(&v);
            if (status != 0) return;
            text += piece;
        }
        Value_Free(&v);
    }
    Builtin_SetText(r, text);
}

// Follows the same separator rule as Array_join with a fixed comma, but turns each element into an
// object and calls that object's own toLocaleString.
void Array_toLocaleString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    uint32_t length = GenericLength(self);
    std::string text, piece;
    bool afterAbsent = false;
    for (uint32_t i = 0; i < length; ++i) {
        ScriptValue v = Value_MakeUndefined();
        bool present = GetIndex(self, i, &v);
        if (i > 0 && !afterAbsent) text += ',';
        afterAbsent = !present;
        if (present && v.Kind() != VALUE_UNDEFINED && v.Kind() != VALUE_NULL) {
            ScriptValue element = Value_MakeUndefined();
            if (F_JS_ToObject(&element, &v) != 0 || !Value_IsObject(&element)) {
                Value_Free(&v);
                return JS_ThrowTypeError("Array.toLocaleString : toString on element caused exception");
            }
            ScriptValue method = Value_MakeUndefined(), out = Value_MakeUndefined();
            Builtin_Get(element.obj, &method, "toLocaleString");
            int status = JS_IsCallable(&method) ? JS_CallFunction(element.obj, &out, method.obj, 0, nullptr) : 0;
            // The buffer is reused between elements, so it is cleared when nothing was converted;
            // otherwise the previous element's text would be added again.
            if (status == JS_STATUS_DONE && JS_IsCallable(&method)) status = Builtin_Text(&out, &piece);
            else piece.clear();
            Value_Free(&out);
            Value_Free(&method);
            Value_Free(&v);
            if (status != JS_STATUS_DONE) return;
            text += piece;
        }
        Value_Free(&v);
    }
    Builtin_SetText(r, text);
}

// Looks join up as a property, so a script's replacement for join also changes toString. A
// receiver without a callable join gets the fixed text.
void Array_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    ScriptValue join = Value_MakeUndefined();
    if (self) Builtin_Get(self, &join, "join");
    if (JS_IsCallable(&join)) JS_CallFunction(self, &r, join.obj, 0, nullptr);
    else Builtin_SetText(r, "[object Array]");
    Value_Free(&join);
}

void Array_concat(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    if (!JS_NewArrayValue(&r, 0)) return;
    QZObjectBase* out = StoreOf(r.obj);
    ScriptValue thisValue = Builtin_This(self);
    // Index -1 stands for the receiver, which so goes first through the same steps as the
    // arguments.
    for (int i = -1; i < argc; ++i) {
        ScriptValue* item = i < 0 ? &thisValue : &args[i];
        // Arrays are opened one level deep: an element that is itself an array is appended as a
        // single value.
        if (Value_IsObject(item) && JS_IsArrayObject(item->obj)) {
            QZObjectBase* store = StoreOf(item->obj);
            for (uint32_t k = 0; k < CountOf(store); ++k)
                if (store->slots[k].Kind() != VALUE_UNSET) JS_ElementStore_Append(out, &store->slots[k]);
            continue;
        }
        std::string text;
        if (Builtin_Text(item, &text, "Array.concat : toString on element caused exception") != 0) return;
        ScriptValue s = Value_MakeUndefined();
        Value_InitString(&s, text.c_str());
        JS_ElementStore_Append(out, &s);
        Value_Free(&s);
    }
}

void Array_pop(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    uint32_t length = GenericLength(self);
    // An empty receiver returns before length - 1 could wrap to 4294967295; r is left as it came.
    if (length == 0) return;
    // The value must be read before its index is deleted.
    Builtin_Get(self, &r, IndexName(length - 1).c_str());
    DeleteIndex(self, length - 1);
    PutLength(self, length - 1);
}

// Appends from the old length on and returns the new one: two arguments on length 3 go to indexes
// 3 and 4, and the result is 5.
void Array_push(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    uint32_t length = GenericLength(self);
    for (int i = 0; i < argc; ++i) JS_PutProperty(self, &args[i], IndexName(length + uint32_t(i)).c_str(), true);
    PutLength(self, double(length) + argc);
    Value_SetReal(&r, double(length) + argc);
}

void Array_reverse(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    uint32_t length = GenericLength(self);
    // Swaps pairs from the outside in. Length 5 swaps 0 with 4 and 1 with 3, and index 2 stays.
    for (uint32_t lower = 0; lower < length / 2; ++lower) {
        uint32_t upper = length - 1 - lower;
        ScriptValue a = Value_MakeUndefined(), b = Value_MakeUndefined();
        // Both ends are read before either is written. An absent end is carried over as a deletion
        // on the other side, so gaps are mirrored too.
        bool hasA = GetIndex(self, lower, &a), hasB = GetIndex(self, upper, &b);
        if (hasB) JS_PutProperty(self, &b, IndexName(lower).c_str(), true);
        else DeleteIndex(self, lower);
        if (hasA) JS_PutProperty(self, &a, IndexName(upper).c_str(), true);
        else DeleteIndex(self, upper);
        Value_Free(&a);
        Value_Free(&b);
    }
    if (self) Value_SetObject(&r, self);
}

void Array_shift(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    uint32_t length = GenericLength(self);
    if (length == 0) return PutLength(self, 0);
    Builtin_Get(self, &r, "0");
    // Goes upwards, so each element is read before the next turn overwrites its index. An absent
    // source deletes its target, which keeps gaps in place relative to their neighbours.
    for (uint32_t k = 1; k < length; ++k) {
        ScriptValue v = Value_MakeUndefined();
        if (GetIndex(self, k, &v)) JS_PutProperty(self, &v, IndexName(k - 1).c_str(), true);
        else DeleteIndex(self, k - 1);
        Value_Free(&v);
    }
    // After the moves the last index still holds its old value, a duplicate of the one before it.
    DeleteIndex(self, length - 1);
    PutLength(self, length - 1);
}

// Turns a script argument into a position from 0 to length: with length 5, -2 gives 3, -9 gives 0
// and 9 gives 5. A missing argument gives the caller's default.
double RelativeIndex(int argc, ScriptValue* args, int i, double length, double absent)
{
    if (i >= argc) return absent;
    double v = Arg_GetInt32(args, i);
    if (v < 0) return std::max(length + v, 0.0);
    return std::min(v, length);
}

void Array_slice(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    double length = GenericLength(self);
    double start = RelativeIndex(argc, args, 0, length, 0), end = RelativeIndex(argc, args, 1, length, length);
    if (!JS_NewArrayValue(&r, 0)) return;
    uint32_t n = 0;
    // The target index advances for absent elements too, so later elements keep their distance
    // from the start of the slice.
    for (double k = start; k < end; ++k, ++n) {
        ScriptValue v = Value_MakeUndefined();
        if (GetIndex(self, static_cast<uint32_t>(k), &v)) JS_ElementStore_Put(StoreOf(r.obj), n, &v);
        Value_Free(&v);
    }
}

void Array_unshift(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* store = StoreOf(self);
    uint32_t count = CountOf(store);
    Value_SetReal(&r, double(count) + argc);
    if (!store || argc == 0) return;
    // Plain copies of the slots that take over their references. The originals are marked unset
    // next, so that writing the new front elements does not release values still held here.
    std::vector<ScriptValue> moved(store->slots, store->slots + count);
    for (uint32_t i = 0; i < count; ++i) store->slots[i].kind = VALUE_UNSET; // the values move, not copy
    for (int i = 0; i < argc; ++i) JS_ElementStore_Put(store, static_cast<uint32_t>(i), &args[i]);
    for (uint32_t i = 0; i < count; ++i) {
        // The put makes sure the slot exists; its content is then released and replaced by the
        // original, which brings back kind, flags and the single reference. The slots pointer is
        // read after the put because a growing store may have moved them.
        ScriptValue* slot = (JS_ElementStore_Put(store, uint32_t(argc) + i, &moved[i]), &store->slots[uint32_t(argc) + i]);
        Value_Release(slot);
        *slot = moved[i];
    }
}

void Array_indexOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* store = StoreOf(self);
    uint32_t start = argc > 1 ? static_cast<uint32_t>(Arg_GetInt32(args, 1)) : 0;
    // Searches by strict equality from the start index upwards; the result is an index or -1.
    ScriptValue* x = Builtin_Arg(argc, args, 0);
    for (uint32_t i = start; i < CountOf(store); ++i)
        if (JS_StrictEquals(&store->slots[i], x)) return Value_SetReal(&r, i);
    Value_SetReal(&r, -1);
}

void Array_lastIndexOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* store = StoreOf(self);
    // Signed 64-bit, so the downward loop can pass 0 and stop at -1.
    int64_t count = CountOf(store);
    Value_SetReal(&r, -1);
    if (count == 0) return;
    // A start beyond the end is brought back to the last element.
    int64_t start = argc > 1 ? std::min<int64_t>(Arg_GetInt32(args, 1), count - 1) : count - 1;
    ScriptValue* x = Builtin_Arg(argc, args, 0);
    for (int64_t i = start; i >= 0; --i)
        if (JS_StrictEquals(&store->slots[i], x)) return Value_SetReal(&r, double(i));
}

// ---- sort ----
struct SortContext {
    QZObjectBase* compare = nullptr;
};

// Orders by text, not by number: 10 comes before 9 because "1" is less than "9". Defined values go
// before undefined ones, without converting either.
int CompareDefault(void*, const ScriptValue* x, const ScriptValue* y)
{
    if (x->Kind() == VALUE_UNDEFINED || x->Kind() == VALUE_UNSET) return y->Kind() == VALUE_UNDEFINED ? 0 : 1;
    if (y->Kind() == VALUE_UNDEFINED || y->Kind() == VALUE_UNSET) return -1;
    std::string a, b;
    ScriptValue sx = Value_MakeUndefined(), sy = Value_MakeUndefined();
    int status = JS_ToString(&sx, const_cast<ScriptValue*>(x));
    if (status == 0) status = JS_ToString(&sy, const_cast<ScriptValue*>(y));
    // Status 1 becomes the result for which Array_sort throws its own TypeError; status 2 means a
    // script exception is already under way.
    int result = status == 1 ? JS_SORT_CANNOT_COMPARE : status == 2 ? JS_SORT_EXCEPTION : 0;
    if (status == 0) {
        int c = std::string(Value_GetStringText(&sx)).compare(Value_GetStringText(&sy));
        result = c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    Value_Free(&sx);
    Value_Free(&sy);
    return result;
}

int CompareWith(void* context, const ScriptValue* x, const ScriptValue* y)
{
    auto* c = static_cast<SortContext*>(context);
    // Plain copies that borrow the slots' references, so they are not released afterwards.
    ScriptValue pair[2] = {*x, *y};
    ScriptValue out = Value_MakeUndefined();
    if (JS_CallFunction(nullptr, &out, c->compare, 2, pair) == JS_STATUS_THROWING) return JS_SORT_EXCEPTION;
    double n = 0;
    int status = Builtin_Number(&out, &n);
    Value_Free(&out);
    if (status == JS_STATUS_THROWING) return JS_SORT_EXCEPTION;
    // The script may return any number; just its sign is passed on to the sort.
    return JS_SortSignOfResult(n);
}

void Array_sort(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    SortContext context;
    JS_SortCompare compare = CompareDefault;
    if (argc > 0) {
        if (!JS_IsCallable(&args[0])) return JS_ThrowTypeError("Could not call comparison function from Array.prototype.sort");
        context.compare = args[0].obj;
        compare = CompareWith;
    }
    QZObjectBase* store = StoreOf(self);
    // Sorts the slots in place with an inclusive upper bound. The signed cast makes it -1 for an
    // empty store instead of a huge unsigned number.
    int result = store ? JS_QuickSort(store->slots, 0, int64_t(store->slotCount) - 1, &context, compare) : 0;
    if (result == JS_SORT_CANNOT_COMPARE)
        return JS_ThrowTypeError("Could not convert array entry to string in call to Array.prototype.sort.");
    // After a script exception r is left alone and no second error is thrown over the first.
    if (result == 0 && self) Value_SetObject(&r, self);
}

// ---- iteration ----
enum class Walk { Every, Some, ForEach, Map, Filter };

// One loop serves five methods, with the differences chosen at compile time. Unset slots are
// skipped without a call. A throwing callback ends the walk at once, leaving in r whatever map or
// filter had gathered.
template <Walk kind> void Array_Walk(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    // Indexed by the Walk value, so the order must match the enum.
    static const char* const names[] = {"every", "some", "forEach", "map", "filter"};
    const char* name = names[static_cast<int>(kind)];
    if (argc == 0 || !JS_IsCallable(&args[0]))
        return JS_ThrowTypeError(("Could not call comparison function from Array.prototype." + std::string(name)).c_str());
    QZObjectBase* thisArg = argc > 1 && Value_IsObject(&args[1]) ? args[1].obj : nullptr;
    QZObjectBase* store = StoreOf(self);
    QZObjectBase* out = nullptr;
    if (kind == Walk::Map || kind == Walk::Filter) {
        // Map starts at full length because results go to their source index and gaps must not
        // shift them; filter starts empty and appends.
        if (!JS_NewArrayValue(&r, kind == Walk::Map ? CountOf(store) : 0)) return;
        out = StoreOf(r.obj);
    }
    // The answer for an empty array: true for every, false for some.
    bool result = kind == Walk::Every;
    // The count is read again on each turn, so a callback that shortens the array also shortens
    // the walk.
    for (uint32_t i = 0; i < CountOf(store); ++i) {
        if (store->slots[i].Kind() == VALUE_UNSET) continue;
        ScriptValue callArgs[3] = {store->slots[i], Value_MakeReal(i), Builtin_This(self)};
        ScriptValue v = Value_MakeUndefined();
        if (JS_CallFunction(thisArg, &v, args[0].obj, 3, callArgs) == JS_STATUS_THROWING) {
            Value_Free(&v);
            return;
        }
        bool truthy = JS_ToBoolean(&v);
        if (kind == Walk::Map) JS_ElementStore_Put(out, i, &v);
        // Appends the element as it was passed to the callback, not the callback's result.
        if (kind == Walk::Filter && truthy) JS_ElementStore_Append(out, &callArgs[0]);
        Value_Free(&v);
        if (kind == Walk::Every && !truthy) { result = false; break; }
        if (kind == Walk::Some && truthy) { result = true; break; }
    }
    if (kind == Walk::Every || kind == Walk::Some) Value_SetBool(&r, result);
}

// Folds the slots from the left, or from the right when the flag is set. Without a start value the
// first slot visited seeds the accumulator: adding up 1, 2, 3 calls with (1, 2) and (3, 3) and
// gives 6.
template <bool right> void Array_Reduce(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc == 0 || !JS_IsCallable(&args[0]))
        return JS_ThrowTypeError(right ? "Could not call comparison function from Array.prototype.reduceRight"
                                       : "Could not call comparison function from Array.prototype.reduce");
    QZObjectBase* store = StoreOf(self);
    int64_t count = CountOf(store);
    // Signed, so that the walk from the right can end at -1.
    int64_t i = right ? count - 1 : 0, step = right ? -1 : 1;
    ScriptValue accumulator = Value_MakeUndefined();
    if (argc > 1) Value_Assign(&accumulator, &args[1]);
    else if (count > 0) {
        Value_Assign(&accumulator, &store->slots[i]);
        i += step;
    } // an empty array without a start value gives undefined
    for (; i >= 0 && i < count; i += step) {
        if (store->slots[i].Kind() == VALUE_UNSET) continue;
        ScriptValue callArgs[3] = {accumulator, store->slots[i], Value_MakeReal(double(i))};
        ScriptValue v = Value_MakeUndefined();
        int status = JS_CallFunction(nullptr, &v, args[0].obj, 3, callArgs);
        // The old accumulator is released and the callback's result takes its place without a
        // further copy; the final one is handed to r in the same way, so it is not freed here.
        Value_Free(&accumulator);
        accumulator = v;
        if (status == JS_STATUS_THROWING) break;
    }
    r = accumulator;
}

// Copies the removed elements into r, shifts the tail to make or close room, writes the new items
// and sets the length. The removed elements must be copied first because the shift overwrites
// them.
void Array_splice(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    double length = GenericLength(self);
    double start = RelativeIndex(argc, args, 0, length, 0);
    // With a start alone everything after it is removed; a given count is held between 0 and what
    // is left.
    double deleteCount = argc > 1 ? std::min(std::max<double>(Arg_GetInt32(args, 1), 0), length - start) : length - start;
    if (!JS_NewArrayValue(&r, 0)) return;
    for (double k = 0; k < deleteCount; ++k) {
        ScriptValue v = Value_MakeUndefined();
        if (GetIndex(self, uint32_t(start + k), &v)) JS_ElementStore_Put(StoreOf(r.obj), uint32_t(k), &v);
        Value_Free(&v);
    }
    double items = argc > 2 ? argc - 2 : 0;
    // Moves one index, carrying a gap over as a deletion.
    auto move = [&](double from, double to) {
        ScriptValue v = Value_MakeUndefined();
        if (GetIndex(self, uint32_t(from), &v)) JS_PutProperty(self, &v, IndexName(uint32_t(to)).c_str(), true);
        else DeleteIndex(self, uint32_t(to));
        Value_Free(&v);
    };
    if (items < deleteCount) {
        // The tail moves down from its front. With length 5, start 1, two removed and one added, 3
        // goes to 2 and 4 to 3; the next loop then deletes index 4.
        for (double k = start; k < length - deleteCount; ++k) move(k + deleteCount, k + items);
        for (double k = length; k > length - deleteCount + items; --k) DeleteIndex(self, uint32_t(k - 1));
    } else if (items > deleteCount) {
        // The tail moves up from its back, or elements would be overwritten before being read.
        // With length 5, start 1, one removed and two added, 4 goes to 5, 3 to 4 and 2 to 3.
        for (double k = length - deleteCount; k > start; --k) move(k + deleteCount - 1, k + items - 1);
    }
    // Equal counts need no shift: the items simply replace the removed elements.
    for (int i = 0; i < int(items); ++i) JS_PutProperty(self, &args[2 + i], IndexName(uint32_t(start) + uint32_t(i)).c_str(), true);
    PutLength(self, length - deleteCount + items);
}
} // namespace

// Builds an array literal. Unlike Array_Construct it takes a lone number as an element, so [3] has
// length 1.
void JS_Hook_NewArray(ScriptValue& r, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    if (!JS_NewArrayValue(&r, 0)) return;
    QZObjectBase* store = StoreOf(r.obj);
    for (int i = 0; i < argc; ++i) {
        JS_ElementStore_Put(store, static_cast<uint32_t>(i), &args[i]);
        // Set after the put, once the slot exists.
        store->slots[i].flags = JS_ATTR_ALL; // literal elements are enumerable too
    }
}

// Creates the prototype, records it in JS_Builtins, fills it from the table and links the
// constructor to it. A new method needs a routine above and a row here.
void JS_InitArrayObject()
{
    QZObjectBase* prototype = Builtin_PlainObject("[[Array]]");
    JS_Builtins().arrayPrototype = prototype;
    const struct {
        const char* name;
        JSNativeFn routine;
        int32_t length;
    } methods[] = {
        {"toString", Array_toString, 0},     {"toLocaleString", Array_toLocaleString, 0},  {"concat", Array_concat, 1},
        {"join", Array_join, 0},             {"pop", Array_pop, 0},              {"push", Array_push, 1},
        {"reverse", Array_reverse, 0},       {"shift", Array_shift, 0},          {"slice", Array_slice, 2},
        {"sort", Array_sort, 1},             {"splice", Array_splice, 2},        {"unshift", Array_unshift, 1},
        {"indexOf", Array_indexOf, 1},       {"lastIndexOf", Array_lastIndexOf, 1},
        {"every", Array_Walk<Walk::Every>, 1}, {"some", Array_Walk<Walk::Some>, 1},
        {"forEach", Array_Walk<Walk::ForEach>, 1}, {"map", Array_Walk<Walk::Map>, 1},
        {"filter", Array_Walk<Walk::Filter>, 1},   {"reduce", Array_Reduce<false>, 1},
        {"reduceRight", Array_Reduce<true>, 1},
    };
    for (const auto& m : methods) Builtin_Method(prototype, m.name, m.routine, m.length);
    QZObjectBase* constructor = JS_CreateNativeFunction(Array_Construct, 0, false);
    Builtin_Method(constructor, "isArray", Array_isArray, 0, 0);
    // The same routine serves as [[Construct]], so Array(3) and new Array(3) build the same
    // result.
    JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(&Array_Construct), 0);
    Builtin_LinkConstructor(constructor, prototype, 0, "Array");
    Code_Function_Replace("@@NewArray@@", JS_Hook_NewArray);
}
