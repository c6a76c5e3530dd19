// qzSocket: creating, options, binding, listening, accepting, sending and closing.
#include "runner/services/net/NetSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runner/core/Console.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetSupport.h"

const char kNetGreeting[18] = "KV:Ambrel-Connect";

namespace {
const NetIoTestSeam* g_IoSeam = nullptr; // kept: test seam

bool SetOption(int handle, int level, int name, int value)
{
    return setsockopt(handle, level, name, &value, sizeof value) == 0;
}
} // namespace

void NetSocket_SetIoTestSeam(const NetIoTestSeam* seam) { g_IoSeam = seam; }

qzSocket::qzSocket(int32_t kind_) : kind(kind_) {}

qzSocket::~qzSocket() { CloseAll(); }

void qzSocket::InitForClient(int handle_, int32_t kind_, bool framed)
{
    handle = handle_;
    kind = kind_;
    if (framed) AllocReceiveBlock(4096);
}

void qzSocket::AllocReceiveBlock(size_t size) { receiveBlock.assign(size, 0); }

int qzSocket::CreateHandle()
{
    if (handle < 0) handle = socket(AF_INET, kind == NET_UDP ? SOCK_DGRAM : SOCK_STREAM, 0);
    return handle;
}

int qzSocket::Open()
{
    if (kind != NET_TCP && kind != NET_UDP) return -1;
    if (CreateHandle() < 0) {
        Console_Output("Error: Can't create socket\n");
        return -1;
    }
    if (kind == NET_TCP) {
        if (!SetOption(handle, IPPROTO_TCP, TCP_NODELAY, 1)) {
            Console_Output("Error (0x%8x): Could not set socket option\n", Winsock_LastError());
            return -1;
        }
        linger off{0, 0};
        if (setsockopt(handle, SOL_SOCKET, SO_LINGER, &off, sizeof off) != 0) {
            Console_Output("Error (0x%08x): Could not set socket option\n", Winsock_LastError());
            return -1;
        }
    }
    if (!Net_SetNonBlocking(handle, true)) Console_Output("Error: Can't put socket into ASYNC mode\n");
    SetTimeouts(receiveTimeout, sendTimeout);
    return 0;
}

int qzSocket::Bind(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // A debugger listener is reachable from this machine only.
    address.sin_addr.s_addr = htonl(debugger ? INADDR_LOOPBACK : INADDR_ANY);
    address.sin_port = htons(uint16_t(port));
    int result = bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (result == 0) return 0;
    Console_Output("Error (0x%8x): Can't bind port\n", Winsock_LastError());
    Console_Output("Setting SO_REUSEADDR and retrying...");
    SetOption(handle, SOL_SOCKET, SO_REUSEADDR, 1);
    result = bind(handle, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (result != 0) Console_Output("Error (0x%8x): Can't bind port even with SO_REUSEADDR\n", Winsock_LastError());
    return result;
}

int qzSocket::Listen(int backlog)
{
    int result = listen(handle, backlog);
    if (result != 0) Console_Output("Error: Can't listen to socket\n");
    return result;
}

int qzSocket::Accept()
{
    socklen_t length = sizeof(sockaddr_in);
    sockaddr_in address{};
    int accepted = accept(handle, reinterpret_cast<sockaddr*>(&address), &length);
    if (accepted < 0) Winsock_ErrorText();
    return accepted;
}

int qzSocket::SetTimeouts(int receiveMs, int sendMs)
{
    receiveTimeout = receiveMs;
    sendTimeout = sendMs;
    if (handle < 0) return 0;
    timeval receive{receiveMs / 1000, (receiveMs % 1000) * 1000};
    timeval send{sendMs / 1000, (sendMs % 1000) * 1000};
    if (setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof receive) != 0) return -1;
    if (setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &send, sizeof send) != 0) return -1;
    return 0;
}

