// The model file: a "100" line, the command count, then one line per command (the kind and ten values).
// The file comes from outside: its count only bounds the lines read, every line is parsed inside its own text,
// and nothing is read past the data.
#include "runner/graphics/model/Model3D.h"

#include "runner/files/LoadSave.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The next non-empty line of [at, end) (CR, LF or both end a line); false at the end of the data.
bool NextLine(const char*& at, const char* end, std::string* line)
{
    while (at < end && (*at == '\r' || *at == '\n')) ++at;
    if (at >= end) return false;
    const char* start = at;
    while (at < end && *at != '\r' && *at != '\n') ++at;
    line->assign(start, size_t(at - start));
    return true;
}

// Truncation of a number read back into an integer field, clamped to the int32 range.
int32_t ToInteger(double value)
{
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return int32_t(value);
}

// One command line: the kind, then up to ten values (missing ones are 0). False when no kind can be read.
bool ParseCommand(const std::string& line, ModelCommand* command)
{
    const char* p = line.c_str();
    char* next = nullptr;
    long kind = std::strtol(p, &next, 10);
    if (next == p) return false;
    command->kind = int32_t(kind);
    p = next;
    for (int v = 0; v < 10; ++v) {
        double value = std::strtod(p, &next);
        if (next == p) value = 0.0;
        p = next;
        if (Model_IsIntegerField(command->kind, v))
            command->values[v].i = ToInteger(value);
        else
            command->values[v].f = float(value);
    }
    return true;
}

} // namespace

std::string Model3D_ToText(int id)
{
    const Model3D* model = Model_Get(id);
    if (!model) return std::string();
    std::string text = "100\r\n" + std::to_string(model->count) + "\r\n";
    char field[64];
    for (int c = 0; c < model->count; ++c) {
        const ModelCommand& command = *model->commands[c];
        std::snprintf(field, sizeof field, "%d", command.kind);
        text += field;
        for (int v = 0; v < 10; ++v) {
            double value = Model_IsIntegerField(command.kind, v) ? double(command.values[v].i)
                                                                 : double(command.values[v].f);
            std::snprintf(field, sizeof field, " %10.4f", value);
            text += field;
        }
        text += "\r\n";
    }
    return text;
}

bool Model3D_FromText(int id, const char* text, size_t length)
{
    if (!Model_Get(id)) return false;
    Model_Clear(id);
    if (!text) return false;
    const char* at = text;
    const char* end = text + length;
    std::string line;
    if (!NextLine(at, end, &line) || line != "100") return false;
    if (!NextLine(at, end, &line)) return false;
    long count = std::strtol(line.c_str(), nullptr, 10);
    for (long c = 0; c < count && NextLine(at, end, &line); ++c) {
        ModelCommand command;
        if (!ParseCommand(line, &command)) break;
        if (command.kind < 0 || command.kind >= MC_KindCount) continue;
        Model_AddCommand(id, command.kind, command.values);
    }
    return true;
}

bool Model3D_Save(int id, const char* name)
{
    if (!Model_Get(id) || !name) return false;
    std::string text = Model3D_ToText(id);
    return LoadSave_WriteSaveFile(name, text.data(), int32_t(text.size()));
}

bool Model3D_Load(int id, const char* name)
{
    if (!Model_Get(id)) return false;
    Model_Clear(id);
    if (!name) return false;
    std::vector<uint8_t> bytes;
    if (!LoadSave_ReadSaveBytes(name, &bytes) && !LoadSave_ReadBundleBytes(name, &bytes)) return false;
    return Model3D_FromText(id, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
