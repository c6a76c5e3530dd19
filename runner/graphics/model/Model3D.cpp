// The model table, model commands and drawing a model through its recorders.
#include "runner/graphics/model/Model3D.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/model/GraphicsRecorder.h"
#include "runner/graphics/shapes3d/Primitive3D.h"

#include <cmath>
#include <vector>

namespace {

// Leaves the model empty but usable: count and capacity go to 0 and the array to null, so
// Model_AddCommand starts again from an allocation of 32. Both Model_Clear and the release
// operator come through here.
void FreeContents(Model3D* model)
{
    // The array holds pointers to separately allocated commands, so each command is deleted before
    // the array that names it.
    for (int i = 0; i < model->count; ++i) delete model->commands[i];
    delete[] model->commands;
    model->commands = nullptr;
    model->count = model->capacity = 0;
    while (GraphicsRecorder* r = model->recorders) {
        // The head moves on before the free, because r->next can't be read once r is gone. The
        // list ends up empty without a separate reset.
        model->recorders = r->next;
        GraphicsRecorder_Free(r);
    }
}

ModelValue F(float f)
{
    ModelValue v;
    v.f = f;
    return v;
}

ModelValue I(int32_t i)
{
    ModelValue v;
    v.i = i;
    return v;
}

// Lets the Model_ functions list just the values they have; the rest stay 0. Nothing checks the
// length, so a caller may give at most ten, which Model_Cylinder, Model_Cone and
// Model_VertexNormalTextureColour use in full.
void Add(int id, int kind, std::initializer_list<ModelValue> given)
{
    ModelValue values[10] = {};
    int n = 0;
    for (ModelValue v : given) values[n++] = v;
    Model_AddCommand(id, kind, values);
}

// True for kinds that store no colour of their own: the four plain vertex forms and every shape.
// The last test relies on the enum order, with the shapes from MC_Block to the end. A new kind
// placed after MC_Block counts as a shape here.
bool TakesDrawColour(int kind)
{
    return kind == MC_Vertex || kind == MC_VertexTexture || kind == MC_VertexNormal || kind == MC_VertexNormalTexture ||
           kind >= MC_Block;
}

// Turns one stored command back into its drawing call. The texture comes from the draw and not
// from the command, so one command list serves several textures. It reaches the primitive begin
// and the shapes; the vertex calls take none.
void Replay(const ModelCommand& c, int64_t texture)
{
    const ModelValue* v = c.values;
    auto f = [&](int i) { return v[i].f; };
    switch (c.kind) {
    // The primitive type is stored as a float, so it is rounded to the nearest integer: 3.9999
    // gives 4, where a plain cast would give 3.
    case MC_PrimitiveBegin: GR_PrimitiveBegin3D(int(std::lrint(f(0))), texture); break;
    case MC_PrimitiveEnd: GR_PrimitiveEnd3D(); break;
    case MC_Vertex: GR_Vertex3D(f(0), f(1), f(2)); break;
    case MC_VertexColour: GR_Vertex3DColour(f(0), f(1), f(2), uint32_t(v[3].i), f(4)); break;
    case MC_VertexTexture: GR_Vertex3DTexture(f(0), f(1), f(2), f(3), f(4)); break;
    case MC_VertexTextureColour:
        GR_Vertex3DTextureColour(f(0), f(1), f(2), f(3), f(4), uint32_t(v[5].i), f(6));
        break;
    case MC_VertexNormal: GR_Vertex3DNormal(f(0), f(1), f(2), f(3), f(4), f(5)); break;
    case MC_VertexNormalColour:
        GR_Vertex3DNormalColour(f(0), f(1), f(2), f(3), f(4), f(5), uint32_t(v[6].i), f(7));
        break;
    case MC_VertexNormalTexture: GR_Vertex3DNormalTexture(f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7)); break;
    case MC_VertexNormalTextureColour:
        GR_Vertex3DNormalTextureColour(f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), uint32_t(v[8].i), f(9));
        break;
    case MC_Block: GR_DrawBlock(f(0), f(1), f(2), f(3), f(4), f(5), texture, f(6), f(7)); break;
    case MC_Cylinder:
        // Just the low byte of the closed flag counts: 1 is closed, while 256 has a zero low byte
        // and is open. Model_Cylinder stores 0 or 1, but a model file can supply any integer.
        GR_DrawCylinder(f(0), f(1), f(2), f(3), f(4), f(5), texture, f(6), f(7), (v[8].i & 0xFF) != 0, v[9].i);
        break;
    case MC_Cone:
        GR_DrawCone(f(0), f(1), f(2), f(3), f(4), f(5), texture, f(6), f(7), (v[8].i & 0xFF) != 0, v[9].i);
        break;
    case MC_Ellipsoid: GR_DrawEllipsoid(f(0), f(1), f(2), f(3), f(4), f(5), texture, f(6), f(7), v[8].i); break;
    case MC_Wall: GR_DrawWall(f(0), f(1), f(2), f(3), f(4), f(5), texture, f(6), f(7)); break;
    case MC_Floor: GR_DrawFloor(f(0), f(1), f(2), f(3), f(4), f(5), texture, f(6), f(7)); break;
    default: break;
    }
}

} // namespace

