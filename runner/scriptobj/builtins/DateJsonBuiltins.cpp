// Date, JSON and RegExp: the Date constructor with now, UTC and parse and toISOString (the other Date
// methods are registered and throw); JSON.parse and JSON.stringify over json-c; the RegExp shell.
#include <json-c/json.h>

#include <cmath>
#include <ctime>

#include "runner/builtins/JsonValue.h"
#include "runner/core/ArgFetch.h"
#include "runner/instance/Variables.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "runner/scriptobj/VariableList.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/DateArithmetic.h"
#include "runner/scriptobj/builtins/JsonText.h"

namespace {
// ---- Date ----
double Now() { return static_cast<double>(std::time(nullptr)) * 1000.0; }

// Picks the time value for both `new Date(...)` and `Date(...)`: the clock without arguments, a
// parsed text or a number for one argument, calendar components for two or more.
double TimeFromArguments(int argc, ScriptValue* args)
{
    if (argc == 0) return Now();
    if (argc == 1) {
        if (args[0].Kind() == VALUE_STRING) return Date_Parse(Value_GetStringText(&args[0]));
        // One argument that is not a string is the time value itself, not a year.
        return Arg_GetReal(args, 0);
    }
    double c[7];
    for (int i = 0; i < argc && i < 7; ++i) c[i] = Arg_GetReal(args, i);
    // The count is passed along because only that many entries of `c` are filled; arguments past
    // the seventh are ignored.
    return Date_FromComponents(c, argc < 7 ? argc : 7);
}

void MakeDate(ScriptValue& r, double t)
{
    // The object starts with Object.prototype as its prototype, which the next line replaces.
    // JS_InitDateObject must have stored datePrototype by then. The time goes into
    // [[PrimitiveValue]], where Date_toISOString looks for it.
    QZObjectBase* d = Builtin_PlainObject("Date");
    JS_AddObject(d, "[[Prototype]]", JS_Builtins().datePrototype, 0);
    JS_AddReal(d, "[[PrimitiveValue]]", t, 0);
    Value_SetObject(&r, d);
}

void Date_Construct(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    MakeDate(r, TimeFromArguments(argc, args));
}

// Date called as a function: it makes a temporary date object and returns its text instead of the
// object. The result is written only when the conversion succeeds.
void Date_Call(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    ScriptValue date = Value_MakeUndefined();
    MakeDate(date, TimeFromArguments(argc, args));
    std::string text;
    if (Builtin_Text(&date, &text) == 0) Builtin_SetText(r, text);
}

// time() counts whole seconds, so the value is a multiple of 1000.
void Date_now(ScriptValue& r, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { Value_SetReal(&r, Now()); }

void Date_UTC(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    double c[7];
    for (int i = 0; i < argc && i < 7; ++i) c[i] = Arg_GetReal(args, i);
    Value_SetReal(&r, Date_FromComponents(c, argc < 7 ? argc : 7));
}

void Date_parse(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    const char* text = argc > 0 ? Arg_GetString(args, 0) : "";
    Value_SetReal(&r, Date_Parse(text));
}

void Date_toISOString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    // The class of `this` is not tested. A missing object, a missing primitive value, one that is
    // not a real and a year outside four digits all end in the RangeError below.
    ScriptValue* t = Builtin_PrimitiveValue(self);
    char text[1024];
    // A time value that is not finite has no such text: the same RangeError.
    if (!t || t->Kind() != VALUE_REAL || !Date_ISOText(t->real, text, sizeof text)) return JS_ThrowRangeError("NoMessage");
    Value_SetString(&r, text);
}

// Names that JS_InitDateObject registers with the throwing stub. A method that gets a real routine
// must leave this list, as toISOString does with its own registration.
const char* const kDateStubs[] = {
    "toString", "toDateString", "toTimeString", "toLocaleString", "toLocaleDateString", "toLocaleTimeString",
    "valueOf", "getTime", "getFullYear", "getUTCFullYear", "getMonth", "getUTCMonth", "getDate", "getUTCDate",
    "getDay", "getUTCDay", "getHours", "getUTCHours", "getMinutes", "getUTCMinutes", "getSeconds",
    "getUTCSeconds", "getMilliseconds", "getUTCMilliseconds", "getTimezoneOffset", "setTime",
    "setMilliseconds", "setUTCMilliseconds", "setSeconds", "setUTCSeconds", "setMinutes", "setUTCMinutes",
    "setHours", "setUTCHours", "setDate", "setUTCDate", "setMonth", "setUTCMonth", "setFullYear",
    "setUTCFullYear", "toUTCString"};

// ---- JSON ----
// A parsed JSON object into a new plain object: scalars as values, objects nested, arrays as 0, no nulls.
// A plain object whose default internal methods come from Object.prototype along its chain.
QZObjectBase* NewParsedObject()
{
    QZObjectBase* o = JS_NewObjectBase();
    // Without Object.prototype the chain ends here with an explicit null.
    if (QZObjectBase* p = JS_ObjectPrototype()) JS_AddObject(o, "[[Prototype]]", p, 0);
    else JS_AddNull(o, "[[Prototype]]", 0);
    JS_AddString(o, "[[Class]]", "Object", 0);
    JS_AddBool(o, "[[Extensible]]", true, 0);
    return o;
}

// Builds the script object for one JSON object and calls itself for nested ones.
// {"a":{"b":1},"c":[1],"d":null} gives `a` as an object with b = 1, `c` as 0, and no `d`. The
// parser's depth limit also bounds this recursion.
void FromJson(json_object* json, ScriptValue* out)
{
    QZObjectBase* object = NewParsedObject();
    Value_SetObject(out, object);
    CVariableList* list = JS_ListOf(object);
    json_object_object_foreach(json, name, member)
    {
        // json-c represents a JSON null by a null pointer, so such a member is left out.
        if (!member) continue;
        // Member names are unique in the tokener's table, so a name not kept in a slot is a new entry.
        int32_t slot = JS_SlotOfName(object, name);
        ScriptValue* target = slot >= 0 ? object->GetVariableSlot(slot) : &list->Insert(CVariableList_NewNode(name))->value;
        // The slot may already hold a value, so it is released before being overwritten. The 0
        // written next is what an array member keeps, since neither branch below handles arrays.
        Value_Release(target);
        *target = Value_MakeReal(0);
        if (json_object_is_type(member, json_type_object)) FromJson(member, target);
        else if (!json_object_is_type(member, json_type_array)) Json_ValueFromJson(member, target);
        // Set last, so the member ends with these attributes whichever branch wrote its value.
        target->flags = JS_ATTR_ALL;
    }
}

void JSON_parse(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string text;
    // Builtin_Text has dealt with the failure, so the result is left alone.
    if (Builtin_Text(Builtin_Arg(argc, args, 0), &text, "Could not convert JSON.parse argument to string before parsing") != 0)
        return;
    json_object* parsed = nullptr;
    int offset = 0;
    // Only Parsed hands over a tree. The other two cases return with nothing to release.
    switch (Json_ParseObjectText(text.data(), text.size(), &parsed, &offset)) {
    case JsonParseStatus::TrailingText: {
        char message[128];
        snprintf(message, sizeof message, "JSON.parse - unexpected non-whitespace character at pos %d of input", offset);
        return JS_ThrowSyntaxError(message);
    }
    case JsonParseStatus::Error: return JS_ThrowSyntaxError("JSON.parse - error parsing input data");
    case JsonParseStatus::Parsed: break;
    }
    // The top level is known to be an object here, since Json_ParseObjectText refuses other types;
    // FromJson needs that to walk the members.
    FromJson(parsed, &r);
    // Drops the reference that Parsed handed over, once the members have been read.
    json_object_put(parsed);
}

void JSON_stringify(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    ScriptValue* value = Builtin_Arg(argc, args, 0);
    // Stays empty when the argument is missing or not an object, so the text is then that of an
    // empty object.
    json_object* json = json_object_new_object();
    if (Value_IsObject(value)) {
        PropertyIterator it;
        // Goes through the enumerable properties only, so internal ones added with attributes 0,
        // such as "[[Class]]", stay out of the text.
        it.Init(value->obj, VALUE_FLAG_ENUMERABLE, false);
        for (std::string name; it.Next(&name);) {
            ScriptValue* stored = JS_FindOwnValue(value->obj, name.c_str()); // read without running getters
            // json_object_object_add takes over the new member, so releasing the root later frees
            // it too. A null pointer is written as JSON null.
            json_object_object_add(json, name.c_str(), stored ? Json_ValueToJson(stored) : nullptr);
        }
    }
    // The text is copied into the result before the tree it comes from is released.
    Builtin_SetText(r, Json_SpacedText(json));
    json_object_put(json);
}
} // namespace

