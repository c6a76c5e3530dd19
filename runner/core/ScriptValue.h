// Script values: the 16-byte tagged value with reference-counted strings and copy-on-write arrays.
#pragma once
#include <cstddef>
#include <cstdint>

struct RefString;
struct RefArray;
struct QZObjectBase;

// Kinds, in the low 24 bits of the kind word.
enum ValueKind : uint32_t {
    VALUE_REAL = 0,
    VALUE_STRING = 1,
    VALUE_ARRAY = 2,
    VALUE_PTR = 3,
    VALUE_VEC3 = 4,
    VALUE_UNDEFINED = 5,
    VALUE_OBJECT = 6,
    VALUE_INT32 = 7,
    VALUE_VEC4 = 8,
    VALUE_MATRIX = 9,
    VALUE_INT64 = 10,
    VALUE_ACCESSOR = 11,
    VALUE_NULL = 12,
    VALUE_BOOL = 13,
    VALUE_ITERATOR = 14,
    VALUE_UNSET = 0xFFFFFF,
};

constexpr uint32_t KIND_MASK = 0x00FFFFFF;
constexpr uint32_t KIND_MARK_DSMAP = 0x80000000u;  // a real holding a ds_map owned by its container
constexpr uint32_t KIND_MARK_DSLIST = 0x40000000u; // the same for a ds_list

// Flag bits: property attributes of name-keyed objects, and pointer ownership.
constexpr uint32_t VALUE_FLAG_ENUMERABLE = 1;
constexpr uint32_t VALUE_FLAG_CONFIGURABLE = 2;
constexpr uint32_t VALUE_FLAG_WRITABLE = 4;
constexpr uint32_t VALUE_FLAG_OWNS_POINTER = 8;
constexpr uint32_t VALUE_FLAGS_NEW_SLOT = 7;

// One 32-bit array index carries row * 32000 + column; this marker means "the whole value".
constexpr int32_t ARRAY_INDEX_NONE = INT32_MIN;
constexpr int32_t ARRAY_ROW_STRIDE = 32000;

// Objects a pointer value may own: deleted through the virtual destructor on release.
struct IOwnedObject {
    virtual ~IOwnedObject() = default;
};

struct ScriptValue {
    union {
        double real;
        int32_t i32;
        int64_t i64;
        void* ptr;
        RefString* str;
        RefArray* arr;
        QZObjectBase* obj;
    };
    uint32_t flags;
    uint32_t kind;

    uint32_t Kind() const { return kind & KIND_MASK; }
};
static_assert(sizeof(ScriptValue) == 16, "the value is 16 bytes");

struct RefString {
    char* text;
    int32_t refCount;
    int32_t length;
};

// What scripts see of a row is its length; its item block may hold more (`capacity` items, which only the
// growth of RefArray.cpp sets: 0 means the block holds just the length). The field fills the padding
// before the pointer, so the record keeps its size.
struct RefArrayRow {
    int32_t length;
    int32_t capacity;
    ScriptValue* items;
};

// `rowCapacity` likewise: the row records the rows block holds (0: just the row count), in the padding.
struct RefArray {
    int32_t refCount;
    int32_t rowCapacity;
    RefArrayRow* rows;
    ScriptValue* owner;
    int32_t visitMark;
    int32_t rowCount;
};

// Filled by a failed indexed read or write; read by the interpreter and array_get for their messages.
struct ArrayOutOfRange {
    bool flag;
    int32_t row;
    int32_t column;
    int32_t rowCount;
    int32_t rowLength; // -1 when the row does not exist
};
extern ArrayOutOfRange g_ArrayOutOfRange;

// Releases what kinds 1..3 hold (the slow path of Value_Release).
void Value_ReleaseHeld(ScriptValue* value);

// Drops what the value holds; kind and flags stay as they were.
inline void Value_Release(ScriptValue* value)
{
    if (((value->kind - 1) & KIND_MASK) < 3) Value_ReleaseHeld(value);
}

// Release, then undefined with a null payload (what callers that keep the value do).
inline void Value_Free(ScriptValue* value)
{
    Value_Release(value);
    value->flags = 0;
    value->kind = VALUE_UNDEFINED;
    value->i64 = 0;
}

// Copies source into a fresh target: strings and arrays gain a reference, an ownerless array gets the target as owner.
void Value_CopyInto(ScriptValue* target, const ScriptValue* source);

void Value_Assign(ScriptValue* target, const ScriptValue* source);

inline void Value_SetReal(ScriptValue* value, double real)
{
    Value_Release(value);
    value->flags = 0;
    value->kind = VALUE_REAL;
    value->real = real;
}

inline void Value_SetBool(ScriptValue* value, bool b)
{
    Value_Release(value);
    value->flags = 0;
    value->kind = VALUE_BOOL;
    value->real = b ? 1.0 : 0.0;
}

inline ScriptValue Value_MakeReal(double real)
{
    ScriptValue v;
    v.real = real;
    v.flags = 0;
    v.kind = VALUE_REAL;
    return v;
}

inline ScriptValue Value_MakeUndefined()
{
    ScriptValue v;
    v.i64 = 0;
    v.flags = 0;
    v.kind = VALUE_UNDEFINED;
    return v;
}

// Strings.
void RefString_Init(RefString* holder, const char* text);
void RefString_InitBuffer(RefString* holder, int32_t n);
RefString* RefString_Create(const char* text);
RefString* RefString_CreateBuffer(int32_t n);
void RefString_Release(RefString* holder);
void Value_SetString(ScriptValue* value, const char* text);
void Value_InitString(ScriptValue* value, const char* text);
const char* Value_GetStringText(const ScriptValue* value);

char* String_Duplicate(const char* text);
char* String_Concat(const char* a, const char* b);
size_t String_BoundedLength(const char* bytes, size_t limit);

// Arrays.
RefArray* RefArray_Create(ScriptValue* owner);
RefArray* RefArray_Copy(const RefArray* holder, ScriptValue* owner);
void RefArray_SetValue(ScriptValue* arrayValue, const ScriptValue* source, int32_t index);
bool Value_CopyIndexed(ScriptValue* out, ScriptValue* source, int32_t index);
void Value_SetIndexed(ScriptValue* target, const ScriptValue* source, int32_t index);
ScriptValue* Value_ArrayElementForWrite(ScriptValue* value, int32_t index);
ScriptValue* Value_ArrayElement(ScriptValue* value, int32_t index);

inline int32_t ArrayIndex_Row(int32_t index) { return index / ARRAY_ROW_STRIDE; }
inline int32_t ArrayIndex_Column(int32_t index) { return index % ARRAY_ROW_STRIDE; }

// Allocation for texts and holders, tagged as the value code's own.
void* Code_Alloc(size_t size, int line);
void* Code_Realloc(void* block, size_t size, int line);
void Code_Free(void* block);
