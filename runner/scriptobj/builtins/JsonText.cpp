// The text half of JSON.parse over the json-c tokener.
#include "runner/scriptobj/builtins/JsonText.h"

#include <json-c/json.h>

#include "runner/builtins/JsonValue.h"

namespace {
// Only white space may follow the value; an empty rest counts as such.
bool OnlySpaceFrom(const char* text, size_t from, size_t length)
{
    for (size_t i = from; i < length; ++i)
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') return false;
    return true;
}
}

JsonParseStatus Json_ParseObjectText(const char* text, size_t length, json_object** out, int* offset)
{
    *out = nullptr;
    *offset = 0;
    json_tokener* tokener = json_tokener_new_ex(JSON_MAX_DEPTH);
    if (!tokener) return JsonParseStatus::Error;
    // The length is passed as an int; a longer text is refused rather than cut.
    json_object* parsed = length <= 0x7FFFFFFF ? json_tokener_parse_ex(tokener, text, static_cast<int>(length)) : nullptr;
    // The error and the end position are read now because they belong to the tokener, which is
    // freed just below.
    json_tokener_error error = json_tokener_get_error(tokener);
    size_t end = json_tokener_get_parse_end(tokener);
    json_tokener_free(tokener);
    // A text that ends early leaves the tokener wanting more, which is not success, so it lands
    // here too. json_object_put accepts null.
    if (!parsed || error != json_tokener_success) {
        json_object_put(parsed);
        return JsonParseStatus::Error;
    }
    // The trailing text is tested before the type, so a complete array followed by other text
    // reports TrailingText, not Error.
    if (end < length && !OnlySpaceFrom(text, end, length)) {
        json_object_put(parsed);
        *offset = static_cast<int>(end);
        return JsonParseStatus::TrailingText;
    }
    // From here the tree is whole; it is released unless the caller is going to receive it.
    if (!json_object_is_type(parsed, json_type_object)) {
        json_object_put(parsed);
        return JsonParseStatus::Error;
    }
    *out = parsed;
    return JsonParseStatus::Parsed;
}
