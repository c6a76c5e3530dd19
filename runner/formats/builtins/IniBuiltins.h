// The entry points compiled code calls for ini_open, ini_read_real and ini_write_real without the table.
#pragma once

void Builtin_IniOpen(const char* fileName);
double Builtin_IniReadReal(const char* section, const char* key, double defaultValue);
void Builtin_IniWriteReal(const char* section, const char* key, double value);
