// The socket table, the per-step poll and the posting of the networking events.
#include "runner/services/net/NetworkTable.h"

#include <algorithm>
#include <iterator>

#include "runner/ds/DSHandles.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncPass.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/ReliableUdp.h"


// Keeps the sockets and servers behind script ids, reads them in each poll and reports what
// happens through the networking event. A handler of that event can destroy the very object being
// read, so a busy object is closed and marked doomed instead of deleted; Network_Poll deletes such
// a socket once its busy count is back to 0. Entries are cleared before their objects are closed,
// so an id already looks free during teardown. The posting functions share one event map, refilled
// for each event.
void Net_DeleteSocket(qzSocket* socket)
{
    if (!socket) return;
    socket->Close();
    if (socket->busy > 0) socket->doomed = true;
    else delete socket;
}

// An idle server is deleted outright; a busy one is closed now but keeps its memory, because a
// call further up the stack is still working on it.
void Net_DeleteServer(qzServer* server)
{
    if (!server) return;
    if (server->busy > 0) {
        server->Close();
        server->doomed = true;
    } else {
        delete server;
    }
}

// Takes the lowest free id, so a destroyed id is soon handed out again: with 0, 1 and 3 in use the
// next is 2. The entry stays empty until the caller stores an object.
int32_t Network_AllocSocketId()
{
    for (int32_t i = 0; i < kNetMaxSockets; ++i)
        if (!g_Services.network.entries[i].inUse) {
            g_Services.network.entries[i] = SocketEntry{};
            g_Services.network.entries[i].inUse = true;
            return i;
        }
    return -1;
}

// Finds the id from the object, for callers that hold only the pointer. Gives the freed id, or -1
// when no entry holds the socket; after a success the pointer must not be used.
int32_t Network_FreeEntryOfSocket(qzSocket* socket)
{
    for (int32_t i = 0; i < kNetMaxSockets; ++i) {
        SocketEntry& entry = g_Services.network.entries[i];
        if (!entry.inUse || entry.socket != socket) continue;
        qzServer* server = entry.server;
        entry = SocketEntry{};
        socket->CloseAll();
        Net_DeleteSocket(socket);
        Net_DeleteServer(server);
        return i;
    }
    return -1;
}

qzSocket* Network_SocketOf(int32_t id)
{
    if (id < 0 || id >= kNetMaxSockets || !g_Services.network.entries[id].inUse) return nullptr;
    const SocketEntry& entry = g_Services.network.entries[id];
    if (entry.socket) return entry.socket;
    return entry.server ? entry.server->listener : nullptr;
}

void Network_ServiceServers()
{
    for (int32_t i = 0; i < kNetMaxSockets; ++i)
        if (g_Services.network.entries[i].inUse && g_Services.network.entries[i].server) g_Services.network.entries[i].server->Service();
}

namespace {
int32_t PrepareMap()
{
    // The map may have been destroyed since the last event, so the stored id is looked up before
    // it is reused.
    if (g_Services.network.map < 0 || !DS_GetMap(g_Services.network.map)) g_Services.network.map = DS_CreateMap();
    else DS_ClearMap(g_Services.network.map);
    return g_Services.network.map;
}

// Other 68 on every listed instance, at once, with the map as async_load.
void Perform(int32_t map)
{
    // The previous value is put back afterwards, so an event posted from inside another async
    // handler leaves the outer map id in place.
    int32_t saved = g_AsyncLoad;
    g_AsyncLoad = map;
    Event_VisitListed(EVENT_OTHER, OTHER_ASYNC_NETWORKING, Event_TakePassNumber(), [](CInstance* instance) {
        Event_PerformCore(instance, instance, instance->object_index, EVENT_OTHER, OTHER_ASYNC_NETWORKING);
    });
    g_AsyncLoad = saved < 0 ? -1 : saved;
}

void AddPeer(int32_t map, int32_t socketId)
{
    // Both keys are added even when the id no longer has a socket, so a handler can read them
    // without testing.
    const qzSocket* socket = Network_SocketOf(socketId);
    DS_MapAddString(map, "ip", socket ? socket->peerAddress : "");
    DS_MapAddReal(map, "port", socket ? socket->peerPort : 0);
}
} // namespace

// Type 1 is a client arriving and 2 a client leaving. Port and address come from the caller, so
// the client needs no table entry for them.
void Network_PostConnectEvent(int32_t serverId, int32_t clientId, int port, const char* address, bool connected)
{
    int32_t map = PrepareMap();
    DS_MapAddReal(map, "type", connected ? 1 : 2);
    DS_MapAddReal(map, "id", serverId);
    DS_MapAddReal(map, "socket", clientId);
    DS_MapAddReal(map, "port", port);
    DS_MapAddString(map, "ip", address);
    Perform(map);
}

