// The mission controller's black screens over everything else, in its GUI end event: the fade to black
// at a mission's end, the curtain that opens into a mission room with the stage's card and the one that
// closes over a won stage with the next stage's card.
#include "game/objects/obj_ControlPanel/ControlPanel.h"

#include "game/kit/Kit.h"

VARIABLES(cross_fade_in, cross_fade_out, cross_fade_pos, cross_fade_speed, fade_alpha, fade_to_black, hud_ON,
          race_failed, screen_clear, screen_size_h, screen_size_w, stage_num);

FILE_LOCAL_BEGIN

// The card of the stage now starting: none for 0 and for unknown stages.
Value OpeningCard(double stage)
{
    static const int cards[] = {-1, spr_Stage_1, spr_Stage_2, spr_Stage_3, spr_Stage_4, spr_Stage_5, spr_Stage_B, spr_Stage_S};
    if (stage >= 1 && stage <= 7) return cards[static_cast<int>(stage)];
    return -1;
}

// The card of the stage that comes next: stage 5 is followed by 5 again, unknown stages by the first.
Value ClosingCard(double stage)
{
    static const int cards[] = {spr_Stage_1, spr_Stage_2, spr_Stage_3, spr_Stage_4, spr_Stage_5, spr_Stage_5, spr_Stage_B, spr_Stage_S};
    if (stage >= 1 && stage <= 7) return cards[static_cast<int>(stage)];
    return spr_Stage_1;
}

void DrawCard(const Value& card)
{
    if (card != -1) draw_sprite(card, 0, screen_size_w * 0.5, screen_size_h * 0.5);
}

// The opening curtain's last frame is black over the whole width; the HUD and the message handler's
// queue come on with it.
void Curtains()
{
    if (cross_fade_in) {
        if (cross_fade_pos > screen_size_w) {
            cross_fade_in = 0;
            cross_fade_pos = 0;
            of(obj_Message_Handler)[screen_clear] = 1;
            hud_ON = 1;
        }
        draw_set_colour(0);
        draw_rectangle(cross_fade_pos, 0, screen_size_w, screen_size_h, false);
        cross_fade_pos += cross_fade_speed;
        DrawCard(OpeningCard(control_panel::WholePart(stage_num)));
    }
    if (cross_fade_out) {
        draw_set_colour(0);
        draw_rectangle(cross_fade_pos, 0, 0, screen_size_h, false);
        cross_fade_pos += cross_fade_speed;
        if (race_failed) DrawCard(spr_MissionFailed);
        else DrawCard(ClosingCard(control_panel::WholePart(stage_num)));
    }
}

FILE_LOCAL_END;

EVENT(obj_ControlPanel, Draw_GUI_Begin) {}

EVENT(obj_ControlPanel, Draw_GUI_End)
{
    if (fade_to_black) {
        draw_set_alpha(fade_alpha);
        draw_set_colour(0);
        draw_rectangle(0, 0, of(obj_ControlPanel)[screen_size_w], of(obj_ControlPanel)[screen_size_h], false);
        fade_alpha += 0.075;
        if (fade_alpha > 1) fade_alpha = 1;
        draw_set_alpha(1);
    } else {
        fade_alpha = 0;
    }
    WITH(static_cast<int>(other)) { Curtains(); }
    control_panel::TakeSteamScreenshot();
}
