// The d3d_model_ built-ins: the model table, its files and the commands recorded into a model.
#include "runner/graphics/builtins/Builtins3D.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/model/Model3D.h"
#include "runner/files/LoadSave.h"

namespace {

// Turns script calls whose names start with d3d_model_ into calls on the model functions, and
// keeps no state of its own. A script call finds its handler through kModelBuiltins; the handler
// picks typed values out of args by position with M, F, B and C and passes them on in the order
// the model function takes them. Index 0 is the model id in every handler except F_ModelCreate,
// which takes no arguments and returns the new id. Only create and load write a result.
// Model_RegisterBuiltins is the way in: until it has run, scripts cannot reach the handlers.
int M(const ScriptValue* args) { return Arg_GetInt32(args, 0); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
bool B(const ScriptValue* args, int i) { return Arg_GetBool(args, i); }
int32_t C(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }

// The id goes back as a real; the script hands it to the other built-ins, where M turns it into an
// int again.
GFX_BUILTIN(F_ModelCreate) { Value_SetReal(&result, Model_Create()); }
GFX_BUILTIN(F_ModelDestroy) { Model_Destroy(M(args)); }
GFX_BUILTIN(F_ModelClear) { Model_Clear(M(args)); }

GFX_BUILTIN(F_ModelLoad)
{
    int id = M(args);
    const char* name = Arg_GetString(args, 1);
    // Only a file that the save area or the program folder holds reaches the model (which it replaces);
    // names that resolve outside both are not found.
    bool found = name && (LoadSave_SaveFileExists(name) || LoadSave_BundleFileExists(name));
    // This test comes before the load, so a missing file or a null name leaves the model as it
    // was.
    if (!found) {
        // A null name is printed as an empty string, because %s must not be given a null pointer.
        Console_Output("d3d_model_load - unable to find file %s\n", name ? name : "");
        Value_SetReal(&result, 0);
        return;
    }
    Model3D_Load(id, name);
    // 1 means that the file was found; nothing that Model3D_Load does feeds into this value.
    Value_SetReal(&result, 1);
}

GFX_BUILTIN(F_ModelSave)
{
    const char* name = Arg_GetString(args, 1);
    // Without a name nothing is written, and the script gets no report.
    if (name) Model3D_Save(M(args), name);
}

// The texture at index 4 may come as a pointer value, which is what surface_get_texture returns,
// or as a plain number, so it is not read with M or F.
GFX_BUILTIN(F_ModelDraw) { Model3D_Draw(M(args), F(args, 1), F(args, 2), F(args, 3), int64_t(Arg_GetPtrOrInt(args, 4))); }
GFX_BUILTIN(F_ModelPrimitiveBegin) { Model_PrimitiveBegin(M(args), Arg_GetInt32(args, 1)); }
GFX_BUILTIN(F_ModelPrimitiveEnd) { Model_PrimitiveEnd(M(args)); }
GFX_BUILTIN(F_ModelVertex) { Model_Vertex(M(args), F(args, 1), F(args, 2), F(args, 3)); }

GFX_BUILTIN(F_ModelVertexColour)
{
    // Colour is read as an integer and the alpha behind it as a float. This row and the texture
    // variant both take six arguments, so only the built-in's name decides how indices 4 and 5 are
    // read.
    Model_VertexColour(M(args), F(args, 1), F(args, 2), F(args, 3), C(args, 4), F(args, 5));
}

GFX_BUILTIN(F_ModelVertexTexture)
{
    Model_VertexTexture(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5));
}

GFX_BUILTIN(F_ModelVertexTextureColour)
{
    Model_VertexTextureColour(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6),
                              F(args, 7));
}

GFX_BUILTIN(F_ModelVertexNormal)
{
    Model_VertexNormal(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6));
}

GFX_BUILTIN(F_ModelVertexNormalColour)
{
    Model_VertexNormalColour(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                             C(args, 7), F(args, 8));
}

GFX_BUILTIN(F_ModelVertexNormalTexture)
{
    Model_VertexNormalTexture(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                              F(args, 7), F(args, 8));
}

