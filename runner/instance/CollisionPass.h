// The collision pass of each frame: pairs of instances whose objects collide, their Collision events, and
// the solid response. Pair mode: every instance of one object of a pair against every instance of the other.
#pragma once

class CInstance;
struct CollisionPair;

void HandleCollision();
// An instance's box may have changed: the running pass looks at it again before its next pair.
void Collision_NoteMoved(CInstance* instance);
// One pair of objects of the pair list: each visitable instance of the first against each of the second,
// in list order. Large pairs find the boxes a box overlaps through a grid.
void Collision_PerformObjectPair(const CollisionPair& pair);
// The same pass testing every box against every box and reading each instance of the first object at the
// start of its turn (not from the pass's array): the reference the grid's pairs are checked against.
void Collision_PerformObjectPairEveryBox(const CollisionPair& pair);
// The events of a colliding (a, b) with solid instances put back to their previous positions.
void Collision_Response(CInstance* a, CInstance* b);
