// The user's locale as the OS built-ins report it: a language code from the runner's language table and
// a country code, both taken from LC_ALL, LC_MESSAGES or LANG (the first that is set and not empty).
#pragma once
#include <string>

// The ISO 639 code when the locale's language is in the table, else "--".
std::string Platform_GetLanguage();
// The locale's country part ("GB" of "en_GB.UTF-8"); empty when it names none.
std::string Platform_GetRegion();
// Major * 65536 + minor of the running kernel's release, -1 when it cannot be read.
int Platform_GetOsVersion();
// True when an interface other than loopback is up and running with an address.
bool Platform_IsNetworkConnected();
