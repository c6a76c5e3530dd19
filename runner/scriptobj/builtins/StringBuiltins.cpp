// String: the constructor, String.fromCharCode, String objects with their index properties, and the
// methods of String.prototype. Patterns are literal text (no regular expressions).
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runner/core/Utf8.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/TextBuffers.h"
#include "runner/scriptobj/builtins/ArrayStore.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/StringOps.h"

namespace {
// Script positions count UTF-16 units while texts are held as UTF-8, so the methods that take
// positions convert here first. U+00E9 is two bytes but one unit.
std::u16string Units(const std::string& text) { return UTF8_ToUtf16(text.c_str(), SIZE_MAX); }

// S: ToString of `this` as an object value; false after throwing.
bool ThisText(QZObjectBase* self, std::string* text)
{
    ScriptValue v = Builtin_This(self);
    return Builtin_Text(&v, text) == 0;
}

bool ArgText(int argc, ScriptValue* args, int i, std::string* text) { return Builtin_Text(Builtin_Arg(argc, args, i), text) == 0; }

// Takes units from..to - 1. The test also keeps to - from, an unsigned difference, from wrapping
// when from is the larger: 3 and 1 give empty text.
std::string UnitsText(const std::u16string& units, size_t from, size_t to)
{
    return from < to ? UTF8_FromUtf16(units.substr(from, to - from)) : std::string();
}

// String objects' own lookup: an own property other than undefined, else the one-unit text of an index.
void String_GetOwnProperty(QZObjectBase* object, ScriptValue* out, const char* name)
{
    JS_DefaultGetOwnProperty(object, out, name);
    // JS_String_Construct stores each index property as undefined, so undefined here means the
    // text still has to be worked out from the index.
    if (out->Kind() != VALUE_UNSET && out->Kind() != VALUE_UNDEFINED) return;
    char* end = nullptr;
    double i = std::strtod(name, &end);
    ScriptValue* value = Builtin_PrimitiveValue(object);
    // The whole name must read as a whole number of at least 0: "1x" stops at the x, "1.5" fails
    // the trunc test, and an empty name, where end also points at the terminator, is caught by
    // !*name.
    if (!end || *end || !*name || std::trunc(i) != i || i < 0 || !value || value->Kind() != VALUE_STRING) {
        out->kind = VALUE_UNSET;
        return;
    }
    std::u16string units = UTF8_ToUtf16(Value_GetStringText(value), SIZE_MAX);
    *out = Value_MakeUndefined();
    // For "abc", name "2" goes on to give "c", while "3" is answered with undefined.
    if (i >= static_cast<double>(units.size())) return;
    // The descriptor holds no reference of its own: the text lives on as a property of the object.
    std::string unit = JS_CharAtText(units, i);
    // Index "1" of "abc" is kept as "b" under the name "[[Unit]]1", apart from the index property
    // itself, which stays undefined, so the next lookup comes through here again.
    JS_AddString(object, ("[[Unit]]" + std::string(name)).c_str(), unit.c_str(), 0);
    if (ScriptValue* held = JS_FindInternal(object, ("[[Unit]]" + std::string(name)).c_str())) {
        *out = *held;
        // Replaces the flags copied from the internal property, which was added with 0, so the
        // index shows as enumerable.
        out->flags = VALUE_FLAG_ENUMERABLE;
    }
}

void String_Call(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    // A missing argument gives empty text. An argument that is present but undefined is not
    // VALUE_UNSET and goes through the conversion below.
    if (argc == 0 || args[0].Kind() == VALUE_UNSET) return Value_SetString(&r, "");
    std::string text;
    if (Builtin_Text(&args[0], &text) == 0) Builtin_SetText(r, text);
}

void String_fromCharCode(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    std::vector<uint16_t> units;
    for (int i = 0; i < argc; ++i) {
        ScriptValue u = Value_MakeReal(0);
        JS_ToUint16(&u, &args[i]);
        units.push_back(static_cast<uint16_t>(u.real));
    }
    // The units are gathered first and converted together, so a surrogate pair given as two
    // arguments, 0xD83D and 0xDE00, becomes the single code point U+1F600.
    Builtin_SetText(r, JS_TextFromCharCodes(units.data(), units.size()));
}

void String_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    // Unlike the other methods, this one does not convert `this`: it must be a String object
    // holding a primitive value, or a type error is thrown. valueOf uses the same routine.
    ScriptValue* v = self && JS_HasClass(self, "String") ? Builtin_PrimitiveValue(self) : nullptr;
    if (!v) return JS_ThrowTypeError("NoMessage");
    Value_Assign(&r, v);
}

