// Reliable UDP: data datagrams numbered and checksummed, acknowledgement lists, resends, duplicate drops.
#include "runner/services/net/ReliableUdp.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "runner/core/Console.h"
#include "runner/core/Hashing.h"
#include "runner/core/Timing.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetworkTable.h"

namespace {
// Adds delivery on top of UDP: what is sent stays pending until the other side lists its id, and
// is resent meanwhile. The 12-byte header holds a CRC at 0, the type at 4 and the id at 8.
// Received ids go into a ring per peer, which both spots repeats and feeds the next
// acknowledgement list. Those lists are numbered and kept pending like data. ReliableUdp_Update
// has to run regularly, since it sends lists that are due and does the resending.
constexpr int64_t kAckIntervalUs = 1000000, kResendUs = 3000000;

using Peer = ReliableUdpState::Peer;
using Pending = ReliableUdpState::Pending;

void SendRaw(const Pending& record)
{
    if (qzSocket* socket = Network_SocketOf(record.socketId))
        socket->SendTo(record.address.c_str(), record.port, record.datagram.data(), int(record.datagram.size()), false);
}

// Sends a numbered datagram of the type and keeps it pending; the raw send's result.
int SendNumbered(int32_t socketId, const char* address, int port, uint32_t type, const uint8_t* data, int size)
{
    // One counter numbers data and acknowledgement lists alike. A payload of 100 bytes gives a
    // 112-byte datagram.
    Pending record{g_Services.reliable.nextId++, std::vector<uint8_t>(size_t(size) + 12), address, port, socketId,
                   Timing_Now()};
    Net_WriteU32(record.datagram.data() + 4, type);
    Net_WriteU32(record.datagram.data() + 8, record.id);
    std::copy(data, data + size, record.datagram.data() + 12);
    // Written last, because the checksum covers type, id and payload: 108 of those 112 bytes.
    Net_WriteU32(record.datagram.data(), CRC32_Data(record.datagram.data() + 4, record.datagram.size() - 4));
    int result = -1;
    if (qzSocket* socket = Network_SocketOf(socketId))
        result = socket->SendTo(address, port, record.datagram.data(), int(record.datagram.size()), false);
    g_Services.reliable.pending.push_back(std::move(record)); // a failed send is resent later all the same
    return result;
}

void SendAcks(Peer& peer)
{
    int count = peer.Unacked();
    // lastAck is left alone when there is nothing to send, so after a quiet spell the first new id
    // is acknowledged at the next update.
    if (count == 0) return;
    std::vector<uint8_t> list;
    list.reserve(size_t(count) * 4);
    // The ring wraps, so the walk ends on equality: with read on the last slot and write at 1 it
    // takes the last slot and then slot 0. Three ids make a 12-byte list.
    for (int at = peer.read; at != peer.write; at = (at + 1) % kReliableRing) {
        uint8_t word[4];
        Net_WriteU32(word, peer.ring[at]);
        list.insert(list.end(), word, word + 4);
    }
    SendNumbered(peer.socketId, peer.address.c_str(), peer.port, 2, list.data(), int(list.size()));
    peer.read = peer.write;
    peer.lastAck = Timing_Now();
}

Peer& FindPeer(int32_t socketId, const char* address, int port)
{
    std::list<Peer>& peers = g_Services.reliable.peers;
    for (Peer& peer : peers)
        if (peer.socketId == socketId && peer.port == port && peer.address == address) return peer;
    if (int(peers.size()) >= kReliableMaxPeers) { // the longest-silent peer makes room
        auto quietest = std::min_element(peers.begin(), peers.end(),
                                         [](const Peer& a, const Peer& b) { return a.lastHeard < b.lastHeard; });
        peers.erase(quietest);
    }
    Peer peer{address, port, socketId, {}, 0, 0, Timing_Now(), Timing_Now()};
    peer.lastAck = peer.lastHeard = Timing_Now();
    peers.push_back(peer);
    return peers.back();
}

// Records the id for acknowledgement; false for a repeat, which is not recorded again: a list that was lost
// is itself resent until the sender acknowledges it, so one acknowledgement of an id is enough.
bool CheckDuplicate(int32_t socketId, const char* address, int port, uint32_t id)
{
    Peer& peer = FindPeer(socketId, address, port);
    peer.lastHeard = Timing_Now();
    // The whole ring is searched, acknowledged slots included, so a repeat is still recognised
    // until its slot is overwritten.
    if (std::find(std::begin(peer.ring), std::end(peer.ring), id) != std::end(peer.ring)) {
        Console_Output("Already received packet %d from %s:%d\n", int(id), address, port);
        return false;
    }
    peer.ring[peer.write] = id;
    peer.write = (peer.write + 1) % kReliableRing;
    // One slot stays free: if write caught up with read, a full ring would look empty. The list is
    // therefore sent early.
    if (peer.Unacked() >= kReliableRing - 1) SendAcks(peer);
    return true;
}
} // namespace

