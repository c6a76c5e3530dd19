// Test support for the debugger link: request packets and a debugger client on the loopback address.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "runner/core/ByteWriter.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugProtocol.h"
#include "runner/services/net/NetSocket.h"

// A request: magic, 44, total length (patched), command, then the data.
inline ByteWriter DebugRequest(int32_t command)
{
    ByteWriter w;
    w.U32(kDebugPacketMagic);
    w.U32(44);
    w.U32(0);
    w.S32(command);
    return w;
}
inline std::vector<uint8_t> Finished(ByteWriter w)
{
    w.PatchU32(8, uint32_t(w.Size()));
    return w.bytes;
}

// A debugger on 127.0.0.1: opens the link at a port the system picks, connects and does the handshake.
// Reads poll without blocking, at most 500 rounds of 1 ms, serving the link between reads when asked.
struct DebugClient {
    int fd = -1;
    std::vector<uint8_t> got;

    ~DebugClient()
    {
        if (fd >= 0) close(fd);
    }
    bool Receive(size_t n, bool serve)
    {
        for (int i = 0; i < 500 && got.size() < n; ++i) {
            if (serve) Debug_Tick();
            uint8_t block[65536];
            long r = recv(fd, block, sizeof block, MSG_DONTWAIT);
            if (r > 0) got.insert(got.end(), block, block + r);
            else usleep(1000);
        }
        return got.size() >= n;
    }
    bool Connect()
    {
        if (!Debug_InitLink(0)) return false;
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(Debug_ServerPort()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
        if (!Receive(sizeof kNetGreeting, true)) return false;
        got.clear();
        uint8_t answer[12];
        Net_WriteU32(answer, kNetAnswer1);
        Net_WriteU32(answer + 4, kNetAnswer2);
        Net_WriteU32(answer + 8, 16);
        if (send(fd, answer, sizeof answer, 0) != 12 || !Receive(12, true)) return false;
        got.clear();
        return Debug_IsConnected();
    }
    bool Request(ByteWriter w)
    {
        std::vector<uint8_t> bytes = Finished(std::move(w));
        return send(fd, bytes.data(), bytes.size(), 0) == long(bytes.size());
    }
};
