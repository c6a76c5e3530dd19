// The two kinds of object the library runs: notices (a CCallback, registered by callback id for as long as
// its holder lives) and call results (one-shot handler objects bound to the call handle of one request).
#pragma once
#include <cstdint>

#include "platform/steam/SteamApi.h"

void Steam_RegisterCallback(CCallbackBase* object, int32_t callbackId);
void Steam_UnregisterCallback(CCallbackBase* object);

// A notice object: registers itself at construction and forwards each record to its holder's member.
template <class Holder, class Record>
class CCallback final : public CCallbackBase {
public:
    using Member = void (Holder::*)(Record*);
    CCallback(Holder* holder, Member member) : holder_(holder), member_(member)
    {
        callbackId = Record::kCallbackId;
        Steam_RegisterCallback(this, callbackId);
    }
    ~CCallback() override
    {
        if (flags & kCallbackRegistered) Steam_UnregisterCallback(this);
    }
    CCallback(const CCallback&) = delete;
    CCallback& operator=(const CCallback&) = delete;
    void Run(void* record, bool, SteamAPICall_t) override { (holder_->*member_)(static_cast<Record*>(record)); }
    void Run(void* record) override { (holder_->*member_)(static_cast<Record*>(record)); }
    int GetCallbackSizeBytes() override { return sizeof(Record); }

private:
    Holder* holder_;
    Member member_;
};

// A call-result object. A result under another handle runs nothing; the right one clears the handle and
// runs OnResult. A one-shot handler is then unregistered (when it holds a handle again) and deleted, unless
// OnResult kept it for a retry.
class SteamCallResult : public CCallbackBase {
public:
    explicit SteamCallResult(int32_t id, bool oneShot = true);
    ~SteamCallResult() override;
    SteamCallResult(const SteamCallResult&) = delete;
    SteamCallResult& operator=(const SteamCallResult&) = delete;

    void Run(void* record, bool ioFailure, SteamAPICall_t call) override;
    void Run(void* record) override;
    uint64_t Handle() const { return handle_; }

protected:
    virtual void OnResult(void* record, bool ioFailure) = 0;
    // Called from OnResult before it binds the object again.
    void KeepForRetry() { keep_ = true; }

private:
    friend bool Steam_BindCallResult(SteamCallResult* object, SteamAPICall_t call);
    friend void Steam_UnbindCallResult(SteamCallResult* object);
    void Deliver(void* record, bool ioFailure);
    uint64_t handle_ = 0;
    bool oneShot_;
    bool keep_ = false;
    bool delivering_ = false;
};

// Binds the object to a new call handle (unregistering the handle it held). A zero handle registers
// nothing: a one-shot handler is then deleted at once, since no result will ever come for it. True when bound.
bool Steam_BindCallResult(SteamCallResult* object, SteamAPICall_t call);
// Unregisters the handle the object holds, if any.
void Steam_UnbindCallResult(SteamCallResult* object);
// Deletes every one-shot handler still waiting (shut-down).

// A one-shot handler whose result goes to a function with the handler's own data.
template <class Record, class Data>
class SteamResultHandler final : public SteamCallResult {
public:
    using Function = void (*)(Record* record, bool ioFailure, Data& data);
    SteamResultHandler(Function function, Data data)
        : SteamCallResult(Record::kCallbackId), function_(function), data_(static_cast<Data&&>(data))
    {
    }
    int GetCallbackSizeBytes() override { return sizeof(Record); }

private:
    void OnResult(void* record, bool ioFailure) override { function_(static_cast<Record*>(record), ioFailure, data_); }
    Function function_;
    Data data_;
};

// Creates the handler and binds it to the call's handle: the shared steps of every asynchronous request.
template <class Record, class Data>
bool Steam_Bind(SteamAPICall_t call, typename SteamResultHandler<Record, Data>::Function function, Data data)
{
    auto* handler = new SteamResultHandler<Record, Data>(function, static_cast<Data&&>(data));
    return Steam_BindCallResult(handler, call);
}
