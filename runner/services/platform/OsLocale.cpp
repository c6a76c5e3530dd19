// Locale, kernel version and network state for the OS built-ins.
#include "runner/services/platform/OsLocale.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <sys/socket.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {
// The language codes the runner knows, as its language table lists them.
const char* const kOsLanguageTable[] = {
    "ar",  "bg",  "ca",  "zh",  "cs",  "da",  "de",  "el",  "en",  "es",  "fi",  "fr",  "he",  "hu",  "is",
    "it",  "ja",  "ko",  "nl",  "no",  "pl",  "pt",  "rm",  "ro",  "ru",  "hr",  "sk",  "sq",  "sv",  "th",
    "tr",  "ur",  "id",  "uk",  "be",  "sl",  "et",  "lv",  "lt",  "tg",  "vi",  "hy",  "az",  "eu",  "dsb",
    "mk",  "tn",  "xh",  "zu",  "af",  "ka",  "fo",  "hi",  "mt",  "smn", "ga",  "ms",  "kk",  "ky",  "sw",
    "tk",  "uz",  "tt",  "bn",  "pa",  "gu",  "or",  "ta",  "te",  "kn",  "ml",  "as",  "mr",  "sa",  "mn",
    "bo",  "cy",  "kh",  "lo",  "gl",  "kok", "syr", "si",  "chr", "iu",  "am",  "tzm", "ne",  "fy",  "ps",
    "fil", "dv",  "ff",  "ha",  "yo",  "quz", "nso", "ba",  "lb",  "kl",  "ig",  "ti",  "haw", "ii",  "arn",
    "moh", "br",  "ug",  "mi",  "oc",  "co",  "gsw", "sah", "qut", "rw",  "wo",  "prs", "ku",
};

// The locale text the messages are shown in: "language[_COUNTRY][.codeset][@modifier]".
std::string LocaleText()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}
}

std::string Platform_GetLanguage()
{
    std::string locale = LocaleText();
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* code : kOsLanguageTable)
        if (language == code) return code;
    return "--";
}

std::string Platform_GetRegion()
{
    std::string locale = LocaleText();
    size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return "";
    std::string country = locale.substr(underscore + 1);
    return country.substr(0, country.find_first_of(".@"));
}

int Platform_GetOsVersion()
{
    utsname name;
    if (uname(&name) != 0) return -1;
    char* end = nullptr;
    long major = std::strtol(name.release, &end, 10);
    if (end == name.release) return -1;
    long minor = *end == '.' ? std::strtol(end + 1, nullptr, 10) : 0;
    return static_cast<int>(major * 65536 + minor);
}

bool Platform_IsNetworkConnected()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool connected = false;
    for (ifaddrs* a = list; a && !connected; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        int family = a->ifa_addr->sa_family;
        connected = up && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return connected;
}
