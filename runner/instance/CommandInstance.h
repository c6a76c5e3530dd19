// Instance commands: creating, destroying and changing instances, their sprite, snapping, wrapping and
// heading for a point. Bad arguments are reported as non-fatal runtime errors and change nothing.
#pragma once
#include <cstdint>

#include "runner/instance/InstanceState.h"

class CInstance;

// The shared buffer holding the text followed by the integer in decimal; each call overwrites it.
const char* Command_FormatMessageNumber(const char* text, int32_t number);

CInstance* Command_CreateInstance(int32_t objectIndex, float x, float y);
CInstance* Command_CreateInstanceDepth(int32_t objectIndex, float x, float y, int32_t depth);
void Command_DestroyInstance(CInstance* instance);
void Command_ChangeInstance(CInstance* instance, int32_t objectIndex, bool performEvents);
void Command_SetSprite(CInstance* instance, int32_t spriteIndex);
void Command_MoveSnap(CInstance* instance, float hstep, float vstep);
void Command_WrapAction(CInstance* instance, bool horizontal, bool vertical);
void Command_MoveTowardsPoint(CInstance* instance, float x, float y, float speed);
