// qzSocket client side: connecting with a time-out, and the connect handshake, blocking or step by step.
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "runner/core/Console.h"
#include "runner/core/Timing.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"

namespace {
constexpr int kGreetingSize = 18, kAnswerSize = 16, kConfirmSize = 12;

bool Writable(int handle, int timeoutMs)
{
    pollfd entry{handle, POLLOUT, 0};
    return poll(&entry, 1, timeoutMs) > 0 && (entry.revents & (POLLOUT | POLLERR | POLLHUP));
}

int SocketError(int handle)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
    return error;
}

bool IsConfirmation(const uint8_t* b)
{
    return Net_ReadU32(b) == kNetConfirm1 && Net_ReadU32(b + 4) == kNetConfirm2 && Net_ReadU32(b + 8) == 12;
}

bool Expired(int64_t start)
{
    return Timing_Now() - start > int64_t(g_Services.net.connectTimeoutMs) * 1000;
}
} // namespace

int qzSocket::ConnectWithTimeout(const char* address, int port)
{
    sockaddr_in to;
    if (!Winsock_Resolve(address, &to)) return -1;
    Net_AddressText(to, peerAddress);
    peerPort = port;
    to.sin_port = htons(uint16_t(port));
    if (handle < 0) handle = socket(AF_INET, SOCK_STREAM, 0);
    if (handle < 0) return -1;
    int on = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!Net_SetNonBlocking(handle, true)) Console_Output("ioctlsocket failed with error: %ld\n", long(errno));
    int result = connect(handle, reinterpret_cast<sockaddr*>(&to), sizeof to);
    if (result != 0 && errno != EINPROGRESS && errno != EWOULDBLOCK) {
        Console_Output("Error (0x%8x): Could not set socket option\n", Winsock_LastError());
        Close();
        return result;
    }
    if (g_Services.net.nonBlocking) {
        connectPending = true;
        connectStart = Timing_Now();
        return 0;
    }
    if (Writable(handle, g_Services.net.connectTimeoutMs)) {
        if (SocketError(handle) == 0) {
            Net_SetNonBlocking(handle, false);
            return 0;
        }
        Close(); // refused or unreachable within the time-out: a failed connect
        return -1;
    }
    Console_Output("Socket timeout connecting\n");
    Close();
    return -1;
}

int qzSocket::ReadUpTo(int n)
{
    int total = 0;
    for (;;) {
        int pending = Pending();
        if (pending <= 0) break;
        if (size_t(pending) > receiveBlock.size()) receiveBlock.resize(size_t(pending) + 16 * 1024);
        long got = Recv(receiveBlock.data(), size_t(n));
        if (got <= 0) break;
        total = int(got);
        if (got == n) break;
    }
    return total;
}

int qzSocket::WaitForBytes(int timeoutMs, int n)
{
    int64_t start = Timing_Now();
    for (;;) {
        int got = ReadUpTo(n);
        if (got > 0) return got;
        if (Timing_Now() - start > int64_t(timeoutMs) * 1000) return 0;
        Network_ServiceServers(); // a server of this program may be the one to answer
        pollfd entry{handle, POLLIN, 0};
        poll(&entry, 1, 1);
    }
}

int qzSocket::Connect(const char* address, int port)
{
    int result = ConnectWithTimeout(address, port);
    if (result != 0) return result;
    if (g_Services.net.nonBlocking) {
        handshakeDue = true;
        return 0;
    }
    if (receiveBlock.size() < 64) receiveBlock.resize(64);
    if (WaitForBytes(5000, kGreetingSize) == kGreetingSize &&
        std::memcmp(receiveBlock.data(), kNetGreeting, kGreetingSize) == 0) {
        uint8_t answer[kAnswerSize];
        Net_WriteU32(answer, kNetAnswer1);
        Net_WriteU32(answer + 4, kNetAnswer2);
        Net_WriteU32(answer + 8, kAnswerSize);
        Net_WriteU32(answer + 12, 0);
        Send(answer, kAnswerSize);
        if (WaitForBytes(5000, kConfirmSize) == kConfirmSize && IsConfirmation(receiveBlock.data())) {
            Console_Output("Socket Connected.\n");
            return 0;
        }
    }
    Close();
    return -1;
}

void qzSocket::CheckConnect()
{
    if (connectPending) {
        if (handle >= 0 && Writable(handle, 0) && SocketError(handle) == 0) {
            connectPending = false;
            if (handshakeDue) {
                handshakeDue = false;
                handshakeState = 0;
                handshaking = true;
            } else {
                Network_PostConnectResultEvent(socketId, true);
            }
        } else if (handle < 0 || Expired(connectStart) || (Writable(handle, 0) && SocketError(handle) != 0)) {
            connectPending = false;
            handshakeDue = false;
            Close();
            Network_PostConnectResultEvent(socketId, false);
        }
        return;
    }
    if (!handshaking) return;
    int step = Handshake();
    if (step == 1) return;
    handshaking = false;
    if (step == 0) Close();
    Network_PostConnectResultEvent(socketId, step == 2);
}

int qzSocket::Handshake()
{
    if (receiveBlock.size() < 64) receiveBlock.resize(64);
    if (handshakeState == 0) {
        handshakeStart = Timing_Now();
        Console_Output("handshake start %lld\n", (long long)handshakeStart);
        handshakeState = 1;
        return 1;
    }
    int n = Pending();
    bool expired = Expired(handshakeStart);
    if (handshakeState == 1) {
        Console_Output("handshake wait1 peek %d\n", n);
        if (expired && n == 0) {
            Console_Output("handshake wait1 time_expired %lld %lld\n", (long long)handshakeStart, (long long)Timing_Now());
            Close();
            return 0;
        }
        if (!expired && n < kGreetingSize) {
            Console_Output("handshake wait1 %d < %d\n", n, kGreetingSize);
            return 1;
        }
        if (n != kGreetingSize) return Close(), 0;
        long got = Recv(receiveBlock.data(), kGreetingSize);
        Console_Output("handshake wait1 read %d\n", int(got));
        if (got != kGreetingSize || std::memcmp(receiveBlock.data(), kNetGreeting, kGreetingSize) != 0) return Close(), 0;
        uint8_t answer[kAnswerSize];
        Net_WriteU32(answer, kNetAnswer1);
        Net_WriteU32(answer + 4, kNetAnswer2);
        Net_WriteU32(answer + 8, kAnswerSize);
        Net_WriteU32(answer + 12, 0);
        Send(answer, kAnswerSize);
        handshakeStart = Timing_Now();
        handshakeState = 3;
        return 1;
    }
    Console_Output("handshake wait2 peek %d\n", n);
    if (n < kConfirmSize) {
        if (expired) return Close(), 0;
        return 1;
    }
    // Only the confirmation is read; what follows it is left for the receive loop.
    long got = Recv(receiveBlock.data(), kConfirmSize);
    if (got != kConfirmSize || !IsConfirmation(receiveBlock.data())) return Close(), 0;
    Console_Output("Socket Connected.\n");
    return 2;
}
