// CStream: a growable little-endian byte stream with a position, its upper-case hexadecimal text form,
// file loading and zlib inflation. Reads past the end give zeros, never an error.
#pragma once
#include <cstdint>
#include <string>

class CStream {
public:
    explicit CStream(int64_t capacity = 0);
    ~CStream();
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    void SetPosition(int64_t position) { position_ = position; }
    int64_t GetPosition() const { return position_; }
    uint8_t* GetMemory() const { return buffer_; }
    int64_t GetSize() const { return size_; }
    bool Borrowed() const { return borrowed_; }

    int64_t Seek(int32_t offset, int32_t origin);
    int64_t ReadBuffer(void* destination, int64_t n);
    int64_t Read(void* destination, int64_t n) { return ReadBuffer(destination, n); }
    int64_t WriteBuffer(const void* source, int64_t n);
    int32_t ReadInteger();
    int64_t ReadInt64();
    double ReadReal();
    void WriteInteger(int32_t value);
    void WriteInt64(int64_t value);
    void WriteReal(double value);
    // A new text (caller frees it with delete[]) or none for length 0; returns the bytes read.
    int64_t ReadString(char** text);
    void WriteString(const char* text);
    // The bytes before the position as a new hexadecimal text (delete[]); none when the position is 0.
    int64_t ConvertToHex(char** text) const;
    void ConvertFromHex(const char* text);
    int64_t CopyFrom(CStream* source, int64_t count, bool borrow);
    void LoadFromFile(const char* fileName, int64_t offset);
    void FreeBuffer();
    // Inflates the length-prefixed compressed block at the position into a new stream; null on error.
    CStream* ZDecompressStream();

private:
    void Reserve(int64_t n); // room for n more bytes at the position
    bool Remaining(int64_t n) const { return position_ >= 0 && position_ <= size_ && size_ - position_ >= n; }

    bool borrowed_ = false;
    int64_t size_ = 0;
    int64_t position_ = 0;
    uint8_t* buffer_ = nullptr;
};

void CStream_Delete(CStream* stream);
// zlib inflation of the source (from its position) appended to the destination: 0, or a zlib error code.
int CStream_Inflate(CStream* source, CStream* destination);
