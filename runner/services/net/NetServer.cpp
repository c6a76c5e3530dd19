// qzServer: opening, accepting and refusing clients, the greeting check, and reading clients.
#include "runner/services/net/NetServer.h"

#include <algorithm>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "runner/core/Console.h"
#include "runner/services/ServicesState.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugProtocol.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"

namespace {
// Keeps a socket or server alive while a loop runs on it.
template <typename T>
struct KeepAlive {
    T* object;
    explicit KeepAlive(T* o) : object(o) { ++object->busy; }
    ~KeepAlive()
    {
        if (--object->busy == 0 && object->doomed) delete object;
    }
};

void SendGreeting(qzServer& server, qzSocket* client)
{
    if (client->Send(kNetGreeting, sizeof kNetGreeting) != long(sizeof kNetGreeting)) {
        server.RemoveClient(client);
        Console_Output("send error");
    }
}
} // namespace

qzServer::qzServer(bool raw_) : raw(raw_) { Winsock_Start(); }

qzServer::~qzServer() { Close(); }

int qzServer::Open(int32_t kind_, int port_, int32_t limit_, bool debuggerFlag)
{
    limit = limit_;
    kind = kind_;
    if (kind != 0 && kind != 1) return -1;
    listener = new qzSocket(kind);
    listener->debugger = debuggerFlag;
    listener->Open();
    if (listener->handle < 0) {
        Console_Output("Error: Can't open main server socket\n");
        delete listener;
        listener = nullptr;
        return -1;
    }
    int result = listener->Bind(port_);
    if (result != 0) {
        Console_Output("cannot bind port ");
        delete listener;
        listener = nullptr;
        return result;
    }
    if (kind == 0) {
        result = listener->Listen(5);
        if (result != 0) {
            Console_Output("cannot listen on selected port");
            delete listener;
            listener = nullptr;
            return result;
        }
    }
    port = port_;
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    if (port_ == 0 && getsockname(listener->handle, reinterpret_cast<sockaddr*>(&bound), &length) == 0)
        port = ntohs(bound.sin_port); // a port chosen by the system is the one clients connect to
    listener->peerPort = port;
    receiveBlock.assign(64 * 1024, 0);
    members.assign(1, listener);
    return 0;
}

void qzServer::SetId(int32_t id_)
{
    id = id_;
    if (listener) listener->socketId = id_;
}

void qzServer::Service()
{
    if (!listener || listener->handle < 0) return;
    KeepAlive<qzServer> keep(this);
    if (kind == 0) Poll();
    else ReadClients();
}

