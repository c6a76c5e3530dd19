// The per-frame event passes of the frame step. In order the step calls: HandleStep(1), then after the
// network poll Event_HandleTimelines (when an instance runs a timeline), HandleAlarm, Event_HandleKeyboard,
// Event_HandleJoystick, HandleMouse, HandleStep(0), the movement pass, HandleOther, Event_HandleAsync,
// the collision pass and HandleStep(2); after each it applies RoomList_ApplyStepChanges and stops the
// frame when a room change is pending.
#pragma once
#include <cstdint>

#include "runner/instance/Event.h" // the step kinds

void HandleAlarm();
void HandleStep(int32_t kind);
void Event_HandleTimelines();
void HandleOther();
