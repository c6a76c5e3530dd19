// Shut-down of the model, vertex-buffer and vertex-format tables.
#include "runner/graphics/model/Graphics3D.h"

#include "runner/graphics/model/Model3D.h"
#include "runner/graphics/vertexbuffer/VertexBuffer.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"

void Graphics3D_FreeAll()
{
    Model_FreeAll();
    VertexBuffer_FreeAll();
    VertexFormat_FreeAll();
}
