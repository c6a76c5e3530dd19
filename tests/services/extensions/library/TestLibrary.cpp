// A shared library for the DLL-call tests: reals, texts, a decorated export and the callback entry.
#include <cstddef>
#include <cstdio>
#include <unistd.h>

extern "C" {

// Loading moves the working folder away; the runner must put it back.
__attribute__((constructor)) void MoveWorkingFolder(void)
{
    if (chdir("/") != 0) perror("chdir");
}

double add2(double a, double b) { return a + b; }

// Each argument weighted by its place, so that order and count show in the result.
double weigh16(double a0, double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
               double a9, double a10, double a11, double a12, double a13, double a14, double a15)
{
    double v[16] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15};
    double sum = 0;
    for (int i = 0; i < 16; ++i) sum += (i + 1) * v[i];
    return sum;
}

double weigh5(double a0, double a1, double a2, double a3, double a4)
{
    return a0 + 2 * a1 + 3 * a2 + 4 * a3 + 5 * a4;
}

char g_text[256];
const char* label(const char* text, double n)
{
    snprintf(g_text, sizeof g_text, "%s:%g", text ? text : "(null)", n);
    return g_text;
}

double is_null(const char* text) { return text == nullptr ? 1.0 : 0.0; }

const char* no_text(void) { return nullptr; }

// The decorated form of a two-real export ('$' stands for '@', which ELF export names cannot hold).
double _f$16(double a, double b) { return a - b; }

typedef void* (*PostEventFn)(int, int);
typedef int (*MapFromListFn)(int, ...);
typedef int (*InsertRealFn)(int, const char*, double);
typedef int (*InsertStringFn)(int, const char*, const char*);
PostEventFn g_post;
MapFromListFn g_mapFromList;
InsertRealFn g_insertReal;
InsertStringFn g_insertString;

double RegisterCallbacks(PostEventFn post, MapFromListFn mapFromList, InsertRealFn insertReal,
                         InsertStringFn insertString)
{
    g_post = post;
    g_mapFromList = mapFromList;
    g_insertReal = insertReal;
    g_insertString = insertString;
    return 0;
}

// Posts a map {"kind": "test", "value": value} as the given Other subtype.
double post_event(double subtype, double value)
{
    if (!g_post) return -1;
    int map = g_mapFromList(1, "kind", 0.0, "test");
    g_insertReal(map, "value", value);
    g_post(map, (int)subtype);
    return map;
}

} // extern "C"
