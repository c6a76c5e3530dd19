// Fuzzes the script JSON object's text path: any text through the tokener (an object at the top, nesting
// bounded), its members into values as JSON.parse takes them (nested objects walked, arrays as 0), then
// those values written back as JSON.stringify writes them.
#include <json-c/json.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "runner/builtins/JsonValue.h"
#include "runner/scriptobj/builtins/JsonText.h"

namespace {
json_object* Rewrite(json_object* object, int depth)
{
    if (depth > JSON_MAX_DEPTH) std::abort(); // the tokener refused deeper texts
    json_object* out = json_object_new_object();
    json_object_object_foreach(object, name, member)
    {
        if (!member) continue;
        if (json_object_is_type(member, json_type_object)) {
            json_object_object_add(out, name, Rewrite(member, depth + 1));
            continue;
        }
        ScriptValue value = Value_MakeReal(0);
        Json_ValueFromJson(member, &value); // arrays stay the real 0
        json_object_object_add(out, name, Json_ValueToJson(&value));
        Value_Free(&value);
    }
    return out;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    json_object* parsed = nullptr;
    int offset = 0;
    JsonParseStatus status = Json_ParseObjectText(reinterpret_cast<const char*>(data), size, &parsed, &offset);
    if (status == JsonParseStatus::TrailingText && (offset < 0 || static_cast<size_t>(offset) > size)) std::abort();
    if (status != JsonParseStatus::Parsed) return 0;
    json_object* written = Rewrite(parsed, 1);
    std::string text = Json_SpacedText(written);
    json_object* again = nullptr;
    if (Json_ParseObjectText(text.data(), text.size(), &again, &offset) != JsonParseStatus::Parsed) std::abort();
    json_object_put(again);
    json_object_put(written);
    json_object_put(parsed);
    return 0;
}
