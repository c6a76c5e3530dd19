// Response header lines into key and value pairs.
#include "runner/services/http/HttpRecord.h"

void Http_ParseHeaders(std::vector<std::pair<std::string, std::string>>* headers, const char* text, size_t length)
{
    size_t start = 0;
    while (start < length) {
        size_t end = start;
        while (end < length && text[end] != '\r' && text[end] != '\n') ++end;
        std::string line(text + start, end - start);
        while (end < length && (text[end] == '\r' || text[end] == '\n')) ++end;
        start = end;
        size_t colon = line.find(": ");
        if (colon == std::string::npos) continue; // the status line, or a line that is no header
        std::string key = line.substr(0, colon);
        bool known = false;
        for (const auto& header : *headers) known = known || header.first == key;
        if (!known) headers->emplace_back(std::move(key), line.substr(colon + 2));
    }
}
