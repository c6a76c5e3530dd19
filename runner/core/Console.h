// Console: the one path every log line takes (standard output, then the optional output file).
#pragma once
#include <cstdarg>

// printf-style log line; text is written as given (callers add their own line ends).
void Console_Output(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Console_OutputV(const char* format, va_list args);

// Appends every later console line to the file as well ("-output" / "-debugoutput"); null stops it.
bool Console_SetOutputFile(const char* path);

// Receives every console line after it is formatted (the debugger link and tests use it); null removes it.
using ConsoleListener = void (*)(const char* text, void* user);
void Console_SetListener(ConsoleListener listener, void* user);
