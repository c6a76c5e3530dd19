// Test tones as WAV images and Ogg Vorbis files (encoded with the reference encoder).
#include "tools/datafile/ToneWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace datafile {

std::vector<int16_t> sineTone(int32_t rate, int32_t channels, int32_t frames, double hz, double amplitude)
{
    std::vector<int16_t> samples(size_t(frames) * size_t(channels));
    for (int32_t f = 0; f < frames; ++f) {
        // The phase is computed from the frame number and not added up, so rounding errors do not
        // build up over a long tone. An amplitude of 0.5 peaks near 16384; one above 1 would not
        // fit 16 bits.
        double v = std::sin(2.0 * M_PI * hz * f / rate) * amplitude * 32767.0;
        // Every channel of a frame gets the same value.
        for (int32_t c = 0; c < channels; ++c) samples[size_t(f) * size_t(channels) + size_t(c)] = int16_t(std::lround(v));
    }
    return samples;
}

std::vector<int16_t> noisyTone(int32_t rate, int32_t channels, int32_t frames, double hz)
{
    // At amplitude 0.3 the sine peaks near 9830, which leaves room for noise of up to 8192 either
    // way: the sum stays within about 18022 and cannot overflow.
    std::vector<int16_t> samples = sineTone(rate, channels, frames, hz, 0.3);
    // The fixed seed makes the noise the same on every run.
    uint32_t x = 1;
    for (int16_t& v : samples) {
        x = x * 1664525u + 1013904223u;
        // Uses the generator's upper bits, as the low bits of such a sequence repeat quickly. The
        // mask gives 0 to 16383, and subtracting 0x2000 centres it on zero.
        v = int16_t(v + int16_t((x >> 16) & 0x3FFF) - 0x2000);
    }
    return samples;
}

namespace {
// Writes the lowest byte first, as RIFF files need whatever the host's byte order.
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}
}

std::vector<uint8_t> wavFile(int32_t rate, int32_t channels, const std::vector<int16_t>& samples)
{
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size word: the header is 44 bytes, and 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    // Format 1 is uncompressed PCM.
    put16(out, 1);
    put16(out, uint16_t(channels));
    put32(out, uint32_t(rate));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    put32(out, uint32_t(rate * channels * 2));
    put16(out, uint16_t(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, uint16_t(s));
    return out;
}

std::vector<uint8_t> oggFile(int32_t rate, int32_t channels, const std::vector<int16_t>& samples, float quality)
{
    std::vector<uint8_t> out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Settings the encoder refuses give an empty result, so callers can test for that.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_page page;
    ogg_packet packet, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &packet, &comment, &code);
    // The three header packets must precede all audio. The flush loop below then closes their
    // page, because Vorbis in Ogg requires audio to begin on a new one.
    ogg_stream_packetin(&os, &packet);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    // Copies the page out at once, since its memory belongs to the stream and is reused by later
    // calls.
    auto emit = [&](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    while (ogg_stream_flush(&os, &page)) emit(page);

    // Samples left over from an incomplete last frame are dropped.
    size_t frames = samples.size() / size_t(channels);
    const size_t step = 1024;
    for (size_t at = 0;; at += step) {
        // Testing `at` first keeps the unsigned subtraction from wrapping. For 2500 frames the
        // passes take 1024, 1024, 452 and then 0.
        size_t n = at < frames ? std::min(step, frames - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t f = 0; f < n; ++f)
                for (int c = 0; c < channels; ++c) buffer[c][f] = samples[(at + f) * size_t(channels) + size_t(c)] / 32768.0f;
        }
        // Writing 0 frames tells the encoder that the input has ended, so the loop needs that last
        // empty pass before it may stop; the blocks still held back come out in it.
        vorbis_analysis_wrote(&vd, int(n));
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) emit(page);
            }
        }
        if (n == 0) break;
    }
    while (ogg_stream_flush(&os, &page)) emit(page);
    // The info structure is cleared last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace datafile

namespace datafile {

std::vector<uint8_t> oggWithFinalGranule(std::vector<uint8_t> ogg, uint64_t granule)
{
    size_t last = std::string::npos;
    // 27 bytes is the fixed part of an Ogg page header, so the bound keeps every header field
    // patched below inside the buffer. Without a match the data is returned unchanged.
    for (size_t i = 0; i + 27 <= ogg.size(); ++i)
        if (memcmp(&ogg[i], "OggS", 4) == 0) last = i;
    if (last == std::string::npos) return ogg;
    // The granule position fills bytes 6 to 13 of the header, lowest byte first.
    for (int k = 0; k < 8; ++k) ogg[last + 6 + size_t(k)] = uint8_t(granule >> (8 * k));
    // Byte 26 holds the number of segments and the table after it their sizes. Two segments of 255
    // and 10 give 27 + 2 + 265 = 294 bytes.
    size_t segments = ogg[last + 26], length = 27 + segments;
    for (size_t k = 0; k < segments && last + 27 + k < ogg.size(); ++k) length += ogg[last + 27 + k];
    // The checksum covers the whole page with its own field set to zero, so the old value must be
    // wiped first.
    memset(&ogg[last + 22], 0, 4);
    uint32_t crc = 0;
    for (size_t k = 0; k < length && last + k < ogg.size(); ++k) {
        crc ^= uint32_t(ogg[last + k]) << 24;
        // Ogg's CRC-32 runs from the highest bit down, starts at 0 and has no final inversion, so
        // the common zlib one would not match.
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    for (int k = 0; k < 4; ++k) ogg[last + 22 + size_t(k)] = uint8_t(crc >> (8 * k));
    return ogg;
}

} // namespace datafile
