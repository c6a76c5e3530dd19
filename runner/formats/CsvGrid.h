// CSV text into a grid of string cells.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The records of the text: fields split at commas outside double quotes, a doubled quote inside quotes
// standing for one; a last line without a line end is a record too.
std::vector<std::vector<std::string>> Csv_Parse(const char* text, size_t length);
// A new grid as wide as the first record and as high as the records; -1 when the text has none.
int32_t Csv_LoadGrid(const char* text, size_t length);
