// Property iteration: slots, elements, then list entries; internal names, filters and shadowed prototype names.
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "tests/scriptobj/ScriptObjectTestSupport.h"

#include <algorithm>
#include <vector>

namespace {

using PropertyIteratorTest = ScriptObjectTest;

// Collects the names in the order in which the iterator gives them, since one test checks that
// order. A filter of 0 asks for no particular flag.
std::vector<std::string> Names(QZObjectBase* object, uint32_t filter)
{
    PropertyIterator it;
    it.Init(object, filter);
    std::vector<std::string> names;
    std::string name;
    while (it.Next(&name)) names.push_back(name);
    return names;
}

QZObjectBase* NewIteratedObject()
{
    ScriptValue v = Value_MakeUndefined();
    JS_CreateObject(&v);
    return v.obj;
}

TEST_F(PropertyIteratorTest, ArrayYieldsSlotsThenElementsThenEntries)
{
    QZObjectBase* a = NewIteratedObject();
    // A plain object becomes an array by its class text and an element store in slot 1. Both are
    // needed before its elements can be iterated.
    Value_SetString(JS_FindInternal(a, "[[Class]]"), "Array");
    QZObjectBase* store = JS_MakeElementStore(2);
    Value_SetObject(a->GetVariableSlot(1), store);
    ScriptValue v = Value_MakeReal(1);
    v.flags = 7;
    JS_SetElement(store, 0, &v);
    JS_SetElement(store, 1, &v);
    // s2 and s3 name numbered slots, while a and b have no slot and go to the variable list.
    JS_DefineOwnProperty(a, "s2", &v, false);
    JS_DefineOwnProperty(a, "s3", &v, false);
    JS_DefineOwnProperty(a, "a", &v, false);
    JS_DefineOwnProperty(a, "b", &v, false);
    std::vector<std::string> names = Names(a, 0);
    // Two slots, two elements and two entries make six, so neither the element store in slot 1 nor
    // the internal properties may show up as names.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "s2");
    EXPECT_EQ(names[1], "s3");
    EXPECT_EQ(names[2], "0");
    EXPECT_EQ(names[3], "1");
    // a and b follow in bucket order of their CRC-32.
    std::vector<std::string> tail(names.begin() + 4, names.end());
    std::sort(tail.begin(), tail.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a", "b"}));
}

TEST_F(PropertyIteratorTest, InternalOnlyGivesNothingAndPrototypesAddUnshadowedEnumerableNames)
{
    QZObjectBase* bare = NewIteratedObject();
    // The object does have internal properties such as its class and prototype, but even with no
    // filter they are not reported.
    EXPECT_TRUE(Names(bare, 0).empty());

    QZObjectBase* proto = NewIteratedObject();
    JS_AddReal(proto, "toString", 1, 6); // not enumerable
    JS_AddReal(proto, "shared", 1, 7);
    JS_AddReal(proto, "inherited", 1, 7);
    QZObjectBase* o = NewIteratedObject();
    JS_AddObject(o, "[[Prototype]]", proto, 0);
    // The name now exists on both objects. The comparison below has it once, so the prototype's
    // copy must be skipped.
    JS_AddReal(o, "shared", 2, 7);
    // The filter drops toString, whose flags of 6 lack the enumerable bit, and lets the entries
    // with 7 through.
    std::vector<std::string> names = Names(o, VALUE_FLAG_ENUMERABLE);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"inherited", "shared"}));
}

// The prototypes lead from a to b and back to a. The walk must notice this and stop, and x must be
// reported a single time.
TEST_F(PropertyIteratorTest, APrototypeCycleEnds)
{
    QZObjectBase* a = NewIteratedObject();
    QZObjectBase* b = NewIteratedObject();
    JS_AddObject(a, "[[Prototype]]", b, 0);
    JS_AddObject(b, "[[Prototype]]", a, 0);
    JS_AddReal(a, "x", 1, 7);
    EXPECT_EQ(Names(a, 0), (std::vector<std::string>{"x"}));
}

} // namespace
