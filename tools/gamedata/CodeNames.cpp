// Code indices and object events from the compiled functions' names.
#include "tools/gamedata/CodeNames.h"

#include <algorithm>

namespace gamedata {

// Turns the compiled functions' names into code indices and object events. The constructor sorts
// the names once, and a name's position in that order is its code index, so IndexOf can search by
// halving. CodeNames_ObjectEvents walks the sorted names, takes off the prefix and the trailing
// number, lets ParseEvent match the rest against the catalogue's objects and then asks IndexOf for
// the code index.
CodeNames::CodeNames(std::vector<std::string> names) : names_(std::move(names))
{
    std::sort(names_.begin(), names_.end());
}

int32_t CodeNames::IndexOf(std::string_view name) const
{
    // lower_bound stops at the first name not below the wanted one, which may be a different name
    // or the end, hence both tests.
    auto at = std::lower_bound(names_.begin(), names_.end(), name);
    return at != names_.end() && *at == name ? static_cast<int32_t>(at - names_.begin()) : -1;
}

int32_t CodeNames_EventType(std::string_view word)
{
    static const char* const kWords[] = {"Create", "Destroy", "Alarm", "Step",  "Collision", "Keyboard",
                                         "Mouse",  "Other",   "Draw",  "KeyPress", "KeyRelease"};
    // The position in kWords is the type number, so the order is fixed: ParseEvent and
    // CodeNames_ObjectEvents rely on "Collision" being 4.
    for (int32_t type = 0; type < int32_t(std::size(kWords)); ++type)
        if (word == kWords[type]) return type;
    return -1;
}

namespace {

constexpr std::string_view kObjectPrefix = "rux_Object_";

// "<object>_<Event>" or "<object>_Collision_<other>" with the number already taken off; for
// "<object>_Collision" the number is the other object's index.
bool ParseEvent(std::string_view rest, const KindRows& objects, ObjectEventName& out)
{
    // Split at the last underscore, since object names may hold underscores themselves:
    // "big_door_Step" gives "big_door" and "Step".
    size_t last = rest.rfind('_');
    if (last != std::string_view::npos) {
        int32_t type = CodeNames_EventType(rest.substr(last + 1));
        int32_t object = objects.Find(rest.substr(0, last));
        if (type >= 0 && object >= 0) {
            out.object = object;
            out.type = type;
            out.subtype = type == 4 ? -1 : 0; // a collision's partner is its number
            return true;
        }
    }
    constexpr std::string_view kCollision = "_Collision_";
    // An object's name may itself contain "_Collision_", so each place it occurs is tried until
    // both sides are known objects.
    for (size_t at = rest.find(kCollision); at != std::string_view::npos; at = rest.find(kCollision, at + 1)) {
        int32_t object = objects.Find(rest.substr(0, at));
        int32_t other = objects.Find(rest.substr(at + kCollision.size()));
        if (object >= 0 && other >= 0) {
            out.object = object;
            out.type = 4;
            out.subtype = other;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<ObjectEventName> CodeNames_ObjectEvents(const CodeNames& names, const KindRows& objects)
{
    std::vector<ObjectEventName> events;
    for (const std::string& name : names.Names()) {
        std::string_view rest(name);
        if (rest.substr(0, kObjectPrefix.size()) != kObjectPrefix) continue;
        rest.remove_prefix(kObjectPrefix.size());
        size_t last = rest.rfind('_');
        if (last == std::string_view::npos) continue;
        int32_t number = Cell_Int(rest.substr(last + 1), -1);
        if (number < 0) continue;
        ObjectEventName event;
        if (!ParseEvent(rest.substr(0, last), objects, event)) continue;
        // Only a collision whose partner was found by name keeps its subtype; otherwise the
        // trailing number is the subtype, so "Alarm_2" becomes type 2, subtype 2.
        if (event.type != 4 || event.subtype == -1) event.subtype = number;
        event.codeIndex = names.IndexOf(name);
        events.push_back(event);
    }
    return events;
}

} // namespace gamedata
