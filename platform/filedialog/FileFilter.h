// A file dialog's filter text: '|'-separated pairs of a description and its patterns ("Text files|*.txt;*.md|
// All files|*.*"), the patterns ';'-separated and matched without regard to case, and the default extension
// a save dialog appends.
#pragma once
#include <string>
#include <vector>

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
};

// The filters in order; a description without its pattern matches everything, and an empty text is one
// filter of all files.
std::vector<FileFilter> FileFilter_Parse(const std::string& text);
// Whether a file name matches one of the filter's patterns ("*.*" and "*" match every name).
bool FileFilter_Matches(const FileFilter& filter, const std::string& name);
// The save dialog's default extension: the text after the first '.' that follows the first '|', up to the
// next separator ("Text|*.txt" gives "txt"); none when there is no such dot, or when it is a wildcard.
std::string FileFilter_DefaultExtension(const std::string& text);
