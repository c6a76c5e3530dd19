// JSON text to and from maps and lists over json-c.
#include "runner/shell/builtins/files/JsonConvert.h"

#include <json-c/json.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"

namespace {
// Structures on the path being encoded: one met again (a map holding itself) is written as null.
struct EncodePath {
    // Holds the ancestors of the structure being encoded, not every structure met so far. A list
    // referenced twice side by side is therefore written out twice, while one reached again from
    // inside itself becomes null.
    std::vector<const void*> open;
    // A false return has pushed nothing, so the caller must then skip Leave, or it would drop an
    // ancestor's entry.
    bool Enter(const void* structure)
    {
        for (const void* p : open)
            if (p == structure) return false;
        open.push_back(structure);
        return true;
    }
    void Leave() { open.pop_back(); }
};

// Declared ahead because the encoders call each other: a map or list encodes its items here, and a
// marked item leads back to FromMap or FromList.
json_object* FromValue(const ScriptValue* value, EncodePath& path);

// A null return is a valid result rather than an error: json-c represents JSON null by a null
// pointer, so the parent simply stores it.
json_object* FromMap(const CDS_Map* map, EncodePath& path)
{
    if (!map || !path.Enter(map)) return nullptr;
    json_object* object = json_object_new_object();
    map->ForEach([&](MapEntry* entry) {
        // Names must be text, so a real key is cut to its whole part: 3.7 becomes "3". Keys 3 and
        // 3.7 thus share a name, and the one visited later replaces the other. The range test
        // comes before the cast because converting a non-finite or too large real to int32_t is
        // undefined.
        const ScriptValue& key = entry->key;
        std::string name;
        if (key.Kind() == VALUE_STRING) name = Value_GetStringText(&key) ? Value_GetStringText(&key) : "";
        else if (key.kind == VALUE_REAL && std::isfinite(key.real) && std::fabs(key.real) < 2147483648.0)
            name = std::to_string(static_cast<int32_t>(key.real));
        else return true; // keys of other kinds have no JSON name
        // The object takes over the reference to the new child, so releasing the root later
        // releases the whole tree.
        json_object_object_add(object, name.c_str(), FromValue(&entry->value, path));
        return true;
    });
    path.Leave();
    return object;
}

json_object* FromList(CDS_List* list, EncodePath& path)
{
    if (!list || !path.Enter(list)) return nullptr;
    json_object* array = json_object_new_array();
    for (int32_t i = 0; i < list->Size(); ++i) json_object_array_add(array, FromValue(list->GetItem(i), path));
    path.Leave();
    return array;
}

// A marked real names its structure by its truncated value; an index naming none gives null.
int32_t MarkedIndex(double real) { return std::isfinite(real) && std::fabs(real) < 2147483648.0 ? int32_t(real) : -1; }

// The marks are tested before the kind because a nested structure is held as a real containing its
// index; the switch alone would write a map with index 5 as the number 5.
json_object* FromValue(const ScriptValue* value, EncodePath& path)
{
    if (value->kind & KIND_MARK_DSMAP) return FromMap(DS_GetMap(MarkedIndex(value->real)), path);
    if (value->kind & KIND_MARK_DSLIST) return FromList(DS_GetList(MarkedIndex(value->real)), path);
    switch (value->Kind()) {
    case VALUE_REAL: return json_object_new_double(value->real);
    case VALUE_INT32: return json_object_new_int(value->i32);
    case VALUE_INT64: return json_object_new_int(static_cast<int32_t>(value->i64));
    case VALUE_BOOL: return json_object_new_boolean(value->real != 0);
    case VALUE_STRING: {
        const char* text = Value_GetStringText(value);
        return json_object_new_string(text ? text : "");
    }
    case VALUE_PTR: {
        char text[32];
        snprintf(text, sizeof text, "%p", value->ptr);
        return json_object_new_string(text);
    }
    // Rows are flattened into a single JSON array in row order: rows of 2 and 3 items give one
    // array of 5, with no trace of where the first row ended.
    case VALUE_ARRAY: {
        json_object* array = json_object_new_array();
        if (const RefArray* holder = value->arr)
            for (int32_t r = 0; r < holder->rowCount; ++r)
                for (int32_t c = 0; c < holder->rows[r].length; ++c)
                    json_object_array_add(array, FromValue(&holder->rows[r].items[c], path));
        return array;
    }
    // Undefined is written as an empty object, so decoding the text again yields an empty map
    // rather than undefined.
    case VALUE_UNDEFINED: return json_object_new_object();
    default: return nullptr;
    }
}

// A new structure of the kind in its slot, its index held as a marked real.
template <typename T> int32_t NewStructure(int32_t (*alloc)(), void (*store)(int32_t, T*))
{
    // A negative index means no slot was obtained; nothing is built then and the index is handed
    // back as it is.
    int32_t index = alloc();
    if (index >= 0) store(index, new T());
    return index;
}

// Adds to whatever the map already holds. Each member is converted in full, nested structures
// included, before it is offered to the map.
void FillMap(CDS_Map* map, json_object* object)
{
    json_object_object_foreach(object, name, member)
    {
        if (!member) continue; // a null member is left out
        ScriptValue key = Value_MakeUndefined(), value = Value_MakeUndefined();
        Value_InitString(&key, name);
        Json_ToValue(member, &value);
        // When the pair is refused, a nested map or list already built for it would have no owner
        // left, so it is destroyed here.
        if (!map->Add(&key, &value)) DS_DestroyNested(&value);
        Value_Free(&key);
        // A marked value just carries the index of a structure the map now refers to, so only
        // unmarked values are released.
        if (!(value.kind & (KIND_MARK_DSMAP | KIND_MARK_DSLIST))) Value_Free(&value);
    }
}

void FillList(CDS_List* list, json_object* array)
{
    size_t n = json_object_array_length(array);
    for (size_t i = 0; i < n; ++i) {
        ScriptValue value = Value_MakeUndefined();
        json_object* item = json_object_array_get_idx(array, i);
        // A null item is stored as 0 instead of being left out as in FillMap, since dropping it
        // would shift the later positions: [1, null, 3] becomes 1, 0, 3.
        if (item) Json_ToValue(item, &value);
        else value = Value_MakeReal(0);
        list->Add(&value);
        if (!(value.kind & (KIND_MARK_DSMAP | KIND_MARK_DSLIST))) Value_Free(&value);
    }
}

// Reals are written with six decimals.
void SetRealFormatOnce()
{
    // The flag is set only when json-c reports success with 0, so a failed attempt is repeated at
    // the next encode. The format is global to the library; with it 1.5 is written as 1.500000.
    static bool set = false;
    if (!set) set = json_c_set_serialization_double_format("%lf", JSON_C_OPTION_GLOBAL) == 0;
}
}

