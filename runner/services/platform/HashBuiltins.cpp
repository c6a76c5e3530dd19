// Base64 and the MD5 and SHA-1 digests of texts and files, as lower-case hexadecimal.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Hashing.h"
#include "runner/core/Utf8.h"
#include "runner/files/LoadSave.h"
#include "runner/services/platform/PlatformBuiltins.h"

namespace {
// Turns one script argument into bytes and returns them as Base64 text or as a hexadecimal digest.
// The digest built-ins differ in where the bytes come from: the text as stored, its 16-bit units
// through CodeUnitBytes, or a file through FileBytes; Md5Text or Sha1Text then does the rest. The
// same text therefore has different digests in the utf8 and unicode variants, since "A" is hashed
// as 41 in one and as 41 00 in the other. No state is kept between calls.
std::string Md5Text(const void* bytes, size_t length)
{
    MD5Context context;
    MD5_Init(&context);
    MD5_Update(&context, bytes, length);
    MD5_Final(&context);
    char text[33];
    // Each step writes two digits and a zero, and the next step overwrites that zero. The last one
    // starts at 30 and ends the text at index 32, filling the 33 bytes exactly.
    for (int i = 0; i < 16; ++i) snprintf(text + 2 * i, 3, "%02x", context.digest[i]);
    return text;
}

std::string Sha1Text(const void* bytes, size_t length)
{
    SHA1Context context;
    SHA1_Init(&context);
    SHA1_Update(&context, bytes, length);
    // A digest that cannot be finished gives an empty text, the same answer the file built-in
    // gives for a file it cannot read.
    if (!SHA1_Final(&context)) return "";
    char text[41];
    // The digest is five 32-bit words, padded to eight digits each so that leading zeros survive:
    // 0x1a prints as 0000001a. The closing zero lands at index 40.
    for (int i = 0; i < 5; ++i) snprintf(text + 8 * i, 9, "%08x", context.digest[i]);
    return text;
}

// The text's 16-bit code units as little-endian byte pairs (characters past U+FFFF as surrogate pairs).
std::vector<uint8_t> CodeUnitBytes(const char* text)
{
    std::u16string units = UTF8_ToUtf16(text, SIZE_MAX);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        // Low byte first, fixed here so that the digest does not depend on the machine's byte
        // order: the unit 20AC gives AC 20.
        bytes.push_back(uint8_t(unit & 0xFF));
        bytes.push_back(uint8_t(unit >> 8));
    }
    return bytes;
}

// The file's bytes, from the save area when it is there, else from the program folder.
bool FileBytes(const char* name, std::vector<uint8_t>* bytes)
{
    // The second read runs only when the first reports failure, so a saved file hides a bundled
    // one of the same name.
    return LoadSave_ReadSaveBytes(name, bytes) || LoadSave_ReadBundleBytes(name, bytes);
}

PLATFORM_BUILTIN(F_Base64Encode)
{
    const char* text = Arg_GetString(args, 0);
    size_t n = text ? std::strlen(text) : 0;
    // Base64 makes 4 characters of every 3 bytes. The division rounds down, so 4 more cover a
    // padded last group and 1 the closing zero: one byte gets 6 places and needs 5.
    std::vector<char> out(4 * n / 3 + 4 + 1, '\0');
    if (n) Base64_Encode(text, n, out.data());
    Value_SetString(&result, out.data());
}

PLATFORM_BUILTIN(F_Base64Decode)
{
    const char* text = Arg_GetString(args, 0);
    size_t n = text ? std::strlen(text) : 0;
    // Four characters decode to at most 3 bytes, and the extra 4 leave space for a partial group
    // and a zero: 8 characters get 10 places for up to 6 bytes.
    std::vector<char> out(3 * n / 4 + 4, '\0');
    if (n) Base64_Decode(text, out.size(), out.data(), true);
    // Guarantees an end inside the buffer even if the decoder filled it completely.
    out.back() = '\0';
    Value_SetString(&result, out.data()); // the decoded bytes up to the first zero among them
}

PLATFORM_BUILTIN(F_Md5Utf8)
{
    const char* text = Arg_GetString(args, 0);
    // A null text is hashed as zero bytes, so the script still gets a full digest and not an empty
    // text.
    Value_SetString(&result, Md5Text(text ? text : "", text ? std::strlen(text) : 0).c_str());
}
PLATFORM_BUILTIN(F_Sha1Utf8)
{
    const char* text = Arg_GetString(args, 0);
    Value_SetString(&result, Sha1Text(text ? text : "", text ? std::strlen(text) : 0).c_str());
}
PLATFORM_BUILTIN(F_Md5Unicode)
{
    std::vector<uint8_t> bytes = CodeUnitBytes(Arg_GetString(args, 0));
    Value_SetString(&result, Md5Text(bytes.data(), bytes.size()).c_str());
}
PLATFORM_BUILTIN(F_Sha1Unicode)
{
    std::vector<uint8_t> bytes = CodeUnitBytes(Arg_GetString(args, 0));
    Value_SetString(&result, Sha1Text(bytes.data(), bytes.size()).c_str());
}
PLATFORM_BUILTIN(F_Md5File)
{
    std::vector<uint8_t> bytes;
    const char* name = Arg_GetString(args, 0);
    // The empty text means a null name or a file found in neither place. The temporary digest
    // string lives until the end of this statement, so its pointer is valid throughout the call.
    Value_SetString(&result, name && FileBytes(name, &bytes) ? Md5Text(bytes.data(), bytes.size()).c_str() : "");
}
PLATFORM_BUILTIN(F_Sha1File)
{
    std::vector<uint8_t> bytes;
    const char* name = Arg_GetString(args, 0);
    Value_SetString(&result, name && FileBytes(name, &bytes) ? Sha1Text(bytes.data(), bytes.size()).c_str() : "");
}

const BuiltinRegistration kHashes[] = {
    {"base64_encode", F_Base64Encode, 1, 0},
    {"base64_decode", F_Base64Decode, 1, 0},
    {"md5_string_unicode", F_Md5Unicode, 1, 0},
    {"md5_string_utf8", F_Md5Utf8, 1, 0},
    {"md5_file", F_Md5File, 1, 0},
    {"sha1_string_unicode", F_Sha1Unicode, 1, 0},
    {"sha1_string_utf8", F_Sha1Utf8, 1, 0},
    {"sha1_file", F_Sha1File, 1, 0},
};
}

void Platform_RegisterHashes() { Code_Function_AddTable(kHashes); }
