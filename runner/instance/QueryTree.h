// The tree paths of the instance queries: with the collision tree option on and a tree made, queries against
// an object target search the tree once the object's instance count (with descendants) reaches the level of
// the tree's root. The tree's visiting order is not the room order.
#pragma once
#include <cstdint>

class CInstance;

// Whether a query against this target goes through the tree.
bool QueryTree_Applies(int32_t target);
// The first instance of the object target passing the exact test (skipping self under notMe), or null.
CInstance* QueryTree_Rectangle(CInstance* self, float x1, float y1, float x2, float y2, int32_t target, bool precise,
                               bool notMe);
CInstance* QueryTree_Line(CInstance* self, float x1, float y1, float x2, float y2, int32_t target, bool precise,
                          bool notMe);
// An instance of the object target containing the point (precise).
bool QueryTree_PositionMeeting(float x, float y, int32_t target);
// With self already at its trial position: the first instance of the target meeting self.
CInstance* QueryTree_Place(CInstance* self, int32_t target);
// With self already at its trial position: whether an instance (a solid one with solidOnly) meets self.
bool QueryTree_Collides(CInstance* self, bool solidOnly);
