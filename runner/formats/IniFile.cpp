// The INI document: the single-pass parser, lookups, writes, deletes and the text form.
#include "runner/formats/IniFile.h"

#include "runner/core/Console.h"
#include "runner/files/LoadSave.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads the document's file: the save area first, then the program folder. The read is not yet the game's
// (IniFile::ValuesTaken).
bool ReadIniText(const std::string& name, std::string* text, SeenRead* seen)
{
    std::vector<uint8_t> bytes;
    SaveSeen_BeginPeek();
    bool read = LoadSave_SaveFileExists(name.c_str()) ? LoadSave_ReadSaveBytes(name.c_str(), &bytes)
                                                      : LoadSave_ReadBundleBytes(name.c_str(), &bytes);
    *seen = SaveSeen_EndPeek();
    if (read) text->assign(bytes.begin(), bytes.end());
    return read;
}
}

void IniFile::Open(const char* fileName, bool logContents)
{
    fileName_ = fileName ? fileName : "";
    hasFileName_ = fileName != nullptr;
    if (logContents && hasFileName_ && ReadIniText(fileName_, &text_, &read_)) {
        hasText_ = true;
        Console_Output("%s file contents: %s\n", fileName_.c_str(), text_.c_str());
    }
    Parse();
}

void IniFile::OpenFromString(const char* text)
{
    text_ = text ? text : "";
    hasText_ = true;
    Parse();
}

bool IniFile::Parse()
{
    if (!hasText_) {
        if (!hasFileName_ || !ReadIniText(fileName_, &text_, &read_)) return false;
        hasText_ = true;
    }
    ParseText();
    text_.clear();
    text_.shrink_to_fit();
    hasText_ = false;
    return true;
}

void IniFile::Skip()
{
    while (position_ < text_.size()) {
        char c = text_[position_];
        if (!IsWhite(c) && c != '#' && c != ';') return;
        if (c == '#' || c == ';') {
            while (position_ < text_.size() && !IsLineEnd(text_[position_])) ++position_;
            ++line_;
            if (position_ >= text_.size()) return;
        } else if (c == '\n') {
            ++line_;
        }
        ++position_;
    }
}

bool IniFile::ReadSection(IniSection* section)
{
    size_t close = text_.find(']', position_ + 1);
    if (close == std::string::npos) return false;
    section->name = text_.substr(position_ + 1, close - position_ - 1);
    position_ = close + 1;
    return true;
}

bool IniFile::ReadKey(IniKey* key)
{
    Skip();
    if (position_ >= text_.size() || text_[position_] == '[') return false;
    size_t equals = text_.find('=', position_);
    if (equals == std::string::npos) {
        position_ = text_.size();
        return false;
    }
    size_t nameEnd = equals;
    while (nameEnd > position_ && (IsWhite(text_[nameEnd - 1]) || text_[nameEnd - 1] == '#' || text_[nameEnd - 1] == ';'))
        --nameEnd;
    std::string name = text_.substr(position_, nameEnd - position_);
    int32_t line = line_;
    position_ = equals + 1;
    Skip();
    if (line_ != line) return false; // the value would start on a later line

    size_t start = position_, end;
    char quote = position_ < text_.size() ? text_[position_] : 0;
    bool quoted = quote == '"' || quote == '\'';
    if (quoted) {
        start = ++position_;
        while (position_ < text_.size() && text_[position_] != quote && !IsLineEnd(text_[position_])) ++position_;
        end = position_;
        if (position_ < text_.size() && text_[position_] == quote) {
            while (position_ < text_.size() && !IsLineEnd(text_[position_])) ++position_;
        }
    } else {
        while (position_ < text_.size() && !strchr("#;\r\n", text_[position_])) ++position_;
        end = position_;
    }
    while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t')) --end;
    key->name = std::move(name);
    key->value = text_.substr(start, end - start);
    return true;
}

