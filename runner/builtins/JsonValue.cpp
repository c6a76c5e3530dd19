// Script values to and from json-c values.
#include "runner/builtins/JsonValue.h"

#include <json-c/json.h>

#include <cmath>
#include <string>
#include <vector>

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"

namespace {
// Structures on the path being written: one met again (a map holding itself) is written as null.
struct EncodePath {
    // Holds only the structures enclosing the current one, innermost last. A list that appears
    // twice side by side is therefore written twice.
    std::vector<const void*> open;
    // False also when the nesting limit is reached. Call Leave only after a true result, or the
    // entry of an enclosing structure is removed.
    bool Enter(const void* structure)
    {
        if (open.size() >= static_cast<size_t>(JSON_MAX_DEPTH)) return false;
        for (const void* p : open)
            if (p == structure) return false;
        open.push_back(structure);
        return true;
    }
    void Leave() { open.pop_back(); }
};

// Declared ahead because the container writers and this function call each other. The result is a
// new reference for the caller, or nullptr, which json-c writes as null.
json_object* FromValue(const ScriptValue* value, EncodePath& path);

json_object* FromMap(const CDS_Map* map, EncodePath& path)
{
    if (!map || !path.Enter(map)) return nullptr;
    json_object* object = json_object_new_object();
    map->ForEach([&](MapEntry* entry) {
        const ScriptValue& key = entry->key;
        std::string name;
        // A real key is cut to its whole part, and the bound keeps the cast within 32 bits. Keys 3
        // and 3.7 both become "3", and json_object_object_add then keeps the value added last.
        if (key.Kind() == VALUE_STRING) name = Value_GetStringText(&key) ? Value_GetStringText(&key) : "";
        else if (key.kind == VALUE_REAL && std::isfinite(key.real) && std::fabs(key.real) < 2147483648.0)
            name = std::to_string(static_cast<int32_t>(key.real));
        else return true; // keys of other kinds have no JSON name
        // The object takes over the child's reference, so releasing the root frees the whole tree.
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

json_object* FromArray(const RefArray* holder, EncodePath& path)
{
    // An array value without storage is written as an empty array, whereas a missing map or list
    // gives null.
    if (holder && !path.Enter(holder)) return nullptr;
    json_object* array = json_object_new_array();
    if (!holder) return array;
    // Rows are joined into one flat JSON array: rows [1,2] and [3] give [1,2,3].
    for (int32_t r = 0; r < holder->rowCount; ++r)
        for (int32_t c = 0; c < holder->rows[r].length; ++c)
            json_object_array_add(array, FromValue(&holder->rows[r].items[c], path));
    path.Leave();
    return array;
}

// A marked real names its structure by its truncated value; an index naming none gives null.
int32_t MarkedIndex(double real) { return std::isfinite(real) && std::fabs(real) < 2147483648.0 ? int32_t(real) : -1; }

json_object* FromValue(const ScriptValue* value, EncodePath& path)
{
    // The marks are tested before the kind, because a marked real holds a structure's index;
    // reached as VALUE_REAL, map 7 would be written as the number 7.
    if (value->kind & KIND_MARK_DSMAP) return FromMap(DS_GetMap(MarkedIndex(value->real)), path);
    if (value->kind & KIND_MARK_DSLIST) return FromList(DS_GetList(MarkedIndex(value->real)), path);
    switch (value->Kind()) {
    case VALUE_REAL: return json_object_new_double(value->real);
    case VALUE_INT32: return json_object_new_int(value->i32);
    case VALUE_INT64: return json_object_new_int64(value->i64);
    case VALUE_BOOL: return json_object_new_boolean(value->real != 0);
    case VALUE_STRING: {
        const char* text = Value_GetStringText(value);
        return json_object_new_string(text ? text : "");
    }
    case VALUE_ARRAY: return FromArray(value->arr, path);
    // Undefined is written as an empty object, while Json_ValueFromJson makes undefined from a
    // JSON null, so the value does not survive a round trip.
    case VALUE_UNDEFINED: return json_object_new_object();
    default: return nullptr; // pointers, script objects, null and the rest
    }
}
}

// Each number becomes a real, so integers beyond 2^53 may lose their last digits. Objects and
// arrays return false with out untouched, leaving them to the caller.
bool Json_ValueFromJson(json_object* json, ScriptValue* out)
{
    switch (json_object_get_type(json)) {
    case json_type_null: Value_Release(out); *out = Value_MakeUndefined(); return true;
    case json_type_boolean: Value_SetReal(out, json_object_get_boolean(json) ? 1 : 0); return true;
    case json_type_double: Value_SetReal(out, json_object_get_double(json)); return true;
    case json_type_int: Value_SetReal(out, double(json_object_get_int64(json))); return true;
    case json_type_string: Value_SetString(out, json_object_get_string(json)); return true;
    default: return false;
    }
}

// Each call starts with an empty path. The caller owns the returned object; nullptr stands for
// JSON null.
json_object* Json_ValueToJson(const ScriptValue* value)
{
    EncodePath path;
    return FromValue(value, path);
}

json_object* Json_MapToJson(int32_t map)
{
    EncodePath path;
    return FromMap(DS_GetMap(map), path);
}

std::string Json_SpacedText(json_object* json)
{
    // The static makes this run once, on the first call. The option is global to json-c, so later
    // serialisation elsewhere uses it too; %lf writes six decimals, 0.5 as 0.500000.
    static const bool formatSet = json_c_set_serialization_double_format("%lf", JSON_C_OPTION_GLOBAL) == 0;
    (void)formatSet;
    // The text belongs to the json object and lasts no longer than it does, so it is returned as a
    // copy.
    const char* text = json_object_to_json_string_ext(json, JSON_C_TO_STRING_SPACED);
    return text ? text : "null";
}
