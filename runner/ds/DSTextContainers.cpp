// Container records of the text form: each container's Write and Read.
#include <cstring>
#include <string>

#include "runner/core/Hashing.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"
#include "runner/ds/DSStorage.h"
#include "runner/ds/DSTextForm.h"
#include "runner/ds/DSTextRecords.h"
#include "runner/ds/ValueCompare.h"

namespace {

// The record's marker, and the value mode it selects; false for a marker of another kind.
bool OpenRecord(DSStream& stream, const char* text, int32_t current, int32_t older, bool legacy, int32_t* mode)
{
    // Callers open the record before clearing their container, so a null text or a wrong marker
    // leaves the old contents in place.
    if (!text) return false;
    stream.ConvertFromHex(text);
    int32_t marker = stream.ReadInteger();
    // The legacy flag outranks the marker: with it set, even a record carrying the current marker
    // is read in legacy mode.
    if (marker != current && marker != older) return false;
    *mode = legacy ? DS_READ_LEGACY : (marker == current ? DS_READ_CURRENT : DS_READ_OLDER);
    return true;
}

int32_t NonNegative(int32_t v) { return v < 0 ? 0 : v; }

} // namespace

// ---- list

void DS_WriteListRecord(DSStream& stream, const CDS_List* list)
{
    // While the list is on the write path, a marked value that names it is written as unsupported.
    // Without this, a list containing itself would recurse without end; DS_WritePathLeave must
    // therefore match every enter.
    DS_WritePathEnter(list);
    auto* l = const_cast<CDS_List*>(list);
    stream.WriteInteger(DS_MARKER_LIST);
    stream.WriteInteger(l->Size());
    for (int32_t i = 0; i < l->Size(); ++i) DS_WriteValue(stream, &l->Items()[i]);
    DS_WritePathLeave();
}

void DS_ReadListBody(CDS_List* list, DSStream& stream, int32_t mode, int32_t depth)
{
    list->Clear();
    int32_t length = NonNegative(stream.ReadInteger());
    // The stored length is only a claim, so it is cut to what the rest of the stream can hold
    // before any slots are allocated.
    if (length > DS_RecordsLeft(stream)) length = DS_RecordsLeft(stream);
    // The slots must exist before the loop, which reads straight into them.
    if (!DSListAccess::Resize(list, length)) return;
    for (int32_t i = 0; i < length; ++i) DS_ReadValueNested(&list->Items()[i], stream, mode, depth);
}

std::string CDS_List::Write() const
{
    DSStream stream;
    DS_WriteListRecord(stream, this);
    return stream.ConvertToHex();
}

bool CDS_List::Read(const char* text, bool legacy)
{
    DSStream stream;
    int32_t mode;
    if (!OpenRecord(stream, text, DS_MARKER_LIST, DS_MARKER_LIST_OLD, legacy, &mode)) return false;
    // Depth 0 marks the outermost container; values nested in it are read through the same body
    // functions.
    DS_ReadListBody(this, stream, mode, 0);
    return true;
}

// ---- map

void DS_WriteMapRecord(DSStream& stream, const CDS_Map* map)
{
    // Same guard as for lists, so a map that reaches itself through its values still ends.
    DS_WritePathEnter(map);
    stream.WriteInteger(DS_MARKER_MAP);
    stream.WriteInteger(map->Size());
    map->ForEach([&](MapEntry* e) {
        DS_WriteValue(stream, &e->key);
        DS_WriteValue(stream, &e->value);
        return true;
    });
    DS_WritePathLeave();
}

// Adds to whatever the map already holds, so a caller wanting only the record's entries empties
// the map first, as CDS_Map::Read does.
void DS_ReadMapBody(CDS_Map* map, DSStream& stream, int32_t depth)
{
    int32_t count = NonNegative(stream.ReadInteger());
    // An entry is two values, hence the larger record size of 8 passed here than for a list item.
    if (count > DS_RecordsLeft(stream, 8)) count = DS_RecordsLeft(stream, 8);
    ScriptValue key = Value_MakeUndefined(), value = Value_MakeUndefined();
    for (int32_t i = 0; i < count; ++i) {
        DS_ReadValueNested(&key, stream, DS_READ_CURRENT, depth);
        DS_ReadValueNested(&value, stream, DS_READ_CURRENT, depth);
        // The first entry for a key wins. A nested structure read for a rejected duplicate has no
        // map to own it, so it is destroyed at once.
        if (!map->Add(&key, &value) && DS_IsMarked(&value)) DS_DestroyNested(&value); // a dropped duplicate
        // Drops the nesting marks in the high bits, so the reused local no longer counts as naming
        // a nested structure when it is read into again or freed.
        value.kind &= 0xFFFFu;
    }
    Value_Free(&key);
    Value_Free(&value);
}

