// The room draw pass: one frame of the running room drawn into the application surface through each visible
// view, the Pre-Draw, Post-Draw and GUI events around it, the copy to the window and the cursor sprite.
//
// A room with layers is drawn layer by layer (runner/shell/draw/LayerDraw.h); one without, the older way:
// the legacy backgrounds, the legacy tiles, the instances and the particle systems merged by depth.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/rooms/ViewRect.h"

class CInstance;
class CRoom;
struct RoomTile;


// Test seam of the legacy merge: tests see the order of the tiles. Only tests install it; empty, tiles draw
// through the asset layer.
struct DrawPassTestSeam {
    void (*drawTile)(const RoomTile& tile) = nullptr; // instead of drawing the tile
};
extern DrawPassTestSeam g_DrawPassTestSeam;

// The whole pass for the current room (nothing without one).
void DrawRoom();
// Draws the current room through the current view area.
void DrawTheRoom(const ViewRect& rect);
// Moves following views and refreshes the views' mouse records and the view scale.
void Views_Update(CRoom* room);
// Room start and saved-game load: sizes the render area to the views (or the room).
void Views_Setup(CRoom* room);
void DrawRoom_PerformEvent(const ViewRect& rect, int32_t type, int32_t subtype);
// The Pre-Draw form: with clear, clears the target to the window colour just before the first event that
// runs; true when it cleared.
bool DrawRoom_PerformEventChecked(const ViewRect& rect, int32_t type, int32_t subtype, bool clear);
// The default drawing of an instance: its Draw event, else its sprite.
void DrawRoom_DrawInstance(CInstance* instance, bool truncateImage);
// The merge of instances, tiles (from `firstTile` on) and particle systems.
void DrawRoom_LegacyAll(const ViewRect& rect, size_t firstTile = 0);
void DrawRoom_LegacyNoTiles(const ViewRect& rect);
void DrawRoom_LegacyInstancesOnly();
