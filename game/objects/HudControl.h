// The HUD's skeleton-animated controls in the window's corners (the two touch thumb sticks and the menu
// button): the off and on looks they switch between at the end of each animation, and what the sticks
// alone do (their lit screen, the measure of their stick bone, their touch feedback and edge warning).
#pragma once
#include "game/kit/Value.h"

namespace hud_control {

// Which control runs the shared code: the sticks differ in their bone, the controller's variables they
// fill and the globals they read.
enum class Control { FlightStick, TurretStick, MenuButton };

// Created off, idling, with a dark screen, at (x, y).
void CreateStick(const kit::Value& x, const kit::Value& y);
// The state machine: the animation that has just ended and STATE choose the next one.
void AnimationEnd(Control control);
// The stick bone's place on the screen, handed to the mission controller.
void MeasureStick(Control control);
// The stick, its edge warning and its fading touch feedback.
void DrawStick(Control control);

} // namespace hud_control