void String_charAt(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s;
    if (!ThisText(self, &s)) return;
    Builtin_SetText(r, JS_CharAtText(Units(s), JS_ToInteger(Builtin_Arg(argc, args, 0))));
}

void String_charCodeAt(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s;
    if (!ThisText(self, &s)) return;
    Value_SetReal(&r, JS_CharCodeAt(Units(s), JS_ToInteger(Builtin_Arg(argc, args, 0))));
}

void String_concat(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s, piece;
    if (!ThisText(self, &s)) return;
    for (int i = 0; i < argc; ++i) {
        // Arguments are converted from left to right, and the first failure ends the call before r
        // is set.
        if (!ArgText(argc, args, i, &piece)) return;
        s += piece;
    }
    Builtin_SetText(r, s);
}

void String_indexOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s, search;
    // `this` is converted before the argument, and a failure in the first skips the second, so at
    // most one conversion throws.
    if (!ThisText(self, &s) || !ArgText(argc, args, 0, &search)) return;
    double start = argc >= 2 ? JS_ToInteger(&args[1]) : 0;
    Value_SetReal(&r, JS_IndexOfUnits(Units(s), Units(search), start));
}

void String_lastIndexOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s, search;
    if (!ThisText(self, &s) || !ArgText(argc, args, 0, &search)) return;
    std::u16string units = Units(s);
    // With no position the search starts from the text's length, which JS_LastIndexOfUnits lowers
    // to the last place where the search text still fits.
    double start = argc >= 2 ? JS_ToInteger(&args[1]) : static_cast<double>(units.size());
    Value_SetReal(&r, JS_LastIndexOfUnits(units, Units(search), start));
}

void String_localeCompare(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s, that;
    if (!ThisText(self, &s) || !ArgText(argc, args, 0, &that)) return;
    // Compares bytes, without any locale rules: "Z" sorts before "a". For UTF-8 this is also code
    // point order. The sign alone is passed on, since compare may answer with any magnitude.
    int c = s.compare(that);
    Value_SetReal(&r, c < 0 ? -1 : c > 0 ? 1 : 0);
}

void String_replace(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s, search;
    if (!ThisText(self, &s) || !ArgText(argc, args, 0, &search)) return;
    // Finds the first occurrence only, so replacing "X" by "-" in "aXbXc" gives "a-bXc". An empty
    // search matches at 0 and puts the replacement in front.
    size_t at = s.find(search);
    if (at == std::string::npos) return Builtin_SetText(r, s);
    ScriptValue* replaceValue = Builtin_Arg(argc, args, 1);
    if (JS_IsCallable(replaceValue)) {
        // The function receives the matched text, its position and the whole text. Slots 0 and 2
        // are given strings below, which this method has to free.
        ScriptValue callArgs[3] = {Value_MakeUndefined(), Value_MakeReal(static_cast<double>(at)), Value_MakeUndefined()};
        Value_InitString(&callArgs[0], search.c_str());
        Value_InitString(&callArgs[2], s.c_str());
        ScriptValue out = Value_MakeUndefined();
        int status = JS_CallFunction(self, &out, replaceValue->obj, 3, callArgs);
        std::string middle;
        // The function's answer is inserted as it stands. "$" pairs are expanded only on the path
        // for replacement text further down.
        if (status == 0 && Builtin_Text(&out, &middle) == 0)
            Builtin_SetText(r, s.substr(0, at) + middle + s.substr(at + search.size()));
        // Reached on success and failure alike, so a call that throws does not leave the strings
        // behind.
        Value_Free(&out);
        Value_Free(&callArgs[0]);
        Value_Free(&callArgs[2]);
        return;
    }
    std::string replacement;
    if (!ArgText(argc, args, 1, &replacement)) return;
    // The replace buffer grows past its first 32,768 bytes as the result needs.
    JS_ReplaceBuffer buffer;
    buffer.Init();
    buffer.Append(JS_ReplaceExpand(s, at, search.size(), replacement).c_str());
    Value_SetString(&r, buffer.buffer);
}

