// Secure map files and buffers: the machine key, the layout, and the four ds_map_secure_* built-ins.
#include "runner/formats/SecureMap.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Hashing.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/files/LoadSave.h"
#include "runner/files/MachineId.h"
#include "runner/formats/JsonConvert.h"

namespace {
// The key's picks: which character chooses the insertion point, and the two masks of the inserted code.
constexpr size_t kPickIndex = 5;
constexpr int kMaskEven = 0x5A, kMaskOdd = 0x33;

void Digest(const std::string& text, uint32_t out[5])
{
    SHA1Context context;
    SHA1_Init(&context);
    SHA1_Update(&context, text.c_str(), text.size() + 1); // with the terminating zero
    SHA1_Final(&context);
    memcpy(out, context.digest, sizeof(context.digest));
}

// Key check in ten 8-character comparisons, each stopping at a zero byte as text comparisons do.
bool KeyMatches(const char* stored)
{
    std::string key = SecureMap_MakeKey();
    bool equal = true;
    for (size_t i = 0; i < SECURE_MAP_KEY_LENGTH; i += 8) equal &= strncmp(stored + i, key.c_str() + i, 8) == 0;
    return equal;
}

// The body after the key: Base64 of the JSON text and its zero, decoded into a block sized from its length.
int32_t DecodeBody(const char* body, size_t length)
{
    std::vector<char> json((3 * (length + 1)) / 4 + 4, '\0');
    Base64_Decode(body, json.size(), json.data(), true);
    json.back() = '\0';
    return Json_DecodeDsMap(json.data(), -1);
}

void SetReal(ScriptValue& result, double value) { Value_SetReal(&result, value); }
}

std::string SecureMap_MakeKey()
{
    std::string id = Device_GetMachineId();
    if (id.empty()) id = "NOT SUPPORTED";
    size_t n = id.size();
    size_t p = static_cast<unsigned char>(id[kPickIndex % n]) % n;
    int code = static_cast<signed char>(id[p]) ^ ((p % 2 == 0) ? kMaskEven : kMaskOdd);
    char digits[16];
    snprintf(digits, sizeof digits, "%03d", code);
    uint32_t first[5], second[5];
    Digest(id.substr(0, p) + digits + id.substr(p), first);
    Digest(digits, second);
    std::string key;
    char word[9];
    for (int i = 0; i < 5; ++i) {
        snprintf(word, sizeof word, "%08x", first[i]);
        key += word;
        snprintf(word, sizeof word, "%08x", second[i]);
        key += word;
    }
    return key;
}

std::string SecureMap_Bytes(int32_t map)
{
    std::string json;
    if (!Json_EncodeDsMap(map, &json)) json = "{ }";
    std::vector<char> base64(4 * ((json.size() + 1 + 2) / 3) + 1);
    Base64_Encode(json.c_str(), json.size() + 1, base64.data());
    return SecureMap_MakeKey() + base64.data();
}

int32_t SecureMap_FromBytes(const uint8_t* bytes, size_t size)
{
    if (size < SECURE_MAP_KEY_LENGTH) return -1;
    char stored[SECURE_MAP_KEY_LENGTH + 1] = {};
    memcpy(stored, bytes, SECURE_MAP_KEY_LENGTH);
    if (!KeyMatches(stored)) return -1;
    std::string body(reinterpret_cast<const char*>(bytes) + SECURE_MAP_KEY_LENGTH, size - SECURE_MAP_KEY_LENGTH);
    return DecodeBody(body.c_str(), body.size());
}

// ds_map_secure_save(map, name): 0 whether or not the file could be written.
DS_BUILTIN(F_DsMapSecureSave)
{
    SetReal(result, 0);
    int32_t map = Arg_GetInt32(args, 0);
    const char* name = Arg_GetString(args, 1);
    if (!name) return;
    std::string block = SecureMap_Bytes(map);
    LoadSave_WriteSaveFile(name, block.data(), static_cast<int32_t>(block.size()));
}

// ds_map_secure_load(name): a new map, or -1 with nothing reported.
DS_BUILTIN(F_DsMapSecureLoad)
{
    SetReal(result, -1);
    const char* name = Arg_GetString(args, 0);
    std::vector<uint8_t> bytes;
    if (!name || !LoadSave_ReadSaveBytes(name, &bytes)) return;
    SetReal(result, SecureMap_FromBytes(bytes.data(), bytes.size()));
}

// ds_map_secure_save_buffer(map, buffer): the block as one text value at the buffer's position.
DS_BUILTIN(F_DsMapSecureSaveBuffer)
{
    int32_t map = Arg_GetInt32(args, 0);
    int32_t buffer = Arg_GetInt32(args, 1);
    std::string block = SecureMap_Bytes(map);
    ScriptValue text = Value_MakeUndefined();
    Value_SetString(&text, block.c_str());
    SetReal(result, Buffer_WriteValue(buffer, 13, &text));
    Value_Free(&text);
}

// ds_map_secure_load_buffer(buffer): reads the key and the rest of the buffer's size from its position.
DS_BUILTIN(F_DsMapSecureLoadBuffer)
{
    SetReal(result, -1);
    IBuffer* buffer = Buffer_Get(Arg_GetInt32(args, 0));
    if (!buffer) return;
    char stored[SECURE_MAP_KEY_LENGTH + 1] = {};
    buffer->ReadRaw(stored, SECURE_MAP_KEY_LENGTH, 1);
    if (buffer->size < static_cast<int32_t>(SECURE_MAP_KEY_LENGTH) || !KeyMatches(stored)) return;
    std::vector<char> body(static_cast<size_t>(buffer->size) - SECURE_MAP_KEY_LENGTH + 2, '\0');
    int32_t read = buffer->ReadRaw(body.data(), static_cast<int32_t>(body.size()) - 1, 1);
    SetReal(result, DecodeBody(body.data(), read > 0 ? static_cast<size_t>(read) : 0));
}

namespace {
const BuiltinRegistration kSecureMapBuiltins[] = {
    {"ds_map_secure_save", F_DsMapSecureSave, 2, 0},
    {"ds_map_secure_load", F_DsMapSecureLoad, 1, 0},
    {"ds_map_secure_save_buffer", F_DsMapSecureSaveBuffer, 2, 0},
    {"ds_map_secure_load_buffer", F_DsMapSecureLoadBuffer, 1, 0},
};
}

void SecureMap_RegisterBuiltins() { Code_Function_AddTable(kSecureMapBuiltins); }