// The caller owns the returned reference and releases it with json_object_put; a null result
// stands for JSON null.
json_object* Json_FromValue(const ScriptValue* value)
{
    EncodePath path;
    return FromValue(value, path);
}

void Json_ToValue(json_object* json, ScriptValue* out)
{
    switch (json_object_get_type(json)) {
    case json_type_object: {
        int32_t index = NewStructure<CDS_Map>(DS_AllocMapSlot, DS_StoreMap);
        FillMap(DS_GetMap(index), json);
        *out = Value_MakeReal(index);
        // The mark has to follow the assignment, which replaces the kind along with the number.
        out->kind |= KIND_MARK_DSMAP;
        DS_TagNested(out);
        return;
    }
    case json_type_array: {
        int32_t index = NewStructure<CDS_List>(DS_AllocListSlot, DS_StoreList);
        FillList(DS_GetList(index), json);
        *out = Value_MakeReal(index);
        out->kind |= KIND_MARK_DSLIST;
        DS_TagNested(out);
        return;
    }
    // Booleans, like both number types, come back as reals, so a round trip turns true into 1.
    case json_type_boolean: Value_SetReal(out, json_object_get_boolean(json) ? 1 : 0); return;
    case json_type_double: Value_SetReal(out, json_object_get_double(json)); return;
    // Integers beyond 2^53 lose their lowest digits on the way into a double.
    case json_type_int: Value_SetReal(out, double(json_object_get_int64(json))); return;
    case json_type_string: Value_SetString(out, json_object_get_string(json)); return;
    default: Value_SetReal(out, 0); return;
    }
}

