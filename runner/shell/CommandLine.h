// The command line: splitting its text into tokens, parsing the options, joining tokens back into text.
#pragma once
#include <string>
#include <vector>

// Splits command-line text: outside double quotes the bytes 1..32 separate tokens; a double quote toggles
// quoting and is dropped; every other byte (UTF-8 included) belongs to the token.
std::vector<std::string> Runner_SplitCommandLine(const char* text);

// Joins tokens into command-line text, quoting each token that holds a blank.
std::string Runner_JoinCommandLine(const std::vector<std::string>& tokens);

// Parses the tokens into g_Process.options and the data-file path of g_Process.run (the program path may come first).
void Runner_ParseCommandLine(const std::vector<std::string>& tokens);
