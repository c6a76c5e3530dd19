// Declared vertex layouts: each element feeds the attribute location of its semantic.
#include "platform/device/DeviceInternal.h"

#include <vector>

// Turns a list of vertex elements into GL attribute pointers. Device_CreateDeclaration builds the
// table once, Device_SetDeclaration selects it and zeroes fvf, and DeviceDeclarations_Bind applies
// it only while both still hold. The enabled mask in g_Device records what a bind switched on, so
// that DeviceDeclarations_ResetExtra can switch off the locations from DevAttrib_Normal up. The
// caller owns a declaration until Device_ReleaseDeclaration.
struct DevDeclaration {
    struct Attribute {
        int    location;
        GLint  size;
        GLenum type;
        bool   normalised;
        bool   bgra;
        int    offset;
    };
    std::vector<Attribute> attributes;
    uint32_t               locations = 0;  // bit per location fed
};

namespace {

// Start values of locations no element feeds: white colour, zero texture coordinates and normal.
void SetConstant(int location)
{
    if (location == DevAttrib_Color0 || location == DevAttrib_Color1)
        glVertexAttrib4f(GLuint(location), 1, 1, 1, 1);
    else
        glVertexAttrib4f(GLuint(location), 0, 0, 0, 1);
}

} // namespace

DevDeclaration* Device_CreateDeclaration(const DevDeclElement* elements, int count)
{
    if (!elements || count < 1) return nullptr;
    auto* declaration = new DevDeclaration;
    for (int i = 0; i < count; ++i) {
        const DevDeclElement& e = elements[i];
        int location = Device_AttributeLocation(e.usage, e.usageIndex);
        // An element without a usable location is skipped, not treated as an error, so a
        // declaration can end up with no attributes at all.
        if (location < 0 || location >= DevAttrib_Count || e.offset < 0) continue;
        // A type the switch does not list keeps this single float.
        DevDeclaration::Attribute a{location, 1, GL_FLOAT, false, false, e.offset};
        switch (e.type) {
        case DevDecl_Float2: a.size = 2; break;
        case DevDecl_Float3: a.size = 3; break;
        case DevDecl_Float4: a.size = 4; break;
        // The colour's bytes lie in memory as blue, green, red, alpha; GL_BGRA reorders them and
        // normalising turns 255 into 1.0.
        case DevDecl_Color: a.size = 4; a.type = GL_UNSIGNED_BYTE; a.normalised = true; a.bgra = true; break;
        // Not normalised: a byte of 7 reaches the shader as 7.0.
        case DevDecl_UByte4: a.size = 4; a.type = GL_UNSIGNED_BYTE; break;
        default: break;
        }
        // A later element of the same location replaces the earlier one.
        for (auto it = declaration->attributes.begin(); it != declaration->attributes.end(); ++it)
            if (it->location == location) {
                declaration->attributes.erase(it);
                break;
            }
        declaration->attributes.push_back(a);
        declaration->locations |= 1u << location;
    }
    return declaration;
}

void Device_ReleaseDeclaration(DevDeclaration* declaration)
{
    if (!declaration) return;
    // Without this, the next bind would follow a pointer to freed memory.
    if (g_Device.declarations.selected == declaration) g_Device.declarations.selected = nullptr;
    delete declaration;
}

void Device_SetDeclaration(DevDeclaration* declaration)
{
    g_Device.declarations.selected = declaration;
    g_Device.fvf = 0;
}

void DeviceDeclarations_ResetExtra()
{
    for (int location = DevAttrib_Normal; location < DevAttrib_Count; ++location) {
        if (!(g_Device.declarations.enabled & (1u << location))) continue;
        glDisableVertexAttribArray(GLuint(location));
        SetConstant(location);
    }
    // Keeps only the bits below DevAttrib_Normal, whose arrays this call left alone.
    g_Device.declarations.enabled &= (1u << DevAttrib_Normal) - 1;
}

// False means that nothing was touched and the caller has to set up the layout itself.
bool DeviceDeclarations_Bind(size_t offset, int stride)
{
    if (g_Device.fvf != 0 || !g_Device.declarations.selected) return false;
    const DevDeclaration& d = *g_Device.declarations.selected;
    for (int location = 0; location < DevAttrib_Count; ++location) {
        if (d.locations & (1u << location)) continue;
        // An array left enabled by an earlier layout would go on reading through its old pointer.
        glDisableVertexAttribArray(GLuint(location));
        SetConstant(location);
    }
    for (const DevDeclaration::Attribute& a : d.attributes) {
        // A byte position in the bound vertex buffer, not an address: vertices at 4096 with an
        // element at 12 give 4108.
        const void* at = reinterpret_cast<const void*>(offset + size_t(a.offset));
        glEnableVertexAttribArray(GLuint(a.location));
        glVertexAttribPointer(GLuint(a.location), a.bgra ? GL_BGRA : a.size, a.type, a.normalised ? GL_TRUE : GL_FALSE,
                              stride, at);
    }
    g_Device.declarations.enabled = d.locations;
    return true;
}
