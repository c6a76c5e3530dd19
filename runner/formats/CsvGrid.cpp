// CSV text into a grid: one pass over the bytes, quotes spanning commas and line ends.
#include "runner/formats/CsvGrid.h"

#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/files/LoadSave.h"
#include "runner/formats/builtins/FileBuiltins.h"

namespace {
constexpr int64_t kMaxCsvCells = int64_t(1) << 24;
}

std::vector<std::vector<std::string>> Csv_Parse(const char* text, size_t length)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false, pending = false; // pending: the record has begun
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (quoted) {
            if (c != '"') field += c;
            else if (i + 1 < length && text[i + 1] == '"') field += text[i++];
            else quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = pending = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            pending = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < length && text[i + 1] == '\n') ++i;
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            pending = false;
        } else {
            field += c;
            pending = true;
        }
    }
    if (pending) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

int32_t Csv_LoadGrid(const char* text, size_t length)
{
    std::vector<std::vector<std::string>> records = Csv_Parse(text, length);
    if (records.empty()) return -1;
    int32_t width = static_cast<int32_t>(records[0].size());
    int32_t height = static_cast<int32_t>(records.size());
    if (int64_t(width) * height > kMaxCsvCells) return -1; // a grid no memory holds (the cell count overflows)
    int32_t index = DS_AllocGridSlot(width, height);
    CDS_Grid* grid = DS_GetGrid(index);
    if (!grid) return -1;
    ScriptValue cell = Value_MakeUndefined();
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width && x < static_cast<int32_t>(records[y].size()); ++x) {
            Value_SetString(&cell, records[y][x].c_str());
            grid->SetCell(x, y, &cell);
        }
    }
    Value_Free(&cell);
    return index;
}

FILE_BUILTIN(F_LoadCsv)
{
    Value_SetReal(&result, -1);
    if (args[0].Kind() != VALUE_STRING) {
        Error_ReportRuntime("load_csv - parameter should be a filename", false);
        return;
    }
    const char* name = Arg_GetString(args, 0);
    std::vector<uint8_t> bytes;
    bool read = name && (LoadSave_SaveFileExists(name) ? LoadSave_ReadSaveBytes(name, &bytes)
                                                       : LoadSave_ReadBundleBytes(name, &bytes));
    if (!read) return;
    Value_SetReal(&result, Csv_LoadGrid(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
