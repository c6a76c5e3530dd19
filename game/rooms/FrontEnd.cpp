// FrontEnd, the title room, on every entry: the random sequence from its seed, the window size unless one
// was chosen, the last mission's gun, bomb and victory check forgotten, no pause, the particle systems
// built again and the title music.
#include "game/kit/Kit.h"

VARIABLES(PAUSED, PMENU, bomb_type, player_gun, resolution_set, victory_Check, window_height, window_width);
SCRIPTS(setup_Particle_Systems);

ROOM_CREATE(FrontEnd)
{
    random_set_seed(1);
    if (!(of(obj_Player_Info)[resolution_set] > 0.5)) {
        global.window_width = 1280;
        global.window_height = 720;
    }
    of(obj_Player_Info)[player_gun] = 0;
    of(obj_Player_Info)[bomb_type] = 0;
    of(obj_Objective_Controller)[victory_Check] = 0;
    global.PAUSED = 0;
    global.PMENU = 0;
    setup_Particle_Systems();
    WITH(obj_Music_Player) { event_user(0); }
}
