// HLSL (Direct3D 9 style) to GLSL 3.30: glslang's HLSL front-end makes SPIR-V, SPIRV-Cross writes GLSL.
// Three things are mended on the way: a vertex output of semantic POSITION becomes gl_Position (the front-end
// maps only SV_Position), varyings are named by semantic in both stages so that the stages meet by name, and
// vertex inputs take the attribute location of their semantic. Every top-level constant starts a register of
// its own, as the Direct3D 9 compiler places them, so a constant's register is its block offset / 16.
#include "platform/device/ShaderTranslate.h"

#include "platform/device/VertexSemantics.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv_cross/spirv_cross_c.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

namespace {

// Opcodes, decorations, a storage class and a built-in as the SPIR-V specification numbers them.
// They are needed because Semantics and MendPositionOutput walk the module as raw words, before
// SPIRV-Cross parses it.
constexpr uint32_t kOpVariable = 59, kOpDecorate = 71, kOpDecorateString = 5632;
constexpr uint32_t kDecorationBuiltIn = 11, kDecorationLocation = 30, kDecorationSemantic = 5635;
constexpr uint32_t kStorageOutput = 3, kBuiltInPosition = 0;

bool GlslangReady()
{
    // The static runs glslang's start once, on the first translation, and keeps the answer: a
    // start that failed is not tried again, and each later translation fails with it.
    static const bool ready = glslang::InitializeProcess();
    return ready;
}

std::string Upper(const char* text)
{
    // A null pointer gives an empty string. Semantics are raised to one case because HLSL ignores
    // their case, while IsPosition and InputLocation compare with capitals.
    std::string s = text ? text : "";
    // The cast matters: toupper is undefined for a negative char.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A literal string of SPIR-V words, from `words` on, at most `count` words.
std::string LiteralString(const uint32_t* words, size_t count)
{
    std::string s;
    for (size_t i = 0; i < count; ++i)
        for (int b = 0; b < 4; ++b) {
            // SPIR-V packs four characters to a word, lowest byte first, and ends the string with
            // a zero byte. The words 0x4F4C4F43 and 0x00000052 give "COLO", then "R" and the end.
            char c = char((words[i] >> (8 * b)) & 0xFF);
            if (!c) return s;
            s += c;
        }
    return s;
}

// The semantic of every decorated id, from the front-end's semantic strings.
std::map<uint32_t, std::string> Semantics(const std::vector<uint32_t>& spirv)
{
    std::map<uint32_t, std::string> out;
    // Five header words come before the first instruction. An instruction's first word holds its
    // length in words, itself included, in the high half and its opcode in the low half.
    for (size_t at = 5; at < spirv.size();) {
        uint32_t count = spirv[at] >> 16, op = spirv[at] & 0xFFFF;
        // A length of zero would keep the loop in place for ever, and one past the end would read
        // outside the vector. Either ends the walk with what was found so far.
        if (count == 0 || at + count > spirv.size()) break;
        // The words after the first are the decorated id, the decoration and the string, so fewer
        // than four leave no string to read.
        if (op == kOpDecorateString && count >= 4 && spirv[at + 2] == kDecorationSemantic)
            out[spirv[at + 1]] = Upper(LiteralString(&spirv[at + 3], count - 3).c_str());
        at += count;
    }
    return out;
}

// An index other than 0 does not match, nor does "POSITIONT"; such an output stays an ordinary
// varying.
bool IsPosition(const std::string& semantic) { return semantic == "POSITION" || semantic == "POSITION0"; }

// A vertex output of semantic POSITION: its location decoration becomes the Position built-in.
void MendPositionOutput(std::vector<uint32_t>& spirv, const std::map<uint32_t, std::string>& semantics)
{
    // Two passes are needed: a SPIR-V module puts its decorations before its variables, so when a
    // location is met it is not yet known whether its id is an output.
    std::map<uint32_t, bool> outputs;
    for (size_t at = 5; at < spirv.size();) {
        uint32_t count = spirv[at] >> 16, op = spirv[at] & 0xFFFF;
        if (count == 0 || at + count > spirv.size()) break;
        // The words of a variable are its type, its id and its storage class.
        if (op == kOpVariable && count >= 4 && spirv[at + 3] == kStorageOutput) outputs[spirv[at + 2]] = true;
        at += count;
    }
    for (size_t at = 5; at < spirv.size();) {
        uint32_t count = spirv[at] >> 16, op = spirv[at] & 0xFFFF;
        if (count == 0 || at + count > spirv.size()) break;
        if (op == kOpDecorate && count == 4 && spirv[at + 2] == kDecorationLocation) {
            uint32_t id = spirv[at + 1];
            auto s = semantics.find(id);
            // The check for an output leaves a vertex input of semantic POSITION alone; that one
            // needs its location, which NameVaryings sets later.
            if (outputs.count(id) && s != semantics.end() && IsPosition(s->second)) {
                // Location and BuiltIn both take one operand, so the instruction is rewritten in
                // place and no word after it moves.
                spirv[at + 2] = kDecorationBuiltIn;
                spirv[at + 3] = kBuiltInPosition;
            }
        }
        at += count;
    }
}

// The attribute location of a vertex input's semantic ("TEXCOORD1" is usage texture coordinate, index 1).
int InputLocation(const std::string& semantic)
{
    static const struct { const char* name; DevUsage usage; } kUsages[] = {
        {"POSITIONT", DevUsage::PositionT}, {"POSITION", DevUsage::Position}, {"BLENDWEIGHT", DevUsage::BlendWeight},
        {"BLENDINDICES", DevUsage::BlendIndices}, {"NORMAL", DevUsage::Normal}, {"PSIZE", DevUsage::PSize},
        {"TEXCOORD", DevUsage::TexCoord}, {"TANGENT", DevUsage::Tangent}, {"BINORMAL", DevUsage::Binormal},
        {"TESSFACTOR", DevUsage::TessFactor}, {"COLOR", DevUsage::Color}, {"FOG", DevUsage::Fog},
        {"DEPTH", DevUsage::Depth}, {"SAMPLE", DevUsage::Sample}};
    for (const auto& u : kUsages) {
        size_t n = std::strlen(u.name);
        if (semantic.compare(0, n, u.name) != 0) continue;
        std::string rest = semantic.substr(n);
        // What follows the name must be digits or nothing. This check, not the order of the table,
        // keeps POSITION from taking "POSITIONT", where "T" would be left over.
        if (!std::all_of(rest.begin(), rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        int index = rest.empty() ? 0 : std::atoi(rest.c_str());
        return Device_AttributeLocation(u.usage, index);
    }
    // No usage fits the semantic. NameVaryings then leaves the input the location it already has.
    return -1;
}

// The varying name of a semantic, the same in both stages ("COLOR" and "COLOR0" meet).
std::string VaryingName(std::string semantic)
{
    if (!semantic.empty() && !std::isdigit(static_cast<unsigned char>(semantic.back()))) semantic += '0';
    return "v_" + semantic;
}

// Parses, links and generates in turn. False may come with an empty log, for which
// Device_TranslateHlsl puts in a text of its own.
bool HlslToSpirv(bool vertex, const char* source, size_t length, std::vector<uint32_t>* spirv, std::string* log)
{
    if (!GlslangReady()) {
        *log = "The shader compiler could not start\n";
        return false;
    }
    EShLanguage stage = vertex ? EShLangVertex : EShLangFragment;
    glslang::TShader shader(stage);
    const char* text = source;
    // glslang takes lengths as int, so a longer source is cut at the largest int instead of
    // turning negative.
    int textLength = int(std::min<size_t>(length, 0x7FFFFFFF));
    shader.setStringsWithLengths(&text, &textLength, 1);
    shader.setEntryPoint("main");
    shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientVulkan, 100);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
    // This makes the front-end write the semantic strings into the module. Without them Semantics
    // finds nothing, so no position is mended and no varying is named.
    shader.setEnvTargetHlslFunctionality1();
    shader.setAutoMapBindings(true);
    shader.setAutoMapLocations(true);
    shader.setHlslIoMapping(true);
    auto messages = EShMessages(EShMsgSpvRules | EShMsgVulkanRules | EShMsgReadHlsl | EShMsgHlslDX9Compatible);
    bool parsed = shader.parse(GetDefaultResources(), 100, false, messages);
    *log = shader.getInfoLog();
    // A warning from the parse gets past this test. It fails the program after the link, where the
    // log holds the messages of both steps.
    if (!parsed) return false;
    // Declared after the shader so that it is destroyed first: glslang requires a linked program
    // to go before the shaders in it.
    glslang::TProgram program;
    program.addShader(&shader);
    bool linked = program.link(messages) && program.mapIO();
    *log += program.getInfoLog();
    if (!linked || !log->empty()) return false;   // warnings fail the program too
    glslang::SpvOptions options;
    options.generateDebugInfo = false;
    glslang::GlslangToSpv(*program.getIntermediate(stage), *spirv, &options);
    return !spirv->empty();
}

// The context owns whatever SPIRV-Cross hands out from it: the parsed module, the compiler, the
// resource lists, the GLSL text and the error strings. What must outlive SpirvToGlsl is copied
// before this destructor runs.
struct CrossContext {
    spvc_context context = nullptr;
    ~CrossContext() { if (context) spvc_context_destroy(context); }
};

const spvc_reflected_resource* Resources(spvc_resources resources, spvc_resource_type type, size_t* count)
{
    const spvc_reflected_resource* list = nullptr;
    *count = 0;
    // On failure the count is zero and the list may be null, so callers must go by the count
    // before they touch the list.
    if (spvc_resources_get_resource_list_for_type(resources, type, &list, count) != SPVC_SUCCESS) *count = 0;
    return list;
}

void NameVaryings(spvc_compiler compiler, spvc_resources resources, bool vertex,
                  const std::map<uint32_t, std::string>& semantics)
{
    size_t count = 0;
    const spvc_reflected_resource* inputs = Resources(resources, SPVC_RESOURCE_TYPE_STAGE_INPUT, &count);
    for (size_t i = 0; i < count; ++i) {
        auto s = semantics.find(inputs[i].id);
        // The map was built from the raw words, and SPIRV-Cross keeps their ids, so a resource's
        // id finds its semantic. One without a semantic keeps its name and location.
        if (s == semantics.end()) continue;
        if (vertex) {
            int location = InputLocation(s->second);
            if (location >= 0) spvc_compiler_set_decoration(compiler, inputs[i].id, SpvDecorationLocation, unsigned(location));
        } else {
            spvc_compiler_set_name(compiler, inputs[i].id, VaryingName(s->second).c_str());
            spvc_compiler_unset_decoration(compiler, inputs[i].id, SpvDecorationLocation);
        }
    }
    // A fragment program's outputs keep their locations, which choose the colour buffer and are
    // not matched with another stage.
    if (!vertex) return;
    const spvc_reflected_resource* outputs = Resources(resources, SPVC_RESOURCE_TYPE_STAGE_OUTPUT, &count);
    for (size_t i = 0; i < count; ++i) {
        auto s = semantics.find(outputs[i].id);
        // The output that MendPositionOutput turned into the built-in must stay gl_Position, so it
        // is not renamed as a varying.
        if (s == semantics.end() || spvc_compiler_has_decoration(compiler, outputs[i].id, SpvDecorationBuiltIn)) continue;
        spvc_compiler_set_name(compiler, outputs[i].id, VaryingName(s->second).c_str());
        spvc_compiler_unset_decoration(compiler, outputs[i].id, SpvDecorationLocation);
    }
}

// The register block: members moved to register starts, the block renamed for its stage, the table filled.
void LayOutRegisters(spvc_compiler compiler, spvc_resources resources, bool vertex, DevShaderTranslation* out)
{
    size_t count = 0;
    const spvc_reflected_resource* blocks = Resources(resources, SPVC_RESOURCE_TYPE_UNIFORM_BUFFER, &count);
    // A program without constants leaves the table and the register count as they were.
    if (count == 0) return;
    const spvc_reflected_resource& block = blocks[0];
    spvc_type type = spvc_compiler_get_type_handle(compiler, block.base_type_id);
    unsigned members = spvc_type_get_num_member_types(type);
    size_t next = 0;
    for (unsigned m = 0; m < members; ++m) {
        size_t bytes = 0;
        spvc_compiler_get_declared_struct_member_size(compiler, type, m, &bytes);
        spvc_type member = spvc_compiler_get_type_handle(compiler, spvc_type_get_member_type(type, m));
        // Rounds up to the next 16 bytes. A float at 0 ends at 4, so a float4x4 after it starts at
        // (4 + 15) / 16 * 16 = 16, which is register 1. Its 64 bytes take 4 registers, and the
        // block ends at 80, or 5 registers in all.
        size_t offset = (next + 15) / 16 * 16;
        spvc_compiler_set_member_decoration(compiler, block.base_type_id, m, SpvDecorationOffset, unsigned(offset));
        next = offset + bytes;
        DevShaderConstant c;
        const char* name = spvc_compiler_get_member_name(compiler, block.base_type_id, m);
        c.name = name ? name : "";
        spvc_basetype base = spvc_type_get_basetype(member);
        // Unsigned integers count as Int, and whatever is neither boolean nor a 32-bit integer
        // counts as Float.
        c.kind = base == SPVC_BASETYPE_BOOLEAN ? DevConstKind::Bool
               : (base == SPVC_BASETYPE_INT32 || base == SPVC_BASETYPE_UINT32) ? DevConstKind::Int : DevConstKind::Float;
        unsigned columns = spvc_type_get_columns(member), vecsize = spvc_type_get_vector_size(member);
        c.matrix = columns > 1;
        // A scalar or vector has one column in SPIR-V, so its vector size becomes the width: a
        // float3 is 3 columns by 1 row.
        c.columns = c.matrix ? int(columns) : int(vecsize);
        c.rows = c.matrix ? int(vecsize) : 1;
        c.elements = 1;
        // A dimension that is not a literal would give the id of a constant in place of a size, so
        // such an array keeps 1 element.
        if (spvc_type_get_num_array_dimensions(member) > 0 && spvc_type_array_dimension_is_literal(member, 0))
            c.elements = int(spvc_type_get_array_dimension(member, 0));
        c.registerIndex = int(offset / 16);
        c.registerCount = int((bytes + 15) / 16);
        c.bytes = int(bytes);
        out->constants.push_back(c);
    }
    out->registers = int((next + 15) / 16);
    // GL finds a uniform block by this name. It differs by stage because blocks of one name in a
    // linked program must have the same layout, and the two stages have registers of their own.
    spvc_compiler_set_name(compiler, block.base_type_id, vertex ? kDevVertexBlock : kDevFragmentBlock);
    spvc_compiler_set_name(compiler, block.id, vertex ? "dev_vregs" : "dev_fregs");
    // A binding in the source needs GLSL 4.20 and GL has no descriptor sets, so both go and the
    // block is left to be found by name.
    spvc_compiler_unset_decoration(compiler, block.id, SpvDecorationBinding);
    spvc_compiler_unset_decoration(compiler, block.id, SpvDecorationDescriptorSet);
}

// Samplers take "dev_s<index>" names; their table entries keep the program's own names.
void NameSamplers(spvc_compiler compiler, spvc_resources resources, DevShaderTranslation* out)
{
    size_t count = 0;
    const spvc_reflected_resource* samplers = Resources(resources, SPVC_RESOURCE_TYPE_SAMPLED_IMAGE, &count);
    for (size_t i = 0; i < count; ++i) {
        DevShaderConstant c;
        c.name = samplers[i].name ? samplers[i].name : "";
        c.kind = DevConstKind::Sampler;
        // The binding must be read before it is removed below, as it gives both the register and
        // the name: binding 3 becomes register 3 and "dev_s3".
        c.registerIndex = int(spvc_compiler_get_decoration(compiler, samplers[i].id, SpvDecorationBinding));
        out->constants.push_back(c);
        spvc_compiler_set_name(compiler, samplers[i].id, ("dev_s" + std::to_string(c.registerIndex)).c_str());
        spvc_compiler_unset_decoration(compiler, samplers[i].id, SpvDecorationBinding);
        spvc_compiler_unset_decoration(compiler, samplers[i].id, SpvDecorationDescriptorSet);
    }
}

// The vertex program's main runs inside one that maps its clip space onto the device's (see DeviceShader).
void WrapVertexMain(std::string& glsl)
{
    // The search runs from the end because SPIRV-Cross writes the entry point after the functions
    // it calls. Text without a main is left as it is.
    size_t at = glsl.rfind("void main()");
    if (at == std::string::npos) return;
    glsl.replace(at, std::strlen("void main()"), "void dev_hlsl_main()");
    // The shift is multiplied by w so that it is constant after the perspective divide, and y is
    // scaled after it, so the scale acts on the shift too. Depth goes from Direct3D's 0..w to GL's
    // -w..w: with w = 2, z of 0, 1 and 2 becomes -2, 0 and 2.
    glsl += "\nuniform vec3 dev_adjust;\nvoid main()\n{\n    dev_hlsl_main();\n"
            "    gl_Position.xy += dev_adjust.yz * gl_Position.w;\n    gl_Position.y *= dev_adjust.x;\n"
            "    gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;\n}\n";
}

bool SpirvToGlsl(bool vertex, std::vector<uint32_t>& spirv, DevShaderTranslation* out)
{
    std::map<uint32_t, std::string> semantics = Semantics(spirv);
    // Must come before the parse below, which reads these words; a change made to them afterwards
    // would not reach the compiler.
    if (vertex) MendPositionOutput(spirv, semantics);
    CrossContext cross;
    spvc_parsed_ir ir = nullptr;
    spvc_compiler compiler = nullptr;
    spvc_resources resources = nullptr;
    spvc_compiler_options options = nullptr;
    // The chain stops at the first step that fails. Samplers are combined before the resources are
    // listed, so that NameSamplers sees the combined ones.
    if (spvc_context_create(&cross.context) != SPVC_SUCCESS ||
        spvc_context_parse_spirv(cross.context, spirv.data(), spirv.size(), &ir) != SPVC_SUCCESS ||
        spvc_context_create_compiler(cross.context, SPVC_BACKEND_GLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP,
                                     &compiler) != SPVC_SUCCESS ||
        spvc_compiler_build_combined_image_samplers(compiler) != SPVC_SUCCESS ||
        spvc_compiler_create_shader_resources(compiler, &resources) != SPVC_SUCCESS ||
        spvc_compiler_create_compiler_options(compiler, &options) != SPVC_SUCCESS) {
        // Without a context there is no error string to ask for, hence the fixed text.
        out->log = cross.context ? spvc_context_get_last_error_string(cross.context) : "translation failed";
        return false;
    }
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, 330);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_VULKAN_SEMANTICS, SPVC_FALSE);
    // This option and the next are off so that the text keeps to plain 3.30, with no bindings or
    // varying locations; names do that work instead.
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ENABLE_420PACK_EXTENSION, SPVC_FALSE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_SEPARATE_SHADER_OBJECTS, SPVC_FALSE);
    spvc_compiler_install_compiler_options(compiler, options);
    // The three passes only change names and decorations in the compiler, so they must run before
    // the compile that writes them out.
    NameVaryings(compiler, resources, vertex, semantics);
    LayOutRegisters(compiler, resources, vertex, out);
    NameSamplers(compiler, resources, out);
    const char* glsl = nullptr;
    if (spvc_compiler_compile(compiler, &glsl) != SPVC_SUCCESS || !glsl) {
        out->log = spvc_context_get_last_error_string(cross.context);
        // The passes have filled the table already; it is emptied so that a failed translation
        // offers no constants.
        out->constants.clear();
        return false;
    }
    // Copied here because the text belongs to the context, which is destroyed on return.
    out->glsl = glsl;
    if (vertex) WrapVertexMain(out->glsl);
    return true;
}

} // namespace

bool Device_TranslateHlsl(bool vertex, const char* source, size_t length, DevShaderTranslation* out)
{
    *out = DevShaderTranslation{};
    // A null source fails with an empty log, unlike a program that does not compile.
    if (!source) return false;
    std::vector<uint32_t> spirv;
    if (!HlslToSpirv(vertex, source, length, &spirv, &out->log)) {
        if (out->log.empty()) out->log = "The program could not be compiled\n";
        return false;
    }
    return SpirvToGlsl(vertex, spirv, out);
}