// Takes the lowest empty slot before growing the table, so a destroyed id is handed out again:
// with 0 and 2 in use, the next id is 1.
int Model_Create()
{
    size_t slot = 0;
    while (slot < g_Graphics.models.size() && g_Graphics.models[slot]) ++slot;
    if (slot == g_Graphics.models.size()) {
        // Reserving 16 more places first means the push_back below finds room and doesn't apply
        // the vector's own growth step.
        if (g_Graphics.models.size() == g_Graphics.models.capacity()) g_Graphics.models.reserve(g_Graphics.models.capacity() + 16);
        g_Graphics.models.push_back(nullptr);
    }
    g_Graphics.models[slot].reset(new Model3D);
    return int(slot);
}

// The other operations check their id through this lookup. A negative id, one past the table and
// an emptied slot all give null.
Model3D* Model_Get(int id)
{
    return id >= 0 && size_t(id) < g_Graphics.models.size() ? g_Graphics.models[size_t(id)].get() : nullptr;
}

// The model owns raw pointers and has no destructor that frees them, so its contents must go
// before the object itself.
void Model3DRelease::operator()(Model3D* model) const
{
    FreeContents(model);
    delete model;
}

// Empties the slot without removing it from the table, so the ids of the other models keep their
// meaning.
void Model_Destroy(int id)
{
    if (Model_Get(id)) g_Graphics.models[size_t(id)].reset();
}

// Keeps the id valid. The recorders go along with the commands, so the next Model3D_Draw records
// from the new list instead of showing the old one.
void Model_Clear(int id)
{
    if (Model3D* model = Model_Get(id)) FreeContents(model);
}

// Assigning a new table drops the slots as well as the models, so ids start from 0 again.
void Model_FreeAll() { g_Graphics.models = ModelTable(); }

bool Model_IsIntegerField(int kind, int v)
{
    switch (kind) {
    case MC_VertexColour: return v == 3;
    case MC_VertexTextureColour: return v == 5;
    case MC_VertexNormalColour: return v == 6;
    case MC_VertexNormalTextureColour: return v == 8;
    case MC_Cylinder:
    case MC_Cone: return v == 8 || v == 9;
    case MC_Ellipsoid: return v == 8;
    default: return false;
    }
}

void Model_AddCommand(int id, int kind, const ModelValue (&values)[10])
{
    Model3D* model = Model_Get(id);
    if (!model) return;
    if (model->count == model->capacity) {
        // Capacity runs 32, 64, 128 and so on. Growth copies pointers only, so existing commands
        // stay at their addresses.
        int capacity = model->capacity == 0 ? 32 : model->capacity * 2;
        auto** grown = new ModelCommand*[size_t(capacity)];
        for (int i = 0; i < model->count; ++i) grown[i] = model->commands[i];
        delete[] model->commands;
        model->commands = grown;
        model->capacity = capacity;
    }
    // The ten values are copied into a command the model owns; the caller's array may go away
    // afterwards.
    auto* command = new ModelCommand;
    command->kind = kind;
    for (int i = 0; i < 10; ++i) command->values[i] = values[i];
    model->commands[model->count++] = command;
}