std::string CDS_Map::Write() const
{
    DSStream stream;
    DS_WriteMapRecord(stream, this);
    return stream.ConvertToHex();
}

namespace {

// Turns '7' into 7 and 'A' into 10, without checking that the character is a digit.
int32_t LegacyDigit(char c) { return c >= 'A' ? c - 55 : c - 48; }

// The terminator counts as an end, so the scans below stop at the close of the text even when
// separators are missing.
bool FieldEnd(const char* p) { return *p == 0 || *p == ':' || *p == ','; }

// Hexadecimal pairs up to the next ':' or ',' (a trailing single digit is dropped).
std::string HexToString(const char*& p)
{
    // The text 6162 gives (6 << 4) + 1 = 97 and then 98, so "ab".
    std::string text;
    while (!FieldEnd(p) && !FieldEnd(p + 1)) {
        text.push_back(static_cast<char>((LegacyDigit(p[0]) << 4) + LegacyDigit(p[1])));
        p += 2;
    }
    while (!FieldEnd(p)) ++p;
    // Cuts the text at an embedded zero byte.
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

// Up to 16 digits, most significant byte first; digits beyond 16 are skipped.
double HexToReal(const char*& p)
{
    // The first digit lands in bits 60 to 63 and missing digits stay zero, so 3FF0 gives the same
    // 1.0 as 3FF0000000000000.
    uint64_t bits = 0;
    for (int32_t i = 0; i < 16 && !FieldEnd(p); ++i, ++p)
        bits |= static_cast<uint64_t>(LegacyDigit(*p) & 15) << (60 - 4 * i);
    while (!FieldEnd(p)) ++p;
    double d;
    // The bits are copied, not converted, because they already are the double's own
    // representation.
    memcpy(&d, &bits, sizeof(d));
    return d;
}

void ReadLegacyField(const char*& p, bool text, ScriptValue* out)
{
    if (text) Value_SetString(out, HexToString(p).c_str());
    else Value_SetReal(out, HexToReal(p));
}

// Entries "flags:key:value" separated by one character; filed under their hash with no duplicate check.
void ReadLegacyMap(CDS_Map* map, const char* text)
{
    const char* p = text;
    ScriptValue key = Value_MakeUndefined(), value = Value_MakeUndefined();
    // For "3:6162:6364" the flags are 3, so both fields are text and the entry is "ab" with value
    // "cd". Bit 1 makes the key text and bit 2 the value; a clear bit means a real.
    while (*p) {
        int32_t flags = *p++ - '0';
        if (*p) ++p;
        ReadLegacyField(p, flags & 1, &key);
        if (*p) ++p;
        ReadLegacyField(p, flags & 2, &value);
        map->InsertCopy(DS_HashKey(&key), &key, &value);
        // Stops on the terminator before the step over the separator, which would otherwise move
        // past the end of the text.
        if (!*p) break;
        ++p;
    }
    Value_Free(&key);
    Value_Free(&value);
}

} // namespace

bool CDS_Map::Read(const char* text, bool)
{
    // Unlike the other containers, a map is emptied before the text is checked, so a failed read
    // leaves it empty.
    RemoveAll();
    if (!text || !text[0] || !text[1]) return false;
    // A colon in second place can only be the older plain form, since hexadecimal text has a digit
    // there. The form is recognised from the text itself, so the legacy argument is not used.
    if (text[1] == ':') {
        ReadLegacyMap(this, text);
        return true;
    }
    DSStream stream;
    stream.ConvertFromHex(text);
    int32_t marker = stream.ReadInteger();
    if (marker != DS_MARKER_MAP && marker != DS_MARKER_MAP_OLD) return false;
    DS_ReadMapBody(this, stream, 0);
    return true;
}

// ---- stack

std::string CDS_Stack::Write() const
{
    DSStream stream;
    stream.WriteInteger(DS_MARKER_STACK);
    stream.WriteInteger(count_);
    // Written from the bottom up, so reading the items back in order rebuilds the same top.
    for (int32_t i = 0; i < count_; ++i) DS_WriteValue(stream, &items_[i]);
    return stream.ConvertToHex();
}

bool CDS_Stack::Read(const char* text, bool legacy)
{
    DSStream stream;
    int32_t mode;
    if (!OpenRecord(stream, text, DS_MARKER_STACK, DS_MARKER_STACK_OLD, legacy, &mode)) return false;
    Clear();
    int32_t count = NonNegative(stream.ReadInteger());
    if (count > DS_RecordsLeft(stream)) count = DS_RecordsLeft(stream);
    // Clear has released the array, so growth starts from an old capacity of 0. If memory runs
    // out, the stack stays empty and the record still counts as read.
    if (count == 0 || !DS_GrowValues(&items_, 0, count)) return true;
    capacity_ = count_ = count;
    for (int32_t i = 0; i < count; ++i) DS_ReadValue(&items_[i], stream, mode);
    return true;
}

// ---- queue

std::string CDS_Queue::Write() const
{
    DSStream stream;
    stream.WriteInteger(DS_MARKER_QUEUE);
    stream.WriteInteger(tail_);
    stream.WriteInteger(head_);
    stream.WriteInteger(capacity_);
    // Every slot up to the capacity is written, including those outside head and tail, so that the
    // stored positions still fit when read back.
    for (int32_t i = 0; i < capacity_; ++i) DS_WriteValue(stream, &items_[i]);
    return stream.ConvertToHex();
}

bool CDS_Queue::Read(const char* text, bool legacy)
{
    DSStream stream;
    int32_t mode;
    if (!OpenRecord(stream, text, DS_MARKER_QUEUE, DS_MARKER_QUEUE_OLD, legacy, &mode)) return false;
    Clear();
    // Tail comes before head in the record, as Write puts them.
    int32_t tail = stream.ReadInteger(), head = stream.ReadInteger();
    int32_t capacity = NonNegative(stream.ReadInteger());
    if (capacity > DS_RecordsLeft(stream)) capacity = DS_RecordsLeft(stream);
    // Head and tail stay inside the storage: 0 <= head <= tail <= capacity.
    tail = tail < 0 ? 0 : (tail > capacity ? capacity : tail);
    // Head is limited by the tail already corrected: tail 30 and head 25 with capacity 20 both
    // become 20, an empty queue.
    head = head < 0 ? 0 : (head > tail ? tail : head);
    // Positions are set only after the storage exists, so a failed Reserve leaves the queue empty.
    if (capacity > 0 && !Reserve(capacity)) return true;
    tail_ = tail;
    head_ = head;
    for (int32_t i = 0; i < capacity; ++i) DS_ReadValue(&items_[i], stream, mode);
    return true;
}

// ---- priority queue

std::string CDS_Priority::Write() const
{
    DSStream stream;
    stream.WriteInteger(DS_MARKER_PRIORITY);
    stream.WriteInteger(count_);
    // All priorities come first and then all values; Read must keep this order or the two would
    // change places.
    for (int32_t i = 0; i < count_; ++i) DS_WriteValue(stream, &priorities_[i]);
    for (int32_t i = 0; i < count_; ++i) DS_WriteValue(stream, &values_[i]);
    return stream.ConvertToHex();
}

bool CDS_Priority::Read(const char* text, bool legacy)
{
    DSStream stream;
    int32_t mode;
    if (!OpenRecord(stream, text, DS_MARKER_PRIORITY, DS_MARKER_PRIORITY_OLD, legacy, &mode)) return false;
    Clear();
    int32_t count = NonNegative(stream.ReadInteger());
    if (count > DS_RecordsLeft(stream, 8)) count = DS_RecordsLeft(stream, 8);
    if (count == 0 || !Reserve(count)) return true;
    // Set once both arrays have room, so count_ never exceeds either capacity.
    count_ = count;
    for (int32_t i = 0; i < count; ++i) DS_ReadValue(&priorities_[i], stream, mode);
    for (int32_t i = 0; i < count; ++i) DS_ReadValue(&values_[i], stream, mode);
    return true;
}

// ---- grid

std::string CDS_Grid::Write() const
{
    DSStream stream;
    stream.WriteInteger(DS_MARKER_GRID);
    stream.WriteInteger(width_);
    stream.WriteInteger(height_);
    // Cells go column by column, with y running fastest, and Read walks them in the same order.
    for (int32_t x = 0; x < width_; ++x)
        for (int32_t y = 0; y < height_; ++y) DS_WriteValue(stream, Cell(x, y));
    return stream.ConvertToHex();
}

bool CDS_Grid::Read(const char* text, bool legacy)
{
    DSStream stream;
    int32_t mode;
    if (!OpenRecord(stream, text, DS_MARKER_GRID, DS_MARKER_GRID_OLD, legacy, &mode)) return false;
    int32_t width = NonNegative(stream.ReadInteger()), height = NonNegative(stream.ReadInteger());
    // A size the text cannot hold is cut to nothing rather than allocated.
    if (width > 0 && height > DS_RecordsLeft(stream) / width) width = height = 0;
    SetSize(width, height);
    // The loops use the grid's own size after SetSize, not the numbers from the text, so they stay
    // within the cells it really has.
    for (int32_t x = 0; x < width_; ++x)
        for (int32_t y = 0; y < height_; ++y) DS_ReadValue(Cell(x, y), stream, mode);
    return true;
}
