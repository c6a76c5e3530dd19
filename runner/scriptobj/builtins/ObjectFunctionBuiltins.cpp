// Object and Function: their constructors, Object.prototype's and Function.prototype's methods and the
// Object statics.
#include <vector>

#include "runner/instance/Variables.h"
#include "runner/scriptobj/Descriptors.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "runner/scriptobj/builtins/ArrayStore.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"

namespace {
using Fn = JSNativeFn;

// Null for a primitive argument as well as for an object value without a pointer, depending on
// Value_IsObject; callers test the result before using it.
QZObjectBase* ObjectArg(int argc, ScriptValue* args, int i)
{
    ScriptValue* v = Builtin_Arg(argc, args, i);
    return Value_IsObject(v) ? v->obj : nullptr;
}

// The statics' common test: argument 0 must be an object.
QZObjectBase* StaticTarget(int argc, ScriptValue* args)
{
    QZObjectBase* o = ObjectArg(argc, args, 0);
    if (!o) JS_ThrowTypeError("NoMessage");
    return o;
}

// Falls back to "Object" for a null object, a missing [[Class]] and a [[Class]] that is not a
// string, so the result is never null and Object_toString can append it directly. The Function
// constructor, whose class is "Function", reads as "[object Function]".
const char* ClassOf(QZObjectBase* o)
{
    ScriptValue* c = o ? JS_FindInternal(o, "[[Class]]") : nullptr;
    const char* t = c && c->Kind() == VALUE_STRING ? Value_GetStringText(c) : nullptr;
    return t ? t : "Object";
}

// ---- Function ----
void Function_CallCpp(ScriptValue&, QZObjectBase*, QZObjectBase*, int, ScriptValue*) {}
void Function_Construct(ScriptValue&, QZObjectBase*, QZObjectBase*, int, ScriptValue*) {}

// The text is fixed: neither the function's name nor its source enters it. Only objects of class
// "Function" are accepted.
void Function_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    if (!self || !JS_HasClass(self, "Function")) return JS_ThrowTypeError("NoMessage");
    Value_SetString(&r, "function () {}");
}

// The `this` of apply and call: an object as it is, a primitive as its object, else the global object.
QZObjectBase* CallThis(int argc, ScriptValue* args, ScriptValue* holder)
{
    // A primitive's object is held by the caller's holder, so the returned pointer may depend on
    // it and the caller must free holder only after the call has finished. A primitive that cannot
    // be converted ends at the global object too, like undefined and null.
    ScriptValue* t = Builtin_Arg(argc, args, 0);
    if (Value_IsObject(t)) return t->obj;
    if (t->Kind() != VALUE_UNDEFINED && t->Kind() != VALUE_NULL && F_JS_ToObject(holder, t) == 0 && Value_IsObject(holder))
        return holder->obj;
    return Variable_GlobalObject();
}

// A function carries a script entry or a native one, and either is enough. apply and call test
// this on their own `this`, the function to run, before they look at any argument.
bool OwnCallable(QZObjectBase* f)
{
    return f && (JS_FindInternal(f, "[[Call_Script]]") || JS_FindInternal(f, "[[Call_Cpp]]"));
}

