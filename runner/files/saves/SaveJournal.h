// A save group's journal as bytes: what the group put in place of each file, entry by entry, each entry
// marked with a digest keyed by the save area's own key (JournalKey.h, readable by the player's user alone)
// and chained to the one before, so that the start-up obeys only a journal that this game wrote for that
// very folder of that area (a journal made up, or copied in from another folder or another area, is never
// obeyed; a whole area copied elsewhere, its key with it, is). The head also names the inodes of the folder
// and of the journal, and each kept file's entry its old copy's, so that a folder copied since (new inodes
// for every file) is told from the one the group wrote in.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

// Enough of a file to tell the one a group put under a name from a file that took the name since.
struct SaveFileIdentity {
    uint64_t inode = 0;
    uint64_t size = 0;
    uint64_t modified = 0; // nanoseconds since the epoch
    uint64_t digest = 0;   // of the file's bytes (SaveFile_Digest, FileDigest.h); 0 when not known
};
SaveFileIdentity SaveFile_Identity(const struct stat& st);
// The same file, as far as the folder's file system can tell: where inode numbers are not kept across
// mounts (FAT, exFAT, user-space and network file systems) the size and the modification time alone.
bool SaveFile_Same(const SaveFileIdentity& a, const SaveFileIdentity& b, bool inodesKept);
// True when the plain file under the leaf (`now` its status) is the one a group placed: the same file by
// SaveFile_Same, or, where `bytesCount` (a file system that keeps no inode numbers, where a rename may set
// a file's modification time), a file of the placed size whose bytes have the placed digest.
bool SaveFile_IsPlaced(int folder, const std::string& leaf, const struct stat& now, const SaveFileIdentity& placed,
                       bool inodesKept, bool bytesCount);
// False for a folder on a file system whose inode numbers may change while the files stay.
bool SaveFile_InodesKept(int folder);

struct SaveJournalEntry {
    // 'K' a file replaced, its old copy kept under `old`; 'N' a file new to the folder; 'R' a file the group
    // replaced again (its first entry holds the old copy).
    char kind = 'K';
    std::string leaf;
    std::string old;
    SaveFileIdentity placed; // the file the group puts under the leaf's name
    uint64_t oldInode = 0;   // the old copy's inode ('K' only)
};

// Where a journal was written: the inodes of its folder and of the journal itself. A copy of the folder
// (a backup put back, an area copied to another disk) gives every file a new inode, its journal's and its
// old copies' too; a folder that lost one of its inodes to a copy may well get another's number back.
struct SaveJournalPlace {
    uint64_t folder = 0;
    uint64_t journal = 0;
};

// The running digest of a journal being written or read: the key and the last record's mark.
struct SaveJournalChain {
    std::string key;
    std::string last;
};

// The journal's first bytes for the folder (its path below the save area, "" for the area itself), written
// at that place.
std::string SaveJournal_Head(SaveJournalChain* chain, const std::string& folder, const SaveJournalPlace& place);
// One entry's bytes, marked and chained.
std::string SaveJournal_Entry(SaveJournalChain* chain, const SaveJournalEntry& entry);
// The journal's entries, when its head carries this game's mark for the folder; the entries up to the first
// one cut short (a kill while it was written) or not marked, and the place the head names. False for
// a journal that is not this game's (or with no key), and for one with a marked entry that names anything
// but the group's own files.
bool SaveJournal_Parse(const std::string& key, const std::string& folder, const std::string& bytes,
                       std::vector<SaveJournalEntry>* entries, SaveJournalPlace* place = nullptr);
