// Fuzzes the EXTN reader: the input is a data file whose first chunk is EXTN. Whatever it keeps must
// come from inside the file: counts that fit the chunk and texts that end inside the file.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runner/services/extensions/ExtensionPackages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 16 || size > (1u << 20)) return 0;
    uint32_t declared = uint32_t(data[12]) | uint32_t(data[13]) << 8 | uint32_t(data[14]) << 16 |
                        uint32_t(data[15]) << 24;
    size_t body = declared <= size - 16 ? declared : size - 16;
    if (Extension_Load(data, size, 16, body)) {
        const auto& packages = Extension_Packages();
        if (packages.size() > body / 4) std::abort();
        for (const auto& package : packages) {
            if (!package) continue;
            if (package->files.size() > body / 4) std::abort();
            for (const auto& file : package->files)
                if (file->functions.size() > body / 4) std::abort();
            if (package->name.size() >= size) std::abort();
        }
        Extension_FindFunction("f");
    } else if (!Extension_Packages().empty()) {
        std::abort(); // a refused chunk leaves no package behind
    }
    Extension_Reset();
    return 0;
}
