// A floating ice block of size 4: loose debris that floats on water and rights itself.
#include "game/kit/Kit.h"
#include "game/objects/FloatingPiece.h"

VARIABLES();

EVENT(obj_Ice_Block_4, Create) { floating_piece::Create(); }
EVENT(obj_Ice_Block_4, Step) { floating_piece::Step(); }
EVENT(obj_Ice_Block_4, Collision, obj_Water) { floating_piece::EnterWater(); }
// Makes its body collide with the level's shapes, the water areas and the other pieces.
EVENT(obj_Ice_Block_4, Collision, obj_Blockout_Parent) {}
