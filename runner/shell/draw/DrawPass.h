// The room draw pass: one frame of the running room drawn into the application surface through each visible
// view, the Pre-Draw, Post-Draw and GUI events around it, the copy to the window and the cursor sprite.
//
// Rooms are drawn the older way: the legacy backgrounds, the legacy tiles, the instances and the particle
// systems merged by depth. Rooms with layers (the newer data format) are not drawn here yet.
#pragma once
#include <cstdint>

class CInstance;
class CRoom;

// The view rectangle (room coordinates) an event walk or a view draws through.
struct ViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// What the pass asks of the sprite and background layers; an absent hook draws nothing.
struct DrawPassHooks {
    bool (*spriteExists)(int32_t sprite) = nullptr;
    void (*spriteDrawSimple)(int32_t sprite, int32_t image, float x, float y) = nullptr;
    void (*spriteDraw)(int32_t sprite, int32_t image, float x, float y, float xScale, float yScale, float angle,
                       uint32_t blend, float alpha) = nullptr;
    void (*setDrawnInstance)(CInstance* instance) = nullptr;  // the instance being drawn, null after
    bool (*backgroundExists)(int32_t background) = nullptr;
    void (*backgroundDrawTiled)(int32_t background, float x, float y, float xScale, float yScale, bool tileX,
                                bool tileY, float left, float top, float width, float height, uint32_t blend,
                                float alpha) = nullptr;
    void (*backgroundDrawPart)(int32_t background, float left, float top, float width, float height, float x,
                               float y, float xScale, float yScale, uint32_t blend, float alpha) = nullptr;
};
extern DrawPassHooks g_DrawPassHooks;

// The cursor sprite's image counter (the game step advances it once per step).
extern int32_t g_CursorImage;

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
void DrawRoom_LegacyAll(const ViewRect& rect);
void DrawRoom_LegacyNoTiles(const ViewRect& rect);
void DrawRoom_LegacyInstancesOnly();
// Back to start-up values (the restart loop and tests).
void DrawPass_Reset();
