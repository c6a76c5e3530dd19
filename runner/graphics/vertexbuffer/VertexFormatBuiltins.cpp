// The vertex-format built-ins: begin, the element adders, end and delete.
#include "runner/graphics/vertexbuffer/VertexFormat.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"

#include <string>

namespace {

// Lets game code declare a vertex format one element at a time. vertex_format_begin puts an empty
// format in g_VertexFormats.builder, the adders append to it, and vertex_format_end moves it into
// the format table, builds its device declaration and answers its id. The builder is shared, so
// only one format can be under construction at a time, and calls out of order are reported and
// change nothing.
void Report(const char* name, const char* text)
{
    Error_ReportRuntime((std::string(name) + "(): " + text).c_str(), false);
}

// The checks of a fixed adder, in order; false after reporting one.
bool CanAdd(const char* name, int argc, int expectedArgs)
{
    VertexFormatBuilder& b = g_VertexFormats.builder;
    if (argc != expectedArgs) {
        Report(name, "Illegal argument count");
        return false;
    }
    // Tested before the element count, which is read through this pointer.
    if (!b.building) {
        Report(name, "haven't started a new format.");
        return false;
    }
    // VertexFormat_AddElement would drop a 33rd element without a word, so the limit is reported
    // here.
    if (b.building->count >= VertexFormat_MaxElements) {
        Report(name, "Too many elements");
        return false;
    }
    return true;
}

void Add(int type, int usage)
{
    // Call only after CanAdd has passed, as it proves that a format is under construction.
    VertexFormatBuilder& b = g_VertexFormats.builder;
    VertexFormat_AddElement(b.building.get(), type, usage, b.nextBit);
    // Each element gets a bit of its own: 1, 2, 4 and so on. The 32nd takes the top bit of the
    // 32-bit mask, which is as far as the element limit allows.
    b.nextBit <<= 1;
}

// Generates one built-in without arguments per fixed element. The result is -1 on success too, as
// only vertex_format_end has an id to give.
#define FIXED_ADDER(function, name, type, usage)                                                        \
    GFX_BUILTIN(function)                                                                               \
    {                                                                                                   \
        Value_SetReal(&result, -1);                                                                     \
        if (CanAdd(name, argc, 0)) Add(type, usage);                                                    \
    }

// The 2D and 3D positions share a usage and differ in type, taking 8 and 12 bytes of the vertex.
FIXED_ADDER(F_AddPosition, "vertex_format_add_position", VF_Float2, VF_UsagePosition)
FIXED_ADDER(F_AddPosition3D, "vertex_format_add_position_3d", VF_Float3, VF_UsagePosition)
FIXED_ADDER(F_AddNormal, "vertex_format_add_normal", VF_Float3, VF_UsageNormal)
FIXED_ADDER(F_AddColour, "vertex_format_add_colour", VF_Colour, VF_UsageColour)
FIXED_ADDER(F_AddTexCoord, "vertex_format_add_textcoord", VF_Float2, VF_UsageTexCoord)

GFX_BUILTIN(F_Begin)
{
    Value_SetReal(&result, -1);
    VertexFormatBuilder& b = g_VertexFormats.builder;
    if (argc != 0) return Report("vertex_format_begin", "Illegal argument count");
    // The format already begun is kept, along with its elements, and must be ended before another
    // can start.
    if (b.building) return Report("vertex_format_begin", "Can't start a new format, still creating another one.");
    b.building.reset(new VertexFormat);
    // Element bits are counted per format, so they start over here.
    b.nextBit = 1;
}

GFX_BUILTIN(F_AddCustom)
{
    Value_SetReal(&result, -1);
    const char* name = "vertex_format_add_custom";
    if (!CanAdd(name, argc, 2)) return;
    int type = Arg_GetInt32(args, 0), usage = Arg_GetInt32(args, 1);
    // Types run from 1 to 6 and usages from 1 to 14, ends included. A type outside that range
    // would have size 0 and make the next element share its offset.
    if (type < VF_Float1 || type > VF_UByte4) return Report(name, "illegal types");
    if (usage < VF_UsagePosition || usage > VF_UsageLast) return Report(name, "illegal usage");
    Add(type, usage);
}

GFX_BUILTIN(F_End)
{
    Value_SetReal(&result, -1);
    VertexFormatBuilder& b = g_VertexFormats.builder;
    if (argc != 0) return Report("vertex_format_end", "Illegal argument count");
    if (!b.building) return Report("vertex_format_end", "Can't end format, you haven't started one yet.");
    // Ownership passes to the table, and the pointer kept here is only borrowed for the two uses
    // below.
    VertexFormat* format = VertexFormat_Register(std::move(b.building));
    // Leaves the builder empty, which is what lets the next vertex_format_begin succeed.
    b = VertexFormatBuilder{};
    VertexFormat_BuildDeclaration(format);
    // A format ended without elements still gets an id, but its vertexSize of 0 makes freezing and
    // submitting turn it down.
    Value_SetReal(&result, format->id);
}

GFX_BUILTIN(F_Delete)
{
    Value_SetReal(&result, -1);
    // The count is tested first, so args[0] is read only when it exists.
    if (argc != 1 || args[0].Kind() != VALUE_REAL)
        return Error_ReportRuntime("vertex_format_delete(): expects one real argument, a vertex format", true);
    // An id with no format behind it is ignored without a report.
    VertexFormat_Delete(Arg_GetInt32(args, 0));
}

// Both spellings, textcoord and texcoord, lead to the same function, so its error messages name
// the first whichever was called.
const BuiltinRegistration kVertexFormatBuiltins[] = {
    {"vertex_format_begin", F_Begin, 0, 0},
    {"vertex_format_add_position", F_AddPosition, 0, 0},
    {"vertex_format_add_position_3d", F_AddPosition3D, 0, 0},
    {"vertex_format_add_normal", F_AddNormal, 0, 0},
    {"vertex_format_add_colour", F_AddColour, 0, 0},
    {"vertex_format_add_textcoord", F_AddTexCoord, 0, 0},
    {"vertex_format_add_texcoord", F_AddTexCoord, 0, 0},
    {"vertex_format_add_custom", F_AddCustom, 2, 0},
    {"vertex_format_end", F_End, 0, 0},
    {"vertex_format_delete", F_Delete, 1, 0},
};

} // namespace

void InitVertexFormatFunctions() { Code_Function_AddTable(kVertexFormatBuiltins); }
