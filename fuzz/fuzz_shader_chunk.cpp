// Fuzzes the SHDR reader: the input is a whole data file whose bytes from offset 8 on are the chunk body.
// Records, texts and the list all point into the input, so offsets past its end are exercised too.
#include "runner/graphics/shader/Shader.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    std::vector<uint8_t> file(data, data + size);
    Shader_Load(file.data(), file.size(), 8, file.size() - 8);
    for (int32_t i = 0; i < Shader_Count(); ++i) {
        Shader* s = Shader_Get(i);
        if (!s) continue;
        Shader_FindByName(s->name);
        for (const char* attribute : s->attributes)
            if (attribute) Shader_FindByName(attribute);
    }
    Shader_FreeAll();
    return 0;
}
