// Instance queries and placement: counting, point and shape queries over a target, nearest and furthest,
// placement tests and the motions that touch, leave or bounce off other instances.
// A target is -3 (every instance of the room), an instance id (100000 and up) or an object index (its
// instances and its descendants'). Queries never report errors: a missing target finds nothing.
#pragma once
#include <cstdint>

class CInstance;

constexpr int32_t QUERY_ALL = -3;

int32_t Command_InstanceNumber(int32_t target);
CInstance* Command_InstancePosition(float x, float y, int32_t target);
bool Command_PositionMeeting(float x, float y, int32_t target);
// 2: walk the lists; 1: search the instance tree; -1: no such object. outObject receives the object.
int32_t Command_SelectQueryMethod(int32_t target, int32_t* outObject);
CInstance* Command_InstanceNearest(float x, float y, int32_t target);
CInstance* Command_InstanceFurthest(float x, float y, int32_t target);
void Command_PositionDestroy(float x, float y);
void Command_PositionChange(float x, float y, int32_t objectIndex, bool performEvents);

CInstance* Command_CollisionPoint(CInstance* self, float x, float y, int32_t target, bool precise, bool notMe);
CInstance* Command_CollisionRectangle(CInstance* self, float x1, float y1, float x2, float y2, int32_t target,
                                      bool precise, bool notMe);
CInstance* Command_CollisionEllipse(CInstance* self, float x1, float y1, float x2, float y2, int32_t target,
                                    bool precise, bool notMe);
CInstance* Command_CollisionLine(CInstance* self, float x1, float y1, float x2, float y2, int32_t target,
                                 bool precise, bool notMe);

CInstance* Command_InstancePlace(CInstance* self, float x, float y, int32_t target);
bool Command_PlaceMeeting(CInstance* self, float x, float y, int32_t target);
bool Command_PlaceEmpty(CInstance* self, float x, float y);
bool Command_PlaceFree(CInstance* self, float x, float y);
// Self's position lies on the grid (within 0.001); a step of 0 or less accepts every coordinate.
bool Command_PlaceSnapped(const CInstance* self, double hsnap, double vsnap);

void Command_MoveContact(CInstance* self, float direction, float maxDistance, bool againstAll);
bool Command_MoveOutside(CInstance* self, float direction, float maxDistance, bool againstAll);
void Command_MoveBounce(CInstance* self, bool precise, bool againstAll);
// Up to `attempts` random free places inside the room (kept inside by the bounding box when there is a
// sprite or mask), snapped to the grid; self moves to the first free one, else stays.
void Command_MoveRandom(CInstance* self, int32_t hsnap, int32_t vsnap, int32_t attempts);
