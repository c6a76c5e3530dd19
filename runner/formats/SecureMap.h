// Secure map files: a map's JSON text in Base64 behind an 80-character key made from the machine id, so
// only the machine that wrote a file reads it back; and the four ds_map_secure_* built-ins.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "runner/ds/DSBuiltins.h"

constexpr size_t SECURE_MAP_KEY_LENGTH = 80;

// The machine key: 80 lower-case hexadecimal characters, built anew at each use.
std::string SecureMap_MakeKey();
// The bytes of a secure map of the map (an index naming no map gives an empty object).
std::string SecureMap_Bytes(int32_t map);
// A new map from secure map bytes, or -1 (short, another machine's key, or a body that is not a JSON object).
int32_t SecureMap_FromBytes(const uint8_t* bytes, size_t size);

// ds_map_secure_save, ds_map_secure_load, ds_map_secure_save_buffer, ds_map_secure_load_buffer, registered
// in that order in the data-structure family, after the maps.
void SecureMap_RegisterBuiltins();
DS_BUILTIN(F_DsMapSecureSave);
DS_BUILTIN(F_DsMapSecureLoad);
DS_BUILTIN(F_DsMapSecureSaveBuffer);
DS_BUILTIN(F_DsMapSecureLoadBuffer);
