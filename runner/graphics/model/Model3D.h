// 3D models: lists of drawing commands that game code builds, saves to and loads from a text file, and draws
// at a position with a texture through a graphics recorder per texture argument. Ids index a table that grows
// by 16; an id out of range or of an empty slot makes every operation do nothing (load and save answer false).
#pragma once
#include <cstdint>
#include <string>

struct GraphicsRecorder;

// Command kinds.
enum : int { MC_PrimitiveBegin, MC_PrimitiveEnd, MC_Vertex, MC_VertexColour, MC_VertexTexture,
             MC_VertexTextureColour, MC_VertexNormal, MC_VertexNormalColour, MC_VertexNormalTexture,
             MC_VertexNormalTextureColour, MC_Block, MC_Cylinder, MC_Cone, MC_Ellipsoid, MC_Wall, MC_Floor,
             MC_KindCount };

// Ten 32-bit values: floats, except the integer fields (colours, the closed flag, steps) that hold an int32.
union ModelValue {
    float   f;
    int32_t i;
};

struct ModelCommand {
    int32_t    kind = 0;
    ModelValue values[10] = {};
};

struct Model3D {
    int               count = 0;
    int               capacity = 0;
    ModelCommand**    commands = nullptr;
    GraphicsRecorder* recorders = nullptr;  // first of the list
};

int      Model_Create();
void     Model_Destroy(int id);
void     Model_Clear(int id);
Model3D* Model_Get(int id);
// Whether value index v (0-based) of a kind holds an integer.
bool     Model_IsIntegerField(int kind, int v);
// Appends a command; the values not given are 0.
void     Model_AddCommand(int id, int kind, const ModelValue (&values)[10]);
void     Model_PrimitiveBegin(int id, int type);
void     Model_PrimitiveEnd(int id);
void     Model_Vertex(int id, float x, float y, float z);
void     Model_VertexColour(int id, float x, float y, float z, int32_t colour, float alpha);
void     Model_VertexTexture(int id, float x, float y, float z, float u, float v);
void     Model_VertexTextureColour(int id, float x, float y, float z, float u, float v, int32_t colour, float alpha);
void     Model_VertexNormal(int id, float x, float y, float z, float nx, float ny, float nz);
void     Model_VertexNormalColour(int id, float x, float y, float z, float nx, float ny, float nz, int32_t colour,
                                  float alpha);
void     Model_VertexNormalTexture(int id, float x, float y, float z, float nx, float ny, float nz, float u, float v);
void     Model_VertexNormalTextureColour(int id, float x, float y, float z, float nx, float ny, float nz, float u,
                                         float v, int32_t colour, float alpha);
void     Model_Block(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat);
void     Model_Cylinder(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat,
                        float vrepeat, bool closed, int steps);
void     Model_Cone(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat,
                    bool closed, int steps);
void     Model_Ellipsoid(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat,
                         float vrepeat, int steps);
void     Model_Wall(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat);
void     Model_Floor(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat);

// The model file: its text, and the model read back from a text (false for a bad header; a short or damaged
// file keeps the commands read before the damage and reads nothing past its end).
std::string Model3D_ToText(int id);
bool        Model3D_FromText(int id, const char* text, size_t length);
// Files: the name is written only inside the save area and read from it or from the program folder.
bool        Model3D_Save(int id, const char* name);
bool        Model3D_Load(int id, const char* name);
void        Model3D_Draw(int id, float x, float y, float z, int64_t texture);
// Shut-down and the pass reset: every model and the table.
void        Model_FreeAll();
