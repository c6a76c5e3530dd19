// The compiled functions' names as the data file refers to them: a name's code index is its position in
// the sorted table, and object events, timeline moments and room code are found by their name forms.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamedata/CatalogueRows.h"

namespace gamedata {

class CodeNames {
public:
    // The names in any order; they are sorted by byte order as the function table is.
    explicit CodeNames(std::vector<std::string> names);
    // The code index of a name, or -1.
    int32_t IndexOf(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

struct ObjectEventName {
    int32_t object = -1, type = -1, subtype = 0, codeIndex = -1;
};

// The object events among the names ("rux_Object_<object>_<Event>_<n>", collisions as
// "Collision_<other>"), with the object and the collision partner resolved through the catalogue;
// names of no known object or event are left out.
std::vector<ObjectEventName> CodeNames_ObjectEvents(const CodeNames& names, const KindRows& objects);

// The event type of an event word of a function name ("Create" 0 ... "KeyRelease" 10), or -1.
int32_t CodeNames_EventType(std::string_view word);

} // namespace gamedata
