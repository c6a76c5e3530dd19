// Drawing actions: sprites, backgrounds, texts and shapes at positions relative to self while the relative
// flag is set, the colour and font, full screen, the snapshot, effects and the cursor.
#include "runner/shell/builtins/actions/ActionSupport.h"

#include "runner/assets/AssetDraw.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/assets/Text.h"
#include "runner/assets/builtins/AssetBuiltin.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/builtins/SurfaceBuiltins.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/effects/ParticleEffects.h"
#include "runner/dialogs/DialogText.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

using namespace actions;

namespace {

// Colour passed where a sprite or background is drawn without a tint. The handlers below share one
// course: read the arguments, shift the position by self through RelativePosition, then call the
// drawing layer. Assets are checked before they are drawn, and a missing one is reported and
// skipped. Nothing is registered here; the table at the end goes out through ActionDrawing_Table.
constexpr uint32_t kWhite = 0xFFFFFF;

// The rectangle of the first four arguments, both corners relative to self while the flag is set.
struct Box {
    float x1, y1, x2, y2;
};
Box BoxArgs(const CInstance* self, const ScriptValue* args)
{
    Box b{F(args, 0), F(args, 1), F(args, 2), F(args, 3)};
    // Both corners are shifted alike, so the shape keeps its size. With self at (100, 50) and the
    // flag set, 0, 0, 32, 16 becomes 100, 50, 132, 66.
    RelativePosition(self, &b.x1, &b.y1);
    RelativePosition(self, &b.x2, &b.y2);
    return b;
}

VEXA_BUILTIN(F_DrawSprite)
{
    int32_t sprite = I(args, 0);
    float x = F(args, 1), y = F(args, 2);
    int32_t subimage = I(args, 3);
    // The check has to come before Sprite_Get, whose result is handed straight to the draw call.
    if (!Sprite_Exists(sprite)) {
        Error_ReportRuntime("Trying to draw a non-existing sprite.", false);
        return;
    }
    RelativePosition(self, &x, &y);
    // The subimage argument goes through AssetBuiltin_Frame together with self, so the frame drawn
    // may depend on the calling instance. Scale 1, angle 0 and alpha 1 leave the sprite as it is.
    SpriteDraw(Sprite_Get(sprite), AssetBuiltin_Frame(self, subimage), x, y, 1, 1, 0, kWhite, 1);
}

VEXA_BUILTIN(F_DrawBackground)
{
    int32_t background = I(args, 0);
    float x = F(args, 1), y = F(args, 2);
    bool tiled = I(args, 3) > 0;
    if (!Background_Exists(background)) {
        Error_ReportRuntime("Trying to draw a non-existing background.", false);
        return;
    }
    RelativePosition(self, &x, &y);
    const CRoom* room = Room_Current();
    // The current room's size bounds the area passed to the draw call; with no current room the
    // size is 0 by 0.
    float w = room ? float(room->width) : 0, h = room ? float(room->height) : 0;
    // One argument controls tiling in both directions, so it is passed twice.
    Background_DrawTiledIndexed(background, x, y, 1, 1, tiled, tiled, 0, 0, w, h, kWhite, 1);
}

// Text at the position of arguments 1 and 2: the value's text, with '#' line breaks unless `asIs`.
template <bool kAsIs>
VEXA_BUILTIN(F_DrawText)
{
    float x = F(args, 1), y = F(args, 2);
    RelativePosition(self, &x, &y);
    // The text object must stay alive until the draw call is done, because Chars() points to text
    // it provides. The second argument turns '#' conversion on for action_draw_text and off for
    // action_draw_variable.
    DialogText text(&args[0], !kAsIs);
    Text_Draw(x, y, text.Chars(), -1, -1);
}
VEXA_BUILTIN(F_DrawTextTransformed)
{
    float x = F(args, 1), y = F(args, 2), xscale = F(args, 3), yscale = F(args, 4), angle = F(args, 5);
    // Only the position is relative; the scales and the angle are used as given.
    RelativePosition(self, &x, &y);
    DialogText text(&args[0]);
    Text_DrawTransformed(x, y, text.Chars(), -1, -1, xscale, yscale, angle);
}

VEXA_BUILTIN(F_DrawRectangle)
{
    Box b = BoxArgs(self, args);
    GR_DrawRectangle(b.x1, b.y1, b.x2, b.y2, I(args, 4) > 0);
}
VEXA_BUILTIN(F_DrawGradientHor)
{
    Box b = BoxArgs(self, args);
    uint32_t c1 = uint32_t(I(args, 4)), c2 = uint32_t(I(args, 5));
    // The four corner colours are c1, c2, c2, c1, against c1, c1, c2, c2 in the vertical form.
    // That order alone sets the direction of the blend, so the two calls must not be made alike.
    GR_DrawRectangleColour(b.x1, b.y1, b.x2, b.y2, c1, c2, c2, c1, false);
}
VEXA_BUILTIN(F_DrawGradientVert)
{
    Box b = BoxArgs(self, args);
    uint32_t c1 = uint32_t(I(args, 4)), c2 = uint32_t(I(args, 5));
    GR_DrawRectangleColour(b.x1, b.y1, b.x2, b.y2, c1, c1, c2, c2, false);
}
VEXA_BUILTIN(F_DrawEllipse)
{
    Box b = BoxArgs(self, args);
    GR_DrawEllipse(b.x1, b.y1, b.x2, b.y2, B(args, 4));
}
VEXA_BUILTIN(F_DrawEllipseGradient)
{
    Box b = BoxArgs(self, args);
    GR_DrawEllipseColour(b.x1, b.y1, b.x2, b.y2, uint32_t(I(args, 4)), uint32_t(I(args, 5)), false);
}
VEXA_BUILTIN(F_DrawLine)
{
    Box b = BoxArgs(self, args);
    GR_DrawLine(b.x1, b.y1, b.x2, b.y2);
}
VEXA_BUILTIN(F_DrawArrow)
{
    Box b = BoxArgs(self, args);
    // The first four arguments form the line and the fifth is passed on after them; it is a size
    // and not a position, so it is never shifted.
    GR_DrawArrow(b.x1, b.y1, b.x2, b.y2, F(args, 4));
}

// The cast keeps the bits of the number unchanged, as with the gradient colours.
VEXA_BUILTIN(F_Colour) { GR_SetColour(uint32_t(I(args, 0))); }
VEXA_BUILTIN(F_Font)
{
    int32_t font = I(args, 0), align = I(args, 1);
    Text_SetFont(font);
    Text_SetHAlign(align);
}
// 1 windowed, 2 full screen, anything else toggles.
VEXA_BUILTIN(F_Fullscreen)
{
    int32_t mode = I(args, 0);
    // The current state is read only when toggling, so modes 1 and 2 give the same result however
    // often they are called. Mode 0 or 3 switches a windowed game to full screen and back again.
    Window_SetFullscreen(mode == 1 ? false : mode == 2 ? true : !Window_GetFullscreen());
}
VEXA_BUILTIN(F_Snapshot) { Command_SaveScreen(Arg_GetString(args, 0)); }
VEXA_BUILTIN(F_Effect)
{
    int32_t kind = I(args, 0);
    float x = F(args, 1), y = F(args, 2);
    int32_t size = I(args, 3), colour = I(args, 4);
    bool above = B(args, 5);
    RelativePosition(self, &x, &y);
    // The flag is turned round because Effect_Create takes the opposite sense first: an argument
    // of true for above is passed as false.
    Effect_Create(!above, kind, x, y, size, uint32_t(colour));
}
// The system cursor shows (cursor 0) or hides (-1); the sprite becomes cursor_sprite.
VEXA_BUILTIN(F_SetCursor)
{
    int32_t sprite = I(args, 0), show = I(args, 1);
    g_Instance.builtins.cursorSprite = sprite;
    // Any value of 0 or less hides the system cursor; the sprite set above is stored either way.
    Window_SetCursor(show > 0 ? 0 : -1);
}

// Two pairs of names share code: action_color and action_colour use one handler, and the text and
// variable entries are two forms of one template that differ only in '#' handling. The counts must
// match the arguments read, such as 6 for the gradients, which use arguments 0 to 5.
const BuiltinRegistration kDrawingActions[] = {
    {"action_draw_sprite", F_DrawSprite, 4, 0},
    {"action_draw_background", F_DrawBackground, 4, 0},
    {"action_draw_text", F_DrawText<false>, 3, 0},
    {"action_draw_text_transformed", F_DrawTextTransformed, 6, 0},
    {"action_draw_variable", F_DrawText<true>, 3, 0},
    {"action_draw_rectangle", F_DrawRectangle, 5, 0},
    {"action_draw_gradient_hor", F_DrawGradientHor, 6, 0},
    {"action_draw_gradient_vert", F_DrawGradientVert, 6, 0},
    {"action_draw_ellipse", F_DrawEllipse, 5, 0},
    {"action_draw_ellipse_gradient", F_DrawEllipseGradient, 6, 0},
    {"action_draw_line", F_DrawLine, 4, 0},
    {"action_draw_arrow", F_DrawArrow, 5, 0},
    {"action_color", F_Colour, 1, 0},
    {"action_colour", F_Colour, 1, 0},
    {"action_font", F_Font, 2, 0},
    {"action_fullscreen", F_Fullscreen, 1, 0},
    {"action_snapshot", F_Snapshot, 1, 0},
    {"action_effect", F_Effect, 6, 0},
    {"action_set_cursor", F_SetCursor, 2, 0},
};

} // namespace

// The one symbol of this file visible outside; the table it wraps has static lifetime, so it stays
// valid after the call.
ActionTable ActionDrawing_Table() { return Action_MakeTable(kDrawingActions); }
