// The sort beneath Array.prototype.sort: order, comparison results that count as equal, stop codes.
#include "runner/scriptobj/builtins/QuickSort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runner/core/ScriptValue.h"

namespace {
// Drives the sort with a comparison whose answer can be swapped and which can be made to stop.
// JS_QuickSort passes the Counting object through as its context to Compare, which asks the answer
// function and reduces the result to a sign. Reals and Of convert between plain doubles and script
// values around each sort.
struct Counting {
    int calls = 0;
    int stopAfter = -1;
    double (*answer)(double, double) = [](double x, double y) { return x - y; };
};

int Compare(void* context, const ScriptValue* x, const ScriptValue* y)
{
    auto* c = static_cast<Counting*>(context);
    // Calls are counted only when a stop is set: stopAfter 2 lets two comparisons answer, and the
    // third returns the exception code.
    if (c->stopAfter >= 0 && c->calls++ == c->stopAfter) return JS_SORT_EXCEPTION;
    return JS_SortSignOfResult(c->answer(x->real, y->real));
}

std::vector<ScriptValue> Reals(std::vector<double> xs)
{
    std::vector<ScriptValue> v;
    for (double x : xs) v.push_back(Value_MakeReal(x));
    return v;
}

std::vector<double> Of(const std::vector<ScriptValue>& v)
{
    std::vector<double> xs;
    for (const ScriptValue& s : v) xs.push_back(s.real);
    return xs;
}

TEST(QuickSort, SortsAndStops)
{
    Counting c;
    auto v = Reals({5, 3, 9, 1, 1, 7});
    // Both bounds are inclusive, so six elements are sorted with 0 and 5.
    EXPECT_EQ(JS_QuickSort(v.data(), 0, 5, &c, Compare), 0);
    EXPECT_EQ(Of(v), (std::vector<double>{1, 1, 3, 5, 7, 9}));

    // A comparison answering 0.5 counts as equal: nothing moves past the pivot.
    c.answer = [](double, double) { return 0.5; };
    // A truncated 0.5 is 0, so 2 and 1 count as equal and keep their places although out of order;
    // -0.9 does the same from the other side.
    v = Reals({2, 1});
    EXPECT_EQ(JS_QuickSort(v.data(), 0, 1, &c, Compare), 0);
    EXPECT_EQ(Of(v), (std::vector<double>{2, 1}));
    c.answer = [](double, double) { return -0.9; };
    v = Reals({2, 1});
    JS_QuickSort(v.data(), 0, 1, &c, Compare);
    EXPECT_EQ(Of(v), (std::vector<double>{2, 1}));

    Counting stop;
    stop.stopAfter = 2;
    v = Reals({4, 3, 2, 1});
    // The stop code must come back from the sort itself, which is how a caller learns that a
    // comparison threw.
    EXPECT_EQ(JS_QuickSort(v.data(), 0, 3, &stop, Compare), JS_SORT_EXCEPTION);
}

TEST(QuickSort, SignOfResults)
{
    // The fraction is dropped before the sign is taken, so 1.5 gives 1 but 0.5 gives 0. Results
    // beyond 32 bits keep their sign, and NaN counts as equal.
    const struct {
        double result;
        int sign;
    } cases[] = {{0.5, 0}, {-0.5, 0}, {1.5, 1}, {-3, -1}, {NAN, 0}, {INFINITY, 1}, {-INFINITY, -1}, {1e12, 1}, {-1e12, -1}};
    for (const auto& c : cases) EXPECT_EQ(JS_SortSignOfResult(c.result), c.sign) << c.result;
}

TEST(QuickSort, LargerInputsComeOutOrdered)
{
    Counting c;
    std::vector<double> xs;
    // 7919 shares no factor with 1000, so 3000 steps give each value from 0 to 999 exactly three
    // times.
    for (int i = 0; i < 3000; ++i) xs.push_back((i * 7919) % 1000); // repeats and a scattered order
    auto v = Reals(xs);
    EXPECT_EQ(JS_QuickSort(v.data(), 0, int64_t(v.size()) - 1, &c, Compare), 0);
    for (size_t i = 1; i < v.size(); ++i) ASSERT_LE(v[i - 1].real, v[i].real);
}
}
