// Secure map files: a map's JSON text in Base64 behind an 80-character key made from the machine id, so
// only the machine that wrote a file reads it back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t DS_SECURE_KEY_LENGTH = 80;

// The machine key: 80 lower-case hexadecimal characters, built anew at each use.
std::string DS_MakeSecureKey();
// The bytes of a secure map of the map (an index naming no map gives an empty object).
std::string DS_SecureMapBytes(int32_t map);
// A new map from secure map bytes, or -1 (short, another machine's key, or a body that is not a JSON object).
int32_t DS_SecureMapFromBytes(const uint8_t* bytes, size_t size);
