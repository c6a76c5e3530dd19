// Sound file images checked against the lengths they claim.
#include "runner/audio/WaveImage.h"

#include <cstring>

namespace {
uint32_t Little(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint32_t Big(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]); }
}

bool Audio_WaveImageFits(const uint8_t* data, size_t size)
{
    if (!data) return false;
    if (size >= 4 && std::memcmp(data, "RIFF", 4) == 0) {
        if (size < 12 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
        // The decoder reads chunk after chunk until the samples: a "fmt " chunk, then a "data" chunk, each
        // inside the image. Without them it would read on past the image's end.
        bool format = false;
        for (size_t at = 12; size - at >= 8;) {
            const uint8_t* chunk = data + at;
            uint32_t length = Little(chunk + 4);
            if (length > size - at - 8) return false;
            if (std::memcmp(chunk, "fmt ", 4) == 0) {
                if (length < 16) return false;
                format = true;
            }
            if (std::memcmp(chunk, "data", 4) == 0) return format;
            if (length & 1) return false; // whether a pad byte follows is not certain
            at += 8 + size_t(length);
        }
        return false;
    }
    if (size >= 4 && std::memcmp(data, ".snd", 4) == 0) {
        if (size < 24) return false;
        uint32_t offset = Big(data + 4), length = Big(data + 8);
        // The decoder takes the length as given, "unknown" (all ones) included: it must be the real one.
        return offset >= 24 && offset <= size && length <= size - offset;
    }
    return true;
}