void Network_PostConnectResultEvent(int32_t socketId, bool succeeded)
{
    int32_t map = PrepareMap();
    DS_MapAddReal(map, "type", 4);
    DS_MapAddReal(map, "socket", socketId);
    DS_MapAddReal(map, "id", socketId);
    DS_MapAddReal(map, "succeeded", succeeded ? 1 : 0);
    AddPeer(map, socketId);
    Perform(map);
}

void Network_PostDataEvent(int32_t socketId, int32_t buffer, int32_t size)
{
    int32_t map = PrepareMap();
    DS_MapAddReal(map, "type", 3);
    DS_MapAddReal(map, "id", socketId);
    DS_MapAddReal(map, "buffer", buffer);
    DS_MapAddReal(map, "size", size);
    AddPeer(map, socketId);
    Perform(map);
}

void Network_Poll()
{
    for (int32_t i = 0; i < kNetMaxSockets; ++i) {
        SocketEntry& entry = g_Services.network.entries[i];
        if (!entry.inUse) continue;
        if (qzSocket* socket = entry.socket) {
            // Raising busy keeps the socket's memory alive if it is destroyed during the calls
            // below.
            ++socket->busy;
            socket->CheckConnect();
            // Tested after CheckConnect because the entry may have been emptied or reused by then.
            // Clients of a server are left to that server, and a socket still connecting or
            // shaking hands is not read as data.
            bool readable = !socket->doomed && g_Services.network.entries[i].socket == socket && !entry.serverClient &&
                            !entry.server && !socket->receiveBlock.empty() && !socket->connectPending &&
                            !socket->handshaking && !socket->handshakeDue;
            if (readable && socket->kind == NET_TCP && socket->handle >= 0) {
                if (socket->ReceiveStream(nullptr) == -1) socket->state = 3;
            } else if (readable && socket->kind == NET_UDP) {
                socket->ReceiveDatagrams();
            }
            if (--socket->busy == 0 && socket->doomed) delete socket;
        }
        if (g_Services.network.entries[i].inUse && g_Services.network.entries[i].server) g_Services.network.entries[i].server->Service();
    }
    ReliableUdp_Update();
}

void SocketTable::Destroy(int32_t id)
{
    if (id < 0 || id >= kNetMaxSockets || !slots[id].inUse) return;
    // Works on a copy and clears the slot first, so a nested Destroy of the same id returns at
    // once.
    SocketEntry taken = slots[id];
    slots[id] = SocketEntry{};
    if (qzServer* server = taken.server) {
        // Clearing serverClient on this server's own clients hands their reading over to
        // Network_Poll.
        for (SocketEntry& entry : slots)
            if (entry.inUse && entry.serverClient && entry.socket && server->RemoveClient(entry.socket))
                entry.serverClient = false; // the client stays, as a plain socket
        Net_DeleteServer(server);
    }
    if (qzSocket* socket = taken.socket) {
        // Servers drop the socket before it is deleted.
        for (SocketEntry& entry : slots)
            if (entry.inUse && entry.server) entry.server->RemoveClient(socket);
        socket->state = 3;
        socket->CloseAll();
        Net_DeleteSocket(socket);
    }
}

void SocketTable::DestroyAll()
{
    for (int32_t i = 0; i < kNetMaxSockets; ++i) Destroy(i);
}

SocketTable::SocketTable(SocketTable&& other) noexcept
{
    std::copy(std::begin(other.slots), std::end(other.slots), std::begin(slots));
    // The source must forget its pointers, or its destructor would destroy objects this table now
    // owns.
    std::fill(std::begin(other.slots), std::end(other.slots), SocketEntry{});
}

SocketTable& SocketTable::operator=(SocketTable&& fresh) noexcept
{
    if (this == &fresh) return *this;
    // The old objects go before their pointers are overwritten; the other order would leak them.
    DestroyAll();
    std::copy(std::begin(fresh.slots), std::end(fresh.slots), std::begin(slots));
    std::fill(std::begin(fresh.slots), std::end(fresh.slots), SocketEntry{});
    return *this;
}

void Network_Destroy(int32_t id) { g_Services.network.entries.Destroy(id); }
void Network_DestroyAll() { g_Services.network.entries.DestroyAll(); }

void Network_Reset()
{
    g_Services.network = NetworkState{};
    ReliableUdp_Reset();
    g_Services.net = NetSettings{}; // the shell sets the debug dump from the options again
}
