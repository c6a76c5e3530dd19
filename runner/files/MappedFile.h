// A whole file mapped into memory, read-only and private to the process: the data file is used in place, so
// its bytes are neither zero-filled nor copied, and stay with the file until the mapping goes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile() { Close(); }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    // The mapping changes hands; a mapping the target held goes first.
    MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_)
    {
        other.data_ = nullptr;
        other.size_ = 0;
    }
    MappedFile& operator=(MappedFile&& other) noexcept
    {
        if (this != &other) {
            Close();
            data_ = other.data_;
            size_ = other.size_;
            other.data_ = nullptr;
            other.size_ = 0;
        }
        return *this;
    }

    // Maps the regular file of a path as given (no resolution); false when it cannot be opened or mapped.
    // An empty file maps to no bytes (size 0) and is not a failure.
    bool Open(const std::string& path);
    void Close();
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    // Gives the pages the mapping holds back to the page cache: nothing of the file is lost (the mapping is
    // read-only), and a later read maps its pages again.
    void DropResident() const;

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};
