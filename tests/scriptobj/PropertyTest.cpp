// Script object properties: [[CanPut]] and [[Put]], [[DefineOwnProperty]] rules, [[Delete]] of arrays,
// accessors, slots and descriptor objects.
#include "runner/core/TextToNumber.h"
#include "runner/scriptobj/Descriptors.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/VariableList.h"
#include "tests/scriptobj/ScriptObjectTestSupport.h"

namespace {

using PropertyTest = ScriptObjectTest;

QZObjectBase* NewPropertyObject()
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    return v.obj;
}

// Builds an array from a plain object by changing its class and putting an element store in slot
// 1. The slot count of the store serves as the array's length.
QZObjectBase* NewArray(int32_t length)
{
    QZObjectBase* a = NewPropertyObject();
    JS_ListOf(a)->FindByName("[[Class]]");
    ScriptValue* cls = JS_FindInternal(a, "[[Class]]");
    Value_SetString(cls, "Array");
    Value_SetObject(a->GetVariableSlot(1), JS_MakeElementStore(length));
    return a;
}

ScriptValue Real(double d, uint32_t flags)
{
    ScriptValue v = Value_MakeReal(d);
    v.flags = flags;
    return v;
}

// Reads through the prototype chain and through getters. Any result that is not a real comes back
// as -999, a number no test here expects, so a missing property cannot pass for a value.
double ReadReal(QZObjectBase* o, const char* name)
{
    ScriptValue v;
    JS_GetPropertyValue(o, &v, name);
    return v.Kind() == VALUE_REAL ? v.real : -999;
}

TEST_F(PropertyTest, APlainObjectsInternalPropertiesAreItsOwnAndNoListEntryStandsInForThem)
{
    QZObjectBase* o = NewPropertyObject();
    for (const char* name : {"[[Prototype]]", "[[Class]]", "[[Extensible]]", "[[GetOwnProperty]]", "[[Delete]]",
                             "[[DefineOwnProperty]]"}) {
        // All three lookups must return the same address, so that a change made through one is
        // seen by the others.
        ScriptValue* cell = JS_FindInternal(o, name);
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_EQ(JS_FindOwnValue(o, name), cell) << name;
        EXPECT_EQ(JS_SlotByName(o, name), cell) << name;
    }
    // A list entry of an internal name (as a parsed member could make) is an ordinary entry, not the class.
    Value_InitString(&JS_ListOf(o)->Insert(CVariableList_NewNode("[[Class]]"))->value, "Array");
    EXPECT_TRUE(JS_HasClass(o, "Object"));
    // Internal properties other objects have (functions, scopes) stay in the list.
    JS_AddNull(o, "[[Scope]]", 0);
    EXPECT_EQ(JS_FindInternal(o, "[[Scope]]"), &JS_ListOf(o)->FindByName("[[Scope]]")->value);
    // A fresh object has no [[Scope]], which shows that the entry above belongs to o alone and
    // that looking it up does not create it.
    EXPECT_EQ(JS_FindInternal(NewPropertyObject(), "[[Scope]]"), nullptr);
    JS_AddBool(o, "[[Extensible]]", false, 0);
    JS_AddNull(o, "[[Code]]", 0); // nothing is added to an object that is not extensible
    EXPECT_EQ(JS_FindInternal(o, "[[Code]]"), nullptr);
}

TEST_F(PropertyTest, PlainObjectPutsAndReadsThroughThePrototype)
{
    QZObjectBase* proto = NewPropertyObject();
    QZObjectBase* o = NewPropertyObject();
    JS_AddObject(o, "[[Prototype]]", proto, 0);
    ScriptValue three = Value_MakeReal(3);
    JS_PutProperty(proto, &three, "x", false);
    EXPECT_EQ(ReadReal(o, "x"), 3);
    ScriptValue four = Value_MakeReal(4);
    JS_PutProperty(o, &four, "x", false); // a new own property shadows the inherited one
    EXPECT_EQ(ReadReal(o, "x"), 4);
    // The write through o must not reach the object from which x was first inherited.
    EXPECT_EQ(ReadReal(proto, "x"), 3);
    ScriptValue own;
    JS_GetOwnProperty(o, &own, "x");
    EXPECT_EQ(own.flags, VALUE_FLAGS_NEW_SLOT);
    JS_GetProperty(o, &own, "missing");
    // VALUE_UNSET stands for a property that does not exist, and VALUE_UNDEFINED for one that
    // exists and holds undefined. Several tests rely on this difference.
    EXPECT_EQ(own.Kind(), VALUE_UNSET);
}

