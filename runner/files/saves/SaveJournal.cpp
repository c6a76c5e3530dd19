// Save journals as bytes: the head and entries, each marked with a keyed digest chained to the last.
//
// Head:  "VXSG4\n", 8 bytes of chance, the inodes of the folder and of the journal (8 bytes each), the
//        head's mark (over the folder's path below the save area, the chance bytes and the inodes).
// Entry: kind, the leaf's length (2 bytes) and name, the old copy's length and name, the placed file's
//        inode, size and modification time, the old copy's inode and the placed file's digest (8 bytes each),
//        and the entry's mark (over the last mark and the entry's bytes). Numbers are little-endian; a mark is
//        the first 8 bytes of an HMAC-SHA1. A journal of the game before ("VXSG3\n") has no digests.
#include "runner/files/saves/SaveJournal.h"

#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <random>

#include "runner/core/Hashing.h"
#include "runner/files/saves/FileDigest.h"
#include "runner/files/saves/OwnNames.h"

namespace {
constexpr char kHead[] = "VXSG4\n";
constexpr char kHeadBefore[] = "VXSG3\n"; // entries without the placed file's digest
constexpr size_t kHeadLength = sizeof kHead - 1;
constexpr size_t kChance = 8;
constexpr size_t kPlace = 16; // the folder's and the journal's inodes
constexpr size_t kMark = 8;
constexpr size_t kNameLimit = 255; // a folder entry's longest name

std::string Sha1(const std::string& bytes)
{
    SHA1Context context;
    SHA1_Init(&context);
    SHA1_Update(&context, bytes.data(), bytes.size());
    SHA1_Final(&context);
    std::string digest;
    for (uint32_t word : context.digest)
        for (int shift = 24; shift >= 0; shift -= 8) digest += char((word >> shift) & 0xFF);
    return digest;
}

// HMAC-SHA1 of the message under the key, cut to a mark's length.
std::string Mark(const std::string& key, const std::string& message)
{
    std::string block = key.size() > 64 ? Sha1(key) : key;
    block.resize(64, '\0');
    std::string inner(64, '\0'), outer(64, '\0');
    for (size_t i = 0; i < 64; ++i) {
        inner[i] = char(block[i] ^ 0x36);
        outer[i] = char(block[i] ^ 0x5C);
    }
    return Sha1(outer + Sha1(inner + message)).substr(0, kMark);
}

void PutNumber(std::string* out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) *out += char((value >> (8 * i)) & 0xFF);
}

// Reads little-endian numbers and names from a journal's bytes, failing past their end.
struct Reader {
    const std::string& bytes;
    size_t at;
    bool Number(uint64_t* value, int length)
    {
        if (bytes.size() - at < size_t(length)) return false;
        *value = 0;
        for (int i = 0; i < length; ++i) *value |= uint64_t(uint8_t(bytes[at + size_t(i)])) << (8 * i);
        at += size_t(length);
        return true;
    }
    bool Text(std::string* text)
    {
        uint64_t length = 0;
        if (!Number(&length, 2) || bytes.size() - at < length) return false;
        *text = bytes.substr(at, length);
        at += length;
        return true;
    }
};

// A plain name of the folder that is not one of the file layer's own (a slot file, never a path).
bool PlainLeaf(const std::string& name)
{
    return !name.empty() && name.size() <= kNameLimit && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos &&
           !SaveGroup_IsOwnName(name.c_str());
}

// An entry names only the group's own files: a plain file of the folder and, for a kept file, an old copy
// under the name the file layer gives old copies. A name longer than a folder entry's is none of them: a
// marked entry that carries one is no cut of an entry the game wrote, but an entry it never writes.
bool Confined(const SaveJournalEntry& e)
{
    if (!PlainLeaf(e.leaf)) return false;
    if (e.kind == 'N' || e.kind == 'R') return e.old.empty();
    return e.kind == 'K' && e.old.size() > 6 && e.old.size() <= kNameLimit && e.old.rfind(".~old-", 0) == 0 &&
           e.old.find('/') == std::string::npos && e.old.find('\0') == std::string::npos;
}
} // namespace

SaveFileIdentity SaveFile_Identity(const struct stat& st)
{
    SaveFileIdentity id;
    id.inode = uint64_t(st.st_ino);
    id.size = uint64_t(st.st_size);
    id.modified = uint64_t(st.st_mtim.tv_sec) * 1000000000u + uint64_t(st.st_mtim.tv_nsec);
    return id;
}

bool SaveFile_Same(const SaveFileIdentity& a, const SaveFileIdentity& b, bool inodesKept)
{
    return a.size == b.size && a.modified == b.modified && (!inodesKept || a.inode == b.inode);
}

