// The second bar room: it makes a conversation box and gives it the test conversation, as the first does.
#include "game/kit/Kit.h"

VARIABLES();

ROOM_CREATE(rm_Bar2)
{
    Value box = instance_create(0, 0, obj_Dialogue);
    WITH(box) { timeline_index = tl_Dialogue_Test; }
}
