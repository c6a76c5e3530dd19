// Data-file writer: chunk bodies are built separately, then laid out in a FORM and their offsets patched.
#include "tools/datafile/DataFileWriter.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace datafile {

namespace {
// Gathers chunks as separate byte bodies and joins them into one FORM file. The append methods
// write little-endian values to body_; an offset not yet known is written as a zero word and noted
// in the file's shared fixups_ by chunk index and position in the body. build() fills the string
// chunk, settles where each chunk starts, copies the bodies, and only then patches the noted
// places with absolute offsets.
void putU32(std::vector<uint8_t>& out, size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out[pos + i] = static_cast<uint8_t>(v >> (8 * i));
}
}

ChunkWriter& ChunkWriter::bytes(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    body_.insert(body_.end(), p, p + n);
    return *this;
}

ChunkWriter& ChunkWriter::u8(uint8_t v) { return bytes(&v, 1); }
ChunkWriter& ChunkWriter::u16(uint16_t v)
{
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    return bytes(b, 2);
}
ChunkWriter& ChunkWriter::u32(uint32_t v)
{
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return bytes(b, 4);
}
ChunkWriter& ChunkWriter::i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
ChunkWriter& ChunkWriter::f32(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return u32(bits);
}
ChunkWriter& ChunkWriter::f64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u32(static_cast<uint32_t>(bits));
    return u32(static_cast<uint32_t>(bits >> 32));
}

ChunkWriter& ChunkWriter::align(size_t boundary)
{
    // Chunk bodies start at 8 + 8k + sum of earlier bodies; alignment is only exact once the
    // earlier chunks are final, so tests that need it add chunks in file order (they always do).
    size_t start = 8;
    for (size_t i = 0; i < index_; ++i) start += 8 + file_->chunks_[i]->size();
    // These 8 bytes are this chunk's own tag and length; with no earlier chunk the body starts at
    // 16.
    start += 8;
    while ((start + body_.size()) % boundary != 0) body_.push_back(0);
    return *this;
}

ChunkWriter& ChunkWriter::string(const std::string& text)
{
    // The fixup has to be noted before the zero word is appended, while body_.size() is still the
    // position to patch.
    file_->fixups_.push_back({index_, body_.size(), DataFileWriter::Fixup::String, file_->internString(text), {}});
    return u32(0);
}

ChunkWriter& ChunkWriter::nullOffset() { return u32(0); }

ChunkWriter& ChunkWriter::offsetTo(const Label& target)
{
    file_->fixups_.push_back({index_, body_.size(), DataFileWriter::Fixup::Target, 0, target});
    return u32(0);
}

Label ChunkWriter::here() const { return Label{index_, body_.size()}; }

RecordList ChunkWriter::recordList(size_t count)
{
    u32(static_cast<uint32_t>(count));
    // Taken after the count is written, so the list starts at the first slot rather than at the
    // count.
    RecordList list{index_, body_.size(), count};
    for (size_t i = 0; i < count; ++i) u32(0);
    return list;
}

// Points the slot at the current end of the body, so it must be called right before the record's
// first byte. A slot that is never marked stays 0.
void ChunkWriter::markRecord(const RecordList& list, size_t index)
{
    if (list.chunk != index_ || index >= list.count) throw std::logic_error("record outside its list");
    file_->fixups_.push_back({index_, list.firstSlot + 4 * index, DataFileWriter::Fixup::Target, 0, here()});
}

DataFileWriter::DataFileWriter() = default;

ChunkWriter& DataFileWriter::chunk(const std::string& tag)
{
    if (tag.size() != 4) throw std::invalid_argument("chunk tags have four characters");
    // The new chunk's index is the count before it is added. Chunks are held by pointer, so
    // references returned earlier stay valid as the list grows.
    chunks_.push_back(std::unique_ptr<ChunkWriter>(new ChunkWriter(this, chunks_.size(), tag)));
    return *chunks_.back();
}

// Called early, this fixes the place of STRG among the chunks; otherwise build() adds it after the
// others. Further calls change nothing.
void DataFileWriter::placeStrings()
{
    if (!stringsChunk_) stringsChunk_ = &chunk("STRG");
}

// Equal texts share one entry, so the index also identifies the text.
size_t DataFileWriter::internString(const std::string& text)
{
    auto it = stringIds_.find(text);
    if (it != stringIds_.end()) return it->second;
    strings_.push_back(text);
    stringIds_[text] = strings_.size() - 1;
    return strings_.size() - 1;
}

size_t DataFileWriter::absolute(size_t chunk, size_t pos) const { return chunkStarts_[chunk] + pos; }

std::vector<uint8_t> DataFileWriter::build()
{
    if (!strings_.empty() && !stringsChunk_) stringsChunk_ = &chunk("STRG");

    // STRG: a count, an offset per string to its length word, then each {length, text, 0}.
    std::vector<size_t> textPos(strings_.size());
    if (stringsChunk_) {
        ChunkWriter& s = *stringsChunk_;
        // The body is made anew on each build, so a second build does not append the strings
        // twice.
        s.body_.clear();
        RecordList list = s.recordList(strings_.size());
        for (size_t i = 0; i < strings_.size(); ++i) {
            s.markRecord(list, i);
            s.u32(static_cast<uint32_t>(strings_[i].size()));
            // String fixups point at the text itself, while the offsets in STRG's own list point
            // at the length word before it.
            textPos[i] = s.size();
            s.bytes(strings_[i].data(), strings_[i].size());
            s.u8(0);
        }
    }

    chunkStarts_.clear();
    size_t at = 8;
    for (auto& c : chunks_) {
        // This is the start of the body, past tag and length: after a first chunk of 20 bytes at
        // 16, the second body starts at 44.
        chunkStarts_.push_back(at + 8);
        at += 8 + c->size();
    }
    std::vector<uint8_t> out(at);
    std::memcpy(out.data(), "FORM", 4);
    // The FORM length leaves out its own 8-byte header.
    putU32(out, 4, static_cast<uint32_t>(at - 8));
    for (size_t i = 0; i < chunks_.size(); ++i) {
        size_t start = chunkStarts_[i];
        std::memcpy(&out[start - 8], chunks_[i]->tag().data(), 4);
        putU32(out, start - 4, static_cast<uint32_t>(chunks_[i]->size()));
        // An empty last chunk starts at the very end of out, where out[start] would be out of
        // range.
        if (chunks_[i]->size()) std::memcpy(&out[start], chunks_[i]->body_.data(), chunks_[i]->size());
    }
    for (const Fixup& f : fixups_) {
        // A String fixup exists only after a text was interned, so stringsChunk_ is set by now.
        size_t value = f.kind == Fixup::String ? absolute(stringsChunk_->index_, textPos[f.stringId])
                                               : absolute(f.target.chunk, f.target.pos);
        putU32(out, absolute(f.chunk, f.pos), static_cast<uint32_t>(value));
    }
    // STRG's own record offsets were recorded as fixups too; drop them so a second build starts clean.
    if (stringsChunk_) {
        size_t idx = stringsChunk_->index_;
        std::erase_if(fixups_, [idx](const Fixup& f) { return f.chunk == idx; });
    }
    return out;
}

bool DataFileWriter::writeTo(const std::string& path)
{
    std::vector<uint8_t> data = build();
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose comes first so that the file is closed even after a short write, and a failure to
    // flush also counts.
    return fclose(f) == 0 && ok;
}

} // namespace datafile
