// Vertex formats declared by game code: the element list, its device declaration, and the format table.
// Format ids are table slots plus 0x1000000, so an id can stand where a built-in vertex size is expected.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct DevDeclaration;

enum : int { VertexFormat_IdBase = 0x1000000, VertexFormat_MaxElements = 32 };
// Element types and usages, as game code passes them.
enum : int { VF_Float1 = 1, VF_Float2, VF_Float3, VF_Float4, VF_Colour, VF_UByte4 };
// Usages 1..14; the named writers use the first four.
enum : int { VF_UsagePosition = 1, VF_UsageColour, VF_UsageNormal, VF_UsageTexCoord, VF_UsageLast = 14 };

struct VertexElement {
    int      offset = 0;
    int      type = 0;
    int      usage = 0;
    uint32_t bit = 0;
};

struct VertexFormat {
    int             id = -1;
    int             count = 0;
    VertexElement   elements[VertexFormat_MaxElements];
    DevDeclaration* declaration = nullptr;
    uint32_t        mask = 0;
    int             vertexSize = 0;
};

// A format and its device declaration let go together.
struct VertexFormatDelete {
    void operator()(VertexFormat* format) const;
};
using OwnedVertexFormat = std::unique_ptr<VertexFormat, VertexFormatDelete>;

// Bytes of an element type (0 for an unknown code).
int VertexFormat_TypeSize(int type);
// The format of an id, or null.
VertexFormat* VertexFormat_Get(int id);
void VertexFormat_AddElement(VertexFormat* format, int type, int usage, uint32_t bit);
// Stores it in the first empty slot (or a new one), sets its id and answers it.
VertexFormat* VertexFormat_Register(OwnedVertexFormat format);
void VertexFormat_BuildDeclaration(VertexFormat* format);
void VertexFormat_ReleaseDeclaration(VertexFormat* format);
// Empties the slot of a registered format, which lets it go.
void VertexFormat_Delete(int id);
// Shut-down: flushes the batch, then assigns the table fresh, which lets every format go.
void VertexFormat_FreeAll();
// The declaration usage and usage index of each element, as the declaration lists them (tests read them).
void VertexFormat_DeclarationUsage(const VertexFormat* format, int element, int* usage, int* usageIndex);

// The format under construction (vertex_format_begin ... vertex_format_end) and its next element bit.
struct VertexFormatBuilder {
    OwnedVertexFormat building;
    uint32_t          nextBit = 1;
};

// The registered formats by slot (a deleted one leaves its slot empty) and the format under construction,
// each owned; the shut-down assigns the table fresh.
struct VertexFormatTable {
    std::vector<OwnedVertexFormat> formats;
    VertexFormatBuilder            builder;
};

void InitVertexFormatFunctions();

// `g_VertexFormats`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
