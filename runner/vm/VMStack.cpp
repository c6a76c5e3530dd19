// The tagged interpreter stack and the string handle table.
#include "runner/vm/VMStack.h"

#include "runner/core/ValueConversion.h"
#include "runner/vm/VMCode.h"
#include "runner/vm/VMState.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps items of one to four 32-bit words on a stack, with a parallel array of tags that marks
// where each item starts and what it is. Pushes reserve room, write words and tags, then raise the
// top; pops lower it and rely on the caller having checked the item's type. Strings live in the
// holder table g_VM.strings, and their stack word is an index into it. References travel with the
// items: a push takes one over, a pop hands it on and DropTo releases it. Ended stacks leave their
// storage in a shared list for later ones.
bool IsStartTag(uint8_t tag)
{
    switch (tag) {
    case VM_TAG_REAL0:
    case VM_TAG_INT64_0:
    case VM_TAG_FLOAT:
    case VM_TAG_INT32:
    case VM_TAG_BOOL:
    case VM_TAG_STRING:
    case VM_TAG_VALUE0:
        return true;
    default:
        return false;
    }
}

bool IsScalar4(uint8_t tag) { return tag == VM_TAG_FLOAT || tag == VM_TAG_INT32 || tag == VM_TAG_BOOL; }

} // namespace

uint32_t VMStrings_Add(RefString* holder)
{
    // The table takes over the caller's reference. The entry freed last is used first, so after
    // handle 3 is taken the next string gets handle 3 again, and the table grows only when no
    // entry is free.
    ++g_VM.strings.live;
    if (!g_VM.strings.free.empty()) {
        uint32_t handle = g_VM.strings.free.back();
        g_VM.strings.free.pop_back();
        g_VM.strings.holders[handle].reset(holder);
        return handle;
    }
    g_VM.strings.holders.emplace_back(holder);
    return static_cast<uint32_t>(g_VM.strings.holders.size() - 1);
}

RefString* VMStrings_Peek(uint32_t handle)
{
    // Lends the holder without adding a reference. A handle past the table and an entry already
    // taken both give null.
    return handle < g_VM.strings.holders.size() ? g_VM.strings.holders[handle].get() : nullptr;
}

RefString* VMStrings_Take(uint32_t handle)
{
    RefString* holder = VMStrings_Peek(handle);
    // A second take of the same handle stops here, which keeps the handle from entering the free
    // list twice and being given to two strings.
    if (!holder) return nullptr;
    (void)g_VM.strings.holders[handle].release(); // the caller takes the reference
    g_VM.strings.free.push_back(handle);
    --g_VM.strings.live;
    return holder;
}

size_t VMStrings_LiveCount() { return g_VM.strings.live; }

namespace {

// The storage of ended runs' stacks, kept for the next runs (a run starts without clearing 20 KB).
struct SpareStorage {
    std::vector<uint32_t> words;
    std::vector<VMTag> tags;
};
// Each spare is 4,096 words and as many one-byte tags, 20 KB together, so the cache holds 160 KB
// at most.
constexpr size_t kSpareStacks = 8;
std::vector<SpareStorage> g_SpareStacks; // kept: a cache of ended runs' stacks

} // namespace

VMStack::VMStack()
{
    if (g_SpareStacks.empty()) {
        words_.resize(kInitialWords);
        tags_.resize(kInitialWords);
        return;
    }
    // The old words and tags are still in there. That does no harm, because the top starts at 0
    // and each push writes both before raising it.
    words_ = std::move(g_SpareStacks.back().words);
    tags_ = std::move(g_SpareStacks.back().tags);
    g_SpareStacks.pop_back();
}

VMStack::~VMStack()
{
    // Must come before the storage is moved away, since the words are needed to find the values
    // and strings to release.
    DropTo(0);
    // Keeping only storage of the initial size means the constructor can use a spare without
    // checking or resizing it.
    if (g_SpareStacks.size() < kSpareStacks && words_.size() == kInitialWords) // a grown one is let go
        g_SpareStacks.push_back({std::move(words_), std::move(tags_)});
}

bool VMStack::Grow(size_t n)
{
    // Refused before anything changes, so the stack stays usable at its cap.
    if (top_ + n > kMaxWords) return false;
    // Grows by at least 4,096 words, or by as much as the push needs, and never past the 4,194,304
    // words of the cap. A full first stack that needs one more word goes from 4,096 to 8,192.
    size_t size = std::min(kMaxWords, std::max(words_.size() + kInitialWords, top_ + n));
    words_.resize(size);
    tags_.resize(size);
    return true;
}