// slice and substring positions: ToInteger, negative from the end (slice) or 0 (substring), at most length.
double Position(ScriptValue* v, double length, bool fromEnd)
{
    // With length 5, -2 becomes 3 for slice and 0 for substring, -9 becomes 0 for both, and 8
    // becomes 5. The callers cast the result to size_t, which needs it inside 0..length.
    double p = JS_ToInteger(v);
    if (p < 0) p = fromEnd ? std::max(length + p, 0.0) : 0;
    return std::min(p, length);
}

void String_slice(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s;
    if (!ThisText(self, &s)) return;
    std::u16string units = Units(s);
    double length = static_cast<double>(units.size());
    double start = Position(Builtin_Arg(argc, args, 0), length, true);
    ScriptValue* endArg = Builtin_Arg(argc, args, 1);
    // An undefined end means the whole rest of the text, so it is tested before any conversion to
    // a number.
    double end = endArg->Kind() == VALUE_UNDEFINED ? length : Position(endArg, length, true);
    // "hello" with -3 and -1 gives units 2..3, "ll". A start at or past the end is not swapped as
    // in substring but gives empty text.
    Builtin_SetText(r, UnitsText(units, size_t(start), size_t(end)));
}

void String_substring(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s;
    if (!ThisText(self, &s)) return;
    std::u16string units = Units(s);
    double length = static_cast<double>(units.size());
    double start = Position(Builtin_Arg(argc, args, 0), length, false);
    ScriptValue* endArg = Builtin_Arg(argc, args, 1);
    double end = endArg->Kind() == VALUE_UNDEFINED ? length : Position(endArg, length, false);
    // Reversed positions are put in order: "hello" with 4 and 1 is read as 1 and 4 and gives
    // "ell".
    if (start > end) std::swap(start, end);
    Builtin_SetText(r, UnitsText(units, size_t(start), size_t(end)));
}

void String_split(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string s, separator;
    if (!ThisText(self, &s)) return;
    // A negative limit means no limit to JS_SplitText.
    int32_t limit = -1;
    if (argc >= 2) {
        ScriptValue u = Value_MakeReal(0);
        JS_ToUint32(&u, &args[1]);
        // The unsigned value is read as signed, so a limit of -1, which is 4294967295 as unsigned,
        // turns back into -1. Limits from 2147483648 up thus count as none, more pieces than an
        // int32_t could count anyway.
        limit = static_cast<int32_t>(static_cast<uint32_t>(u.real));
    }
    if (argc >= 1 && !ArgText(argc, args, 0, &separator)) return;
    // The array is made before the limit is tested, so a limit of 0 still answers with an array,
    // an empty one.
    if (!JS_NewArrayValue(&r, 0)) return;
    std::vector<std::string> pieces;
    if (limit == 0) return;
    // No separator argument gives the whole text as one piece. This differs from an empty
    // separator, which cuts the text up.
    if (argc == 0) pieces.push_back(s);
    else pieces = JS_SplitText(s, separator, limit);
    QZObjectBase* store = JS_ElementStore(r.obj);
    for (const std::string& piece : pieces) {
        ScriptValue text = Value_MakeUndefined();
        Value_InitString(&text, piece.c_str());
        JS_ElementStore_Append(store, &text);
        Value_Free(&text);
    }
}