// Resolves the `this` object, spreads the list into a contiguous array and runs the function with
// it. An undefined or null list means a call without arguments; any other primitive is a
// TypeError.
void Function_apply(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    if (!OwnCallable(self)) return JS_ThrowTypeError("Using Function.prototype.apply on a non-callable object");
    ScriptValue holder = Value_MakeUndefined();
    QZObjectBase* thisObject = CallThis(argc, args, &holder);
    ScriptValue* list = Builtin_Arg(argc, args, 1);
    if (list->Kind() == VALUE_UNDEFINED || list->Kind() == VALUE_NULL) {
        JS_CallFunction(thisObject, &r, self, 0, nullptr);
    } else if (Value_IsObject(list)) {
        ScriptValue length = Value_MakeUndefined();
        Builtin_Get(list->obj, &length, "length");
        double n = 0;
        Builtin_Number(&length, &n);
        Value_Free(&length);
        // NaN, zero and negative lengths give no arguments, and so does any length from 65536 up;
        // a fraction is cut, so 2.7 passes two. The range is tested before the cast so that it
        // stays within int.
        int count = n > 0 && n < 65536 ? static_cast<int>(n) : 0;
        // Every slot starts as undefined so that each one is a valid value to fetch into, to pass
        // on and to free.
        std::vector<ScriptValue> values(static_cast<size_t>(count), Value_MakeUndefined());
        for (int i = 0; i < count; ++i) Builtin_Get(list->obj, &values[size_t(i)], std::to_string(i).c_str());
        JS_CallFunction(thisObject, &r, self, count, values.data());
        // The fetched values are released by hand, and only after the call, since the callee reads
        // them straight from this array.
        for (ScriptValue& v : values) Value_Free(&v);
    } else {
        JS_ThrowTypeError("Second argument to Function.prototype.apply is not an object");
    }
    Value_Free(&holder);
}

void Function_call(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    if (!OwnCallable(self)) return JS_ThrowTypeError("Using Function.prototype.call on a non-callable object");
    ScriptValue holder = Value_MakeUndefined();
    QZObjectBase* thisObject = CallThis(argc, args, &holder);
    // Argument 0 is the `this` value, so the rest move down by one: f.call(o, 1, 2) arrives with
    // argc 3 and passes 2 arguments from args + 1. With no arguments at all the count is held at 0
    // instead of -1.
    JS_CallFunction(thisObject, &r, self, argc > 1 ? argc - 1 : 0, argc > 1 ? args + 1 : nullptr);
    Value_Free(&holder);
}

// ---- Object called and constructed ----
void Object_Call(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    ScriptValue* v = Builtin_Arg(argc, args, 0);
    // Object(), Object(undefined) and Object(null) share the path to a new empty object; every
    // other value goes through F_JS_ToObject.
    if (argc > 0 && v->Kind() != VALUE_UNDEFINED && v->Kind() != VALUE_NULL) {
        if (F_JS_ToObject(&r, v) != 0) JS_ThrowTypeError("NoMessage");
        return;
    }
    JS_CreateObject(&r);
}

void Object_Construct(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    ScriptValue* v = Builtin_Arg(argc, args, 0);
    // No argument is treated as undefined. Numbers, strings and bools become their objects, an
    // existing object is returned itself rather than copied, and the remaining kinds give a new
    // empty object.
    switch (argc > 0 ? v->Kind() : VALUE_UNDEFINED) {
    case VALUE_REAL:
    case VALUE_STRING:
    case VALUE_INT32:
    case VALUE_INT64:
    case VALUE_BOOL:
        if (F_JS_ToObject(&r, v) != 0) JS_ThrowTypeError("Could not convert argument to new Object");
        return;
    case VALUE_OBJECT:
        // An object value with a null pointer leaves the switch and gets a new object like
        // undefined does.
        if (v->obj) {
            Value_SetObject(&r, v->obj);
            return;
        }
        break;
    default: break;
    }
    JS_CreateObject(&r);
}

// ---- Object.prototype ----
void Object_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    Builtin_SetText(r, std::string("[object ") + ClassOf(self) + "]");
}

void Object_toLocaleString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    // toString is looked up as a property, so a script's override is the one that runs. f starts
    // as undefined, which makes a null `this` fail the callable test below instead of needing its
    // own check.
    ScriptValue f = Value_MakeUndefined();
    if (self) JS_GetProperty(self, &f, "toString");
    if (!JS_IsCallable(&f)) return JS_ThrowTypeError("NoMessage");
    JS_CallFunction(self, &r, f.obj, 0, nullptr);
}

void Object_valueOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    // With no `this` object the result stays as the caller passed it.
    if (self) Value_SetObject(&r, self);
}

