// The light system and lamps: the darkness the controller lays over the view, the clear and gradient
// areas, a circle lamp's cut; the lamps' colours, pulse and switching.
#include "tests/game/effects/EffectsRoom.h"

#include <cmath>

using namespace kit;

namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const Value& surface, double px, double py)
{
    int c = Value(surface_getpixel(surface, px, py)).Int();
    return {c & 255, (c >> 8) & 255, (c >> 16) & 255};
}

} // namespace

// One step of the system drawn over a white view in a surface: the controller alone darkens it to about
// (0.48, 0.73, 0.81); a clear area and the middle of a circle lamp stay white; a gradient area runs from
// white at its top to the darkness at its bottom; with DRAW_LIGHT 0 nothing is laid over.
TEST_F(EffectsTest, TheLightControllerDarkensTheViewAndAreasAndLampsLiftIt)
{
    DrawingFilled();
    Rgb dark{}, cleared{}, lamp{}, gradTop{}, gradBottom{}, off{};
    double colour = -1;
    Value control, clear, gradient, circle;
    // Made with the room, so that the lamp's Room Start chooses its colour; the areas stay off until the
    // step the test draws.
    OnCreate([&] {
        Stands();
        control = instance_create(0, 0, obj_Light_Control);
        clear = instance_create(40, 40, obj_Light_Clear);
        of(clear)[LIGHT_ON] = 0;
        gradient = instance_create(300, 100, obj_Light_Gradient);
        of(gradient)[image_yscale] = 4;
        of(gradient)[LIGHT_ON] = 0;
        circle = instance_create(150, 200, obj_Light_Circle);
        of(circle)[LIGHT_ON] = 0;
    });
    OnStep([&] {
        if (++step != 1) return;
        Value view = surface_create(400, 300);
        colour = Real(global.base_colour);
        of(clear)[LIGHT_ON] = 1;
        of(gradient)[LIGHT_ON] = 1;
        of(circle)[LIGHT_ON] = 1;
        auto frame = [&](bool show) {
            surface_set_target(view);
            draw_clear(c_white);
            surface_reset_target();
            of(control)[DRAW_LIGHT] = show ? 1 : 0;
            WITH(control) { event_perform(ev_step, ev_step_begin); }
            WITH(circle) { event_perform(ev_step, ev_step_normal); }
            WITH(clear) { event_perform(ev_step, ev_step_end); }
            WITH(gradient) { event_perform(ev_step, ev_step_end); }
            surface_set_target(view);
            WITH(control) { event_perform(ev_draw, 0); }
            surface_reset_target();
        };
        frame(true);
        dark = At(view, 10, 10);
        cleared = At(view, 40, 40);
        lamp = At(view, 150, 200);
        gradTop = At(view, 300, Value(of(gradient)[bbox_top]).Real());
        gradBottom = At(view, 300, Value(of(gradient)[bbox_bottom]).Real());
        frame(false);
        off = At(view, 10, 10);
        surface_free(view);
    });
    RunCatalogue(1);
    EXPECT_EQ(colour, 133 + 256 * 68 + 65536 * 49);
    EXPECT_NEAR(dark.r / 255.0, 0.48, 0.01);
    EXPECT_NEAR(dark.g / 255.0, 0.73, 0.01);
    EXPECT_NEAR(dark.b / 255.0, 0.81, 0.01);
    EXPECT_NEAR(dark.r, 255 - 133, 1);
    EXPECT_NEAR(dark.g, 255 - 68, 1);
    EXPECT_NEAR(dark.b, 255 - 49, 1);
    for (const Rgb& white : {cleared, lamp, gradTop, off}) {
        EXPECT_GE(white.r, 250);
        EXPECT_GE(white.g, 250);
        EXPECT_GE(white.b, 250);
    }
    EXPECT_NEAR(gradBottom.r, dark.r, 8);
    EXPECT_NEAR(gradBottom.b, dark.b, 8);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// The colour names, compared exactly: frame and colour number at room start.
TEST_F(EffectsTest, ALampTakesItsColourFromItsNameExactly)
{
    struct Case {
        const char* name;
        double frame;
        double colour;
    };
    const Case cases[] = {{"yellow", 0, 255 + 256 * 255 + 65536 * 128.0}, {"blue", 1, 65536 * 255.0}, {"red", 2, 255},
                          {"green", 3, 256 * 255.0}, {"Blue", 0, 255 + 256 * 255 + 65536 * 128.0}};
    for (const Case& c : cases) {
        Fresh();
        Value lamp;
        double frame = -1, colour = -1;
        OnCreate([&] {
            Stands();
            lamp = instance_create(100, 100, obj_Light_Slit);
            of(lamp)[light_colour] = c.name;
        });
        OnStep([&] {
            frame = Real(of(lamp)[image_index]);
            colour = Real(of(lamp)[light_col]);
        });
        RunCatalogue(1);
        EXPECT_EQ(frame, c.frame) << c.name;
        EXPECT_EQ(colour, c.colour) << c.name;
    }
}

// A pulsing circle lamp shrinks from 150 to its minimum of 10 in 26 steps and grows back in 29; switched
// off by alarm 9 it cuts no light but goes on pulsing, and alarm 10 brings the light back.
TEST_F(EffectsTest, ACircleLampPulsesAndSwitchesThroughTheTriggerNetwork)
{
    Drawing();
    SpyOn("draw_ellipse_colour");
    Value lamp;
    int atMin = 0, atMax = 0;
    double halo = -1;
    size_t cutsOff = 0, cutsOn = 0;
    OnCreate([&] {
        Stands();
        instance_create(0, 0, obj_Light_Control);
        lamp = instance_create(100, 100, obj_Light_Circle);
        of(lamp)[LIGHT_ON] = 1;
        of(lamp)[PULSE_ON] = 1;
    });
    OnStep([&] {
        ++step;
        // The lamp steps before the harness, which so sees each step's sizes in that step.
        if (!atMin && Real(of(lamp)[clear_size]) == 10) {
            atMin = step;
            halo = Real(of(lamp)[light_size]);
        }
        if (atMin && !atMax && Real(of(lamp)[clear_size]) == 150) atMax = step;
        if (step == 60) of(lamp)[kit::vars::alarm][9] = 1;
        if (step == 62) cutsOff = CallsOf("draw_ellipse_colour").size();
        if (step == 65) {
            cutsOff = CallsOf("draw_ellipse_colour").size() - cutsOff;
            of(lamp)[kit::vars::alarm][10] = 1;
        }
        if (step == 67) cutsOn = CallsOf("draw_ellipse_colour").size();
        if (step == 68) cutsOn = CallsOf("draw_ellipse_colour").size() - cutsOn;
    });
    RunCatalogue(68);
    EXPECT_EQ(atMin, 26);
    EXPECT_EQ(halo, 5);
    EXPECT_EQ(atMax - atMin, 29);
    EXPECT_EQ(cutsOff, 0u);
    EXPECT_EQ(cutsOn, 2u); // the cut and the halo
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
