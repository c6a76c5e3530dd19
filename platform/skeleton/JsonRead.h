// Typed reads from parsed JSON that keep the first error as text instead of failing hard.
#pragma once

#include <json-c/json.h>

#include <optional>
#include <string>
#include <string_view>

namespace skel::json {

// Every read names `where` (for example: bone "arm") in its error.
class Reader {
public:
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // Keeps the first error only; always false so callers can `return r.Fail(...)`.
    bool Fail(const std::string& message);

    void SetWhere(std::string where) { where_ = std::move(where); }

    // The member, or null when it is absent or JSON null.
    static json_object* Member(json_object* object, const char* key);

    // Absent members give the fallback; present ones of the wrong type give an error.
    float Number(json_object* object, const char* key, float fallback);
    int Integer(json_object* object, const char* key, int fallback);
    bool Boolean(json_object* object, const char* key, bool fallback);
    std::optional<std::string> String(json_object* object, const char* key);
    std::string String(json_object* object, const char* key, std::string_view fallback);
    json_object* Array(json_object* object, const char* key);
    json_object* Object(json_object* object, const char* key);

    // Element reads of an array value.
    bool NumberAt(json_object* array, size_t index, float& out);
    bool IntegerAt(json_object* array, size_t index, int& out);
    json_object* ObjectAt(json_object* array, size_t index);

    // A value as a number / integer; `what` names it in the error.
    bool AsNumber(json_object* value, const std::string& what, float& out);
    bool AsInteger(json_object* value, const std::string& what, int& out);

    // Parses "rrggbbaa" into floats 0..1.
    bool Colour(json_object* object, const char* key, float rgba[4]);

private:
    std::string where_;
    std::string error_;
};

size_t ArrayLength(json_object* array);

} // namespace skel::json