void qzServer::Poll()
{
    std::vector<pollfd> working;
    std::vector<qzSocket*> sockets;
    for (qzSocket* member : members)
        if (member && member->handle >= 0) {
            working.push_back({member->handle, POLLIN, 0});
            sockets.push_back(member);
        }
    int ready = poll(working.data(), working.size(), 0);
    if (ready < 0) Winsock_ErrorText();
    if (ready <= 0) return;
    for (size_t i = 0; i < working.size() && !doomed; ++i) {
        if (!(working[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        qzSocket* member = sockets[i];
        if (std::find(members.begin(), members.end(), member) == members.end()) continue; // gone meanwhile
        if (member == listener) AcceptClient();
        else ReadTcpClient(member);
    }
}

void qzServer::AcceptClient()
{
    int handle = listener->Accept();
    if (handle < 0) return;
    auto* client = new qzSocket(kind);
    client->InitForClient(handle, kind, true);
    bool refuse = clients >= limit || members.size() >= size_t(kNetMaxSockets);
    int32_t entry = -1;
    if (!refuse && listener->debugger) {
        client->debugger = true;
    } else if (!refuse) {
        entry = Network_AllocSocketId();
        refuse = entry < 0;
    }
    client->ReadPeerAddress();
    if (!refuse && client->debugger && std::strcmp(client->peerAddress, "127.0.0.1") != 0) refuse = true;
    if (refuse) {
        Console_Output("Client Refused: %s\n", client->peerAddress);
        if (client->Send("KV:BYE", 6) != 6) Console_Output("send error");
        delete client;
        return;
    }
    if (entry >= 0) {
        g_Services.network.entries[entry].socket = client;
        g_Services.network.entries[entry].serverClient = true;
        client->socketId = entry;
    }
    ++clients;
    members.push_back(client);
    Console_Output("Client(%d) Connected: %s\n", client->socketId, client->peerAddress);
    client->peerPort = port;
    if (!raw) {
        client->state = 1;
        SendGreeting(*this, client);
    } else {
        client->state = 2;
        Network_PostConnectEvent(id, client->socketId, port, client->peerAddress, true);
    }
}

void qzServer::ReadTcpClient(qzSocket* client)
{
    int read;
    {
        KeepAlive<qzSocket> keep(client);
        read = client->ReceiveStream(this);
        if (read == -2 || client->doomed) return;
    }
    if (read > 0) return;
    // Readable with nothing to read, or a broken framing: the client has gone.
    Console_Output("Client(%d) Disconnected: %s\n", client->socketId, client->peerAddress);
    int32_t wasState = client->state;
    RemoveClient(client);
    client->Close();
    client->state = 3;
    char address[16];
    std::memcpy(address, client->peerAddress, sizeof address);
    if (client->debugger) {
        Net_DeleteSocket(client);
        if (wasState == 2) Debug_SetConnected(false);
        return;
    }
    int32_t freed = Network_FreeEntryOfSocket(client);
    if (wasState == 2) Network_PostConnectEvent(id, freed, port, address, false);
}

void qzServer::ReadClients()
{
    pollfd entry{listener->handle, POLLIN, 0};
    if (poll(&entry, 1, 0) <= 0) return;
    KeepAlive<qzSocket> keep(listener);
    for (int guard = 0; guard < 4096 && !doomed && !listener->doomed; ++guard) {
        int pending = listener->Pending();
        if (pending <= 0) break;
        while (size_t(pending) > receiveBlock.size()) receiveBlock.resize(receiveBlock.size() + 32 * 1024);
        long got = listener->RecvFrom(receiveBlock.data(), receiveBlock.size());
        if (got < 1) break;
        ReadClient(listener, receiveBlock.data(), int(got));
    }
}

bool qzServer::ReadClient(qzSocket* client, const uint8_t* data, int size)
{
    if (client->debugger && client->state == 2) {
        ProcessDebugPacket(client, Debug_ReplyBuffer(), data, size);
        return true;
    }
    if (kind == 1 || client->state == 2) {
        client->Receive(size, data);
        return true;
    }
    if (client->state != 1) return true;
    if (size >= 12 && Net_ReadU32(data) == kNetAnswer1 && Net_ReadU32(data + 4) == kNetAnswer2 &&
        Net_ReadU32(data + 8) == 16) {
        uint8_t confirm[12];
        Net_WriteU32(confirm, kNetConfirm1);
        Net_WriteU32(confirm + 4, kNetConfirm2);
        Net_WriteU32(confirm + 8, 12);
        client->Send(confirm, sizeof confirm);
        client->state = 2;
        if (client->debugger) Debug_SetConnected(true);
        else Network_PostConnectEvent(id, client->socketId, port, client->peerAddress, true);
        return true;
    }
    Console_Output("ERROR: login failed\n");
    RemoveClient(client);
    if (client->debugger) Net_DeleteSocket(client);
    else Network_FreeEntryOfSocket(client);
    return false;
}

bool qzServer::RemoveClient(qzSocket* socket)
{
    auto found = std::find(members.begin() + (members.empty() ? 0 : 1), members.end(), socket);
    if (found == members.end() || socket == listener) return false;
    members.erase(found);
    --clients;
    return true;
}

void qzServer::Close()
{
    for (qzSocket* member : members) // debugger clients have no table entry to outlive the server
        if (member != listener && member->debugger) Net_DeleteSocket(member);
    if (listener) Net_DeleteSocket(listener);
    listener = nullptr;
    members.clear();
    std::vector<uint8_t>().swap(receiveBlock);
}
