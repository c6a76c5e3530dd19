// Fuzzes the server side of TCP framing and the connect handshake: bytes a client sends, cut into reads,
// through the reassembly into a server's client (greeted and waiting for the answer, or on a raw server);
// and the client side's step-by-step handshake reading what a server sends.
// Input: byte 0 picks the path (bit 0 a raw server, bit 1 the client side); then pieces, each a length
// byte and that many bytes, every piece one read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "runner/core/Console.h"
#include "runner/ds/DSHandles.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"

namespace {
std::deque<std::vector<uint8_t>> g_Pieces;

int Pending(int) { return g_Pieces.empty() ? 0 : int(g_Pieces.front().size()); }

long Recv(int, void* data, size_t length)
{
    if (g_Pieces.empty()) return 0;
    std::vector<uint8_t>& piece = g_Pieces.front();
    size_t n = length < piece.size() ? length : piece.size();
    std::memcpy(data, piece.data(), n);
    piece.erase(piece.begin(), piece.begin() + long(n));
    if (piece.empty()) g_Pieces.pop_front();
    return long(n);
}

long RecvFrom(int, void*, size_t, char*, int*) { return 0; }

const NetIoTestSeam kMemoryReader = {Pending, Recv, RecvFrom};

// A server's client as the accept makes it: a table entry, greeted (or connected on a raw server).
void ServerSide(bool raw)
{
    auto* server = new qzServer(raw);
    server->listener = new qzSocket(NET_TCP);
    server->members.assign(1, server->listener);
    server->limit = 4;
    auto* client = new qzSocket(NET_TCP);
    client->InitForClient(-1, NET_TCP, true);
    int32_t entry = Network_AllocSocketId();
    g_Services.network.entries[entry].socket = client;
    g_Services.network.entries[entry].serverClient = true;
    client->socketId = entry;
    std::strcpy(client->peerAddress, "127.0.0.1");
    server->members.push_back(client);
    ++server->clients;
    client->state = raw ? 2 : 1;
    for (int round = 0; round < 64 && !g_Pieces.empty(); ++round) {
        ++client->busy; // as the server's read loop holds it
        int read = client->ReceiveStream(server);
        bool gone = --client->busy == 0 && client->doomed;
        if (gone) delete client;
        if (gone || read < 0) break;
    }
    Net_DeleteServer(server);
}

void ClientSide()
{
    qzSocket socket(NET_TCP);
    socket.handshaking = true;
    for (int step = 0; step < 16 && socket.Handshake() == 1 && !g_Pieces.empty(); ++step) {}
    if (!g_Pieces.empty()) socket.ReceiveStream(nullptr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (Console_SetListenerTestSeam([](const char*, void*) {}, nullptr), true);
    (void)quiet;
    if (size < 1) return 0;
    g_Pieces.clear();
    for (size_t at = 1; at < size;) {
        size_t n = data[at++];
        if (n == 0) continue;
        if (n > size - at) n = size - at;
        g_Pieces.emplace_back(data + at, data + at + n);
        at += n;
    }
    NetSocket_SetIoTestSeam(&kMemoryReader);
    if (data[0] & 2) ClientSide();
    else ServerSide(data[0] & 1);
    NetSocket_SetIoTestSeam(nullptr);
    Network_Reset();
    DS_ResetAll(); // the event maps and buffers
    return 0;
}
