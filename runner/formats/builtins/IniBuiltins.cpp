// The INI built-ins: one open INI document at a time, written back to the save area when it changed.
#include "runner/formats/builtins/IniBuiltins.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ValueText.h"
#include "runner/formats/IniFile.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/FormatsState.h"
#include "runner/formats/builtins/FileSlots.h"

namespace {
// Opens, queries, edits and closes the INI document held in g_Formats.ini. Opening goes through
// CloseCurrent first, so a new document replaces the old one. Reads pass through ReadFrom, which
// tells the document its values were taken, while writes and deletions use CurrentOr alone. With
// nothing open, both report a non-fatal error and the caller gives up.
constexpr const char* kUndefinedRead = "Trying to read from undefined INI file";
constexpr const char* kUndefinedChange = "Trying to change undefined INI file";

IniFile* Current() { return g_Formats.ini.get(); }

// Writes the open INI back when it changed and has a file name, then drops it; its whole text.
std::string CloseCurrent()
{
    if (!Current()) return "";
    // The text is taken before the reset, because the reset destroys the document.
    std::string text = Current()->WriteToString();
    g_Formats.ini.reset();
    return text;
}

IniFile* CurrentOr(const char* error)
{
    if (!Current()) Error_ReportRuntime(error, false);
    return Current();
}

// The same, for a read of a value: the game has now read the document's file.
IniFile* ReadFrom()
{
    IniFile* ini = CurrentOr(kUndefinedRead);
    if (ini) ini->ValuesTaken();
    return ini;
}

// "%f" keeps six decimals: 1.5 becomes "1.500000" and 0.0000001 becomes "0.000000". The largest
// double needs 309 digits before the point, so 512 bytes hold any value.
std::string RealText(double value)
{
    char text[512];
    snprintf(text, sizeof text, "%f", value);
    return text;
}
}

void Builtin_IniOpen(const char* fileName)
{
    // A null name leaves the document that is already open in place.
    if (!fileName) return;
    CloseCurrent();
    g_Formats.ini = std::make_unique<IniFile>();
    g_Formats.ini->Open(fileName, false);
}

double Builtin_IniReadReal(const char* section, const char* key, double defaultValue)
{
    IniFile* ini = ReadFrom();
    if (!ini) return defaultValue;
    IniKey* found = ini->FindKey(section, key);
    // The default stands in only for a missing key. A key whose text is not a number, such as
    // "abc", gives 0 through atof.
    return found ? atof(found->value.c_str()) : defaultValue;
}

void Builtin_IniWriteReal(const char* section, const char* key, double value)
{
    if (IniFile* ini = CurrentOr(kUndefinedRead)) ini->WriteString(section, key, RealText(value).c_str());
}

FILE_BUILTIN(F_IniOpen) { Builtin_IniOpen(Arg_GetString(args, 0)); }

FILE_BUILTIN(F_IniOpenFromString)
{
    // Unlike opening by name, this drops the previous document even when the text is null, which
    // then counts as empty.
    CloseCurrent();
    const char* text = Arg_GetString(args, 0);
    g_Formats.ini = std::make_unique<IniFile>();
    g_Formats.ini->OpenFromString(text ? text : "");
}

FILE_BUILTIN(F_IniClose) { FileResult_String(result, CloseCurrent()); }

FILE_BUILTIN(F_IniReadString)
{
    IniFile* ini = ReadFrom();
    if (!ini) return;
    if (IniKey* found = ini->FindKey(Arg_GetString(args, 0), Arg_GetString(args, 1)))
        return FileResult_String(result, found->value);
    // The default may be of another type, so it is turned into text here. The buffer is freed last
    // because the result is set from its bytes.
    TextBuffer text = {};
    Value_ToText(&text, &args[2]);
    FileResult_String(result, text.start ? text.start : "");
    TextBuffer_Free(&text);
}

FILE_BUILTIN(F_IniReadReal)
{
    Value_SetReal(&result, Builtin_IniReadReal(Arg_GetString(args, 0), Arg_GetString(args, 1), Arg_GetReal(args, 2)));
}

FILE_BUILTIN(F_IniWriteString)
{
    if (IniFile* ini = CurrentOr(kUndefinedRead))
        ini->WriteString(Arg_GetString(args, 0), Arg_GetString(args, 1), Arg_GetString(args, 2));
}

FILE_BUILTIN(F_IniWriteReal) { Builtin_IniWriteReal(Arg_GetString(args, 0), Arg_GetString(args, 1), Arg_GetReal(args, 2)); }

FILE_BUILTIN(F_IniKeyExists)
{
    // With no INI open the error is reported and the result is not set here.
    if (IniFile* ini = ReadFrom())
        Value_SetReal(&result, ini->FindKey(Arg_GetString(args, 0), Arg_GetString(args, 1)) ? 1 : 0);
}

FILE_BUILTIN(F_IniSectionExists)
{
    if (IniFile* ini = ReadFrom()) Value_SetReal(&result, ini->FindSection(Arg_GetString(args, 0)) ? 1 : 0);
}

FILE_BUILTIN(F_IniKeyDelete)
{
    if (IniFile* ini = CurrentOr(kUndefinedChange)) ini->DeleteKey(Arg_GetString(args, 0), Arg_GetString(args, 1));
}

FILE_BUILTIN(F_IniSectionDelete)
{
    if (IniFile* ini = CurrentOr(kUndefinedChange)) ini->DeleteSection(Arg_GetString(args, 0));
}
