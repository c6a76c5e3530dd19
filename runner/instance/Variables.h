// Variables by id and slot: one object's variables, the global object, and the of-target forms that reach
// the instances of an object, an instance id or the whole room.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

class CInstance;
struct QZObjectBase;
class SaveWriter;
class SaveReader;

constexpr int32_t TARGET_ALL = -3;

// The global object: as many slots as the larger of the global and instance slot counts; all unset.
void Variable_InitGlobals(int32_t globalCount, int32_t instanceCount);
QZObjectBase* Variable_GlobalObject();

bool Variable_GetValue(CInstance* instance, int32_t id, int32_t index, ScriptValue* out);
bool Variable_SetValue(CInstance* instance, int32_t id, int32_t index, const ScriptValue* value);
bool Variable_GetGlobal(int32_t id, int32_t index, ScriptValue* out);
void Variable_SetGlobal(int32_t id, int32_t index, const ScriptValue* value);

bool Variable_GetOfTarget(int32_t target, int32_t id, int32_t index, ScriptValue* out);
bool Variable_SetOfTarget(int32_t target, int32_t id, int32_t index, const ScriptValue* value);
bool Variable_GetSlotOfTarget(int32_t target, int32_t slot, int32_t index, ScriptValue* out);
void Variable_SetSlotOfTarget(int32_t target, int32_t slot, int32_t index, const ScriptValue* value);
bool Variable_GetOfInstanceId(int32_t id, int32_t variable, int32_t index, ScriptValue* out);
bool Variable_GetOfObject(int32_t objectIndex, int32_t variable, int32_t index, ScriptValue* out);
bool Variable_GetSlotOfInstanceId(int32_t id, int32_t slot, int32_t index, ScriptValue* out);
bool Variable_GetSlotOfObject(int32_t objectIndex, int32_t slot, int32_t index, ScriptValue* out);
const char* Variable_TargetObjectName(int32_t target);

// Set when an of-target read found no instance; cleared at the start of Variable_GetOfTarget.
bool Variable_NotFound();

// The global-declared marks, one per user slot.
void Variable_InitSaveFlags();
uint8_t Variable_IsGlobalMarked(int32_t id);

// Save form of the globals: slot count, every slot's value, the mark count and every mark.
void Variable_WriteGlobals(SaveWriter& out);
// False when the stream ran out or held a size that cannot be right; reading stops there.
bool Variable_ReadGlobals(SaveReader& in);

// Restart loop: no global object, no marks.
void Variable_ResetGlobals();