int ReliableUdp_Send(int32_t socketId, const char* address, int port, const uint8_t* data, int size)
{
    int result = SendNumbered(socketId, address, port, 1, data, size);
    // Converts the raw count to payload bytes: 112 becomes 100. A count from 0 to 12 covers no
    // payload and gives -4, while negative results pass through.
    if (result >= 13) return result - 12;
    return result < 0 ? result : -4;
}

const uint8_t* ReliableUdp_Receive(int32_t socketId, const uint8_t* datagram, int size, const char* address,
                                   int port, int* payloadSize)
{
    if (size < 12) return nullptr; // shorter than its header
    if (CRC32_Data(datagram + 4, size_t(size) - 4) != Net_ReadU32(datagram)) {
        Console_Output("RELY: crc on incoming packet from %s:%d does not match, discarding!\n", address, port);
        return nullptr;
    }
    uint32_t type = Net_ReadU32(datagram + 4) & 0xFF, id = Net_ReadU32(datagram + 8);
    switch (type) {
    // Type 0 carries no id: its payload starts at 8, and it is neither acknowledged nor checked
    // for repeats.
    case 0:
        *payloadSize = size - 8;
        return datagram + 8;
    case 1:
        if (!CheckDuplicate(socketId, address, port, id)) return nullptr;
        *payloadSize = size - 12;
        return datagram + 12;
    case 2:
        // A list is recorded like data so that it gets acknowledged in turn; a repeated list is
        // not applied again.
        if (CheckDuplicate(socketId, address, port, id))
            for (int at = 12; at + 4 <= size; at += 4) ReliableUdp_Acknowledge(Net_ReadU32(datagram + at));
        return nullptr;
    default:
        Console_Output("RELY: malformed packet from %s:%d (unknown type).  discarding!\n", address, port);
        return nullptr;
    }
}

bool ReliableUdp_Acknowledge(uint32_t id)
{
    std::list<Pending>& pending = g_Services.reliable.pending;
    auto found = std::find_if(pending.begin(), pending.end(), [id](const Pending& p) { return p.id == id; });
    if (found == pending.end()) return false;
    pending.erase(found);
    return true;
}

void ReliableUdp_Update()
{
    int64_t now = Timing_Now();
    for (Peer& peer : g_Services.reliable.peers)
        if (now - peer.lastAck > kAckIntervalUs) SendAcks(peer);
    std::list<Pending>& pending = g_Services.reliable.pending;
    if (pending.empty()) return;
    // New and resent datagrams both go to the back with a fresh time, so the front has waited
    // longest; when it is not due, none is. At most one is resent per call.
    Pending& first = pending.front();
    if (now - first.lastSend <= kResendUs) return;
    first.lastSend = now;
    SendRaw(first);
    pending.splice(pending.end(), pending, pending.begin());
}

void ReliableUdp_Reset() { g_Services.reliable = ReliableUdpState{}; }

int ReliableUdp_PendingCount() { return int(g_Services.reliable.pending.size()); }

int ReliableUdp_PeerCount() { return int(g_Services.reliable.peers.size()); }

// Gives -1 for an unknown peer, which keeps it apart from a known one with nothing left to
// acknowledge.
int ReliableUdp_PeerUnacked(int32_t socketId, const char* address, int port)
{
    for (const Peer& peer : g_Services.reliable.peers)
        if (peer.socketId == socketId && peer.port == port && peer.address == address) return peer.Unacked();
    return -1;
}
