// Test support for networking: a world whose object records every networking event, calls of the
// network_* built-ins, a fake clock and bounded polling on 127.0.0.1.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "runner/ds/DSState.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Hashing.h"
#include <functional>
#include "runner/core/Timing.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkBuiltins.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/net/ReliableUdp.h"
#include "tests/core/ValueTestSupport.h"
#include "tests/instance/events/EventTestSupport.h"

// A field keeps -1 when the event's map lacks its key, so a test can tell an absent value from a
// zero.
struct NetEvent {
    int type = -1, id = -1, socket = -1, size = -1, port = -1, succeeded = -1, buffer = -1;
    std::string ip, bytes;
};

// Returned by reference so tests can set or advance the clock. The clock hook is a lambda without
// captures, so it needs state it can reach without a fixture.
inline int64_t& FakeNow()
{
    static int64_t now = 0;
    return now;
}
// Microseconds added at each clock read; 0 holds time still. A blocking call needs it, because the
// test cannot advance the clock meanwhile: at 20000, five seconds pass in 250 reads.
inline int64_t& FakeTick()
{
    static int64_t tick = 0;
    return tick;
}

class NetWorld : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        FakeNow() = 1000000;
        FakeTick() = 0;
        Timing_SetClockTestSeam([] { return FakeNow() += FakeTick(); });
        Network_Reset();
        CObject* listener = AddObject(0);
        On(listener, EVENT_OTHER, OTHER_ASYNC_NETWORKING, [this](CInstance*, CInstance*) { Record(); });
        Create(0);
        Object_BuildEventLists();
    }
    void TearDown() override
    {
        Network_Reset();
        // The settings are global, so a test's debugDump or network_set_config change would
        // otherwise reach the next test.
        g_Services.net = NetSettings{};
        Timing_SetClockTestSeam(nullptr);
        EventWorld::TearDown();
        DS_Reset(); // the buffers the tests sent from

    }

    // Gives -1 for a missing key, the number for a real and 0 for any other kind. `text` is
    // written only when the value is a string.
    static double Text(const CDS_Map* map, const char* key, std::string* text = nullptr)
    {
        ScriptValue k;
        Value_InitString(&k, key);
        MapEntry* e = map->Find(&k);
        Value_Release(&k);
        if (!e) return -1;
        if (text && e->value.kind == VALUE_STRING) *text = Value_GetStringText(&e->value);
        return e->value.kind == VALUE_REAL ? e->value.real : 0;
    }
    void Record()
    {
        CDS_Map* map = DS_GetMap(g_AsyncLoad);
        ASSERT_NE(map, nullptr);
        NetEvent e;
        e.type = int(Text(map, "type"));
        e.id = int(Text(map, "id"));
        e.socket = int(Text(map, "socket"));
        e.size = int(Text(map, "size"));
        e.port = int(Text(map, "port"));
        e.succeeded = int(Text(map, "succeeded"));
        e.buffer = int(Text(map, "buffer"));
        Text(map, "ip", &e.ip);
        // The bytes are copied during the event because the buffer no longer exists once it has
        // run.
        if (IBuffer* b = Buffer_Get(e.buffer)) e.bytes.assign(reinterpret_cast<char*>(b->GetData()), size_t(e.size));
        events_.push_back(e);
    }

    // A built-in called with reals and texts (a text argument is given as const char*).
    struct Arg {
        ScriptValue v;
        Arg(double d) { v = Value_MakeReal(d); }
        // Without this overload a literal 0 would be ambiguous between double and a null const
        // char*. A size_t still needs a cast to double.
        Arg(int i) { v = Value_MakeReal(i); }
        Arg(const char* s) { Value_InitString(&v, s); }
    };
    double Net(BuiltinFunction fn, std::vector<Arg> args)
    {
        std::vector<ScriptValue> values;
        for (Arg& a : args) values.push_back(a.v);
        // The preset -99 shows up when a built-in leaves its result unset, distinct from the usual
        // 0 and -1.
        ScriptValue result = Value_MakeReal(-99);
        fn(result, nullptr, nullptr, int(values.size()), values.data());
        double r = result.kind == VALUE_REAL ? result.real : 0;
        Value_Release(&result);
        for (Arg& a : args) Value_Release(&a.v);
        return r;
    }

    // The buffer is exactly as long as the text, so asking to send 4 bytes of "abc" exceeds it.
    int Buffer(const std::string& bytes)
    {
        int index = Buffer_Create(int(bytes.size()), BUFFER_FIXED, 1);
        std::memcpy(Buffer_Get(index)->GetData(), bytes.data(), bytes.size());
        return index;
    }
    // Puts three 32-bit fields before the payload: magic, header size 12, payload size. "first"
    // becomes 17 bytes with 5 at offset 8; an empty payload gives the bare header.
    static std::string Framed(const std::string& payload)
    {
        std::string out(12, '\0');
        Net_WriteU32(reinterpret_cast<uint8_t*>(out.data()), kNetMagic);
        Net_WriteU32(reinterpret_cast<uint8_t*>(out.data()) + 4, 12);
        Net_WriteU32(reinterpret_cast<uint8_t*>(out.data()) + 8, uint32_t(payload.size()));
        return out + payload;
    }
    // The port a server or bound socket of the table listens on.
    static int PortOf(int id)
    {
        // Servers are created with port 0, so the system picks the port and it must be read back.
        // The id must still be live: read the port before destroying the socket.
        qzSocket* s = Network_SocketOf(id);
        sockaddr_in a{};
        socklen_t n = sizeof a;
        getsockname(s->handle, reinterpret_cast<sockaddr*>(&a), &n);
        return ntohs(a.sin_port);
    }
    // Polls until `done` holds or 500 polls have passed.
    template <typename Done>
    bool PollUntil(Done done)
    {
        // Polls at least once, even if `done` already holds. The sleep gives loopback traffic real
        // time to arrive but leaves the fake clock alone.
        for (int i = 0; i < 500; ++i) {
            Network_Poll();
            if (done()) return true;
            usleep(1000);
        }
        return false;
    }
    // Counts since the list was last cleared, so later checks in a test expect running totals. The
    // tests use 1 for connect, 2 for disconnect, 3 for data and 4 for the outcome of a
    // non-blocking connect.
    int CountType(int type) const
    {
        int n = 0;
        for (const NetEvent& e : events_) n += e.type == type;
        return n;
    }

    // In order of arrival. Polling can append, so a reference to an element may dangle after the
    // next poll.
    std::vector<NetEvent> events_;
    ErrorCapture errors_;
};