void Object_hasOwnProperty(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string name;
    if (Builtin_Text(Builtin_Arg(argc, args, 0), &name) != 0) return;
    ScriptValue d = Value_MakeUndefined();
    // UNSET stands for "not found": if the lookup leaves it in place there is no such own
    // property. Undefined could not serve here, because a property that holds undefined does exist
    // and must answer true.
    d.kind = VALUE_UNSET;
    if (self) JS_GetOwnProperty(self, &d, name.c_str());
    Value_SetBool(&r, d.Kind() != VALUE_UNSET);
}

void Object_isPrototypeOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* v = ObjectArg(argc, args, 0);
    bool found = false;
    // The walk starts at the argument's prototype, not at the argument, so an object is not
    // reported as its own prototype. A primitive argument has no chain and gives false.
    for (QZObjectBase* p = v ? JS_PrototypeOf(v) : nullptr; p && !found; p = JS_PrototypeOf(p)) found = p == self;
    Value_SetBool(&r, found);
}

void Object_propertyIsEnumerable(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    std::string name;
    if (Builtin_Text(Builtin_Arg(argc, args, 0), &name) != 0) return;
    ScriptValue d = Value_MakeUndefined();
    d.kind = VALUE_UNSET;
    if (self) JS_GetOwnProperty(self, &d, name.c_str());
    // Stricter than hasOwnProperty: a property whose value is undefined counts as absent here. The
    // answer is a real 1.0 or 0.0, not a bool.
    bool present = d.Kind() != VALUE_UNSET && d.Kind() != VALUE_UNDEFINED;
    Value_SetReal(&r, present && (d.flags & VALUE_FLAG_ENUMERABLE) ? 1.0 : 0.0);
}

// ---- Object statics ----
void Object_getPrototypeOf(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    // The stored value is handed over as it is, so an object made with a null prototype answers
    // null.
    ScriptValue* p = JS_FindInternal(o, "[[Prototype]]");
    if (p) Value_Assign(&r, p);
}

void Object_getOwnPropertyDescriptor(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    std::string name;
    if (Builtin_Text(Builtin_Arg(argc, args, 1), &name, "Could not convert property name to a string") != 0) return;
    ScriptValue d = Value_MakeUndefined();
    d.kind = VALUE_UNSET;
    // For a missing property d is still UNSET when it reaches JS_FromPropertyDescriptor, which
    // therefore has to tell that case from a real descriptor.
    JS_GetOwnProperty(o, &d, name.c_str());
    JS_FromPropertyDescriptor(&r, &d);
}

// A filter of 0 takes the names whatever their flags, VALUE_FLAG_ENUMERABLE only the enumerable
// ones. The names are copied out in full before returning, so callers such as Restrict can
// redefine properties in their loops while no iterator is running over the object.
std::vector<std::string> OwnNames(QZObjectBase* o, uint32_t filter)
{
    std::vector<std::string> names;
    PropertyIterator it;
    it.Init(o, filter, false);
    for (std::string name; it.Next(&name);) names.push_back(name);
    return names;
}

// Builds the array at its final length and then fills it by index, so the names keep the
// iterator's order and an object without matching properties gives an empty array.
void NamesArray(ScriptValue& r, QZObjectBase* o, uint32_t filter)
{
    std::vector<std::string> names = OwnNames(o, filter);
    JS_NewArrayValue(&r, static_cast<uint32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) {
        ScriptValue text = Value_MakeUndefined();
        Value_InitString(&text, names[i].c_str());
        text.flags = JS_ATTR_ALL;
        JS_ElementStore_Put(JS_ElementStore(r.obj), static_cast<uint32_t>(i), &text);
        // The attributes are set on the stored slot itself, so the element ends up with all of
        // them whatever flags the put left there.
        JS_ElementStore(r.obj)->GetVariableSlot(static_cast<int32_t>(i))->flags = JS_ATTR_ALL;
        Value_Free(&text);
    }
}

void Object_getOwnPropertyNames(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (QZObjectBase* o = StaticTarget(argc, args)) NamesArray(r, o, 0);
}

void Object_keys(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    // The enumerable filter is the whole difference from getOwnPropertyNames, which passes 0.
    if (QZObjectBase* o = StaticTarget(argc, args)) NamesArray(r, o, VALUE_FLAG_ENUMERABLE);
}

