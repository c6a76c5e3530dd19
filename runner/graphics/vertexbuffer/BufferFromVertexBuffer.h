// Byte buffers made from, or filled with, the vertices of a vertex buffer (no byte-order conversion).
#pragma once

// buffer_create_from_vertex_buffer, its _ext form and buffer_copy_from_vertex_buffer.
void InitBufferFromVertexBufferFunctions();
