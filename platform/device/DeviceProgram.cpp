// User shader programs over GL: linking the translated stages, the register copies and their uniform blocks.
#include "platform/device/DeviceProgram.h"

#include "platform/device/DeviceInternal.h"
#include "platform/device/ShaderTranslateChild.h"

#include <algorithm>
#include <cstring>

// Turns a pair of shader sources into a linked GL program and feeds it constant registers from
// copies shared by all user programs. Device_CreateProgram translates and links, Device_SetProgram
// selects, and DeviceProgram_Prepare makes the choice current before a draw and uploads the
// registers that changed. Index 0 means the vertex stage and 1 the fragment stage throughout,
// including for uniform block bindings. The record can outlive its GL object: a name of 0 marks
// one whose context has gone, and it must still be released.
struct DevProgram {
    GLuint name = 0;
    GLint  adjust = -1;
    int    registers[2] = {};   // block size of each stage, in registers
    std::vector<DevShaderConstant> constants[2];
};

namespace {

// Limit for each stage. A register is four 32-bit words, 16 bytes, so a full block takes 65536
// bytes.
enum : int { kMaxRegisters = 4096 };

GLuint CompileStage(GLenum kind, const std::string& text, std::string* message)
{
    const char* source = text.c_str();
    return DeviceGL_CompileStage(kind, &source, 1, message);
}

// The first buffer name stands for both, as they are made together. Each is tied to the binding
// point numbered like its stage, which Link gives to the matching block, and is marked dirty
// because it has no contents yet.
void EnsureBlocks()
{
    if (g_Device.programs.blocks[0]) return;
    glGenBuffers(2, g_Device.programs.blocks);
    for (int stage = 0; stage < 2; ++stage) {
        g_Device.programs.dirty[stage] = true;
        glBindBufferBase(GL_UNIFORM_BUFFER, GLuint(stage), g_Device.programs.blocks[stage]);
    }
}

// The copy only ever grows, and new registers start at zero. Asking for 10 registers gives at
// least 40 words and leaves existing values alone.
void Grow(int stage, int registers)
{
    size_t words = size_t(registers) * 4;
    if (g_Device.programs.copy[stage].size() < words) g_Device.programs.copy[stage].resize(words, 0);
}

// On failure no GL object is left behind: a lone vertex stage is deleted here, and
// DeviceGL_LinkProgram deletes both stages itself. A link error is reported as stage 1.
bool Link(DevProgram* program, const DevShaderTranslation& vertex, const DevShaderTranslation& fragment,
          int* failedStage, std::string* message)
{
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex.glsl, message);
    if (!vs) { *failedStage = 0; return false; }
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment.glsl, message);
    if (!fs) { glDeleteShader(vs); *failedStage = 1; return false; }
    GLuint name = DeviceGL_LinkProgram(vs, fs, message);
    if (!name) {
        *failedStage = 1;
        return false;
    }
    program->name = name;
    program->adjust = glGetUniformLocation(name, "dev_adjust");
    const char* blockNames[2] = {kDevVertexBlock, kDevFragmentBlock};
    for (int stage = 0; stage < 2; ++stage) {
        GLuint index = glGetUniformBlockIndex(name, blockNames[stage]);
        // A program without an active block of this name gives GL_INVALID_INDEX, and there is
        // nothing to bind.
        if (index != GL_INVALID_INDEX) glUniformBlockBinding(name, index, GLuint(stage));
    }
    // glUniform1i acts on the current program, so this one is made current for a moment. Restoring
    // the previous one keeps programs.inUse true, since Prepare relies on it to skip glUseProgram.
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(name);
    for (int stage = 0; stage < 2; ++stage)
        for (const DevShaderConstant& c : program->constants[stage]) {
            if (c.kind != DevConstKind::Sampler) continue;
            // Each sampler reads the texture unit of its register number, so dev_s3 is set to unit
            // 3. A sampler the linker dropped gives -1 and is skipped.
            GLint at = glGetUniformLocation(name, ("dev_s" + std::to_string(c.registerIndex)).c_str());
            if (at >= 0) glUniform1i(at, c.registerIndex);
        }
    glUseProgram(GLuint(previous));
    return true;
}

} // namespace

