// Fuzzes buffer loading: any file contents, loaded with any range into a buffer of any type, size and
// alignment, then read back through every typed, raw and range operation. Nothing may touch bytes outside.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <cstdio>
#include <filesystem>
#include <string>

#include "runner/ds/buffer/IBuffer.h"
#include "runner/files/FilesState.h"

namespace {

const uint8_t* g_File = nullptr;
int32_t g_FileSize = 0;

// The input lands in a save folder of its own, where the buffer's load finds it.
std::string SaveFolder()
{
    static std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_fuzz_buffer_XXXXXX").string();
        return mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    }();
    return folder;
}

void PutFile()
{
    Files_SetFolders(SaveFolder().c_str(), nullptr);
    FILE* file = fopen((SaveFolder() + "/file").c_str(), "wb");
    if (!file) abort();
    if (g_FileSize > 0) fwrite(g_File, 1, static_cast<size_t>(g_FileSize), file);
    fclose(file);
}

int32_t SignedByte(uint8_t b) { return static_cast<int8_t>(b); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    // Eight bytes of parameters, then the file.
    int32_t type = data[0] % 5;
    int32_t alignment = 1 << (data[1] % 11);
    int32_t srcOffset = SignedByte(data[2]);
    int32_t count = SignedByte(data[3]);
    int32_t dstOffset = SignedByte(data[4]);
    int32_t initialSize = data[5] % 48;
    uint8_t opSeed = data[6];
    uint8_t opCount = data[7];
    g_File = data + 8;
    g_FileSize = static_cast<int32_t>(size - 8);
    PutFile();

    IBuffer* b = type == BUFFER_FAST ? static_cast<IBuffer*>(new Buffer_Fast(initialSize, type, alignment))
                                     : new Buffer_Standard(initialSize, type, alignment);
    if (b->Load((SaveFolder() + "/file").c_str(), srcOffset, count, dstOffset) != 1) abort();
    if (b->usedSize > b->size || b->position < 0) abort();

    // Reads of every type, driven by the file's own bytes, until the end or the op count.
    ScriptValue out = Value_MakeUndefined();
    for (int i = 0; i < opCount; ++i) {
        uint8_t pick = g_FileSize > 0 ? g_File[(i + opSeed) % g_FileSize] : static_cast<uint8_t>(i);
        int32_t dataType = pick % 15;
        switch ((pick >> 4) % 4) {
        case 0:
        case 1:
            b->Read(dataType, &out);
            break;
        case 2:
            b->Peek(SignedByte(pick) * 3, dataType, &out);
            break;
        default:
            b->Seek(pick % 3, SignedByte(opSeed ^ pick));
            break;
        }
    }
    uint8_t raw[64];
    b->ReadRaw(raw, opSeed % 65, 1);
    b->MD5(&out, srcOffset, count);
    b->SHA1(&out, dstOffset, count);
    b->Base64Encode(&out, srcOffset, count);
    Buffer_Standard copy(data[5] % 16, data[6] % 3, 1);
    b->Copy(srcOffset, count, &copy, dstOffset);
    Value_Free(&out);
    delete b;
    return 0;
}