TEST_F(PropertyTest, NonExtensibleObjectRefusesAWriteToAnOwnPropertyHoldingUndefined)
{
    QZObjectBase* o = NewPropertyObject();
    ScriptValue undefinedWritable = Value_MakeUndefined();
    undefinedWritable.flags = VALUE_FLAGS_NEW_SLOT;
    JS_DefineOwnProperty(o, "p", &undefinedWritable, false);
    JS_AddBool(o, "q", true, VALUE_FLAGS_NEW_SLOT);
    // The flag is cleared directly in its cell, after p and q were defined, because an object that
    // is not extensible takes no new properties.
    JS_FindInternal(o, "[[Extensible]]")->real = 0.0;
    // Both properties have the same flags and differ in their value alone. An own property holding
    // undefined is treated like one still to be added, so p is refused while q can be written.
    EXPECT_FALSE(JS_CanPut(o, "p"));
    EXPECT_TRUE(JS_CanPut(o, "q"));
    ScriptValue one = Value_MakeReal(1);
    JS_PutProperty(o, &one, "p", false);
    ScriptValue p;
    JS_GetOwnProperty(o, &p, "p");
    EXPECT_EQ(p.Kind(), VALUE_UNDEFINED);
    // Adders do nothing either.
    JS_AddReal(o, "r", 1, 7);
    // The refused add leaves no property at all, hence UNSET here against UNDEFINED for p.
    JS_GetOwnProperty(o, &p, "r");
    EXPECT_EQ(p.Kind(), VALUE_UNSET);
}

TEST_F(PropertyTest, DefineOwnPropertyRules)
{
    QZObjectBase* o = NewPropertyObject();
    ScriptValue fixed = Real(1, 0); // neither configurable nor writable
    EXPECT_EQ(JS_DefineOwnProperty(o, "k", &fixed, false), JS_DEFINE_DONE);
    ScriptValue same = Real(1, 0), other = Real(2, 0), configurable = Real(1, VALUE_FLAG_CONFIGURABLE);
    // Against a fixed property holding 1, repeating the same definition is accepted and a
    // different value is refused. The throw flag changes how the refusal is reported. Asking for
    // configurable is refused even though the value is the same.
    struct Case { ScriptValue* d; bool throwFlag; int expected; } cases[] = {
        {&same, false, JS_DEFINE_DONE},
        {&other, false, JS_DEFINE_REJECTED},
        {&other, true, JS_DEFINE_THROW},
        {&configurable, false, JS_DEFINE_REJECTED},
    };
    for (const Case& c : cases) EXPECT_EQ(JS_DefineOwnProperty(o, "k", c.d, c.throwFlag), c.expected);
    EXPECT_EQ(ReadReal(o, "k"), 1);

    // Data to accessor is reported as a runtime error.
    ScriptValue loose = Real(1, VALUE_FLAG_CONFIGURABLE);
    JS_DefineOwnProperty(o, "m", &loose, false);
    ScriptValue accessor = Value_MakeUndefined();
    Value_SetObject(&accessor, JS_NewAccessorPair(), VALUE_FLAG_CONFIGURABLE);
    JS_DefineOwnProperty(o, "m", &accessor, false);
    // The test matches this text literally, so rewording the runtime's message means changing it
    // here as well.
    EXPECT_NE(errors.text().find("one of these is an accessor i guess??"), std::string::npos);
}

TEST_F(PropertyTest, SlotNamesUseSlotsBelowTheCountOnly)
{
    QZObjectBase* o = NewPropertyObject();
    ScriptValue v = Real(5, 7);
    JS_DefineOwnProperty(o, "s2", &v, false);
    EXPECT_EQ(JS_ListOf(o)->FindByName("s2"), nullptr);
    // The value went straight to slot 2, and no list entry was made beside it that could later
    // disagree with it.
    EXPECT_EQ(o->GetVariableSlot(2)->real, 5);
    // A name whose number is at or past the slot count is a list entry, never a slot.
    Variable_AddName("s9", VARIABLE_SCOPE_INSTANCE, 9);
    // The name is registered with number 9, but the object has fewer slots, so the lookup answers
    // -1 and the definition falls back to the list.
    EXPECT_EQ(JS_SlotOfName(o, "s9"), -1);
    JS_DefineOwnProperty(o, "s9", &v, false);
    EXPECT_NE(JS_ListOf(o)->FindByName("s9"), nullptr);
    EXPECT_EQ(ReadReal(o, "s9"), 5);
}

