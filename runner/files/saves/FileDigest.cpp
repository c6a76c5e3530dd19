// The digest of a save file's bytes: the first 8 bytes of their SHA-1.
#include "runner/files/saves/FileDigest.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "runner/core/Hashing.h"

uint64_t SaveFile_Digest(const void* data, size_t size)
{
    SHA1Context context;
    SHA1_Init(&context);
    SHA1_Update(&context, data, size);
    SHA1_Final(&context);
    uint64_t value = 0; // the digest's first 8 bytes (its words big-endian), the first the lowest
    for (int i = 0; i < 8; ++i) value |= uint64_t((context.digest[i / 4] >> (24 - 8 * (i % 4))) & 0xFF) << (8 * i);
    return value != 0 ? value : 1;
}

bool SaveFile_DigestOpen(int fd, uint64_t size, uint64_t limit, uint64_t* digest)
{
    if (size > limit) return false;
    std::string bytes(size_t(size), '\0');
    size_t at = 0;
    while (at < bytes.size()) {
        ssize_t n = pread(fd, &bytes[at], bytes.size() - at, off_t(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += size_t(n);
    }
    char more;
    if (at != bytes.size() || pread(fd, &more, 1, off_t(at)) != 0) return false;
    *digest = SaveFile_Digest(bytes.data(), bytes.size());
    return true;
}
