// Fuzzes the response-header reader, over the whole text and line by line as the transfer hands it over:
// every pair it keeps comes from one line, with a key seen once.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "runner/services/http/HttpRecord.h"

namespace {
void Check(const std::vector<std::pair<std::string, std::string>>& headers)
{
    for (size_t i = 0; i < headers.size(); ++i) {
        const auto& [key, value] = headers[i];
        if (key.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) abort();
        for (size_t j = 0; j < i; ++j)
            if (headers[j].first == key) abort();
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    std::vector<std::pair<std::string, std::string>> whole, lines;
    Http_ParseHeaders(&whole, text, size);
    Check(whole);
    for (size_t start = 0; start < size;) {
        size_t end = start;
        while (end < size && text[end] != '\n') ++end;
        if (end < size) ++end;
        Http_ParseHeaders(&lines, text + start, end - start);
        start = end;
    }
    Check(lines);
    return 0;
}