void JS_InitDateObject()
{
    QZObjectBase* prototype = Builtin_PlainObject("Date");
    // Stored for MakeDate, which links each new date to it.
    JS_Builtins().datePrototype = prototype;
    for (const char* name : kDateStubs) Builtin_Method(prototype, name, JS_Unimplemented, 0);
    Builtin_Method(prototype, "toISOString", Date_toISOString, 0);
    Builtin_Method(prototype, "toJSON", JS_Unimplemented, 0);
    // Two routines serve the one constructor: Date_Call for a plain call, which gives a text, and
    // Date_Construct under "[[Construct]]", which gives an object.
    QZObjectBase* constructor = JS_CreateNativeFunction(Date_Call, 7, false);
    JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(&Date_Construct), 0);
    Builtin_Method(constructor, "now", Date_now, 0, 0);
    Builtin_Method(constructor, "UTC", Date_UTC, 7, 0);
    Builtin_Method(constructor, "parse", Date_parse, 0, 0);
    Builtin_LinkConstructor(constructor, prototype, JS_ATTR_METHOD, "Date");
}

void JS_InitRegExpObject()
{
    QZObjectBase* prototype = Builtin_PlainObject("RegExp");
    for (const char* name : {"toString", "exec", "test"}) Builtin_Method(prototype, name, JS_Unimplemented, 0);
    // Both a plain call and a construction reach the throwing stub; only the names and links of
    // RegExp exist.
    QZObjectBase* constructor = JS_CreateNativeFunction(JS_Unimplemented, 0, false);
    JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(&JS_Unimplemented), 0);
    Builtin_LinkConstructor(constructor, prototype, JS_ATTR_METHOD, "RegExp");
}

void JS_InitJSONObject()
{
    // JSON is a plain object without constructor or prototype link, so it is published directly as
    // a global.
    QZObjectBase* json = Builtin_PlainObject("Object");
    Builtin_Method(json, "parse", JSON_parse, 0);
    Builtin_Method(json, "stringify", JSON_stringify, 0);
    Builtin_SetGlobal("JSON", json);
}
