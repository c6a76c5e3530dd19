// Script values: copying, assignment, release and strings.
#include "runner/core/ScriptValue.h"

#include "runner/core/MemoryManager.h"

#include <cstring>

// Keeps the reference counts and array ownership that let script values share strings and arrays.
// Copying a value adds a reference and releasing it takes one away; the last release frees the
// block, and for an array first frees each element, which can reach into nested arrays.
// Value_Assign joins the two steps, release before copy. The string functions make holders that
// start with a count of 1, or plain zero-ended texts that the caller owns.
ArrayOutOfRange g_ArrayOutOfRange; // kept: held only while an indexed access runs

static const char* const kValueSource = "Files/Code/Code_Main";

void* Code_Alloc(size_t size, int line) { return MemoryManager_Alloc(size, kValueSource, line, true); }
void* Code_Realloc(void* block, size_t size, int line) { return MemoryManager_Realloc(block, size, kValueSource, line); }
void Code_Free(void* block) { MemoryManager_Free(block); }

static void RefArray_Free(RefArray* array)
{
    for (int32_t r = 0; r < array->rowCount; ++r) {
        RefArrayRow& row = array->rows[r];
        for (int32_t i = 0; i < row.length; ++i) Value_Free(&row.items[i]);
        Code_Free(row.items);
    }
    Code_Free(array->rows);
    Code_Free(array);
}

// The caller must overwrite the value afterwards: a shared array stays in the payload, so a second
// release would take away a reference that belongs to another holder.
void Value_ReleaseHeld(ScriptValue* value)
{
    switch (value->Kind()) {
    case VALUE_STRING:
        if (value->str) RefString_Release(value->str);
        value->str = nullptr;
        break;
    case VALUE_ARRAY: {
        RefArray* array = value->arr;
        if (!array) break;
        // Cleared so that the array does not keep the address of a value that let go; a later copy
        // or indexed access can claim it.
        if (array->owner == value) array->owner = nullptr;
        // The test sees the count before the decrement: 2 becomes 1 and stops here, 1 becomes 0
        // and goes on to free the array.
        if (array->refCount-- > 1) break; // others still share it; the payload keeps pointing at it
        value->arr = nullptr;
        RefArray_Free(array);
        break;
    }
    case VALUE_PTR:
        if (value->flags & VALUE_FLAG_OWNS_POINTER) delete static_cast<IOwnedObject*>(value->ptr);
        break;
    default:
        break;
    }
}

void Value_CopyInto(ScriptValue* target, const ScriptValue* source)
{
    target->kind = source->kind;
    target->flags = source->flags;
    switch (source->Kind()) {
    case VALUE_REAL:
    case VALUE_BOOL:
    case VALUE_INT64:
        // Moves all eight payload bytes, so a real goes over bit for bit.
        target->i64 = source->i64;
        break;
    case VALUE_STRING:
        target->str = source->str;
        if (target->str) ++target->str->refCount;
        break;
    case VALUE_ARRAY:
        target->arr = source->arr;
        if (target->arr) {
            ++target->arr->refCount;
            // The copy, not the source, becomes the owner here, so a caller that wants the source
            // to keep writing in place sets the owner first, as Value_SetIndexed does.
            if (!target->arr->owner) target->arr->owner = target;
        }
        break;
    case VALUE_PTR:
    case VALUE_OBJECT:
    case VALUE_ACCESSOR:
    case VALUE_ITERATOR:
        target->ptr = source->ptr;
        break;
    case VALUE_INT32:
        // An int32 fills only four of the eight payload bytes; clearing first keeps leftovers out
        // of the rest.
        target->i64 = 0;
        target->i32 = source->i32;
        break;
    default:
        target->i64 = 0; // the payload of the other kinds carries no meaning
        break;
    }
}

void Value_Assign(ScriptValue* target, const ScriptValue* source)
{
    // Without this, a string with a count of 1 would be freed before it could be copied. For the
    // same reason source must not lie inside an array that target alone keeps alive.
    if (target == source) return;
    Value_Release(target);
    Value_CopyInto(target, source);
}

void RefString_Init(RefString* holder, const char* text)
{
    holder->text = String_Duplicate(text);
    holder->length = text ? static_cast<int32_t>(strlen(text)) : 0;
    holder->refCount = 1;
}

