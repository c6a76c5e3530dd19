// Building and posting the Steam event maps.
#include "runner/services/steam/SteamEvents.h"

#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncRequests.h"

// Gathers the fields of one event in a map this object owns until Post or Release hands it on; the
// setters return the object, so calls can be chained.
SteamEvent::SteamEvent(const char* type) : map_(DS_CreateMap()) { DS_MapAddString(map_, "event_type", type); }

SteamEvent::~SteamEvent()
{
    if (map_ >= 0) DS_DestroyMap(map_);
}

SteamEvent& SteamEvent::Number(const char* key, double value)
{
    DS_MapAddReal(map_, key, value);
    return *this;
}
SteamEvent& SteamEvent::Text(const char* key, const char* value)
{
    DS_MapAddString(map_, key, value ? value : "");
    return *this;
}
SteamEvent& SteamEvent::Int64(const char* key, int64_t value)
{
    DS_MapAddInt64(map_, key, value);
    return *this;
}

void SteamEvent::Post() { Async_PostEvent(Release(), kSteamEventSubtype); }

int32_t SteamEvent::Release()
{
    int32_t map = map_;
    // With -1 stored the destructor skips the map, which now belongs to the caller.
    map_ = -1;
    return map;
}