bool VMStack::RefuseValue(const ScriptValue& value)
{
    // A push takes over the reference even when it fails, so the caller never has to release it.
    // The plain copy adds no reference; it only gives the release something it may write to.
    ScriptValue dropped = value;
    Value_Release(&dropped);
    return false;
}

bool VMStack::PushReal(double real)
{
    if (!Reserve(2)) return false;
    memcpy(&words_[top_], &real, 8);
    tags_[top_] = VM_TAG_REAL0;
    tags_[top_ + 1] = VM_TAG_REAL1;
    top_ += 2;
    return true;
}

bool VMStack::PushInt64(int64_t value)
{
    if (!Reserve(2)) return false;
    memcpy(&words_[top_], &value, 8);
    tags_[top_] = VM_TAG_INT64_0;
    tags_[top_ + 1] = VM_TAG_INT64_1;
    top_ += 2;
    return true;
}

bool VMStack::PushString(RefString* holder)
{
    // Room is made sure of before the string enters the table; otherwise a refused push would
    // leave an entry that no stack word refers to. The push below then cannot fail for lack of
    // room.
    if (!Reserve(1)) {
        RefString_Release(holder);
        return false;
    }
    return PushWord(VM_TAG_STRING, VMStrings_Add(holder));
}

bool VMStack::PushCopy(size_t from, size_t n)
{
    // The source is given as an index and not a pointer, because reserving room may move the
    // words.
    if (from + n > top_ || !Reserve(n)) return false;
    for (size_t i = 0; i < n; ++i) {
        VMTag tag = tags_[from + i];
        if (tag == VM_TAG_VALUE0) {
            // All four words of the value are copied at its first tag, with the reference the copy
            // needs.
            ScriptValue source, copy;
            memcpy(&source, &words_[from + i], sizeof source);
            Value_CopyInto(&copy, &source);
            memcpy(&words_[top_ + i], &copy, sizeof copy);
        } else if (tag == VM_TAG_STRING) {
            RefString* holder = VMStrings_Peek(words_[from + i]);
            if (holder) ++holder->refCount;
            // The copy gets a handle of its own. Popping a string empties its table entry, so two
            // items sharing one handle would leave the second without its text.
            words_[top_ + i] = holder ? VMStrings_Add(holder) : words_[from + i];
        } else if (tag < VM_TAG_VALUE1 || tag > VM_TAG_VALUE3) {
            // The later words of a value are left out above, since writing the raw source words
            // would overwrite the copy already made.
            words_[top_ + i] = words_[from + i];
        }
        tags_[top_ + i] = tag;
    }
    top_ += n;
    return true;
}

bool VMStack::HasOtherItem(uint32_t type, size_t floor) const
{
    size_t n = static_cast<size_t>(VMStack_ItemWords(type));
    // The height is compared first, so that top_ - n cannot wrap around below zero.
    return n != 0 && top_ >= floor + n && IsItemAt(top_ - n, type);
}

bool VMStack::IsItemAt(size_t at, uint32_t type) const
{
    size_t n = static_cast<size_t>(VMStack_ItemWords(type));
    if (n == 0 || at + n > top_) return false;
    const VMTag* t = &tags_[at];
    switch (type) {
    case VM_TYPE_DOUBLE:
    case VM_TYPE_INT64:
        // Reals and int64s pass for each other here; PopReal and PopInt64 look at the tag and
        // convert.
        return (t[0] == VM_TAG_REAL0 && t[1] == VM_TAG_REAL1) || (t[0] == VM_TAG_INT64_0 && t[1] == VM_TAG_INT64_1);
    case VM_TYPE_FLOAT:
    case VM_TYPE_INT32:
    case VM_TYPE_BOOL:
    case VM_TYPE_IMMEDIATE:
        // A 4-byte number of any kind will do, and its word is handed on unconverted.
        return IsScalar4(t[0]);
    case VM_TYPE_STRING:
        // The tag alone is not enough: the handle must still lead to a holder.
        return t[0] == VM_TAG_STRING && VMStrings_Peek(words_[at]);
    case VM_TYPE_VALUE:
        return t[0] == VM_TAG_VALUE0 && t[1] == VM_TAG_VALUE1 && t[2] == VM_TAG_VALUE2 && t[3] == VM_TAG_VALUE3;
    default:
        return false;
    }
}

// The top itself counts as a start, so an empty group or range is accepted.
bool VMStack::IsItemStart(size_t at) const { return at == top_ || (at < top_ && IsStartTag(tags_[at])); }