// Defines every own enumerable property of `properties` as a descriptor on `o`; false after throwing.
bool DefineAll(QZObjectBase* o, ScriptValue* properties)
{
    if (!Value_IsObject(properties)) {
        JS_ThrowTypeError("NoMessage");
        return false;
    }
    // Works in two passes: all descriptors are read and converted first, and only then is anything
    // defined. One malformed descriptor therefore leaves `o` untouched, whereas a refusal in the
    // second pass leaves the properties defined before it in place.
    std::vector<std::pair<std::string, ScriptValue>> pending;
    bool ok = true;
    for (const std::string& name : OwnNames(properties->obj, VALUE_FLAG_ENUMERABLE)) {
        ScriptValue field = Value_MakeUndefined();
        field.kind = VALUE_UNSET;
        Builtin_Get(properties->obj, &field, name.c_str());
        if (field.Kind() == VALUE_UNSET) continue;
        ScriptValue descriptor = Value_MakeUndefined();
        if (JS_ToPropertyDescriptor(&descriptor, &field) != 0) ok = false;
        Value_Free(&field);
        // Stored even when the conversion failed, so that the second loop, the only place that
        // frees descriptors, releases this one as well.
        pending.emplace_back(name, descriptor);
        if (!ok) break;
    }
    for (auto& [name, descriptor] : pending) {
        // After the first refusal `ok` skips further definitions, but the loop runs on to free the
        // remaining descriptors.
        if (ok && JS_DefineOwnProperty(o, name.c_str(), &descriptor, true) == JS_DEFINE_THROW) ok = false;
        Value_Free(&descriptor);
    }
    if (!ok) JS_ThrowTypeError("NoMessage");
    return ok;
}

void Object_create(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    ScriptValue* proto = Builtin_Arg(argc, args, 0);
    // Null is a valid prototype but undefined is not, so a call without arguments and one with a
    // number or string both throw.
    if (argc == 0 || (!Value_IsObject(proto) && proto->Kind() != VALUE_NULL)) return JS_ThrowTypeError("NoMessage");
    JS_CreateObject(&r);
    if (Value_IsObject(proto)) JS_AddObject(r.obj, "[[Prototype]]", proto->obj, 0);
    else JS_AddNull(r.obj, "[[Prototype]]", 0);
    // The properties are defined on the new object while it already sits in r. If that fails, r is
    // freed so that no half-built object is returned.
    if (argc > 1 && !DefineAll(r.obj, &args[1])) Value_Free(&r);
}

// Converts the name, then the descriptor, then defines, and returns the target object itself. For
// an internal name it returns the target too, before the descriptor is even looked at, so the
// script sees no error.
void Object_defineProperty(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    std::string name;
    if (Builtin_Text(Builtin_Arg(argc, args, 1), &name) != 0) return;
    // The runner's internal properties (routine addresses among them) are never the game's to define.
    if (JS_IsInternalName(name.c_str())) return Value_SetObject(&r, o);
    ScriptValue descriptor = Value_MakeUndefined();
    // The && keeps a descriptor that failed to convert from being defined. Both outcomes meet at
    // the single free below, which comes before the throw.
    bool ok = JS_ToPropertyDescriptor(&descriptor, Builtin_Arg(argc, args, 2)) == 0 &&
              JS_DefineOwnProperty(o, name.c_str(), &descriptor, true) != JS_DEFINE_THROW;
    Value_Free(&descriptor);
    if (!ok) return JS_ThrowTypeError("NoMessage");
    Value_SetObject(&r, o);
}

void Object_defineProperties(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = StaticTarget(argc, args);
    // The target is returned only once every definition has succeeded; on failure DefineAll has
    // already raised the TypeError.
    if (o && DefineAll(o, Builtin_Arg(argc, args, 1))) Value_SetObject(&r, o);
}

