// The interpreter's stack: 32-bit words, each with a tag that says what item it belongs to, so a typed read
// only ever sees an item the interpreter itself pushed as that type. Strings are handles into a table of
// holders; the with- and call records stay beside the stack and leave only a marker word on it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runner/core/ScriptValue.h"

enum VMTag : uint8_t {
    VM_TAG_NONE = 0,
    VM_TAG_REAL0, VM_TAG_REAL1,
    VM_TAG_INT64_0, VM_TAG_INT64_1,
    VM_TAG_FLOAT, VM_TAG_INT32, VM_TAG_BOOL,
    VM_TAG_STRING,
    VM_TAG_VALUE0, VM_TAG_VALUE1, VM_TAG_VALUE2, VM_TAG_VALUE3,
    VM_TAG_ENV,  // a with-record marker
    VM_TAG_CALL, // a call-record marker
};

// Words a stack item of the data type takes (0 for types without an item; type 15 takes one).
inline int32_t VMStack_ItemWords(uint32_t type)
{
    static constexpr int8_t kWords[16] = {2, 1, 1, 2, 1, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return kWords[type & 0xF];
}

class VMStack {
public:
    static constexpr VMTag kValueTags[4] = {VM_TAG_VALUE0, VM_TAG_VALUE1, VM_TAG_VALUE2, VM_TAG_VALUE3};
    static constexpr size_t kInitialWords = 16384 / 4;
    static constexpr size_t kMaxWords = 16u << 20 >> 2; // 16 MB

    VMStack();
    ~VMStack();
    VMStack(const VMStack&) = delete;
    VMStack& operator=(const VMStack&) = delete;

    size_t Top() const { return top_; }
    size_t CapacityWords() const { return words_.size(); }
    // Room for n more words, growing under the cap; false at the cap.
    bool Reserve(size_t n) { return top_ + n <= words_.size() || Grow(n); }

    // Pushes; false when the stack is at its cap (nothing pushed; a value or string is released).
    bool PushValue(const ScriptValue& value) // takes over the value's reference
    {
        if (!Reserve(4)) return RefuseValue(value);
        // By its fields: a value just written field by field is read back without a stall.
        uint32_t* w = &words_[top_];
        memcpy(w, &value, 8);
        memcpy(w + 2, &value.flags, 4);
        memcpy(w + 3, &value.kind, 4);
        memcpy(&tags_[top_], kValueTags, 4); // one store, as IsValueBelow reads them
        top_ += 4;
        return true;
    }
    bool PushReal(double real);
    bool PushInt64(int64_t value);
    bool PushWord(VMTag tag, uint32_t word) // float, int32, bool, env and call markers
    {
        if (!Reserve(1)) return false;
        words_[top_] = word;
        tags_[top_++] = tag;
        return true;
    }
    bool PushString(RefString* holder);      // takes over the holder's reference
    // Pushes the raw item of `words` words at `from` with the same tags (a copy: references are added).
    bool PushCopy(size_t from, size_t words);

    // Whether the top item, above the floor, is a whole item of the data type.
    bool HasItem(uint32_t type, size_t floor) const
    {
        // The 4-byte numbers are checked here, everything else out of line.
        if (type == 2 || type == 4 || type == 1) {
            VMTag t = top_ > floor ? tags_[top_ - 1] : VM_TAG_NONE;
            return t == VM_TAG_INT32 || t == VM_TAG_BOOL || t == VM_TAG_FLOAT;
        }
        if (type == 5) return top_ >= floor + 4 && IsValueBelow(4);
        return HasOtherItem(type, floor);
    }
    // Whether a whole item of the data type starts at the word.
    bool IsItemAt(size_t at, uint32_t type) const;
    bool IsItemStart(size_t at) const;
    VMTag TagAt(size_t at) const { return at < top_ ? static_cast<VMTag>(tags_[at]) : VM_TAG_NONE; }
    uint32_t WordAt(size_t at) const { return words_[at]; }

    // Pops of an item of that type; the caller has checked HasItem.
    ScriptValue PopValue()
    {
        ScriptValue value;
        top_ -= 4;
        const uint32_t* w = &words_[top_];
        memcpy(&value, w, 8); // by its fields, as PushValue writes it
        memcpy(&value.flags, w + 2, 4);
        memcpy(&value.kind, w + 3, 4);
        return value;
    }
    double PopReal();
    int64_t PopInt64();
    uint32_t PopWord() { return words_[--top_]; }
    RefString* PopString(); // the holder (its reference passes to the caller), or null for a stale handle
    // The item of the data type at the top as a value (the reference passes to the caller).
    ScriptValue PopAsValue(uint32_t type);

    // The operators' in-place forms: the tag and the word `depth` words below the top (1 is the top word),
    // whether a whole value starts there, and the drop of words that hold no reference.
    VMTag TagBelow(size_t depth) const { return top_ >= depth ? static_cast<VMTag>(tags_[top_ - depth]) : VM_TAG_NONE; }
    uint32_t& WordBelow(size_t depth) { return words_[top_ - depth]; }
    void SetTagBelow(size_t depth, VMTag tag) { tags_[top_ - depth] = tag; }
    bool IsValueBelow(size_t depth) const
    {
        return top_ >= depth && depth >= 4 && memcmp(&tags_[top_ - depth], kValueTags, 4) == 0;
    }
    void DropWords(size_t n) { top_ -= n; }

    // The run loop's view: the start of the words and of their tags (valid until a push grows the stack,
    // or anything else runs that may push) and the setting of the top it kept meanwhile.
    uint32_t* Words() { return words_.data(); }
    VMTag* Tags() { return tags_.data(); }
    void SetTop(size_t top) { top_ = top; }

    // Drops whole items down to `floor`, releasing what they hold.
    void DropTo(size_t floor);
    // Exchanges the top `a` words with the `b` words below them; both must be whole items.
    bool SwapGroups(size_t a, size_t b);
    // Whether [from, top) is a run of whole items that lie at or above the floor.
    bool IsWholeRun(size_t from, size_t floor) const;

private:
    bool HasOtherItem(uint32_t type, size_t floor) const;
    bool Grow(size_t n);
    static bool RefuseValue(const ScriptValue& value);
    std::vector<uint32_t> words_;
    std::vector<VMTag> tags_; // not a char type: stores to it leave the other members in registers
    size_t top_ = 0;
};

// String handles: the vm's table of holders (g_VM.strings, which owns a reference of each and releases them
// when the vm's reset assigns it fresh); a handle is the index of its entry. Take hands the reference over.
uint32_t VMStrings_Add(RefString* holder);
RefString* VMStrings_Take(uint32_t handle);
RefString* VMStrings_Peek(uint32_t handle);
size_t VMStrings_LiveCount();
