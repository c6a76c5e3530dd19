// The INI files' checked reads, the word to the player, and the keeping aside before the next write.
#include "game/scripts/DamagedIni.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/kit/GameCodeState.h"
#include "game/scripts/SlotFiles.h"

namespace damaged_ini {

namespace {
// The whole text as a number, spaces around it allowed; false for anything else.
bool AsNumber(const std::string& text, double* value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    *value = std::strtod(start, &end);
    // Nothing converted leaves end at start. The finite test turns away "inf" and "nan", which
    // strtod accepts, and numbers too large for a double, such as "1e999".
    if (end == start || !std::isfinite(*value)) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Anything left after the number makes the text invalid: "12 " passes, "12px" does not.
    return *end == '\0';
}
} // namespace

kit::Value Checked(const char* section, const char* key, const kit::Value& keep, const std::vector<double>& known,
                   Found* found)
{
    using namespace kit;
    using namespace kit::vars;
    // Read as text so that a missing key, a real 0 and a word can be told apart.
    std::string text = Value(ini_read_string(section, key, "")).Text();
    // A value of blanks alone counts as empty and is not reported.
    if (text.find_first_not_of(" \t") == std::string::npos) return keep;
    double value = 0;
    bool number = AsNumber(text, &value);
    // The match is by number, not by spelling: with 0 and 1 known, "1.0" passes and "2" is
    // reported.
    if (number && (known.empty() || std::find(known.begin(), known.end(), value) != known.end())) return value;
    found->push_back(std::string(key) + " \"" + text + "\"");
    return keep;
}

void Say(const kit::Value& path, const char* what, const Found& found, const char* instead)
{
    using namespace kit;
    using namespace kit::vars;
    if (found.empty()) return;
    std::vector<std::string>& noted = kit::g_Game.damagedFiles;
    std::string name = path.Text();
    // Paths are compared as exact text, so Say and KeepBeforeWrite must be given the same spelling
    // of a file's path.
    if (std::find(noted.begin(), noted.end(), name) != noted.end()) return;
    noted.push_back(name);
    std::string values;
    for (size_t i = 0; i < found.size(); ++i) values += (i == 0 ? "" : ", ") + found[i];
    // The name is worked out for the message alone; KeepDamaged looks for a free one again at the
    // write.
    Value backup = slot_files::BackupName(path);
    show_message(Value(what) + " " + slot_files::RealPath(path) + " holds values the game cannot use: " + values + ". " +
                 instead + (backup == "" ? Value(" The file stays as it is.")
                                         : Value(" The file as it is now is kept as " + slot_files::RealPath(backup) +
                                                 " when the game next writes it.")));
}

void KeepBeforeWrite(const kit::Value& path)
{
    std::vector<std::string>& noted = kit::g_Game.damagedFiles;
    auto it = std::find(noted.begin(), noted.end(), path.Text());
    if (it == noted.end()) return;
    // The note is dropped first, even when the file has gone, so later writes go straight through
    // until Say notes the file again.
    noted.erase(it);
    using namespace kit::vars;
    if (file_exists(path) > 0.5) slot_files::KeepDamaged(path);
}

} // namespace damaged_ini
