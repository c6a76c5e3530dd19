// Why a data file is no game.
#include "runner/gamefile/GameFileProblem.h"

#include "runner/gamefile/ChunkBody.h"
#include "runner/gamefile/ChunkWalker.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

// Turns a failed read or unfit bytes into a short reason: the file system is asked only when
// nothing was read, otherwise size, header and promised length are tested in that order.
std::string GameFile_Problem(const std::string& path, bool read, const uint8_t* data, size_t size)
{
    if (!read) {
        struct stat info{};
        if (stat(path.c_str(), &info) != 0)
            return errno == ENOENT || errno == ENOTDIR ? "not found" : std::string("cannot be read: ") + strerror(errno);
        if (S_ISDIR(info.st_mode)) return "a folder, not a data file";
        if (!S_ISREG(info.st_mode)) return "not a plain file";
        return "cannot be read";
    }
    if (size == 0) return "the file is empty";
    if (!Chunk_HasFormHeader(data, size)) return "not a game data file";
    // A length word of 100 promises 108 bytes, so 90 bytes give "90 of 108"; under 8 bytes that
    // word is incomplete and 8 is reported instead.
    uint64_t promised = size < 8 ? 8 : uint64_t(ChunkReader::Word(data + 4)) + 8;
    if (size < 8 || promised > size)
        return "the file is cut short: " + std::to_string(size) + " of " + std::to_string(promised) + " bytes";
    return "";
}
