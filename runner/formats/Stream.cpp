// CStream: growth, typed values, hexadecimal text, copying, files and inflation.
#include "runner/formats/Stream.h"

#include "runner/core/Console.h"
#include "runner/core/HexText.h"
#include "runner/core/MemoryManager.h"
#include "runner/files/LoadSave.h"

#include <zlib.h>

#include <cstring>
#include <vector>

CStream::CStream(int64_t capacity)
{
    if (capacity > 0) {
        buffer_ = static_cast<uint8_t*>(MemoryManager_Alloc(size_t(capacity), __FILE__, __LINE__, true));
        size_ = capacity;
    }
}

CStream::~CStream() { FreeBuffer(); }

void CStream_Delete(CStream* stream) { delete stream; }

void CStream::FreeBuffer()
{
    if (!borrowed_ && buffer_) MemoryManager_Free(buffer_);
    buffer_ = nullptr;
    borrowed_ = false;
    size_ = 0;
}

void CStream::Reserve(int64_t n)
{
    if (position_ < 0) position_ = 0;
    if (size_ - position_ >= n) return;
    int64_t newSize = std::max(size_ * 2, position_ + n);
    uint8_t* grown = static_cast<uint8_t*>(MemoryManager_Alloc(size_t(newSize), __FILE__, __LINE__, true));
    if (buffer_ && size_ > 0) memcpy(grown, buffer_, size_t(size_));
    if (!borrowed_ && buffer_) MemoryManager_Free(buffer_);
    buffer_ = grown;
    borrowed_ = false;
    size_ = newSize;
}

int64_t CStream::Seek(int32_t offset, int32_t origin)
{
    switch (static_cast<int16_t>(origin)) {
    case 0: position_ = offset; break;
    case 1: position_ = int32_t(uint32_t(position_) + uint32_t(offset)); break;
    case 2: position_ = int32_t(uint32_t(size_) + uint32_t(offset)); break;
    default: break;
    }
    return position_;
}

int64_t CStream::ReadBuffer(void* destination, int64_t n)
{
    if (!destination || position_ < 0 || position_ >= size_) return 0;
    int64_t count = std::min(n, size_ - position_);
    if (count <= 0) return 0;
    memcpy(destination, buffer_ + position_, size_t(count));
    position_ += count;
    return count;
}

int64_t CStream::WriteBuffer(const void* source, int64_t n)
{
    if (n <= 0 || !source) return 0;
    Reserve(n);
    memcpy(buffer_ + position_, source, size_t(n));
    position_ += n;
    return n;
}