// The type travels as a float because value 0 of this kind isn't an integer field; Replay rounds
// it back.
void Model_PrimitiveBegin(int id, int type) { Add(id, MC_PrimitiveBegin, {F(float(type))}); }
void Model_PrimitiveEnd(int id) { Add(id, MC_PrimitiveEnd, {}); }
void Model_Vertex(int id, float x, float y, float z) { Add(id, MC_Vertex, {F(x), F(y), F(z)}); }
void Model_VertexColour(int id, float x, float y, float z, int32_t colour, float alpha)
{
    Add(id, MC_VertexColour, {F(x), F(y), F(z), I(colour), F(alpha)});
}
void Model_VertexTexture(int id, float x, float y, float z, float u, float v)
{
    Add(id, MC_VertexTexture, {F(x), F(y), F(z), F(u), F(v)});
}
void Model_VertexTextureColour(int id, float x, float y, float z, float u, float v, int32_t colour, float alpha)
{
    Add(id, MC_VertexTextureColour, {F(x), F(y), F(z), F(u), F(v), I(colour), F(alpha)});
}
void Model_VertexNormal(int id, float x, float y, float z, float nx, float ny, float nz)
{
    Add(id, MC_VertexNormal, {F(x), F(y), F(z), F(nx), F(ny), F(nz)});
}
void Model_VertexNormalColour(int id, float x, float y, float z, float nx, float ny, float nz, int32_t colour,
                              float alpha)
{
    Add(id, MC_VertexNormalColour, {F(x), F(y), F(z), F(nx), F(ny), F(nz), I(colour), F(alpha)});
}
void Model_VertexNormalTexture(int id, float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    Add(id, MC_VertexNormalTexture, {F(x), F(y), F(z), F(nx), F(ny), F(nz), F(u), F(v)});
}
void Model_VertexNormalTextureColour(int id, float x, float y, float z, float nx, float ny, float nz, float u,
                                     float v, int32_t colour, float alpha)
{
    Add(id, MC_VertexNormalTextureColour, {F(x), F(y), F(z), F(nx), F(ny), F(nz), F(u), F(v), I(colour), F(alpha)});
}
void Model_Block(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat)
{
    Add(id, MC_Block, {F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(hrepeat), F(vrepeat)});
}
// The flag goes in as integer 1 or 0 at index 8 and the steps at index 9, the places Replay reads
// them from.
void Model_Cylinder(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat,
                    bool closed, int steps)
{
    Add(id, MC_Cylinder, {F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(hrepeat), F(vrepeat), I(closed ? 1 : 0), I(steps)});
}
void Model_Cone(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat,
                bool closed, int steps)
{
    Add(id, MC_Cone, {F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(hrepeat), F(vrepeat), I(closed ? 1 : 0), I(steps)});
}
// There is no closed flag here, so the steps sit at index 8 and not 9 as for a cylinder or cone.
void Model_Ellipsoid(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat,
                     int steps)
{
    Add(id, MC_Ellipsoid, {F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(hrepeat), F(vrepeat), I(steps)});
}
void Model_Wall(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat)
{
    Add(id, MC_Wall, {F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(hrepeat), F(vrepeat)});
}
void Model_Floor(int id, float x1, float y1, float z1, float x2, float y2, float z2, float hrepeat, float vrepeat)
{
    Add(id, MC_Floor, {F(x1), F(y1), F(z1), F(x2), F(y2), F(z2), F(hrepeat), F(vrepeat)});
}

// Commands are replayed only when this texture argument has no recorder yet; otherwise the
// existing recording is drawn. The raw argument is the key, so two arguments leading to the same
// texture still get a recorder each.
void Model3D_Draw(int id, float x, float y, float z, int64_t texture)
{
    Model3D* model = Model_Get(id);
    if (!model) return;
    // Clearing the lowest bit keeps 1 free as the mark for a recording that doesn't depend on the
    // draw colour: 0xFFFFFF becomes 0xFFFFFE, and 1 becomes 0.
    uint32_t drawColour = g_Graphics.draw.colour & ~1u;
    GraphicsRecorder* recorder = model->recorders;
    while (recorder && recorder->textureArgument != texture) recorder = recorder->next;
    if (recorder) {
        // A recording marked 1 has its own colours throughout and is left alone; others are
        // recoloured only when the masked draw colour has changed.
        if (recorder->colour != 1 && recorder->colour != drawColour) GraphicsRecorder_Recolour(recorder, drawColour);
    } else {
        recorder = new GraphicsRecorder;
        recorder->colour = drawColour;
        recorder->textureArgument = texture;
        int textureId = -1;
        TexturePageEntry* entry = nullptr;
        GR_ResolveTextureArgument(texture, &textureId, &entry);
        recorder->texture = Texture_GetDeviceTexture(textureId);
        // Walks to the last next pointer. On an empty list tail still points at model->recorders
        // and previous stays null, so the first recorder needs no special case.
        GraphicsRecorder** tail = &model->recorders;
        GraphicsRecorder* previous = nullptr;
        while (*tail) {
            previous = *tail;
            tail = &(*tail)->next;
        }
        recorder->previous = previous;
        *tail = recorder;
        GraphicsRecorder* outer = g_Primitive3D.recorder;
        // Replay has no recorder parameter: the one being filled is passed through this global.
        // The outer value is put back after the loop, before anything is drawn.
        g_Primitive3D.recorder = recorder;
        bool drawColourUsed = false;
        for (int i = 0; i < model->count; ++i) {
            Replay(*model->commands[i], texture);
            drawColourUsed = drawColourUsed || TakesDrawColour(model->commands[i]->kind);
        }
        // Decided after the whole replay, since a single command without its own colour is enough
        // to tie the recording to the draw colour.
        if (!drawColourUsed) recorder->colour = 1;
        g_Primitive3D.recorder = outer;
    }
    GraphicsRecorder_Draw(recorder, x, y, z);
}