TEST_F(PropertyTest, DeleteOfArraysAndPlainObjects)
{
    QZObjectBase* empty = NewArray(0);
    ScriptValue out = Value_MakeUndefined();
    // Index 0 is not below the length of 0, and deleting it answers false. A missing name on a
    // plain object answers true further down.
    JS_DefaultDelete(empty, &out, "0", false);
    EXPECT_EQ(out.Kind(), VALUE_BOOL);
    EXPECT_EQ(out.real, 0.0);

    QZObjectBase* three = NewArray(3);
    ScriptValue seven = Value_MakeReal(7);
    JS_SetElement(JS_ElementStore(three), 1, &seven);
    JS_DefaultDelete(three, &out, "1", false);
    EXPECT_EQ(out.real, 1.0);
    // Deleting an element puts undefined in its place. The store keeps its 3 slots, so the later
    // elements do not move and the length stays the same.
    EXPECT_EQ(JS_ElementStore(three)->GetVariableSlot(1)->Kind(), VALUE_UNDEFINED);
    EXPECT_EQ(JS_ElementStore(three)->slotCount, 3);

    QZObjectBase* o = NewPropertyObject();
    JS_DefaultDelete(o, &out, "missing", false);
    EXPECT_EQ(out.real, 1.0);
    // Being writable is not enough to allow a delete. It takes the configurable flag, as the next
    // property shows, and then the list entry really goes.
    JS_AddReal(o, "fixed", 1, VALUE_FLAG_WRITABLE);
    JS_DefaultDelete(o, &out, "fixed", false);
    EXPECT_EQ(out.real, 0.0);
    JS_AddReal(o, "loose", 1, VALUE_FLAG_CONFIGURABLE);
    JS_DefaultDelete(o, &out, "loose", false);
    EXPECT_EQ(out.real, 1.0);
    EXPECT_EQ(JS_ListOf(o)->FindByName("loose"), nullptr);
}

TEST_F(PropertyTest, IndexedReadOfArraysAndValueKeyedObjects)
{
    QZObjectBase* a = NewArray(2);
    ScriptValue seven = Value_MakeReal(7);
    JS_SetElement(JS_ElementStore(a), 1, &seven);
    ScriptValue av = Value_MakeUndefined(), out = Value_MakeUndefined();
    Value_SetObject(&av, a);
    // A fractional index is cut down, not rounded: 1.9 reads element 1, which holds 7. Rounding
    // would give 2, which is past the end.
    ScriptValue key = Value_MakeReal(1.9);
    EXPECT_TRUE(JS_ArrayGetIndex(&av, &key, &out));
    EXPECT_EQ(out.real, 7);
    key = Value_MakeReal(5);
    // Reading past the end of an array still counts as handled and gives undefined. A plain object
    // without the key answers false instead.
    EXPECT_TRUE(JS_ArrayGetIndex(&av, &key, &out));
    EXPECT_EQ(out.Kind(), VALUE_UNDEFINED);

    QZObjectBase* o = NewPropertyObject();
    ScriptValue k = Value_MakeReal(3);
    // The entry is keyed by the number itself and not by a name, and the indexed read has to find
    // it through an equal key.
    JS_ListOf(o)->Insert(CVariableList_NewNodeByKey(&k))->value = Value_MakeReal(33);
    Value_SetObject(&av, o);
    EXPECT_TRUE(JS_ArrayGetIndex(&av, &k, &out));
    EXPECT_EQ(out.real, 33);
    k = Value_MakeReal(4);
    EXPECT_FALSE(JS_ArrayGetIndex(&av, &k, &out));
    ScriptValue notObject = Value_MakeReal(1);
    EXPECT_FALSE(JS_ArrayGetIndex(&notObject, &k, &out));
}

void NativeGetter(ScriptValue& result, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { Value_SetReal(&result, 42); }
// A native function is passed as a plain function pointer and cannot capture a local variable, so
// the setter leaves its argument in a global for the test to read.
double g_Stored = 0;
void NativeSetter(ScriptValue&, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc > 0) g_Stored = args[0].real;
}