int qzSocket::SendPacket(const void* data, int length)
{
    if (g_Services.net.debugDump) {
        Console_Output("WRI : ");
        Net_HexDump(static_cast<const uint8_t*>(data), length);
    }
    sendBlock.resize(size_t(length) + kNetHeaderSize);
    Net_WriteU32(sendBlock.data(), kNetMagic);
    Net_WriteU32(sendBlock.data() + 4, kNetHeaderSize);
    Net_WriteU32(sendBlock.data() + 8, uint32_t(length));
    if (length > 0) std::memcpy(sendBlock.data() + kNetHeaderSize, data, size_t(length));
    return int(Send(sendBlock.data(), sendBlock.size()));
}

int qzSocket::SendTo(const char* address, int port, const void* data, int length, bool framed)
{
    size_t header = framed ? kNetHeaderSize : 0;
    sendBlock.resize(size_t(length) + header);
    if (framed) {
        Net_WriteU32(sendBlock.data(), kNetMagic);
        Net_WriteU32(sendBlock.data() + 4, kNetHeaderSize);
        Net_WriteU32(sendBlock.data() + 8, uint32_t(length));
    }
    if (length > 0) std::memcpy(sendBlock.data() + header, data, size_t(length));
    int result = SendToAddress(address, port, sendBlock.data(), int(sendBlock.size()));
    return result < 0 ? result : int(sendBlock.size());
}

int qzSocket::SendToAddress(const char* address, int port, const void* data, int length)
{
    sockaddr_in to;
    if (!Winsock_Resolve(address, &to)) return -2; // nothing is sent to a name that does not resolve
    to.sin_port = htons(uint16_t(port));
    ssize_t sent = sendto(handle, data, size_t(length), flags | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to),
                          sizeof to);
    if (sent < 0) return -2;
    if (sent != length) return -3;
    return 0;
}

int qzSocket::SendBroadcast(int port, const void* data, int length)
{
    if (broadcastHandle < 0) {
        broadcastHandle = socket(AF_INET, SOCK_DGRAM, 0);
        if (broadcastHandle < 0) return -1;
        if (!SetOption(broadcastHandle, SOL_SOCKET, SO_BROADCAST, 1)) {
            close(broadcastHandle);
            broadcastHandle = -1;
            return -1;
        }
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    inet_pton(AF_INET, Net_BroadcastAddress(), &to.sin_addr);
    to.sin_port = htons(uint16_t(port));
    ssize_t sent = sendto(broadcastHandle, data, size_t(length), flags | MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&to), sizeof to);
    if (sent < 0) return -2;
    if (sent != length) return -3;
    return 0;
}

long qzSocket::Send(const void* data, size_t length)
{
    if (handle < 0) return -1;
    return long(send(handle, data, length, flags | MSG_NOSIGNAL));
}

long qzSocket::Recv(void* data, size_t length)
{
    if (g_IoSeam) return g_IoSeam->recv(handle, data, length);
    if (handle < 0) return -1;
    return long(recv(handle, data, length, flags));
}

long qzSocket::RecvFrom(void* data, size_t length)
{
    if (g_IoSeam) return g_IoSeam->recvFrom(handle, data, length, peerAddress, &peerPort);
    if (handle < 0) return -1;
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    ssize_t got = recvfrom(handle, data, length, flags, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got > 0) {
        Net_AddressText(from, peerAddress);
        peerPort = ntohs(from.sin_port);
    }
    return long(got);
}

int qzSocket::Pending()
{
    if (g_IoSeam) return g_IoSeam->pending(handle);
    int count = 0;
    if (handle < 0 || ioctl(handle, FIONREAD, &count) != 0) return 0;
    return count;
}

void qzSocket::ReadPeerAddress()
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    peerAddress[0] = 0;
    if (handle >= 0 && getpeername(handle, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        Net_AddressText(address, peerAddress);
}

int qzSocket::Close()
{
    if (handle < 0) return -1;
    shutdown(handle, SHUT_RDWR);
    close(handle);
    handle = -1;
    return 0;
}

void qzSocket::CloseAll()
{
    std::vector<uint8_t>().swap(receiveBlock);
    std::vector<uint8_t>().swap(deliveryBlock);
    Close();
    if (broadcastHandle >= 0) close(broadcastHandle);
    broadcastHandle = -1;
}