// seal and freeze: the bits cleared on every own property, then no extensions.
void Restrict(ScriptValue& r, int argc, ScriptValue* args, uint32_t clear)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    for (const std::string& name : OwnNames(o, 0)) {
        ScriptValue d = Value_MakeUndefined();
        d.kind = VALUE_UNSET;
        JS_GetOwnProperty(o, &d, name.c_str());
        if (d.Kind() == VALUE_UNSET) continue;
        // The value is redefined with itself through a copy, so only the flags change and the slot
        // being read is not the one passed in.
        ScriptValue copy;
        Value_CopyInto(&copy, &d);
        // A property that is enumerable, configurable and writable keeps enumerable and writable
        // under seal, and only enumerable under freeze.
        copy.flags = d.flags & ~clear;
        int status = JS_DefaultDefineOwnProperty(o, name.c_str(), &copy, true);
        Value_Free(&copy);
        // Stops at the first refusal: properties handled earlier stay restricted, and the object
        // stays extensible because the flag is cleared only after the loop.
        if (status == JS_DEFINE_THROW) return JS_ThrowTypeError("NoMessage");
    }
    if (ScriptValue* e = JS_FindInternal(o, "[[Extensible]]")) Value_SetReal(e, 0.0);
    Value_SetObject(&r, o);
}

void Object_seal(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    Restrict(r, argc, args, VALUE_FLAG_CONFIGURABLE);
}

void Object_freeze(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    Restrict(r, argc, args, VALUE_FLAG_CONFIGURABLE | VALUE_FLAG_WRITABLE);
}

void Object_preventExtensions(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    // Existing properties keep their flags; only the object's own marker changes. An object
    // without the marker is returned unchanged.
    if (ScriptValue* e = JS_FindInternal(o, "[[Extensible]]")) Value_SetReal(e, 0.0);
    Value_SetObject(&r, o);
}

// isSealed and isFrozen over the own enumerable properties.
void Test(ScriptValue& r, int argc, ScriptValue* args, bool frozen)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    // An extensible object is neither sealed nor frozen, so this sets the starting answer and the
    // loop can only turn it to false. A non-extensible object with no enumerable own properties
    // passes both tests.
    bool result = !JS_IsExtensible(o);
    for (const std::string& name : OwnNames(o, VALUE_FLAG_ENUMERABLE)) {
        ScriptValue d = Value_MakeUndefined();
        d.kind = VALUE_UNSET;
        JS_GetOwnProperty(o, &d, name.c_str());
        if (d.flags & VALUE_FLAG_CONFIGURABLE) result = false;
        // Only data properties are tested for writable, so an accessor does not stop an object
        // from counting as frozen.
        if (frozen && JS_IsDataDescriptor(&d) && (d.flags & VALUE_FLAG_WRITABLE)) result = false;
    }
    Value_SetBool(&r, result);
}

void Object_isSealed(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args) { Test(r, argc, args, false); }
void Object_isFrozen(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args) { Test(r, argc, args, true); }

void Object_isExtensible(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = StaticTarget(argc, args);
    if (!o) return;
    ScriptValue* e = JS_FindInternal(o, "[[Extensible]]");
    // Reads the same real field that seal, freeze and preventExtensions set to 0.0. An object
    // without the marker counts as not extensible.
    Value_SetBool(&r, e && e->real > 0.5);
}
} // namespace

