// What the lamps share: the switch, flicker and pulse variables, the colour chosen at room start, the
// flicker alarms, the two kinds of pulse and the light cut into the light map.
#pragma once
#include "game/kit/Kit.h"

namespace lamps {

// The common start values.
void Create();
// Circular sizes: the light cut's and the halo's radius, maximum and minimum.
void Circular(double clear, double clearMin, double light, double lightMin);
// Elliptical sizes: half-widths and half-heights of the light cut and of the halo, maximum and minimum.
void Elliptical(double clearW, double clearWMin, double clearH, double clearHMin, double lightW, double lightWMin,
                double lightH, double lightHMin);
// Room start: the colour number and frame for light_colour, and the flicker started when asked for.
void RoomStart();
// Alarm 0: dark for a while; alarm 1: lit for a while.
void FlickerDark();
void FlickerLit();
// One step of the pulse of the circular and of the elliptical sizes.
void PulseCircular();
void PulseElliptical();
// LIGHT_ON, AM_ON and FLICK_ON, each positive as a whole number.
bool Lit();
// The light cut: a filled ellipse from white at the lamp to black at the rim, subtracted from the light map.
void Cut(const kit::Value& halfW, const kit::Value& halfH);

} // namespace lamps
