// rm_CMar_12: the campaign mission room code and the placed instances' creation codes; the mission is
// held by the shared campaign body alone, the room having no placed instances.
// Written by tools/campaignrooms/make_rooms.py from its placed_codes.tsv: edit the rows there.
#include "game/kit/Kit.h"
#include "game/rooms/CampaignMissionRoom.h"

ROOM_CREATE(rm_CMar_12) { campaign::CampaignMissionRoom(); }