DevProgram* Device_CreateProgram(const char* vertexSource, size_t vertexLength, const char* fragmentSource,
                                 size_t fragmentLength, int* failedStage, std::string* message)
{
    // Both outputs are optional; the scratch variables let the code below write them without null
    // checks.
    int stageScratch = 0;
    std::string messageScratch;
    if (!failedStage) failedStage = &stageScratch;
    if (!message) message = &messageScratch;
    if (!g_Device.gl) {
        *failedStage = 0;
        *message = "No graphics device\n";
        return nullptr;
    }
    DevShaderTranslation stages[2];
    const char* sources[2] = {vertexSource, fragmentSource};
    size_t lengths[2] = {vertexLength, fragmentLength};
    bool translated[2] = {};
    Device_TranslateStages(sources, lengths, stages, translated);
    for (int stage = 0; stage < 2; ++stage) {
        if (translated[stage]) {
            if (stages[stage].registers <= kMaxRegisters) continue;
            // Stored as the stage's log so that the failure path below reports it like a
            // translation error.
            stages[stage].log = "Too many constant registers\n";
        }
        *failedStage = stage;
        *message = stages[stage].log;
        return nullptr;
    }
    auto* program = new DevProgram;
    for (int stage = 0; stage < 2; ++stage) {
        program->registers[stage] = stages[stage].registers;
        // Must come before Link, which walks these constants to set the samplers.
        program->constants[stage] = std::move(stages[stage].constants);
    }
    if (!Link(program, stages[0], stages[1], failedStage, message)) {
        delete program;
        return nullptr;
    }
    // The live list is how DeviceProgram_DestroyAll reaches each program when the context goes.
    g_Device.programs.live.push_back(program);
    return program;
}

void Device_ReleaseProgram(DevProgram* program)
{
    if (!program) return;
    auto& live = g_Device.programs.live;
    live.erase(std::remove(live.begin(), live.end(), program), live.end());
    if (g_Device.programs.current == program) g_Device.programs.current = nullptr;
    if (g_Device.gl && program->name) {
        // Otherwise a later program given the same GL name would look current already and Prepare
        // would skip glUseProgram.
        if (g_Device.programs.inUse == program->name) g_Device.programs.inUse = 0;
        glDeleteProgram(program->name);
    }
    delete program;
}

// A null program gives a shared empty list; otherwise the reference lasts until the program is
// released.
const std::vector<DevShaderConstant>& Device_ProgramConstants(const DevProgram* program, bool vertex)
{
    static const std::vector<DevShaderConstant> kNone;
    return program ? program->constants[vertex ? 0 : 1] : kNone;
}

// A program without a GL object selects the fixed-function pipeline, just as null does.
void Device_SetProgram(DevProgram* program) { g_Device.programs.current = program && program->name ? program : nullptr; }

DevProgram* Device_GetProgram() { return g_Device.programs.current; }

void Device_SetShaderRegisters(bool vertex, int start, const uint32_t* words, int count)
{
    if (!words || start < 0 || count <= 0 || start >= kMaxRegisters) return;
    // Registers past the limit are dropped: start 4090 with count 10 writes 6.
    count = std::min(count, kMaxRegisters - start);
    int stage = vertex ? 0 : 1;
    Grow(stage, start + count);
    std::memcpy(&g_Device.programs.copy[stage][size_t(start) * 4], words, size_t(count) * 16);
    g_Device.programs.dirty[stage] = true;
}

bool Device_GetShaderRegisters(bool vertex, int start, uint32_t* words, int count)
{
    int stage = vertex ? 0 : 1;
    // Refused whole where the setter would trim: start 4090 with count 10 returns false.
    if (!words || start < 0 || count < 0 || start + count > kMaxRegisters) return false;
    Grow(stage, start + count);
    std::memcpy(words, &g_Device.programs.copy[stage][size_t(start) * 4], size_t(count) * 16);
    return true;
}

// On false the fixed program has still been made current, ready for its own uniforms.
bool DeviceProgram_Prepare(GLuint fixedProgram, int type)
{
    DevProgram* program = g_Device.programs.current;
    GLuint wanted = program ? program->name : fixedProgram;
    if (g_Device.programs.inUse != wanted) {
        glUseProgram(wanted);
        g_Device.programs.inUse = wanted;
        // The buffers were sized for the last program that uploaded. If that had 8 registers and
        // this one needs 20, unchanged values must still be sent again.
        for (bool& d : g_Device.programs.dirty) d = true;
    }
    if (!program) return false;
    EnsureBlocks();
    float adjust[3];
    DeviceGL_PositionAdjust(type, adjust);
    glUniform3fv(program->adjust, 1, adjust);
    for (int stage = 0; stage < 2; ++stage) {
        int registers = program->registers[stage];
        if (!g_Device.programs.dirty[stage] || registers == 0) continue;
        // The program may declare more registers than were ever set; the rest are sent as zeros,
        // and the upload does not read past the copy.
        Grow(stage, registers);
        glBindBuffer(GL_UNIFORM_BUFFER, g_Device.programs.blocks[stage]);
        glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(registers) * 16, g_Device.programs.copy[stage].data(), GL_STREAM_DRAW);
        g_Device.programs.dirty[stage] = false;
    }
    return true;
}

void DeviceProgram_DestroyAll()
{
    for (DevProgram* program : g_Device.programs.live) {
        if (g_Device.gl && program->name) glDeleteProgram(program->name);
        program->name = 0;   // the runner still owns the record and releases it later
    }
    if (g_Device.gl && g_Device.programs.blocks[0]) glDeleteBuffers(2, g_Device.programs.blocks);
}
