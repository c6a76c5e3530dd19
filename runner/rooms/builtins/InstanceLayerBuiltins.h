// instance_create_layer: creating an instance on a layer of the running room, by layer id or name.
#pragma once
#include <cstdint>

class CInstance;

// As Command_CreateInstance, placed on the layer; null (and "Specified layer does not exist" on the
// console) when the running room has no such layer.
CInstance* Command_CreateInstanceLayer(int32_t objectIndex, float x, float y, int32_t layer);
CInstance* Command_CreateInstanceLayerName(int32_t objectIndex, float x, float y, const char* name);

void InitInstanceLayerFunctions();