int32_t CStream::ReadInteger()
{
    if (!Remaining(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(buffer_[position_ + i]) << (8 * i);
    position_ += 4;
    return int32_t(v);
}

int64_t CStream::ReadInt64()
{
    if (!Remaining(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(buffer_[position_ + i]) << (8 * i);
    position_ += 8;
    return int64_t(v);
}

double CStream::ReadReal()
{
    int64_t bits = ReadInt64();
    double value;
    memcpy(&value, &bits, 8);
    return value;
}

void CStream::WriteInteger(int32_t value)
{
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(uint32_t(value) >> (8 * i));
    WriteBuffer(bytes, 4);
}

void CStream::WriteInt64(int64_t value)
{
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = uint8_t(uint64_t(value) >> (8 * i));
    WriteBuffer(bytes, 8);
}

void CStream::WriteReal(double value)
{
    int64_t bits;
    memcpy(&bits, &value, 8);
    WriteInt64(bits);
}

int64_t CStream::ReadString(char** text)
{
    *text = nullptr;
    int32_t length = 0;
    if (Remaining(4)) length = ReadInteger();
    else if (position_ < size_) position_ = size_;
    if (length <= 0) return 0;
    // The length comes from the data: never allocate for more bytes than the stream still holds.
    int64_t available = position_ < size_ ? size_ - position_ : 0;
    int64_t kept = std::min<int64_t>(length, available);
    *text = new char[size_t(kept) + 1]();
    return ReadBuffer(*text, kept);
}

void CStream::WriteString(const char* text)
{
    int32_t length = text ? int32_t(strlen(text)) : 0;
    WriteInteger(length);
    WriteBuffer(text, length);
}

int64_t CStream::ConvertToHex(char** text) const
{
    *text = nullptr;
    if (position_ <= 0) return position_;
    int64_t count = std::min(position_, size_);
    char* out = new char[size_t(count) * 2 + 1];
    Hex_Encode(buffer_, size_t(count), out);
    out[count * 2] = 0;
    *text = out;
    return position_;
}

void CStream::ConvertFromHex(const char* text)
{
    if (!text || !*text) return;
    size_t pairs = Hex_PairCount(text);
    FreeBuffer();
    if (pairs > 0) buffer_ = static_cast<uint8_t*>(MemoryManager_Alloc(pairs, __FILE__, __LINE__, true));
    size_ = int64_t(pairs);
    position_ = 0;
    // The counted pairs are decoded from the start of the text (a stray pair shifts nothing out of bounds).
    Hex_DecodePairs(text, pairs, buffer_);
}

int64_t CStream::CopyFrom(CStream* source, int64_t count, bool borrow)
{
    if (!source) return 0;
    if (count == 0) {
        WriteBuffer(source->buffer_, source->size_);
        source->position_ = source->size_;
        return source->size_;
    }
    if (count < 0) return 0;
    int64_t available = source->Remaining(0) ? source->size_ - source->position_ : 0;
    count = std::min(count, available);
    if (borrow) {
        FreeBuffer();
        buffer_ = source->buffer_ + source->position_;
        borrowed_ = true;
        size_ = position_ = count;
        source->position_ += count;
        return count;
    }
    WriteBuffer(source->buffer_ + source->position_, count);
    source->position_ += count;
    return count;
}

void CStream::LoadFromFile(const char* fileName, int64_t offset)
{
    FreeBuffer();
    if (!fileName) return;
    std::vector<uint8_t> bytes;
    bool read = LoadSave_SaveFileExists(fileName) ? LoadSave_ReadSaveBytes(fileName, &bytes)
                                                  : LoadSave_ReadBundleBytes(fileName, &bytes);
    if (!read || offset < 0 || offset > int64_t(bytes.size())) return;
    size_ = int64_t(bytes.size()) - offset;
    if (size_ > 0) {
        buffer_ = static_cast<uint8_t*>(MemoryManager_Alloc(size_t(size_), __FILE__, __LINE__, false));
        memcpy(buffer_, bytes.data() + offset, size_t(size_));
    }
}

int CStream_Inflate(CStream* source, CStream* destination)
{
    constexpr int kBlock = 16384;
    z_stream z = {};
    if (inflateInit(&z) != Z_OK) return Z_MEM_ERROR;
    std::vector<uint8_t> in(kBlock), out(kBlock);
    int result = Z_OK;
    for (;;) {
        int64_t got = source->ReadBuffer(in.data(), kBlock);
        if (got <= 0) break;
        z.next_in = in.data();
        z.avail_in = uInt(got);
        do {
            z.next_out = out.data();
            z.avail_out = kBlock;
            result = inflate(&z, Z_NO_FLUSH);
            if (result == Z_NEED_DICT) result = Z_DATA_ERROR;
            if (result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR) {
                inflateEnd(&z);
                return result == Z_STREAM_ERROR ? Z_DATA_ERROR : result;
            }
            int64_t produced = kBlock - z.avail_out;
            if (destination->WriteBuffer(out.data(), produced) != produced && produced > 0) {
                inflateEnd(&z);
                return -1;
            }
        } while (z.avail_out == 0);
        if (result == Z_STREAM_END) break;
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? 0 : Z_DATA_ERROR;
}

CStream* CStream::ZDecompressStream()
{
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t byte = 0;
        ReadBuffer(&byte, 1);
        n |= uint32_t(byte) << (8 * i);
    }
    CStream borrowed;
    borrowed.CopyFrom(this, n, true);
    borrowed.position_ = 0;
    Console_Output("ZDecompressStream %d\n", int(n));
    CStream* result = new CStream();
    if (CStream_Inflate(&borrowed, result) != 0) {
        delete result;
        return nullptr;
    }
    Console_Output("Done ZDecompressStream\n");
    result->position_ = 0;
    return result;
}