// With no such map it returns false and leaves the text untouched.
bool Json_EncodeDsMap(int32_t map, std::string* text)
{
    CDS_Map* source = DS_GetMap(map);
    if (!source) return false;
    SetRealFormatOnce();
    EncodePath path;
    json_object* object = FromMap(source, path);
    *text = json_object_to_json_string_ext(object, JSON_C_TO_STRING_SPACED);
    // Released only after the text has been copied, since the serialized string belongs to the
    // json-c object.
    json_object_put(object);
    return true;
}

// A negative map asks for a new one, whose index is returned. Filling an existing map returns -1
// even when it works, the same value as for text that does not parse or whose root is not an
// object.
int32_t Json_DecodeDsMap(const char* text, int32_t map)
{
    json_object* object = text ? json_tokener_parse(text) : nullptr;
    if (!object || json_object_get_type(object) != json_type_object) {
        // This covers both a failed parse and a root of the wrong type, as json_object_put accepts
        // null.
        json_object_put(object);
        return -1;
    }
    int32_t result = -1;
    if (map < 0) {
        result = NewStructure<CDS_Map>(DS_AllocMapSlot, DS_StoreMap);
        FillMap(DS_GetMap(result), object);
    } else if (CDS_Map* target = DS_GetMap(map)) {
        FillMap(target, object);
    }
    json_object_put(object);
    return result;
}

// The result is a map whatever the input's form: anything that is not an object is placed under
// the key "default".
int32_t Json_DecodeValue(const ScriptValue* value)
{
    char number[512];
    const char* text = value->Kind() == VALUE_STRING ? Value_GetStringText(value) : nullptr;
    std::string wrapped;
    if (value->Kind() != VALUE_STRING) {
        // The number is quoted, so 5 ends up in the map as the string "5.00". The buffer is large
        // enough for the longest finite double, 309 digits before the point.
        snprintf(number, sizeof number, "{ \"default\" : \"%.2f\" }", Arg_GetReal(value, 0));
        wrapped = number;
    } else {
        std::string original = text ? text : "";
        // Trimming serves only the test of the outer brackets; the text that gets parsed keeps its
        // original white space.
        size_t first = original.find_first_not_of(" \t\r\n"), last = original.find_last_not_of(" \t\r\n");
        std::string trimmed = first == std::string::npos ? "" : original.substr(first, last - first + 1);
        bool object = !trimmed.empty() && trimmed.front() == '{' && trimmed.back() == '}';
        bool array = !trimmed.empty() && trimmed.front() == '[' && trimmed.back() == ']';
        if (object) wrapped = original;
        else if (array) wrapped = "{ \"default\" : " + original + " }";
        else wrapped = "{ \"default\" : \"" + original + "\" }";
    }
    int32_t map = Json_DecodeDsMap(wrapped.c_str(), -1);
    // Brackets alone don't make valid JSON. The text {abc} passes for an object and fails to
    // parse, so it is quoted as a whole and stored as a plain string under "default". If that
    // fails as well, the result stays -1.
    if (map < 0 && value->Kind() == VALUE_STRING) {
        std::string again = "{ \"default\" : \"" + wrapped + "\" }";
        map = Json_DecodeDsMap(again.c_str(), -1);
    }
    return map;
}
