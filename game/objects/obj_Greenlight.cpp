// The community-page button: a click opens the community pages in the browser (the game has no page number
// of its own here, and the runner opens web and mail links only).
#include "game/kit/Kit.h"

EVENT(obj_Greenlight, Mouse, 4) { url_open("https://steamcommunity.com/"); }