void RefString_InitBuffer(RefString* holder, int32_t n)
{
    holder->text = static_cast<char*>(MemoryManager_Alloc(static_cast<size_t>(n) + 1, kValueSource, __LINE__, false));
    if (holder->text) holder->text[n] = '\0';
    holder->length = holder->text ? n : 0;
    holder->refCount = 1;
}

// A holder made here keeps its text right behind it, in the same block (one allocation, one free); a
// holder whose text was set from elsewhere still frees that text on its own.
static char* InlineText(RefString* holder) { return reinterpret_cast<char*>(holder + 1); }

// Leaves the n characters unset for the caller to fill, but sets the closing zero. With 8-byte
// pointers "abc" takes 16 + 3 + 1 = 20 bytes.
static RefString* CreateWithRoom(size_t n)
{
    auto* holder = static_cast<RefString*>(MemoryManager_Alloc(sizeof(RefString) + n + 1, kValueSource, __LINE__, false));
    if (!holder) return nullptr;
    holder->text = InlineText(holder);
    holder->text[n] = '\0';
    holder->length = static_cast<int32_t>(n);
    holder->refCount = 1;
    return holder;
}

RefString* RefString_Create(const char* text)
{
    if (!text) {
        // A null text still gets a holder, with null text and length 0, which keeps it apart from
        // an empty text.
        auto* holder = static_cast<RefString*>(Code_Alloc(sizeof(RefString), __LINE__));
        if (holder) RefString_Init(holder, text);
        return holder;
    }
    size_t n = strlen(text);
    RefString* holder = CreateWithRoom(n);
    if (holder) memcpy(holder->text, text, n);
    return holder;
}

RefString* RefString_CreateBuffer(int32_t n)
{
    if (n >= 0) return CreateWithRoom(static_cast<size_t>(n));
    auto* holder = static_cast<RefString*>(Code_Alloc(sizeof(RefString), __LINE__));
    if (holder) RefString_InitBuffer(holder, n); // no room at all: a holder without text
    return holder;
}

void RefString_Release(RefString* holder)
{
    if (--holder->refCount > 0) return;
    // Inline text is part of the holder's block and goes with it; other text must be freed first,
    // while the holder can still be read.
    if (holder->text != InlineText(holder)) Code_Free(holder->text);
    Code_Free(holder);
}

void Value_InitString(ScriptValue* value, const char* text)
{
    value->flags = 0;
    value->kind = VALUE_STRING;
    value->str = RefString_Create(text);
}

// The text must not be the value's own unless another holder shares it, as the release comes
// before the copy.
void Value_SetString(ScriptValue* value, const char* text)
{
    Value_Release(value);
    Value_InitString(value, text);
}

// The text is borrowed: it lasts only as long as its holder, so releasing the value may end it.
const char* Value_GetStringText(const ScriptValue* value)
{
    if (value->Kind() != VALUE_STRING || !value->str) return nullptr;
    return value->str->text;
}

char* String_Duplicate(const char* text)
{
    if (!text) return nullptr;
    size_t n = strlen(text);
    auto* copy = static_cast<char*>(MemoryManager_Alloc(n + 1, "string copy", __LINE__, false));
    if (copy) memcpy(copy, text, n + 1);
    return copy;
}

char* String_Concat(const char* a, const char* b)
{
    // A null side counts as missing, yet the result is still a new block, so the caller can free
    // it in each case.
    if (!a) return String_Duplicate(b);
    if (!b) return String_Duplicate(a);
    size_t na = strlen(a), nb = strlen(b);
    auto* joined = static_cast<char*>(MemoryManager_Alloc(na + nb + 1, kValueSource, __LINE__, false));
    if (!joined) return nullptr;
    memcpy(joined, a, na);
    // The extra byte is b's closing zero: "ab" and "cd" fill 2 + 2 + 1 = 5 bytes.
    memcpy(joined + na, b, nb + 1);
    return joined;
}

// For fixed-size fields that may lack a closing zero: "abc" in 8 bytes gives 3, and 8 bytes
// without a zero give 8.
size_t String_BoundedLength(const char* bytes, size_t limit)
{
    const void* zero = memchr(bytes, 0, limit);
    return zero ? static_cast<size_t>(static_cast<const char*>(zero) - bytes) : limit;
}