// The direction is a template argument because the method table needs plain functions of one
// signature; each instance is its own entry there.
template <bool upper> void String_CaseMap(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    std::string s;
    if (ThisText(self, &s)) Builtin_SetText(r, JS_CaseMapText(s.c_str(), upper));
}

void String_trim(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    std::string s;
    if (ThisText(self, &s)) Builtin_SetText(r, JS_TrimText(s.c_str()));
}
} // namespace

void JS_String_Construct(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string text;
    // No argument makes an object over empty text. A failed conversion returns before any object
    // is created.
    if (argc > 0 && Builtin_Text(&args[0], &text, "Could not convert argument to a string in new String") != 0) return;
    QZObjectBase* o = Builtin_PlainObject("String");
    JS_AddObject(o, "[[Prototype]]", JS_Builtins().stringPrototype, 0);
    // Routes the object's own-property lookup to String_GetOwnProperty. The pointer is stored
    // untyped, so the compiler will not notice if that function's signature changes.
    JS_AddPointer(o, "[[GetOwnProperty]]", reinterpret_cast<void*>(&String_GetOwnProperty), 0);
    // Both String_toString and String_GetOwnProperty read the text back from this property.
    JS_AddString(o, "[[PrimitiveValue]]", text.c_str(), 0);
    // Counted in UTF-16 units to agree with charAt and slice: a code point above U+FFFF adds two.
    size_t length = Units(text).size();
    ScriptValue undefined = Value_MakeUndefined();
    // Undefined placeholders make the indices exist as own properties, "0" and "1" for "ab"; their
    // text is made on lookup.
    for (size_t i = 0; i < length; ++i) JS_AddValue(o, std::to_string(i).c_str(), &undefined, JS_ATTR_ALL);
    JS_AddReal(o, "length", static_cast<double>(length), 0);
    Value_SetObject(&r, o);
}

void JS_InitStringObject()
{
    QZObjectBase* prototype = Builtin_PlainObject("[[String]]");
    JS_AddInt(prototype, "length", 0, 0);
    // JS_String_Construct takes the prototype from here, so this has to run before the first
    // String object is made.
    JS_Builtins().stringPrototype = prototype;
    const struct {
        const char* name;
        JSNativeFn routine;
        int32_t length;
    } methods[] = {
        {"toString", String_toString, 0},        {"valueOf", String_toString, 0},
        {"charAt", String_charAt, 1},            {"charCodeAt", String_charCodeAt, 1},
        {"concat", String_concat, 1},            {"indexOf", String_indexOf, 1},
        {"lastIndexOf", String_lastIndexOf, 1},  {"localeCompare", String_localeCompare, 1},
        {"match", JS_Unimplemented, 1},          {"replace", String_replace, 1},
        {"search", JS_Unimplemented, 1},         {"slice", String_slice, 2},
        {"split", String_split, 2},              {"substring", String_substring, 2},
        {"toLowerCase", String_CaseMap<false>, 0}, {"toLocaleLowerCase", JS_Unimplemented, 0},
        {"toUpperCase", String_CaseMap<true>, 0},  {"toLocaleUpperCase", JS_Unimplemented, 0},
        {"trim", String_trim, 0},
    };
    for (const auto& m : methods) Builtin_Method(prototype, m.name, m.routine, m.length);
    QZObjectBase* constructor = JS_CreateNativeFunction(String_Call, 1, false);
    Builtin_Method(constructor, "fromCharCode", String_fromCharCode, 1, 0);
    // A plain call of String runs String_Call and yields text, while construction goes through
    // this property and yields an object.
    JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(&JS_String_Construct), 0);
    Builtin_LinkConstructor(constructor, prototype, JS_ATTR_METHOD, "String");
}
