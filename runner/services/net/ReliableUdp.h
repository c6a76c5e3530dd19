// Reliable UDP: numbered, checksummed datagrams kept until the receiver acknowledges their ids.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

constexpr int32_t kReliableRing = 255;
constexpr int32_t kReliableMaxPeers = 256;

// The peers heard from and the datagrams sent and not yet acknowledged.
struct ReliableUdpState {
    struct Peer {
        std::string address;
        int port;
        int32_t socketId;
        uint32_t ring[kReliableRing] = {};
        int read = 0, write = 0;
        int64_t lastAck;
        int64_t lastHeard;
        int Unacked() const { return (write - read + kReliableRing) % kReliableRing; }
    };
    struct Pending {
        uint32_t id;
        std::vector<uint8_t> datagram;
        std::string address;
        int port;
        int32_t socketId;
        int64_t lastSend;
    };
    uint32_t nextId = 1;
    std::list<Peer> peers;
    std::list<Pending> pending;
};

// Sends size bytes as a data datagram and keeps it pending: the payload size sent, a negative send
// error, or -4 when 12 bytes or fewer went out.
int ReliableUdp_Send(int32_t socketId, const char* address, int port, const uint8_t* data, int size);
// The payload to deliver (offset into datagram, *payloadSize set), or null when nothing is delivered.
const uint8_t* ReliableUdp_Receive(int32_t socketId, const uint8_t* datagram, int size, const char* address,
                                   int port, int* payloadSize);
bool ReliableUdp_Acknowledge(uint32_t id);
void ReliableUdp_Update();
void ReliableUdp_Reset();
// Inspection for tests: datagrams awaiting acknowledgement, peers, and a peer's unacknowledged ids.
int ReliableUdp_PendingCount();
int ReliableUdp_PeerCount();
int ReliableUdp_PeerUnacked(int32_t socketId, const char* address, int port); // -1 for no such peer