namespace {
constexpr size_t kDigestLimit = 1 << 24; // the files of one save are small; a larger one is judged by its times alone

// The digest of the plain file under the leaf, read whole; 0 when it cannot be read.
uint64_t DigestOf(int folder, const std::string& leaf, uint64_t size)
{
    int fd = openat(folder, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return 0;
    uint64_t digest = 0;
    if (!SaveFile_DigestOpen(fd, size, kDigestLimit, &digest)) digest = 0;
    close(fd);
    return digest;
}
} // namespace

bool SaveFile_IsPlaced(int folder, const std::string& leaf, const struct stat& now, const SaveFileIdentity& placed,
                       bool inodesKept, bool bytesCount)
{
    SaveFileIdentity id = SaveFile_Identity(now);
    if (SaveFile_Same(id, placed, inodesKept)) return true;
    return bytesCount && placed.digest != 0 && id.size == placed.size && DigestOf(folder, leaf, id.size) == placed.digest;
}

bool SaveFile_InodesKept(int folder)
{
    struct statfs fs;
    if (fstatfs(folder, &fs) != 0) return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x4d44UL:     // FAT
    case 0x2011BAB0UL: // exFAT
    case 0x65735546UL: // FUSE
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
        return false;
    default:
        return true;
    }
}

namespace {
std::string HeadMessage(const std::string& folder, const std::string& chance, const std::string& place)
{
    return "head\n" + folder + '\0' + chance + place;
}

std::string PlaceBytes(const SaveJournalPlace& place)
{
    std::string bytes;
    PutNumber(&bytes, place.folder, 8);
    PutNumber(&bytes, place.journal, 8);
    return bytes;
}
} // namespace

std::string SaveJournal_Head(SaveJournalChain* chain, const std::string& folder, const SaveJournalPlace& place)
{
    std::random_device device;
    std::string chance;
    for (size_t i = 0; i < kChance; ++i) chance += char(device() & 0xFF);
    std::string where = PlaceBytes(place);
    chain->last = Mark(chain->key, HeadMessage(folder, chance, where));
    return kHead + chance + where + chain->last;
}

std::string SaveJournal_Entry(SaveJournalChain* chain, const SaveJournalEntry& e)
{
    std::string bytes(1, e.kind);
    PutNumber(&bytes, e.leaf.size(), 2);
    bytes += e.leaf;
    PutNumber(&bytes, e.old.size(), 2);
    bytes += e.old;
    PutNumber(&bytes, e.placed.inode, 8);
    PutNumber(&bytes, e.placed.size, 8);
    PutNumber(&bytes, e.placed.modified, 8);
    PutNumber(&bytes, e.oldInode, 8);
    PutNumber(&bytes, e.placed.digest, 8);
    chain->last = Mark(chain->key, chain->last + bytes);
    return bytes + chain->last;
}

bool SaveJournal_Parse(const std::string& key, const std::string& folder, const std::string& bytes,
                       std::vector<SaveJournalEntry>* entries, SaveJournalPlace* place)
{
    entries->clear();
    constexpr size_t kHeadSize = kHeadLength + kChance + kPlace + kMark;
    if (key.empty() || bytes.size() < kHeadSize) return false;
    bool digests = bytes.compare(0, kHeadLength, kHead) == 0;
    if (!digests && bytes.compare(0, kHeadLength, kHeadBefore) != 0) return false;
    std::string chance = bytes.substr(kHeadLength, kChance);
    std::string where = bytes.substr(kHeadLength + kChance, kPlace);
    std::string last = Mark(key, HeadMessage(folder, chance, where));
    if (bytes.compare(kHeadLength + kChance + kPlace, kMark, last) != 0) return false;
    Reader in{bytes, kHeadLength + kChance};
    SaveJournalPlace named;
    in.Number(&named.folder, 8);
    in.Number(&named.journal, 8);
    if (place) *place = named;
    in.at = kHeadSize;
    while (in.at < bytes.size()) {
        size_t start = in.at;
        SaveJournalEntry e;
        e.kind = bytes[in.at++];
        if (!in.Text(&e.leaf) || !in.Text(&e.old) || !in.Number(&e.placed.inode, 8) || !in.Number(&e.placed.size, 8) ||
            !in.Number(&e.placed.modified, 8) || !in.Number(&e.oldInode, 8) ||
            (digests && !in.Number(&e.placed.digest, 8)) || bytes.size() - in.at < kMark)
            break; // cut short by a kill
        std::string mark = Mark(key, last + bytes.substr(start, in.at - start));
        if (bytes.compare(in.at, kMark, mark) != 0) break; // cut short by a kill
        if (!Confined(e)) return false;                    // no journal the game writes
        in.at += kMark;
        last = mark;
        entries->push_back(std::move(e));
    }
    return true;
}
