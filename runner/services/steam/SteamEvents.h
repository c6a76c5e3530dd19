// The maps of the Steam asynchronous events (Other 69): each has "event_type", and goes to the request
// list with Post, or to a completion callback with Release.
#pragma once
#include <cstdint>

constexpr int32_t kSteamEventSubtype = 69;

class SteamEvent {
public:
    explicit SteamEvent(const char* type);
    ~SteamEvent(); // a map neither posted nor released is destroyed
    SteamEvent(const SteamEvent&) = delete;
    SteamEvent& operator=(const SteamEvent&) = delete;

    SteamEvent& Number(const char* key, double value);
    SteamEvent& Text(const char* key, const char* value);
    SteamEvent& Int64(const char* key, int64_t value);
    int32_t Map() const { return map_; }
    void Post();
    int32_t Release();

private:
    int32_t map_;
};
