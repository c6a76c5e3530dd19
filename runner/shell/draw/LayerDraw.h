// Drawing a room's layers: the layers from the tail of the list with their elements, the layers' begin and
// end scripts, and the draw events walked layer by layer.
#pragma once
#include <cstdint>

#include "runner/rooms/layers/TilemapDraw.h"
#include "runner/shell/draw/DrawPass.h"

class CRoom;
struct CLayer;
struct CLayerElement;

void DrawRoom_Layers(const ViewRect& rect);
// Runs a layer's begin or end script with event_type and event_number set (nothing for -1).
void Layer_RunScript(int32_t layerId, int32_t script, int32_t type, int32_t subtype);
// The draw events of a layered room: each visible layer's instances with the event, its scripts around
// them; with clear, the target is cleared before the first event performed. True when it cleared.
bool LayerDraw_PerformEvent(CRoom* room, int32_t type, int32_t subtype, bool clear);
