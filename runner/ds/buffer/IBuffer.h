// Byte buffers: the buffer record, its classes (standard and fast) and the typed stream and range operations.
//
// A buffer is a block of bytes read and written as a stream of typed little-endian values. Stream
// operations align the position first (on a grid shifted by the wrap phase); peek, poke, seek, the raw
// operations and the range operations do not. The operations report nothing: they return codes that the
// built-ins turn into runtime errors. Every access stays inside [data, data + size).
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// Buffer types, as game code passes them.
enum BufferType : int32_t {
    BUFFER_FIXED = 0,   // a write that does not fit fails
    BUFFER_GROW = 1,    // doubles until the write fits
    BUFFER_WRAP = 2,    // the position wraps to the start
    BUFFER_FAST = 3,    // bytes only (Buffer_Fast)
    BUFFER_VBUFFER = 4, // behaves as fixed
};

// Data types, as game code passes them.
enum BufferDataType : int32_t {
    BUFFER_U8 = 1,
    BUFFER_S8 = 2,
    BUFFER_U16 = 3,
    BUFFER_S16 = 4,
    BUFFER_U32 = 5,
    BUFFER_S32 = 6,
    BUFFER_F16 = 7, // has a size but no conversion
    BUFFER_F32 = 8,
    BUFFER_F64 = 9,
    BUFFER_BOOL = 10,
    BUFFER_STRING = 11, // text and its zero byte
    BUFFER_U64 = 12,
    BUFFER_TEXT = 13,   // text alone
};

// Bytes of a data type; 0 for the texts and for unknown codes.
int32_t Buffer_SizeOfType(int32_t dataType);
// The alignment a request gives: the smallest power of two not below it, 1..1024.
int32_t Buffer_AlignmentFor(int32_t requested);

class IBuffer {
public:
    // A buffer of `size` cleared bytes (a failed allocation leaves it with size 0).
    IBuffer(int32_t size, int32_t type, int32_t alignment);
    // An empty grow buffer (InitEmpty); loading and Base64 decoding fill such a buffer.
    IBuffer();
    virtual ~IBuffer();
    IBuffer(const IBuffer&) = delete;
    IBuffer& operator=(const IBuffer&) = delete;

    void InitEmpty();
    // A buffer over the caller's memory; with `owns` the memory (an engine block) is freed with the buffer.
    void InitOverMemory(void* memory, int32_t size, int32_t type, int32_t alignment, bool owns);
    uint8_t* GetData() const { return data; }

    // 0, -1 for an unsupported type or a text value without text, -2 when a fixed buffer has no room.
    virtual int32_t Write(int32_t dataType, const ScriptValue* value);
    // 0, or -1 (the value is the real -3 when the read would leave the buffer).
    virtual int32_t Read(int32_t dataType, ScriptValue* out);
    // base 0 start, 1 relative, 2 back from the end; returns the new position.
    virtual int32_t Seek(int32_t base, int32_t offset);
    virtual void Peek(int32_t offset, int32_t dataType, ScriptValue* out);
    virtual void Poke(int32_t offset, int32_t dataType, const ScriptValue* value);

    // Range operations. A count below 0 means the whole size.
    virtual int32_t Save(const char* name, int32_t offset, int32_t count);
    virtual int32_t Load(const char* name, int32_t srcOffset, int32_t count, int32_t dstOffset);
    virtual void Base64Encode(ScriptValue* out, int32_t offset, int32_t count);
    virtual int32_t Base64Decode(const char* text, int32_t dstOffset, int32_t count);
    virtual void MD5(ScriptValue* out, int32_t offset, int32_t count);
    virtual void SHA1(ScriptValue* out, int32_t offset, int32_t count);
    // Returns the new used size; a negative size changes nothing.
    virtual int32_t Resize(int32_t newSize);
    virtual void Copy(int32_t srcOffset, int32_t count, IBuffer* dst, int32_t dstOffset);
    // Repeated copies of one value; a stride of 0 or less places them on the alignment grid.
    virtual void Fill(int32_t offset, int32_t count, int32_t dataType, const ScriptValue* value, int32_t stride,
                      bool zeroGaps);

    // Raw bytes at the position (count * elementSize); both return the bytes moved.
    int32_t WriteRaw(const void* memory, int32_t count, int32_t elementSize);
    int32_t ReadRaw(void* memory, int32_t count, int32_t elementSize);
    // A data type 11 text through Write (null writes the one-byte text "\x04").
    int32_t WriteString(const char* text);
    // A data type 11 text through Read as a new engine copy the caller frees; null when no string came back.
    char* ReadStringCopy();
    // Memory into this buffer at dstOffset (grows a grow or empty buffer, wraps a wrap buffer); 0 for null memory.
    int32_t CopyIn(const void* memory, int32_t length, int32_t srcOffset, int32_t count, int32_t dstOffset);
    // A clamped range as a new engine block (null for an empty range); 0 when an out pointer is missing.
    int32_t CopyRangeOut(uint8_t** outMemory, int32_t* outLength, int32_t offset, int32_t count);

    // Fields, in the record's order.
    uint8_t* allocation = nullptr; // the block the buffer owns, or null
    int32_t allocationSize = 0;    // size plus alignment
    uint8_t* data = nullptr;       // first aligned address of the allocation, or the caller's memory
    int32_t size = 0;
    int32_t alignment = 1;
    int32_t type = BUFFER_GROW;
    int32_t position = 0;
    int32_t usedSize = 0;          // one past the highest byte written, at most size
    int32_t alignmentPhase = 0;    // shift of the alignment grid after wrap-arounds, 0..alignment-1
    int32_t useCount = 0;          // above 0 while a buffer sound plays from it
    ScriptValue scratch;           // passes one value through the typed operations; undefined between uses
    bool owns = true;

protected:
    // Brings the position onto the alignment grid (and inside a wrap buffer).
    void AlignPosition();
    // Stores bytes at the position one by one, wrapping at the end (wrap buffers).
    void StoreWrapped(const uint8_t* bytes, int32_t length);
    void LoadWrapped(uint8_t* bytes, int32_t length);
    void NoteWritten(int64_t end);
    void FreeAllocation();
};

// Types fixed, grow, wrap and vertex buffer.
class Buffer_Standard final : public IBuffer {
public:
    using IBuffer::IBuffer;
    ~Buffer_Standard() override;
};

// Type 3: data type 1 only, no alignment, growing or wrapping; Write and Read return -4 for other types.
class Buffer_Fast final : public IBuffer {
public:
    using IBuffer::IBuffer;
    ~Buffer_Fast() override;
    int32_t Write(int32_t dataType, const ScriptValue* value) override;
    int32_t Read(int32_t dataType, ScriptValue* out) override;
    void Peek(int32_t offset, int32_t dataType, ScriptValue* out) override;
    void Poke(int32_t offset, int32_t dataType, const ScriptValue* value) override;
};

// Copies memory into a buffer; returns the destination offset after the last byte, or -1 (Buffer_CopyMemory).
int32_t Buffer_CopyMemory(IBuffer* dst, const void* src, int32_t srcLength, int32_t srcOffset, int32_t count,
                          int32_t dstOffset, bool grow, bool dstWraps, bool srcWraps);
// Copies buffer bytes into plain memory; returns the memory offset after the last byte, or -1.
int32_t Buffer_CopyMemoryToRaw(void* memory, int32_t memoryLength, const void* bufferData, int32_t bufferSize,
                               int32_t srcOffset, int32_t count, int32_t memoryOffset, bool memoryWraps,
                               bool bufferWraps);
