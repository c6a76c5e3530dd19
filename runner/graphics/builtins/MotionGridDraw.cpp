// mp_grid_draw over the motion grids of the instance layer and the 2D primitives.
#include "runner/graphics/builtins/MotionGridDraw.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/MotionGrid.h"

namespace {

constexpr uint32_t kBlocked = 255;  // script colour red
constexpr uint32_t kFree = 32768;   // script colour green

void F_GridDraw(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { MotionGrid_Draw(Arg_GetInt32(args, 0)); }

const BuiltinRegistration kGridDraw[] = {
    {"mp_grid_draw", F_GridDraw, 1, 0},
};

} // namespace

void MotionGrid_Draw(int32_t grid)
{
    const CGrid* g = MotionGrid_Get(grid);
    if (!g) return;
    for (int32_t i = 0; i < g->hcells; ++i)
        for (int32_t j = 0; j < g->vcells; ++j) {
            const uint32_t c = g->cells[size_t(i) * g->vcells + j] == -1 ? kBlocked : kFree;
            // Rectangles cover their corners, so each cell ends one pixel before the next begins.
            const float x1 = float(g->left + i * g->cellWidth), y1 = float(g->top + j * g->cellHeight);
            GR_DrawRectangleColour(x1, y1, x1 + g->cellWidth - 1, y1 + g->cellHeight - 1, c, c, c, c, false);
        }
}

void InitMotionGridDrawFunctions() { Code_Function_AddTable(kGridDraw); }
