// qzServer: a TCP server that greets, accepts up to a limit and reads its clients, or a UDP server that
// reads datagrams on its one socket; both report through the networking events.
#pragma once
#include <cstdint>
#include <vector>

class qzSocket;

class qzServer {
public:
    explicit qzServer(bool raw);
    ~qzServer();
    qzServer(const qzServer&) = delete;
    qzServer& operator=(const qzServer&) = delete;

    int Open(int32_t kind, int port, int32_t limit, bool debuggerFlag);
    void SetId(int32_t id);
    void Service();
    // One whole message of a client; false when the client was freed on the way.
    bool ReadClient(qzSocket* client, const uint8_t* data, int size);
    bool RemoveClient(qzSocket* socket);
    void Close();

    qzSocket* listener = nullptr;
    std::vector<qzSocket*> members; // the listening socket first, then the clients (at most 1024)
    std::vector<uint8_t> receiveBlock;
    int32_t id = -1;
    bool raw;
    int32_t kind = 0;
    int32_t limit = 1014;
    int32_t clients = 0;
    int port = 0;
    int busy = 0;
    bool doomed = false;

private:
    void Poll();
    void ReadClients();
    void AcceptClient();
    void ReadTcpClient(qzSocket* client);
};