TEST_F(PropertyTest, AccessorsReadThroughTheGetterAndWriteThroughTheSetter)
{
    QZObjectBase* o = NewPropertyObject();
    ScriptValue pair = Value_MakeUndefined();
    Value_SetObject(&pair, JS_MakeNativeAccessorPair(NativeGetter, NativeSetter), VALUE_FLAG_CONFIGURABLE);
    JS_DefineOwnProperty(o, "acc", &pair, false);
    EXPECT_EQ(ReadReal(o, "acc"), 42);
    ScriptValue own;
    JS_GetOwnProperty(o, &own, "acc"); // an own accessor reads as the getter's result
    EXPECT_EQ(own.real, 42);
    ScriptValue nine = Value_MakeReal(9);
    // The write must call the setter with 9 instead of replacing the accessor pair stored under
    // the name.
    JS_PutProperty(o, &nine, "acc", false);
    EXPECT_EQ(g_Stored, 9);

    ScriptValue getterless = Value_MakeUndefined();
    Value_SetObject(&getterless, JS_NewAccessorPair(), 0);
    JS_DefineOwnProperty(o, "none", &getterless, false);
    ScriptValue v;
    JS_GetPropertyValue(o, &v, "none");
    // A pair without a getter reads as undefined and not as unset, because the property itself
    // exists.
    EXPECT_EQ(v.Kind(), VALUE_UNDEFINED);
}

TEST_F(PropertyTest, DescriptorObjects)
{
    // From: data with attributes 5.
    ScriptValue d = Real(1, VALUE_FLAG_ENUMERABLE | VALUE_FLAG_WRITABLE), obj = Value_MakeUndefined();
    JS_FromPropertyDescriptor(&obj, &d);
    ASSERT_EQ(obj.Kind(), VALUE_OBJECT);
    ScriptValue f;
    JS_GetPropertyValue(obj.obj, &f, "writable");
    EXPECT_EQ(f.Kind(), VALUE_BOOL);
    EXPECT_EQ(f.real, 1.0);
    JS_GetPropertyValue(obj.obj, &f, "configurable");
    EXPECT_EQ(f.real, 0.0);

    // To: only "enumerable"; "value" and "get"; "get" holding a number.
    QZObjectBase* only = NewPropertyObject();
    JS_AddValue(only, "enumerable", &f, 7);
    // The value f is left over from reading configurable and holds false, so the stored property
    // is switched to true after it has been added.
    JS_FindOwnValue(only, "enumerable")->real = 1.0;
    ScriptValue ov = Value_MakeUndefined(), out = Value_MakeUndefined();
    Value_SetObject(&ov, only);
    // A result of 0 means success and 1 a refusal. With no "value" given, the outcome is undefined
    // carrying just the enumerable flag.
    EXPECT_EQ(JS_ToPropertyDescriptor(&out, &ov), 0);
    EXPECT_EQ(out.Kind(), VALUE_UNDEFINED);
    EXPECT_EQ(out.flags, VALUE_FLAG_ENUMERABLE);

    QZObjectBase* both = NewPropertyObject();
    ScriptValue fn = Value_MakeUndefined();
    Value_SetObject(&fn, JS_CreateNativeFunction(NativeGetter, 0, false), 7);
    JS_AddReal(both, "value", 1, 7);
    JS_AddValue(both, "get", &fn, 7);
    Value_SetObject(&ov, both);
    // A descriptor may describe data or an accessor, so having both "value" and "get" is refused,
    // even though the getter is a proper function.
    EXPECT_EQ(JS_ToPropertyDescriptor(&out, &ov), 1);
    QZObjectBase* numberGetter = NewPropertyObject();
    JS_AddReal(numberGetter, "get", 1, 7);
    Value_SetObject(&ov, numberGetter);
    EXPECT_EQ(JS_ToPropertyDescriptor(&out, &ov), 1);
    ScriptValue notObject = Value_MakeReal(1);
    EXPECT_EQ(JS_ToPropertyDescriptor(&out, &notObject), 1);
}

TEST_F(PropertyTest, SameValue)
{
    ScriptValue a = Value_MakeReal(0.0), b = Value_MakeReal(-0.0), nan = Value_MakeReal(JS_NaN());
    ScriptValue t = Value_MakeReal(1);
    // Changing the kind of a real turns it into a boolean true, since booleans keep their value in
    // the same field.
    t.kind = VALUE_BOOL;
    EXPECT_TRUE(JS_SameValue(&a, &b));
    // Real numbers are compared as ordinary doubles: zero equals negative zero, and NaN does not
    // even equal itself.
    EXPECT_FALSE(JS_SameValue(&nan, &nan));
    EXPECT_FALSE(JS_SameValue(&t, &t)); // kinds above null are never the same value
}

} // namespace
