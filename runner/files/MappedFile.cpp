// The mapping of a whole file: filled at once from the page cache, so later reads take no faults.
#include "runner/files/MappedFile.h"

#include "runner/files/PlainFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

bool MappedFile::Open(const std::string& path)
{
    Close();
    // A pipe or a device given as the data file is refused before anything waits on it.
    int fd = PlainFile_Open(path, true);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0;
    if (ok && info.st_size > 0) {
        // Filled at once, read-only: the pages are the page cache's own, and since none is ever written, any of
        // them can be given back and mapped again from the file when next read (DropResident).
        void* at = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        ok = at != MAP_FAILED;
        if (ok) {
            data_ = static_cast<uint8_t*>(at);
            size_ = size_t(info.st_size);
        }
    }
    close(fd);
    return ok;
}

void MappedFile::DropResident() const
{
    if (data_) madvise(data_, size_, MADV_DONTNEED);
}

void MappedFile::Close()
{
    if (data_) munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}