void IniFile::ParseText()
{
    position_ = 0;
    line_ = 0;
    if (text_.size() >= 3 && memcmp(text_.data(), "\xEF\xBB\xBF", 3) == 0) position_ = 3;
    Skip();
    size_t open = text_.find('[', position_);
    if (open == std::string::npos || text_.find(']', open) == std::string::npos) return;
    position_ = open;
    IniSection first;
    ReadSection(&first);
    sections_.push_front(std::move(first));
    IniSection* current = &sections_.front();
    while (position_ < text_.size()) {
        size_t before = position_;
        IniKey key;
        if (ReadKey(&key)) {
            current->keys.push_front(std::move(key));
        } else if (position_ < text_.size() && text_[position_] == '[') {
            IniSection section;
            if (!ReadSection(&section)) return;
            sections_.push_front(std::move(section));
            current = &sections_.front();
        } else if (position_ == before) {
            return;
        }
    }
}

IniSection* IniFile::FindSection(const char* name)
{
    if (!name) return nullptr;
    for (IniSection& s : sections_)
        if (s.name == name) return &s;
    return nullptr;
}

IniKey* IniFile::FindKey(const char* section, const char* key)
{
    IniSection* s = FindSection(section);
    if (!s || !key) return nullptr;
    for (IniKey& k : s->keys)
        if (k.name == key) return &k;
    return nullptr;
}

int IniFile::ReadInt(const char* section, const char* key, int defaultValue)
{
    IniKey* k = FindKey(section, key);
    return k ? atoi(k->value.c_str()) : defaultValue;
}

const char* IniFile::ReadString(const char* section, const char* key, const char* defaultValue)
{
    IniKey* k = FindKey(section, key);
    return k ? k->value.c_str() : defaultValue;
}

bool IniFile::WriteString(const char* section, const char* key, const char* value)
{
    dirty_ = true;
    if (section && strcmp(section, "SYSTEM_COMMAND") == 0) {
        if (key && value && strcmp(key, "INI_FILE_FLUSH") == 0 && strcmp(value, "NOW") == 0) WriteToString();
        return true;
    }
    if (!section || !key) return false;
    IniSection* s = FindSection(section);
    if (!s) {
        sections_.push_front(IniSection{section, {}});
        s = &sections_.front();
    }
    IniKey* k = FindKey(section, key);
    if (!k) {
        s->keys.push_front(IniKey{key, {}});
        k = &s->keys.front();
    }
    k->value = value ? value : "";
    return true;
}

bool IniFile::DeleteKey(const char* section, const char* key)
{
    IniSection* s = FindSection(section);
    if (!s || !key) return false;
    for (auto it = s->keys.begin(); it != s->keys.end(); ++it) {
        if (it->name == key) {
            s->keys.erase(it);
            dirty_ = true;
            return true;
        }
    }
    return false;
}

bool IniFile::DeleteSection(const char* section)
{
    if (!section) return false;
    for (auto it = sections_.begin(); it != sections_.end(); ++it) {
        if (it->name == section) {
            sections_.erase(it);
            dirty_ = true;
            return true;
        }
    }
    return false;
}

std::string IniFile::WriteToString()
{
    std::string out;
    for (const IniSection& s : sections_) {
        out += "[" + s.name + "]\r\n";
        for (const IniKey& k : s.keys) out += k.name + "=\"" + k.value + "\"\r\n";
    }
    if (dirty_ && hasFileName_) {
        LoadSave_WriteSaveFile(fileName_.c_str(), out.data(), int32_t(out.size()));
        dirty_ = false;
    }
    return out;
}

void IniFile::ValuesTaken()
{
    if (read_.path.empty()) return;
    SaveSeen_Take(read_);
    read_ = SeenRead();
}

void IniFile::Clear()
{
    sections_.clear();
    fileName_.clear();
    hasFileName_ = false;
    text_.clear();
    hasText_ = false;
}
