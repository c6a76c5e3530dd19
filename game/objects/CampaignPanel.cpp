// The planet map's panels: placement, the report closed, the dimmed window and the frame.
#include "game/kit/Kit.h"
#include "game/objects/CampaignPanel.h"

// Places the map panels, closes the reports and draws the dimmed backdrop with the frame that
// suits the control scheme.
VARIABLES(FULLSCREEN, GAMEPAD_CONTROLS, OFF, STATE, TEXT_ON, back_h, back_w, screen_centre_x, screen_centre_y);

namespace panel {

void Place()
{
    using namespace kit::vars;
    if (global.FULLSCREEN > 0.5) {
        x = 253;
        y = 105;
    } else {
        x = global.screen_centre_x - sprite_width * 0.5;
        y = global.screen_centre_y - sprite_height * 0.5;
    }
}

void ReportsOff()
{
    using namespace kit::vars;
    // The block runs as each report, so STATE and TEXT_ON are the report's own.
    WITH(obj_Report)
    {
        STATE = OFF;
        TEXT_ON = 0;
    }
}

void DrawBase()
{
    using namespace kit::vars;
    draw_set_colour(0);
    draw_set_alpha(0.75);
    draw_rectangle(0, 0, back_w, back_h, false);
    // Alpha stays set between draw calls; without this the frame would be see-through too.
    draw_set_alpha(1);
    draw_sprite(Pad() ? spr_Camp_Message_Base_GP : spr_Camp_Message_Base, 0, x, y);
}

bool Pad()
{
    using namespace kit::vars;
    return global.GAMEPAD_CONTROLS > 0.5;
}

bool PadWhole()
{
    using namespace kit::vars;
    // A setting of 0.7 passes Pad but truncates to 0 here.
    return static_cast<int64_t>(Value(global.GAMEPAD_CONTROLS).Real()) > 0;
}

} // namespace panel
