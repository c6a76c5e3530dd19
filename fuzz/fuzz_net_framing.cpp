// Fuzz target: bytes cut into reads, through TCP reassembly, UDP receive and reliable receive.
// Input: byte 0 picks the path (0 TCP, 1 UDP, 2 reliable UDP); then pieces, each a length byte and that
// many bytes, every piece one read (TCP) or one datagram (UDP).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "runner/services/net/NetSocket.h"
#include "runner/services/net/ReliableUdp.h"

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

long RecvFrom(int, void* data, size_t length, char* address, int* port)
{
    if (g_Pieces.empty()) return 0;
    std::vector<uint8_t> piece = std::move(g_Pieces.front());
    g_Pieces.pop_front();
    size_t n = length < piece.size() ? length : piece.size();
    std::memcpy(data, piece.data(), n);
    std::strcpy(address, "127.0.0.1");
    *port = 4000;
    return long(n);
}

const NetIoTestSeam kMemoryReader = {Pending, Recv, RecvFrom};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    int path = data[0] % 3;
    g_Pieces.clear();
    for (size_t at = 1; at < size;) {
        size_t n = data[at++];
        if (n == 0) continue;
        if (n > size - at) n = size - at;
        g_Pieces.emplace_back(data + at, data + at + n);
        at += n;
    }
    NetSocket_SetIoTestSeam(&kMemoryReader);
    {
        qzSocket socket(path == 0 ? NET_TCP : NET_UDP);
        socket.AllocReceiveBlock(64);
        socket.reliable = path == 2;
        for (int round = 0; round < 64 && !g_Pieces.empty(); ++round) {
            if (path == 0) {
                if (socket.ReceiveStream(nullptr) < 0) break;
            } else {
                socket.ReceiveDatagrams();
            }
        }
    }
    NetSocket_SetIoTestSeam(nullptr);
    ReliableUdp_Reset();
    return 0;
}
