// Typed JSON member reads with error text.
#include "platform/skeleton/JsonRead.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace skel::json {

namespace {
bool IsNumber(json_object* value)
{
    json_type type = json_object_get_type(value);
    return type == json_type_int || type == json_type_double;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

size_t ArrayLength(json_object* array) { return array ? json_object_array_length(array) : 0; }

bool Reader::Fail(const std::string& message)
{
    if (error_.empty()) error_ = where_.empty() ? message : where_ + ": " + message;
    return false;
}

json_object* Reader::Member(json_object* object, const char* key)
{
    json_object* value = nullptr;
    if (!object || !json_object_object_get_ex(object, key, &value)) return nullptr;
    return value; // JSON null comes back as null
}

bool Reader::AsNumber(json_object* value, const std::string& what, float& out)
{
    if (!IsNumber(value)) return Fail(what + " must be a number");
    const double d = json_object_get_double(value);
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return Fail(what + " is out of range");
    out = static_cast<float>(d);
    return true;
}

bool Reader::AsInteger(json_object* value, const std::string& what, int& out)
{
    if (!IsNumber(value)) return Fail(what + " must be a number");
    const double d = json_object_get_double(value);
    if (!std::isfinite(d) || d < INT_MIN || d > INT_MAX || d != std::floor(d)) return Fail(what + " must be an integer");
    out = static_cast<int>(d);
    return true;
}

float Reader::Number(json_object* object, const char* key, float fallback)
{
    json_object* value = Member(object, key);
    float out = fallback;
    if (value) AsNumber(value, std::string("\"") + key + "\"", out);
    return out;
}

int Reader::Integer(json_object* object, const char* key, int fallback)
{
    json_object* value = Member(object, key);
    int out = fallback;
    if (value) AsInteger(value, std::string("\"") + key + "\"", out);
    return out;
}

bool Reader::Boolean(json_object* object, const char* key, bool fallback)
{
    json_object* value = Member(object, key);
    if (!value) return fallback;
    if (json_object_get_type(value) != json_type_boolean) {
        Fail(std::string("\"") + key + "\" must be true or false");
        return fallback;
    }
    return json_object_get_boolean(value) != 0;
}

std::optional<std::string> Reader::String(json_object* object, const char* key)
{
    json_object* value = Member(object, key);
    if (!value) return std::nullopt;
    if (json_object_get_type(value) != json_type_string) {
        Fail(std::string("\"") + key + "\" must be a string");
        return std::nullopt;
    }
    return std::string(json_object_get_string(value), static_cast<size_t>(json_object_get_string_len(value)));
}

std::string Reader::String(json_object* object, const char* key, std::string_view fallback)
{
    std::optional<std::string> value = String(object, key);
    return value ? *value : std::string(fallback);
}

json_object* Reader::Array(json_object* object, const char* key)
{
    json_object* value = Member(object, key);
    if (value && json_object_get_type(value) != json_type_array) {
        Fail(std::string("\"") + key + "\" must be an array");
        return nullptr;
    }
    return value;
}

json_object* Reader::Object(json_object* object, const char* key)
{
    json_object* value = Member(object, key);
    if (value && json_object_get_type(value) != json_type_object) {
        Fail(std::string("\"") + key + "\" must be an object");
        return nullptr;
    }
    return value;
}

bool Reader::NumberAt(json_object* array, size_t index, float& out)
{
    return AsNumber(json_object_array_get_idx(array, index), "element " + std::to_string(index), out);
}

bool Reader::IntegerAt(json_object* array, size_t index, int& out)
{
    return AsInteger(json_object_array_get_idx(array, index), "element " + std::to_string(index), out);
}

json_object* Reader::ObjectAt(json_object* array, size_t index)
{
    json_object* value = json_object_array_get_idx(array, index);
    if (!value || json_object_get_type(value) != json_type_object) {
        Fail("element " + std::to_string(index) + " must be an object");
        return nullptr;
    }
    return value;
}

bool Reader::Colour(json_object* object, const char* key, float rgba[4])
{
    std::optional<std::string> text = String(object, key);
    if (!text) return Ok();
    if (text->size() != 8) return Fail(std::string("\"") + key + "\" must be 8 hex digits");
    float parsed[4];
    for (int i = 0; i < 4; ++i) {
        const int high = HexDigit((*text)[i * 2]), low = HexDigit((*text)[i * 2 + 1]);
        if (high < 0 || low < 0) return Fail(std::string("\"") + key + "\" must be 8 hex digits");
        parsed[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    for (int i = 0; i < 4; ++i) rgba[i] = parsed[i];
    return true;
}

} // namespace skel::json
