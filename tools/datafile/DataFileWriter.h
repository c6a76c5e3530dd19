// Data-file writer for tests: builds a FORM container chunk by chunk in the layouts the loaders read.
// Offsets written into chunk bodies (strings, records, labels) are absolute file offsets, resolved at build().
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace datafile {

// A position inside one chunk body, usable as the target of an offset written anywhere in the file.
struct Label {
    size_t chunk = 0;
    size_t pos = 0;
};

// A count followed by that many record offsets; each record is marked where it starts.
struct RecordList {
    size_t chunk = 0;
    size_t firstSlot = 0;
    size_t count = 0;
};

class DataFileWriter;

class ChunkWriter {
public:
    ChunkWriter& u8(uint8_t v);
    ChunkWriter& u16(uint16_t v);
    ChunkWriter& u32(uint32_t v);
    ChunkWriter& i32(int32_t v);
    ChunkWriter& f32(float v);
    ChunkWriter& f64(double v);
    ChunkWriter& bytes(const void* data, size_t n);
    ChunkWriter& align(size_t boundary);         // zero bytes up to the next multiple (absolute in the file)
    ChunkWriter& string(const std::string& text); // offset of the text in STRG
    ChunkWriter& nullOffset();                   // an offset of 0 ("none")
    ChunkWriter& offsetTo(const Label& target);  // absolute offset of a label

    Label here() const;                          // the current end of the body
    RecordList recordList(size_t count);         // writes the count and reserves the offsets
    void markRecord(const RecordList& list, size_t index); // record `index` starts here

    size_t size() const { return body_.size(); }
    const std::string& tag() const { return tag_; }
    std::vector<uint8_t>& body() { return body_; }

private:
    friend class DataFileWriter;
    ChunkWriter(DataFileWriter* file, size_t index, std::string tag) : file_(file), index_(index), tag_(std::move(tag)) {}
    DataFileWriter* file_;
    size_t index_;
    std::string tag_;
    std::vector<uint8_t> body_;
};

class DataFileWriter {
public:
    DataFileWriter();
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // Appends a chunk; chunks appear in the file in the order they are added.
    ChunkWriter& chunk(const std::string& tag);
    // Places the STRG chunk here; without a call it goes last (when any string was written).
    void placeStrings();
    // The text's index in STRG (added when new), as bytecode names its string constants.
    size_t stringIndex(const std::string& text) { return internString(text); }

    // Resolves every offset and returns the whole file.
    std::vector<uint8_t> build();
    bool writeTo(const std::string& path);

private:
    friend class ChunkWriter;
    struct Fixup {
        size_t chunk;
        size_t pos;
        enum Kind { String, Target } kind;
        size_t stringId;
        Label target;
    };
    size_t internString(const std::string& text);
    size_t absolute(size_t chunk, size_t pos) const;
    ChunkWriter* stringsChunk_ = nullptr;

    std::vector<std::unique_ptr<ChunkWriter>> chunks_;
    std::vector<Fixup> fixups_;
    std::vector<std::string> strings_;
    std::map<std::string, size_t> stringIds_;
    std::vector<size_t> chunkStarts_;
};

} // namespace datafile
