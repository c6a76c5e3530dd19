// Registration of the vertex writers, submit and freeze (the validating set; VertexBuffer_SelectWriters swaps).
#pragma once

void VertexWriters_Register();
