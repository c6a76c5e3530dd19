// JSON text to and from maps and lists over json-c.
#include "runner/formats/JsonConvert.h"

#include <json-c/json.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "runner/builtins/JsonValue.h"
#include "runner/core/ArgFetch.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"

namespace {
void ToValue(json_object* json, ScriptValue* out);

// A new structure of the kind in its slot, its index held as a marked real.
template <typename T> int32_t NewStructure(int32_t (*alloc)(), void (*store)(int32_t, T*))
{
    int32_t index = alloc();
    if (index >= 0) store(index, new T());
    return index;
}

void FillMap(CDS_Map* map, json_object* object)
{
    json_object_object_foreach(object, name, member)
    {
        if (!member) continue; // a null member is left out
        ScriptValue key = Value_MakeUndefined(), value = Value_MakeUndefined();
        Value_InitString(&key, name);
        ToValue(member, &value);
        if (!map->Add(&key, &value)) DS_DestroyNested(&value);
        Value_Free(&key);
        if (!(value.kind & (KIND_MARK_DSMAP | KIND_MARK_DSLIST))) Value_Free(&value);
    }
}

void FillList(CDS_List* list, json_object* array)
{
    size_t n = json_object_array_length(array);
    for (size_t i = 0; i < n; ++i) {
        ScriptValue value = Value_MakeUndefined();
        json_object* item = json_object_array_get_idx(array, i);
        if (item) ToValue(item, &value);
        else value = Value_MakeReal(0);
        list->Add(&value);
        if (!(value.kind & (KIND_MARK_DSMAP | KIND_MARK_DSLIST))) Value_Free(&value);
    }
}

// A nested object or array becomes a new structure held as its marked index; null gives 0.
void ToValue(json_object* json, ScriptValue* out)
{
    switch (json_object_get_type(json)) {
    case json_type_object: {
        int32_t index = NewStructure<CDS_Map>(DS_AllocMapSlot, DS_StoreMap);
        FillMap(DS_GetMap(index), json);
        *out = Value_MakeReal(index);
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
    case json_type_null: Value_SetReal(out, 0); return;
    default: Json_ValueFromJson(json, out); return;
    }
}
}

bool Json_EncodeDsMap(int32_t map, std::string* text)
{
    CDS_Map* source = DS_GetMap(map);
    if (!source) return false;
    json_object* object = Json_MapToJson(map);
    *text = object ? Json_SpacedText(object) : "{ }";
    json_object_put(object);
    return true;
}

int32_t Json_DecodeDsMap(const char* text, int32_t map)
{
    json_object* object = text ? json_tokener_parse(text) : nullptr;
    if (!object || json_object_get_type(object) != json_type_object) {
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

int32_t Json_DecodeValue(const ScriptValue* value)
{
    char number[512];
    const char* text = value->Kind() == VALUE_STRING ? Value_GetStringText(value) : nullptr;
    std::string wrapped;
    if (value->Kind() != VALUE_STRING) {
        snprintf(number, sizeof number, "{ \"default\" : \"%.2f\" }", Arg_GetReal(value, 0));
        wrapped = number;
    } else {
        std::string original = text ? text : "";
        size_t first = original.find_first_not_of(" \t\r\n"), last = original.find_last_not_of(" \t\r\n");
        std::string trimmed = first == std::string::npos ? "" : original.substr(first, last - first + 1);
        bool object = !trimmed.empty() && trimmed.front() == '{' && trimmed.back() == '}';
        bool array = !trimmed.empty() && trimmed.front() == '[' && trimmed.back() == ']';
        if (object) wrapped = original;
        else if (array) wrapped = "{ \"default\" : " + original + " }";
        else wrapped = "{ \"default\" : \"" + original + "\" }";
    }
    int32_t map = Json_DecodeDsMap(wrapped.c_str(), -1);
    if (map < 0 && value->Kind() == VALUE_STRING) {
        std::string again = "{ \"default\" : \"" + wrapped + "\" }";
        map = Json_DecodeDsMap(again.c_str(), -1);
    }
    return map;
}
