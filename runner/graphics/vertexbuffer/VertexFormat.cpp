// The vertex-format table and the device declarations of its formats.
#include "runner/graphics/vertexbuffer/VertexFormat.h"

#include "platform/device/Device.h"
#include "runner/graphics/VertexBatch.h"

#include <vector>

namespace {

// Usage codes 1..14 in the device numbering; any other code is a position.
DevUsage DeclarationUsage(int usage)
{
    // The codes index the table directly, so slot 0 is only filler that the range test below never
    // lets through.
    static const DevUsage kUsage[15] = {
        DevUsage::Position, DevUsage::Position, DevUsage::Color, DevUsage::Normal, DevUsage::TexCoord,
        DevUsage::BlendWeight, DevUsage::BlendWeight, DevUsage::Tangent, DevUsage::Tangent, DevUsage::Binormal,
        DevUsage::TessFactor, DevUsage::PositionT, DevUsage::Fog, DevUsage::Depth, DevUsage::Sample};
    return usage >= 1 && usage <= 14 ? kUsage[usage] : DevUsage::Position;
}

int DeclarationType(int type)
{
    // VF_Float1 has no case of its own and shares the default with unknown codes.
    switch (type) {
    case VF_Float2: return DevDecl_Float2;
    case VF_Float3: return DevDecl_Float3;
    case VF_Float4: return DevDecl_Float4;
    case VF_Colour: return DevDecl_Color;
    case VF_UByte4: return DevDecl_UByte4;
    default: return DevDecl_Float1;
    }
}

} // namespace

int VertexFormat_TypeSize(int type)
{
    // These sizes must agree with the types DeclarationType picks, because element offsets are
    // summed from them and then handed to the device. An unknown code adds no bytes.
    switch (type) {
    case VF_Float1: return 4;
    case VF_Float2: return 8;
    case VF_Float3: return 12;
    case VF_Float4: return 16;
    case VF_Colour:
    case VF_UByte4: return 4;
    default: return 0;
    }
}

VertexFormat* VertexFormat_Get(int id)
{
    // Smaller numbers are not table ids, so a built-in vertex size passed here gives null. Id
    // 0x1000002 is slot 2.
    if (id < VertexFormat_IdBase) return nullptr;
    size_t slot = size_t(id - VertexFormat_IdBase);
    return slot < g_VertexFormats.formats.size() ? g_VertexFormats.formats[slot].get() : nullptr;
}

void VertexFormat_AddElement(VertexFormat* format, int type, int usage, uint32_t bit)
{
    // A full format ignores the element silently; the built-ins check the limit beforehand so that
    // they can report it.
    if (!format || format->count >= VertexFormat_MaxElements) return;
    VertexElement& e = format->elements[format->count++];
    // The size so far is the new element's offset, so it is read before the size grows. Float3,
    // colour and Float2 land at 0, 12 and 16, for a vertex of 24 bytes.
    e.offset = format->vertexSize;
    e.type = type;
    e.usage = usage;
    e.bit = bit;
    format->mask |= bit;
    format->vertexSize += VertexFormat_TypeSize(type);
}

VertexFormat* VertexFormat_Register(OwnedVertexFormat format)
{
    size_t slot = 0;
    while (slot < g_VertexFormats.formats.size() && g_VertexFormats.formats[slot]) ++slot;
    if (slot == g_VertexFormats.formats.size()) g_VertexFormats.formats.emplace_back();
    // The id is written before the move below, which leaves the parameter null. Slots of deleted
    // formats are reused, so an old id may later name a new format.
    format->id = VertexFormat_IdBase + int(slot);
    g_VertexFormats.formats[slot] = std::move(format);
    return g_VertexFormats.formats[slot].get();
}

void VertexFormat_DeclarationUsage(const VertexFormat* format, int element, int* usage, int* usageIndex)
{
    int code = format->elements[element].usage;
    int index = 0;
    // The index counts earlier elements with the same usage code: in position, texcoord, texcoord,
    // the last one gets index 1.
    for (int i = 0; i < element; ++i)
        if (format->elements[i].usage == code) ++index;
    *usage = int(DeclarationUsage(code));
    *usageIndex = index;
}

void VertexFormat_BuildDeclaration(VertexFormat* format)
{
    if (!format) return;
    // Any earlier declaration is let go first, so building twice does not leak one.
    VertexFormat_ReleaseDeclaration(format);
    DevDeclElement elements[VertexFormat_MaxElements];
    for (int i = 0; i < format->count; ++i) {
        int usage = 0, index = 0;
        VertexFormat_DeclarationUsage(format, i, &usage, &index);
        elements[i].offset = format->elements[i].offset;
        elements[i].type = DeclarationType(format->elements[i].type);
        elements[i].usage = DevUsage(usage);
        elements[i].usageIndex = index;
    }
    format->declaration = Device_CreateDeclaration(elements, format->count);
}

void VertexFormat_ReleaseDeclaration(VertexFormat* format)
{
    if (!format || !format->declaration) return;
    Device_ReleaseDeclaration(format->declaration);
    // Cleared so that a second release, or the deleter running later, finds nothing to release.
    format->declaration = nullptr;
}

void VertexFormatDelete::operator()(VertexFormat* format) const
{
    // The declaration is reachable only through the format, so it has to go before the delete.
    VertexFormat_ReleaseDeclaration(format);
    delete format;
}

void VertexFormat_Delete(int id)
{
    if (!VertexFormat_Get(id)) return;
    GraphicsFlush(); // a queued draw may use the format
    g_VertexFormats.formats[size_t(id - VertexFormat_IdBase)].reset();
}

void VertexFormat_FreeAll()
{
    // Must come before the assignment, since queued draws may still use the formats. The
    // assignment also drops a format still under construction.
    GraphicsFlush();
    g_VertexFormats = VertexFormatTable{};
}
