// Legacy tile built-ins over the current room's tile array. Depth arguments are taken as floats and compared
// exactly; the array keeps its order until the next draw pass sorts it.
#include "runner/rooms/builtins/TileBuiltins.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <algorithm>
#include <vector>

// Gives scripts access to the tile records of the current room. A function takes the room afresh
// on each call, finds its tile by id or its group of tiles by depth, and then reads or writes the
// record directly or hands the work to the room. Nothing is kept between calls, so a script holds
// ids, while positions in the array serve only within one call. The macro gives the functions the
// one signature the registration table needs; self and other go unread here, and argc is read by
// one function alone.
#define TILE_BUILTIN(name)                                                                                \
    void name([[maybe_unused]] ScriptValue& result, [[maybe_unused]] CInstance* self,                     \
              [[maybe_unused]] CInstance* other, [[maybe_unused]] int argc,                               \
              [[maybe_unused]] ScriptValue* args)

namespace {

int I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// The tile named by argument 0 in the current room, or null after the missing-tile report.
RoomTile* TileArg(const ScriptValue* args)
{
    // Without a room the index becomes -1 through the short-circuit, so the one test below covers
    // both cases and the room is known to be non-null at the return.
    CRoom* room = Room_Current();
    int32_t index = room ? room->FindTile(I(args, 0)) : -1;
    if (index < 0) {
        Error_ReportRuntime("Tile does not exist.", false);
        return nullptr;
    }
    // The pointer goes straight into the room's vector and holds only until tiles are added,
    // removed or sorted. Callers use it at once and must not keep it.
    return &room->tiles[size_t(index)];
}

void SetIds(ScriptValue& result, const std::vector<int32_t>& ids)
{
    // The old result is released first, since the indexed writes below build a new value in its
    // place.
    Value_Free(&result);
    // Writing a 0 at index 0 makes the result an array even when there are no ids; an empty list
    // therefore answers an array holding a single 0, not an empty one.
    ScriptValue zero = Value_MakeReal(0);
    Value_SetIndexed(&result, &zero, 0);
    // Filled from the last index down, so the highest index is written first and the placeholder
    // at 0 is replaced last. With ids 5 and 9 the writes are [0]=0, [1]=9, [0]=5. The test
    // decrements after comparing, which lets the unsigned counter stop cleanly at 0.
    for (size_t i = ids.size(); i-- > 0;) {
        ScriptValue v = Value_MakeReal(ids[i]);
        Value_SetIndexed(&result, &v, int32_t(i));
    }
}

TILE_BUILTIN(F_TileAdd)
{
    CRoom* room = Room_Current();
    // A missing background and a missing room share one report and the answer -1.
    if (!Background_Exists(I(args, 0)) || !room) {
        Error_ReportRuntime("Background does not exist.", false);
        Real(result, -1);
        return;
    }
    // Fields not set here, such as the scale, blend and alpha, keep the defaults of the record.
    RoomTile tile;
    tile.background = I(args, 0);
    tile.left = I(args, 1), tile.top = I(args, 2), tile.width = I(args, 3), tile.height = I(args, 4);
    tile.x = F(args, 5), tile.y = F(args, 6), tile.depth = F(args, 7);
    int32_t index = room->AddTile(tile);
    // The script gets the tile's id, read back from the stored record, and not the array position
    // AddTile returns, which a later delete or sort could change.
    Real(result, room->tiles[size_t(index)].id);
}

TILE_BUILTIN(F_TileDelete)
{
    CRoom* room = Room_Current();
    // DeleteTile takes an array position, so the id is looked up first; this needs the position
    // itself, which the shared look-up helper does not give out.
    int32_t index = room ? room->FindTile(I(args, 0)) : -1;
    if (index < 0) {
        Error_ReportRuntime("Tile does not exist.", false);
        return;
    }
    room->DeleteTile(index);
}

TILE_BUILTIN(F_TileExists)
{
    CRoom* room = Room_Current();
    // A missing tile is an ordinary answer here, so no error is reported, unlike in the getters
    // and setters.
    Real(result, room && room->FindTile(I(args, 0)) >= 0 ? 1 : 0);
}

// Getters: the field, or 0 after the missing-tile report.
template <typename Field>
void Get(ScriptValue& result, const ScriptValue* args, Field field)
{
    // The field is passed in as a small function, so the look-up and the missing-tile answer are
    // written once for all getters. A 0 can also be a real value; tile_exists tells the two apart.
    const RoomTile* t = TileArg(args);
    Real(result, t ? field(*t) : 0.0);
}

TILE_BUILTIN(F_TileGetX) { Get(result, args, [](const RoomTile& t) { return double(t.x); }); }
TILE_BUILTIN(F_TileGetY) { Get(result, args, [](const RoomTile& t) { return double(t.y); }); }
TILE_BUILTIN(F_TileGetLeft) { Get(result, args, [](const RoomTile& t) { return double(t.left); }); }
TILE_BUILTIN(F_TileGetTop) { Get(result, args, [](const RoomTile& t) { return double(t.top); }); }
TILE_BUILTIN(F_TileGetWidth) { Get(result, args, [](const RoomTile& t) { return double(t.width); }); }
TILE_BUILTIN(F_TileGetHeight) { Get(result, args, [](const RoomTile& t) { return double(t.height); }); }
TILE_BUILTIN(F_TileGetDepth) { Get(result, args, [](const RoomTile& t) { return double(t.depth); }); }
// Visibility is answered as 1 or 0, because scripts get a real from every getter.
TILE_BUILTIN(F_TileGetVisible) { Get(result, args, [](const RoomTile& t) { return t.visible ? 1.0 : 0.0; }); }
TILE_BUILTIN(F_TileGetXScale) { Get(result, args, [](const RoomTile& t) { return double(t.xscale); }); }
TILE_BUILTIN(F_TileGetYScale) { Get(result, args, [](const RoomTile& t) { return double(t.yscale); }); }
TILE_BUILTIN(F_TileGetBlend) { Get(result, args, [](const RoomTile& t) { return double(t.blend); }); }
TILE_BUILTIN(F_TileGetAlpha) { Get(result, args, [](const RoomTile& t) { return double(t.alpha); }); }
TILE_BUILTIN(F_TileGetBackground) { Get(result, args, [](const RoomTile& t) { return double(t.background); }); }

TILE_BUILTIN(F_TileSetPosition)
{
    // The setters share this form: a missing tile is reported by the look-up and nothing is
    // written. The comma joins the assignments into one statement under the if, so they all depend
    // on the tile being found. The result is left as it came in.
    if (RoomTile* t = TileArg(args)) t->x = F(args, 1), t->y = F(args, 2);
}
TILE_BUILTIN(F_TileSetVisible)
{
    if (RoomTile* t = TileArg(args)) t->visible = Arg_GetBool(args, 1);
}
TILE_BUILTIN(F_TileSetBackground)
{
    if (RoomTile* t = TileArg(args)) t->background = I(args, 1);
}
TILE_BUILTIN(F_TileSetRegion)
{
    // The region is the source rectangle as left, top, width and height, not right and bottom; it
    // is stored without a check against the background's size.
    if (RoomTile* t = TileArg(args)) t->left = I(args, 1), t->top = I(args, 2), t->width = I(args, 3), t->height = I(args, 4);
}
TILE_BUILTIN(F_TileSetDepth)
{
    // Only the record changes; the tile keeps its place in the array at this point.
    if (RoomTile* t = TileArg(args)) t->depth = F(args, 1);
}
TILE_BUILTIN(F_TileSetScale)
{
    if (RoomTile* t = TileArg(args)) t->xscale = F(args, 1), t->yscale = F(args, 2);
}
TILE_BUILTIN(F_TileSetBlend)
{
    if (RoomTile* t = TileArg(args)) t->blend = I(args, 1);
}
TILE_BUILTIN(F_TileSetAlpha)
{
    if (RoomTile* t = TileArg(args)) t->alpha = F(args, 1);
}

TILE_BUILTIN(F_TileGetCount)
{
    CRoom* room = Room_Current();
    Real(result, room ? double(room->tiles.size()) : 0.0);
}

TILE_BUILTIN(F_TileGetId)
{
    CRoom* room = Room_Current();
    int32_t index = I(args, 0);
    // The argument is a position from 0 to count - 1, not an id. The negative test must come
    // before the cast to size_t, which would turn -1 into a huge number. Positions shift when
    // tiles are deleted or sorted, so a script that deletes while counting up would pass over
    // tiles.
    bool inRange = room && index >= 0 && size_t(index) < room->tiles.size();
    Real(result, inRange ? room->tiles[size_t(index)].id : -1);
}

TILE_BUILTIN(F_TileGetIds)
{
    if (argc != 0) {
        Error_ReportRuntime("Incorrect argument count", false);
        return;
    }
    CRoom* room = Room_Current();
    // With no room or no tiles the result is left untouched, so the array with a single 0 is not
    // made here.
    if (!room || room->tiles.empty()) return;
    std::vector<int32_t> ids;
    for (const RoomTile& t : room->tiles) ids.push_back(t.id);
    SetIds(result, ids);
}

TILE_BUILTIN(F_TileGetIdsAtDepth)
{
    CRoom* room = Room_Current();
    // Two empty cases differ: a room without tiles leaves the result untouched, while a room with
    // tiles but none at this depth answers an array holding one 0.
    if (!room || room->tiles.empty()) return;
    float depth = F(args, 0);
    std::vector<int32_t> ids;
    for (const RoomTile& t : room->tiles)
        if (t.depth == depth) ids.push_back(t.id);
    SetIds(result, ids);
}

TILE_BUILTIN(F_TileLayerHide)
{
    // The group functions from here on do nothing, and report nothing, when there is no current
    // room.
    if (CRoom* room = Room_Current()) room->HideTileLayer(F(args, 0));
}
TILE_BUILTIN(F_TileLayerShow)
{
    if (CRoom* room = Room_Current()) room->ShowTileLayer(F(args, 0));
}
TILE_BUILTIN(F_TileLayerDelete)
{
    if (CRoom* room = Room_Current()) room->DeleteTileLayer(F(args, 0));
}
TILE_BUILTIN(F_TileLayerShift)
{
    if (CRoom* room = Room_Current()) room->ShiftTileLayer(F(args, 0), F(args, 1), F(args, 2));
}

// Every tile at the depth that contains the point goes; the others keep their order.
TILE_BUILTIN(F_TileLayerDeleteAt)
{
    CRoom* room = Room_Current();
    if (!room) return;
    // The arguments go on in script order, the depth first and then the point.
    room->DeleteTileLayerAt(F(args, 0), F(args, 1), F(args, 2));
}

TILE_BUILTIN(F_TileLayerFind)
{
    CRoom* room = Room_Current();
    int32_t index = room ? room->FindTileAt(F(args, 0), F(args, 1), F(args, 2)) : -1;
    // The room answers with a position, or a negative number for no hit; the script gets the
    // tile's id or -1.
    Real(result, index >= 0 ? room->tiles[size_t(index)].id : -1);
}

TILE_BUILTIN(F_TileLayerDepth)
{
    if (CRoom* room = Room_Current()) room->SetTileLayerDepth(F(args, 0), F(args, 1));
}

// The third column is the argument count and must cover the highest index the function reads:
// tile_add reads arguments 0 to 7 and is listed with 8. Change both together.
const BuiltinRegistration kTileBuiltins[] = {
    {"tile_add", F_TileAdd, 8, 0},
    {"tile_delete", F_TileDelete, 1, 0},
    {"tile_exists", F_TileExists, 1, 0},
    {"tile_get_x", F_TileGetX, 1, 0},
    {"tile_get_y", F_TileGetY, 1, 0},
    {"tile_get_left", F_TileGetLeft, 1, 0},
    {"tile_get_top", F_TileGetTop, 1, 0},
    {"tile_get_width", F_TileGetWidth, 1, 0},
    {"tile_get_height", F_TileGetHeight, 1, 0},
    {"tile_get_depth", F_TileGetDepth, 1, 0},
    {"tile_get_visible", F_TileGetVisible, 1, 0},
    {"tile_get_xscale", F_TileGetXScale, 1, 0},
    {"tile_get_yscale", F_TileGetYScale, 1, 0},
    {"tile_get_blend", F_TileGetBlend, 1, 0},
    {"tile_get_alpha", F_TileGetAlpha, 1, 0},
    {"tile_get_background", F_TileGetBackground, 1, 0},
    {"tile_set_position", F_TileSetPosition, 3, 0},
    {"tile_set_visible", F_TileSetVisible, 2, 0},
    {"tile_set_background", F_TileSetBackground, 2, 0},
    {"tile_set_region", F_TileSetRegion, 5, 0},
    {"tile_set_depth", F_TileSetDepth, 2, 0},
    {"tile_set_scale", F_TileSetScale, 3, 0},
    {"tile_set_blend", F_TileSetBlend, 2, 0},
    {"tile_set_alpha", F_TileSetAlpha, 2, 0},
    {"tile_get_count", F_TileGetCount, 0, 0},
    {"tile_get_id", F_TileGetId, 1, 0},
    {"tile_get_ids", F_TileGetIds, 0, 0},
    {"tile_get_ids_at_depth", F_TileGetIdsAtDepth, 1, 0},
    {"tile_layer_hide", F_TileLayerHide, 1, 0},
    {"tile_layer_show", F_TileLayerShow, 1, 0},
    {"tile_layer_delete", F_TileLayerDelete, 1, 0},
    {"tile_layer_shift", F_TileLayerShift, 3, 0},
    {"tile_layer_delete_at", F_TileLayerDeleteAt, 3, 0},
    {"tile_layer_find", F_TileLayerFind, 3, 0},
    {"tile_layer_depth", F_TileLayerDepth, 2, 0},
};

} // namespace

void Tile_RegisterBuiltins() { Code_Function_AddTable(kTileBuiltins); }
