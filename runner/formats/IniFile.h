// The in-memory INI document behind "options.ini" and the INI built-ins: one pass over the whole text,
// names compared exactly, newest sections and keys first.
#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "runner/files/saves/SaveAreaSeen.h"

struct IniKey {
    std::string name;
    std::string value;
};

struct IniSection {
    std::string name;
    std::list<IniKey> keys; // most recently read or created first
};

class IniFile {
public:
    IniFile() = default;

    // Copies the name and parses the file (read from the save area, else the program folder); with
    // logContents, the text is read now and printed on the debug console first.
    void Open(const char* fileName, bool logContents);
    // Parses a copy of the text; the document has no file name.
    void OpenFromString(const char* text);
    // False when there is no text and the file cannot be read.
    bool Parse();

    IniSection* FindSection(const char* name);
    IniKey* FindKey(const char* section, const char* key);
    int ReadInt(const char* section, const char* key, int defaultValue);
    const char* ReadString(const char* section, const char* key, const char* defaultValue);
    bool WriteString(const char* section, const char* key, const char* value);
    bool DeleteKey(const char* section, const char* key);
    bool DeleteSection(const char* section);
    // The text form; saves the file first when the document changed and has a file name.
    std::string WriteToString();
    // A value was taken from the document: the save-area file it was read from counts as seen by the game
    // from now on (a document only written whole from memory never read it).
    void ValuesTaken();
    void Clear();

    const std::string& FileName() const { return fileName_; }
    bool HasFileName() const { return hasFileName_; }
    bool Dirty() const { return dirty_; }
    const std::list<IniSection>& Sections() const { return sections_; }

private:
    void ParseText();
    void Skip();
    bool ReadSection(IniSection* section);
    bool ReadKey(IniKey* key);

    std::string fileName_;
    bool hasFileName_ = false;
    std::string text_;     // only while parsing
    bool hasText_ = false;
    size_t position_ = 0;
    int32_t line_ = 0;
    std::list<IniSection> sections_;
    bool dirty_ = false;
    SeenRead read_; // what the read of its file found, until a value is taken
};

// The runner's options in section "Windows" of "options.ini"; the command line wins over each key.
void ReadWindowsOptions(IniFile& ini);
