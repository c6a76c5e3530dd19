// qzSocket: one operating-system socket of the networking built-ins and the servers, with the 12-byte
// packet framing, TCP reassembly, UDP receive and the client side of the connect handshake.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct sockaddr_in;
class qzServer;

constexpr uint32_t kNetMagic = 0xDEADC0DE;
constexpr uint32_t kNetHeaderSize = 12;
constexpr uint32_t kDebugMagic = 0xBE11C0DE;
constexpr uint32_t kDebugHeaderSize = 44;
// The largest message a peer may announce; a larger header closes the connection.
constexpr uint32_t kNetMaxMessage = 16u << 20;

// Handshake: greeting (server to client), answer (client to server), confirmation (server to client).
extern const char kNetGreeting[18];
constexpr uint32_t kNetAnswer1 = 0x51A7E0B1, kNetAnswer2 = 0x0C0FFEE5;
constexpr uint32_t kNetConfirm1 = 0x7E11A5ED, kNetConfirm2 = 0x0BADF00D;

enum NetKind : int32_t { NET_TCP = 0, NET_UDP = 1, NET_BLUETOOTH = 2 };

// Reads a socket takes; tests and the fuzz target put a memory reader in place of the real calls.
struct NetIoTestSeam {
    int (*pending)(int handle);
    long (*recv)(int handle, void* data, size_t length);
    long (*recvFrom)(int handle, void* data, size_t length, char* address, int* port);
};
void NetSocket_SetIoTestSeam(const NetIoTestSeam* seam);

class qzSocket {
public:
    explicit qzSocket(int32_t kind);
    ~qzSocket();
    qzSocket(const qzSocket&) = delete;
    qzSocket& operator=(const qzSocket&) = delete;

    void InitForClient(int handle, int32_t kind, bool framed);
    void AllocReceiveBlock(size_t size);
    int CreateHandle();
    int Open();
    int Bind(int port);
    int Listen(int backlog);
    int Accept();
    int SetTimeouts(int receiveMs, int sendMs);
    int ConnectWithTimeout(const char* address, int port);
    int Connect(const char* address, int port);
    void CheckConnect();
    int Handshake();
    int SendPacket(const void* data, int length);
    int SendTo(const char* address, int port, const void* data, int length, bool framed);
    int SendBroadcast(int port, const void* data, int length);
    int SendToAddress(const char* address, int port, const void* data, int length);
    long Send(const void* data, size_t length);
    long Recv(void* data, size_t length);
    long RecvFrom(void* data, size_t length);
    int Pending();
    // TCP receive loop: 1 something was read, 0 nothing, -1 the peer broke the framing (handle closed).
    int ReceiveStream(qzServer* owner);
    void FlushPartial(qzServer* owner);
    void ReceiveDatagrams();
    void Receive(int size, const uint8_t* data);
    int Close();
    void CloseAll();
    // The peer address of the handle into peerAddress ("" when unknown).
    void ReadPeerAddress();

    int handle = -1;
    int broadcastHandle = -1;
    int32_t kind;
    int flags = 0;
    int32_t state = 0;      // server clients: 1 greeted, 2 connected, 3 disconnected
    bool debugger = false;
    bool connectPending = false;
    bool handshakeDue = false;
    bool handshaking = false;
    bool reliable = false;
    int32_t handshakeState = 0;
    int64_t handshakeStart = 0, connectStart = 0;
    std::vector<uint8_t> receiveBlock, sendBlock, deliveryBlock;
    int32_t socketId = -1;
    char peerAddress[16] = {};
    int peerPort = 0;
    int receiveTimeout = 120, sendTimeout = 120;
    int64_t expected = 0;   // 0 none under way, -1 unframed, else the whole message with its header
    int64_t gathered = 0;
    int busy = 0;           // receive loops running on it; deletion waits for them
    bool doomed = false;    // destroyed while busy: the last loop out deletes it

private:
    bool ReadHeader(int* status);
    int ReadUpTo(int n);
    int WaitForBytes(int timeoutMs, int n);
    bool Deliver(qzServer* owner, int size);
};

// The start of a stream message in its first `count` bytes (count <= 12): 0 take as unframed bytes,
// >0 the whole message's size, -1 a header the connection must not accept.
int64_t NetFrame_ExpectedSize(const uint8_t* bytes, int count);
uint32_t Net_ReadU32(const uint8_t* bytes);
void Net_WriteU32(uint8_t* bytes, uint32_t value);
// The "-networkdebug" dump, 16 bytes a line.
void Net_HexDump(const uint8_t* data, int length);
