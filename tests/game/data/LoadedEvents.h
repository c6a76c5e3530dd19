// The events of the loaded objects with the names of the functions they run, and the code index of an
// instance's creation code (apart from the harness, since the runner's code records and the
// compiled-game link name their function types alike).
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <tuple>

using LoadedEvent = std::tuple<int32_t, int32_t, int32_t, std::string>; // object, type, subtype, function

std::set<LoadedEvent> LoadedObjectEvents();

class CInstance;
int32_t CreationCodeIndex(const CInstance* instance);
