// The sort beneath Array.prototype.sort.
#include "runner/scriptobj/builtins/QuickSort.h"

#include <cmath>
#include <utility>

#include "runner/core/ScriptValue.h"

namespace {
bool IsStop(int result) { return result == JS_SORT_EXCEPTION || result == JS_SORT_CANNOT_COMPARE; }
}

// Range is inclusive, so an empty array arrives as last = first - 1 and returns 0 without a
// comparison.
int JS_QuickSort(ScriptValue* items, int64_t first, int64_t last, void* context, JS_SortCompare compare)
{
    while (first < last) {
        // The pivot waits at first during the scan, so the swaps below, which start at first + 1,
        // never move it.
        std::swap(items[(first + last) / 2], items[first]);
        int64_t store = first;
        for (int64_t i = first + 1; i <= last; ++i) {
            int result = compare(context, &items[i], &items[first]);
            if (IsStop(result)) return result;
            // Items first + 1..store compare below the pivot; the rest up to i do not.
            if (result < 0) std::swap(items[++store], items[i]);
        }
        // Puts the pivot in its final place, so neither side includes it again.
        std::swap(items[first], items[store]);
        if (store - first < last - store) {
            int result = JS_QuickSort(items, first, store - 1, context, compare);
            if (result != 0) return result;
            first = store + 1;
        } else {
            int result = JS_QuickSort(items, store + 1, last, context, compare);
            if (result != 0) return result;
            last = store - 1;
        }
    }
    return 0;
}

int JS_SortSignOfResult(double result)
{
    if (!std::isfinite(result)) return std::isnan(result) ? 0 : result > 0 ? 1 : -1;
    double t = std::trunc(result);
    // The range is tested before the cast, because casting a double outside int32_t is undefined.
    if (t >= 2147483647.0) return 1;
    if (t <= -2147483648.0) return -1;
    int32_t i = static_cast<int32_t>(t);
    return i < 0 ? -1 : i > 0 ? 1 : 0;
}
