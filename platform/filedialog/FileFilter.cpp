// The filter text of the file dialog, parsed and matched.
#include "platform/filedialog/FileFilter.h"

#include <fnmatch.h>

namespace {

// Reads a filter text made of description and pattern pairs, such as "Maps|*.map;*.bak|All|*.*",
// and tests file names against the result. Splitting keeps empty parts, so descriptions stay at
// even positions and patterns at odd ones. The default extension is taken straight from the text,
// not from the parsed filters.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone must leave here, as the length below needs a real first position.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::vector<FileFilter> FileFilter_Parse(const std::string& text)
{
    std::vector<FileFilter> filters;
    std::vector<std::string> parts = Split(text, '|');
    for (size_t i = 0; i < parts.size(); i += 2) {
        FileFilter filter;
        filter.description = parts[i];
        if (i + 1 < parts.size())
            for (const std::string& pattern : Split(parts[i + 1], ';'))
                if (!Trimmed(pattern).empty()) filter.patterns.push_back(Trimmed(pattern));
        // A description without patterns shows every file.
        if (filter.patterns.empty()) filter.patterns.push_back("*");
        // A pair left empty on both sides (a trailing '|') is no filter.
        if (filter.description.empty() && i + 1 >= parts.size() && !filters.empty()) continue;
        if (filter.description.empty()) filter.description = filter.patterns[0];
        filters.push_back(std::move(filter));
    }
    // Never empty: even an empty text yields one "*" filter, and the model's Refresh indexes the
    // list without checking.
    return filters;
}

bool FileFilter_Matches(const FileFilter& filter, const std::string& name)
{
    for (const std::string& pattern : filter.patterns) {
        // "*.*" is taken as every file, though fnmatch would demand a dot and reject "README".
        if (pattern == "*" || pattern == "*.*") return true;
        // Case is ignored, and a leading dot in a name must be matched by a dot in the pattern.
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) return true;
    }
    return false;
}

std::string FileFilter_DefaultExtension(const std::string& text)
{
    size_t bar = text.find('|');
    if (bar == std::string::npos) return "";
    size_t dot = text.find('.', bar + 1);
    if (dot == std::string::npos) return "";
    // In "Maps|*.map;*.bak" the bar is at 4, the dot at 6 and the end at 10, which gives "map".
    size_t end = text.find_first_of("|;", dot + 1);
    std::string extension = Trimmed(text.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1));
    // "*.*" names no extension to give a file.
    if (extension.find_first_of("*?") != std::string::npos) return "";
    return extension;
}