// Must run before JS_InitObjectObject, which fetches the prototype registered here and replaces
// its null [[Prototype]]. The prototype is built first because the Function constructor links to
// it.
void JS_InitFunctionObject()
{
    QZObjectBase* prototype = JS_NewObjectBase();
    JS_AddNull(prototype, "[[Prototype]]", 0); // until Object.prototype exists (step 3)
    JS_AddString(prototype, "[[Class]]", "[[Function]]", 0);
    JS_AddBool(prototype, "[[Extensible]]", true, 0);
    // Registered before the first Builtin_Method call, so that the function prototype is already
    // available while the method functions are being made.
    JS_SetFunctionPrototype(prototype);
    Builtin_Method(prototype, "toString", Function_toString, 0);
    Builtin_Method(prototype, "apply", Function_apply, 1);
    Builtin_Method(prototype, "call", Function_call, 1);
    Builtin_Method(prototype, "bind", JS_Unimplemented, 0);
    JS_AddPointer(prototype, "[[Call_Cpp]]", reinterpret_cast<void*>(&Function_CallCpp), 0);
    JS_AddInt(prototype, "length", 0, 0);

    QZObjectBase* function = JS_NewObjectBase();
    JS_AddObject(function, "[[Prototype]]", prototype, 0);
    JS_AddString(function, "[[Class]]", "Function", 0);
    JS_AddBool(function, "[[Extensible]]", true, 0);
    JS_AddPointer(function, "[[Call_Cpp]]", reinterpret_cast<void*>(&Function_Construct), 0);
    // Calling Function and constructing with it lead to the same routine, unlike Object, which has
    // one for each.
    JS_AddPointer(function, "[[Construct]]", reinterpret_cast<void*>(&Function_Construct), 0);
    JS_AddPointer(function, "[[HasInstance]]", reinterpret_cast<void*>(&JS_DefaultHasInstance), 0);
    JS_AddInt(function, "length", 0, 0);
    Builtin_LinkConstructor(function, prototype, JS_ATTR_METHOD, "Function");
}

// Completes the chain started by JS_InitFunctionObject: builds Object.prototype and the Object
// constructor, fills both from tables and publishes the constructor.
void JS_InitObjectObject()
{
    QZObjectBase* prototype = JS_MakeObjectPrototype();
    QZObjectBase* object = JS_CreateNativeFunction(Object_Call, 0, false);
    JS_AddInt(object, "length", 1, 0);
    JS_Builtins().objectConstructor = object;
    JS_AddObject(prototype, "constructor", object, JS_ATTR_METHOD);
    const struct {
        const char* name;
        Fn routine;
    } methods[] = {{"toString", Object_toString},
                   {"toLocaleString", Object_toLocaleString},
                   {"valueOf", Object_valueOf},
                   {"hasOwnProperty", Object_hasOwnProperty},
                   {"isPrototypeOf", Object_isPrototypeOf},
                   {"propertyIsEnumerable", Object_propertyIsEnumerable}};
    for (const auto& m : methods) Builtin_Method(prototype, m.name, m.routine, 0);
    JS_SetObjectPrototype(prototype);
    // Replaces the provisional null, so that functions reach Object.prototype's methods through
    // Function.prototype.
    JS_AddObject(JS_FunctionPrototype(), "[[Prototype]]", prototype, 0);

    const struct {
        const char* name;
        Fn routine;
        int32_t length;
    } statics[] = {{"getPrototypeOf", Object_getPrototypeOf, 1},
                   {"getOwnPropertyDescriptor", Object_getOwnPropertyDescriptor, 2},
                   {"getOwnPropertyNames", Object_getOwnPropertyNames, 1},
                   {"create", Object_create, 2},
                   {"defineProperty", Object_defineProperty, 3},
                   {"defineProperties", Object_defineProperties, 2},
                   {"seal", Object_seal, 1},
                   {"freeze", Object_freeze, 1},
                   {"preventExtensions", Object_preventExtensions, 1},
                   {"isSealed", Object_isSealed, 1},
                   {"isFrozen", Object_isFrozen, 1},
                   {"isExtensible", Object_isExtensible, 1},
                   {"keys", Object_keys, 1}};
    for (const auto& s : statics) Builtin_Method(object, s.name, s.routine, s.length);
    // Object(x) runs Object_Call, given when the function was created, while new Object(x) runs
    // this separate routine.
    JS_AddPointer(object, "[[Construct]]", reinterpret_cast<void*>(&Object_Construct), 0);
    // The slot is addressed by number, so this relies on slot 0 of a native function being the one
    // for its prototype property.
    Value_SetObject(object->GetVariableSlot(0), prototype, JS_ATTR_METHOD);
    // Made global last, when the constructor already has its statics, its construct routine and
    // its prototype.
    Builtin_SetGlobal("Object", object);
}