GFX_BUILTIN(F_ModelVertexNormalTextureColour)
{
    // The longest form shows the order that the shorter ones keep with groups left out: position 1
    // to 3, normal 4 to 6, texture 7 and 8, colour 9, alpha 10.
    Model_VertexNormalTextureColour(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                                    F(args, 7), F(args, 8), C(args, 9), F(args, 10));
}

GFX_BUILTIN(F_ModelBlock)
{
    // Block, wall and floor share one layout, the id and eight floats, hence the 9 in their rows.
    Model_Block(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                F(args, 8));
}

GFX_BUILTIN(F_ModelCylinder)
{
    // Cylinder and cone add a bool and then an integer behind the eight floats.
    Model_Cylinder(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                   F(args, 8), B(args, 9), Arg_GetInt32(args, 10));
}

GFX_BUILTIN(F_ModelCone)
{
    Model_Cone(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
               F(args, 8), B(args, 9), Arg_GetInt32(args, 10));
}

GFX_BUILTIN(F_ModelEllipsoid)
{
    // There is no bool here, so the integer sits at index 9 and not at 10 as for the cylinder.
    Model_Ellipsoid(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                    F(args, 8), Arg_GetInt32(args, 9));
}

GFX_BUILTIN(F_ModelWall)
{
    Model_Wall(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
               F(args, 8));
}

GFX_BUILTIN(F_ModelFloor)
{
    Model_Floor(M(args), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                F(args, 8));
}

// The number in each row is the argument count and has to cover the highest index its handler
// reads: F_ModelVertexNormalTextureColour reads up to args[10], so its rows say 11. The color and
// colour spellings share a handler, so change both rows together.
const BuiltinRegistration kModelBuiltins[] = {
    {"d3d_model_create", F_ModelCreate, 0, 0},
    {"d3d_model_destroy", F_ModelDestroy, 1, 0},
    {"d3d_model_clear", F_ModelClear, 1, 0},
    {"d3d_model_load", F_ModelLoad, 2, 0},
    {"d3d_model_save", F_ModelSave, 2, 0},
    {"d3d_model_draw", F_ModelDraw, 5, 0},
    {"d3d_model_primitive_begin", F_ModelPrimitiveBegin, 2, 0},
    {"d3d_model_primitive_end", F_ModelPrimitiveEnd, 1, 0},
    {"d3d_model_vertex", F_ModelVertex, 4, 0},
    {"d3d_model_vertex_color", F_ModelVertexColour, 6, 0},
    {"d3d_model_vertex_colour", F_ModelVertexColour, 6, 0},
    {"d3d_model_vertex_texture", F_ModelVertexTexture, 6, 0},
    {"d3d_model_vertex_texture_color", F_ModelVertexTextureColour, 8, 0},
    {"d3d_model_vertex_texture_colour", F_ModelVertexTextureColour, 8, 0},
    {"d3d_model_vertex_normal", F_ModelVertexNormal, 7, 0},
    {"d3d_model_vertex_normal_color", F_ModelVertexNormalColour, 9, 0},
    {"d3d_model_vertex_normal_colour", F_ModelVertexNormalColour, 9, 0},
    {"d3d_model_vertex_normal_texture", F_ModelVertexNormalTexture, 9, 0},
    {"d3d_model_vertex_normal_texture_color", F_ModelVertexNormalTextureColour, 11, 0},
    {"d3d_model_vertex_normal_texture_colour", F_ModelVertexNormalTextureColour, 11, 0},
    {"d3d_model_block", F_ModelBlock, 9, 0},
    {"d3d_model_cylinder", F_ModelCylinder, 11, 0},
    {"d3d_model_cone", F_ModelCone, 11, 0},
    {"d3d_model_ellipsoid", F_ModelEllipsoid, 10, 0},
    {"d3d_model_wall", F_ModelWall, 9, 0},
    {"d3d_model_floor", F_ModelFloor, 9, 0},
};

} // namespace

void Model_RegisterBuiltins() { Code_Function_AddTable(kModelBuiltins); }
