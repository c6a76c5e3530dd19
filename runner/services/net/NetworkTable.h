// The socket table behind the networking ids, the per-step poll and the networking events (Other 68).
#pragma once
#include <cstdint>

class qzSocket;
class qzServer;

constexpr int32_t kNetMaxSockets = 1024;

struct SocketEntry {
    bool inUse = false;
    bool serverClient = false; // a client accepted by a server, which the server reads
    qzSocket* socket = nullptr;
    qzServer* server = nullptr;
};

// The table behind the ids, which owns the sockets and servers of its entries: assigning it a fresh table or
// destroying it destroys each entry in turn, as Destroy does (waiting while a receive loop still runs on one).
struct SocketTable {
    SocketEntry slots[kNetMaxSockets];

    SocketTable() = default;
    SocketTable(SocketTable&& other) noexcept;
    SocketTable& operator=(SocketTable&& fresh) noexcept;
    ~SocketTable() { DestroyAll(); }

    SocketEntry& operator[](int32_t id) { return slots[id]; }
    const SocketEntry& operator[](int32_t id) const { return slots[id]; }
    SocketEntry* begin() { return slots; }
    SocketEntry* end() { return slots + kNetMaxSockets; }
    // An entry's server lets its clients stay as plain sockets; an entry's socket leaves every server first.
    void Destroy(int32_t id);
    void DestroyAll();
};

// Assigning `g_Services.network` fresh destroys every socket and server first (its table is the first field);
// the event map goes with the data structures.
struct NetworkState {
    SocketTable entries;
    int32_t map = -1; // the event map, made on first use
};

int32_t Network_AllocSocketId();
int32_t Network_FreeEntryOfSocket(qzSocket* socket);
// The socket an id sends with (its own, or its server's listening socket); null for a free or bad id.
qzSocket* Network_SocketOf(int32_t id);
void Network_ServiceServers();
void Network_PostConnectEvent(int32_t serverId, int32_t clientId, int port, const char* address, bool connected);
void Network_PostConnectResultEvent(int32_t socketId, bool succeeded);
void Network_PostDataEvent(int32_t socketId, int32_t buffer, int32_t size);
void Network_Poll();
void Network_Destroy(int32_t id);
void Network_DestroyAll();
// Destroys every socket and server, forgets the map and the reliable peers, puts the settings back.
void Network_Reset();

// Deletion that waits while a receive loop still runs on the object.
void Net_DeleteSocket(qzSocket* socket);
void Net_DeleteServer(qzServer* server);
