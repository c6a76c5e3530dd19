// Registration of notice objects and the binding and delivery of call results.
#include "runner/services/steam/SteamCallbacks.h"

#include <algorithm>

#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamState.h"

void Steam_RegisterCallback(CCallbackBase* object, int32_t callbackId)
{
    if (g_Services.steam.exports.registerCallback) g_Services.steam.exports.registerCallback(object, callbackId);
}
void Steam_UnregisterCallback(CCallbackBase* object)
{
    if (g_Services.steam.exports.unregisterCallback) g_Services.steam.exports.unregisterCallback(object);
}

SteamCallResult::SteamCallResult(int32_t id, bool oneShot) : oneShot_(oneShot)
{
    callbackId = id;
    if (oneShot_) g_Services.steam.liveResults.list.push_back(this);
}

SteamCallResult::~SteamCallResult()
{
    Steam_UnbindCallResult(this);
    auto& live = g_Services.steam.liveResults.list;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void SteamCallResult::Run(void* record, bool ioFailure, SteamAPICall_t call)
{
    if (call != handle_) return;
    Deliver(record, ioFailure);
}
void SteamCallResult::Run(void* record) { Deliver(record, false); }

void SteamCallResult::Deliver(void* record, bool ioFailure)
{
    handle_ = 0;
    keep_ = false;
    delivering_ = true;
    OnResult(record, ioFailure);
    delivering_ = false;
    if (keep_ || !oneShot_) return;
    delete this; // unregisters a handle it still holds
}

bool Steam_BindCallResult(SteamCallResult* object, SteamAPICall_t call)
{
    Steam_UnbindCallResult(object);
    object->handle_ = call;
    if (call != 0) {
        if (g_Services.steam.exports.registerCallResult) g_Services.steam.exports.registerCallResult(object, call);
        return true;
    }
    // No result will ever come for a zero handle: a one-shot handler goes now (or right after its result
    // when it is being run).
    if (object->oneShot_) {
        if (object->delivering_) object->keep_ = false;
        else delete object;
    }
    return false;
}

void Steam_UnbindCallResult(SteamCallResult* object)
{
    if (object->handle_ != 0 && g_Services.steam.exports.unregisterCallResult)
        g_Services.steam.exports.unregisterCallResult(object, object->handle_);
    object->handle_ = 0;
}

void LiveCallResults::DeleteAll()
{
    // Each handler is taken off the list before it goes (its destructor looks for itself on the record's list).
    while (!list.empty()) {
        SteamCallResult* left = list.back();
        list.pop_back();
        delete left;
    }
}

LiveCallResults& LiveCallResults::operator=(LiveCallResults&& fresh) noexcept
{
    if (this == &fresh) return *this;
    DeleteAll();
    list = std::move(fresh.list);
    fresh.list.clear();
    return *this;
}
