// The shader table and the SHDR reader. The chunk is outside input: every word and every text it points at is
// checked against the data file, and a record that does not fit is left out.
#include "runner/graphics/shader/Shader.h"

#include "runner/core/Console.h"

#include <cstring>
#include <memory>

namespace {

// Reads the data file by absolute offset with a bounds check, putting words together byte by byte,
// lowest first, so alignment does not matter.
struct FileView {
    const uint8_t* file;
    size_t size;
    bool word(size_t at, uint32_t* out) const
    {
        // The first test keeps the subtraction from wrapping. In a file of 10 bytes, a word at 8
        // has 2 bytes left and is refused.
        if (at > size || size - at < 4) return false;
        *out = uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
               uint32_t(file[at + 3]) << 24;
        return true;
    }
    // The text an offset points at, with its length; null for 0 or a text without its NUL inside the file.
    const char* text(uint32_t offset, size_t* length = nullptr) const
    {
        if (offset == 0 || offset >= size) return nullptr;
        const void* end = std::memchr(file + offset, 0, size - offset);
        if (!end) return nullptr;
        // The length leaves out the closing NUL.
        if (length) *length = size_t(static_cast<const uint8_t*>(end) - (file + offset));
        return reinterpret_cast<const char*>(file + offset);
    }
};

// Takes the shader out of the shared state before its program is released, so the device is not
// left with a released program from the active shader. The Shader object itself stays with the
// table's unique_ptr.
void FreeShader(Shader* shader)
{
    if (g_ShaderState.requested == shader) g_ShaderState.requested = nullptr;
    if (g_ShaderState.active == shader) {
        g_ShaderState.active = nullptr;
        g_ShaderState.baseTextureStage = 0;
        Shader_Bind(nullptr);
    }
    if (g_ShaderState.bound == shader) g_ShaderState.bound = nullptr;
    ShaderProgram_Release(shader->program);
    shader->program = nullptr;
}

// One record at `at`; false when it does not fit in the file.
bool ReadRecord(const FileView& f, uint32_t at, Shader* s)
{
    // The fixed part is 11 words, 44 bytes: name, type, eight sources and the attribute count.
    uint32_t words[11];
    for (int i = 0; i < 11; ++i)
        if (!f.word(size_t(at) + size_t(i) * 4, &words[i])) return false;
    const char* name = f.text(words[0]);
    s->name = name ? name : "";
    // The top bit marks an extended record and the rest is the type: 0x80000001 is an extended
    // record of type 1.
    bool extended = (words[1] & 0x80000000u) != 0;
    s->type = int32_t(words[1] & 0x7FFFFFFFu);
    for (int i = 0; i < 8; ++i) s->sources[i] = f.text(words[2 + i], &s->sourceLength[i]);
    uint32_t attributes = words[10];
    size_t next = size_t(at) + 44;
    // Bounds the count by the words left in the file, so the reads in the loop below cannot fail
    // and a huge count cannot grow the vector. The min keeps the subtraction from wrapping.
    if (attributes > (f.size - std::min(next, f.size)) / 4) return false;
    for (uint32_t i = 0; i < attributes; ++i, next += 4) {
        uint32_t offset = 0;
        f.word(next, &offset);
        s->attributes.push_back(f.text(offset));
    }
    if (!extended) return true;
    uint32_t version = 0;
    if (!f.word(next, &version)) return false;
    next += 4;
    // Versions add up: 1 brings four offset and size pairs, 2 brings two more entries after them.
    if (version >= 1)
        for (int i = 0; i < 4; ++i, next += 8) {
            uint32_t offset = 0, bytes = 0;
            if (!f.word(next, &offset) || !f.word(next + 4, &bytes)) return false;
            s->pairData[i] = offset && offset < f.size ? reinterpret_cast<const char*>(f.file + offset) : nullptr;
            s->pairSize[i] = int32_t(bytes);
        }
    if (version >= 2)
        for (int i = 0; i < 2; ++i) {
            uint32_t offset = 0;
            // Entries are 8 bytes apart, and only the first word of each is read.
            if (!f.word(next + size_t(i) * 8, &offset)) return false;
            s->extra[i] = offset && offset < f.size ? reinterpret_cast<const char*>(f.file + offset) : nullptr;
        }
    return true;
}

} // namespace

void Shader_FreeAll()
{
    // This runs before the state is replaced, because FreeShader compares against the state's
    // pointers and the assignment destroys the shaders.
    for (auto& shader : g_ShaderState.shaders)
        if (shader) FreeShader(shader.get());
    g_ShaderState = ShaderStateData{};
}

bool Shader_Load(const uint8_t* file, size_t fileSize, size_t offset, size_t size)
{
    Shader_FreeAll();
    // An absent or too short chunk leaves an empty table and still counts as loaded.
    if (!file || offset > fileSize || size > fileSize - offset || size < 4) return true;
    FileView f{file, fileSize};
    uint32_t count = 0;
    f.word(offset, &count);
    // The count word takes 4 bytes and each offset 4 more, so a chunk of 20 bytes can list at most
    // 4 shaders.
    if (count > (size - 4) / 4) {
        Console_Output("The shader chunk lists more shaders than it holds; none are read\n");
        return true;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t at = 0;
        f.word(offset + 4 + size_t(i) * 4, &at);
        // A skipped entry takes no slot, so later ids move down: with offsets a, 0, b the shaders
        // get ids 0 and 1.
        if (at == 0) continue;
        auto shader = std::make_unique<Shader>();
        if (!ReadRecord(f, at, shader.get())) {
            Console_Output("Shader record %u lies outside the data file; it is left out\n", i);
            continue;
        }
        shader->index = int32_t(g_ShaderState.shaders.size());
        // Added before compiling, so a shader that fails still keeps its id.
        g_ShaderState.shaders.push_back(std::move(shader));
        Shader* s = g_ShaderState.shaders.back().get();
        // False without hasError means the sources were absent or empty. Marking the shader here
        // makes Shader_Bind report it instead of binding nothing silently.
        if (!Shader_Compile(s) && !s->hasError) {
            Console_Output("Invalid shader (is it marked as incompatible type for this target?) \"%s\":\n", s->name);
            s->error = "Invalid shader";
            s->hasError = true;
        }
    }
    return true;
}

int32_t Shader_Count() { return int32_t(g_ShaderState.shaders.size()); }

Shader* Shader_Get(int32_t id)
{
    if (id < 0 || size_t(id) >= g_ShaderState.shaders.size()) return nullptr;
    return g_ShaderState.shaders[size_t(id)].get();
}

bool Shader_Exists(int32_t id) { return Shader_Get(id) != nullptr; }

int32_t Shader_FindByName(const char* name)
{
    if (!name) return -1;
    for (const auto& s : g_ShaderState.shaders)
        if (s && std::strcmp(s->name, name) == 0) return s->index;
    return -1;
}