double VMStack::PopReal()
{
    top_ -= 2;
    if (tags_[top_] == VM_TAG_INT64_0) {
        int64_t v;
        memcpy(&v, &words_[top_], 8);
        // Exact up to 2^53 in size; beyond that the double may round, as 9007199254740993 becomes
        // 9007199254740992.
        return static_cast<double>(v);
    }
    double real;
    memcpy(&real, &words_[top_], 8);
    return real;
}

int64_t VMStack::PopInt64()
{
    top_ -= 2;
    if (tags_[top_] == VM_TAG_REAL0) {
        double real;
        memcpy(&real, &words_[top_], 8);
        return Real_TruncToInt64(real); // NaN and reals past the range do not trap
    }
    int64_t v;
    memcpy(&v, &words_[top_], 8);
    return v;
}

RefString* VMStack::PopString() { return VMStrings_Take(words_[--top_]); }

ScriptValue VMStack::PopAsValue(uint32_t type)
{
    // Every number but a bool comes out as kind real, so an int32 7 or an int64 7 gives 7.0. Whole
    // values are returned unchanged.
    ScriptValue out{};
    out.kind = VALUE_REAL;
    switch (type) {
    case VM_TYPE_DOUBLE:
        out.real = PopReal();
        break;
    case VM_TYPE_INT64:
        out.real = static_cast<double>(PopInt64());
        break;
    case VM_TYPE_FLOAT: {
        uint32_t bits = PopWord();
        float f;
        memcpy(&f, &bits, 4);
        out.real = f;
        break;
    }
    case VM_TYPE_INT32:
    case VM_TYPE_IMMEDIATE:
        // The cast to signed comes before the conversion to double: the word 0xFFFFFFFF gives -1.0
        // and not 4294967295.0.
        out.real = static_cast<int32_t>(PopWord());
        break;
    case VM_TYPE_BOOL:
        out.real = static_cast<int32_t>(PopWord());
        out.kind = VALUE_BOOL;
        break;
    case VM_TYPE_VALUE:
        return PopValue();
    case VM_TYPE_STRING:
        out.str = PopString();
        out.kind = out.str ? VALUE_STRING : VALUE_UNDEFINED;
        break;
    default:
        // Types without an item pop nothing and give undefined.
        out.kind = VALUE_UNDEFINED;
        break;
    }
    return out;
}

void VMStack::DropTo(size_t floor)
{
    // Only values and strings hold references, so all other words are passed over. The floor must
    // be the start of an item: from the middle of a value, the walk would miss the first tag and
    // not release it.
    for (size_t i = floor; i < top_; ++i) {
        if (tags_[i] == VM_TAG_VALUE0 && i + 4 <= top_) {
            ScriptValue value;
            memcpy(&value, &words_[i], sizeof value);
            Value_Release(&value);
        } else if (tags_[i] == VM_TAG_STRING) {
            if (RefString* holder = VMStrings_Take(words_[i])) RefString_Release(holder);
        }
    }
    if (floor < top_) top_ = floor;
}

bool VMStack::IsWholeRun(size_t from, size_t floor) const
{
    // Items are pushed whole, so a range that begins at an item's start and ends at the top cannot
    // cut one in half.
    if (from < floor || from > top_ || !IsItemStart(from)) return false;
    for (size_t i = from; i < top_; ++i)
        if (tags_[i] == VM_TAG_ENV || tags_[i] == VM_TAG_CALL) return false;
    // No marker of a with- or call record lies in the range, so it can be handled without
    // disturbing those records.
    return true;
}

bool VMStack::SwapGroups(size_t a, size_t b)
{
    if (a + b > top_) return false;
    size_t start = top_ - a - b;
    if (!IsItemStart(start) || !IsItemStart(top_ - a)) return false;
    // Rotating keeps the order inside each group: with one-word items A B C, C on top, a = 1 and b
    // = 2 give C A B. Words only change places, so no reference is added or released, and the tags
    // must turn by the same amount to stay with them.
    std::rotate(words_.begin() + static_cast<ptrdiff_t>(start), words_.begin() + static_cast<ptrdiff_t>(top_ - a),
                words_.begin() + static_cast<ptrdiff_t>(top_));
    std::rotate(tags_.begin() + static_cast<ptrdiff_t>(start), tags_.begin() + static_cast<ptrdiff_t>(top_ - a),
                tags_.begin() + static_cast<ptrdiff_t>(top_));
    return true;
}
