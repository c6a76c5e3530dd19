// Test support for the debugger link: request packets, a reply reader and a world with instances.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "runner/core/ByteWriter.h"
#include "runner/core/Console.h"
#include "runner/services/debugger/DebugProtocol.h"
#include "runner/services/debugger/DebugPacket.h"
#include "tests/services/DebugClient.h"

// Reads a reply back field by field.
struct ReplyReader : DebugReader {
    explicit ReplyReader(const std::vector<uint8_t>& bytes) : DebugReader(bytes.data(), bytes.size()) {}
    std::string String()
    {
        uint32_t n = U32();
        std::string text = n ? std::string(reinterpret_cast<const char*>(data + position), n - 1) : "";
        position += n;
        return text;
    }
    float F32()
    {
        uint32_t u = U32();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
};

// Gathers console lines while alive.
struct ConsoleCapture {
    std::string text;
    ConsoleCapture()
    {
        Console_SetListenerTestSeam([](const char* t, void* user) { static_cast<ConsoleCapture*>(user)->text += t; },
                                    this);
    }
    ~ConsoleCapture() { Console_SetListenerTestSeam(nullptr, nullptr); }
};
