// The built-in script constants as data: one table per family, in the order they are added.
#pragma once
#include <cstddef>

struct ConstantRow {
    const char* name;
    double value;
};

struct ConstantFamily {
    const ConstantRow* rows;
    size_t count;
    bool always; // false: left out in the mode without DLL calls
};

extern const ConstantFamily kBuiltinConstantFamilies[];
extern const size_t kBuiltinConstantFamilyCount;
// The platform families, added after the built-in ones.
extern const ConstantFamily kPlatformConstants;
