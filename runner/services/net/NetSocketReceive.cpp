// qzSocket receive paths: TCP reassembly of framed messages, UDP datagrams, and delivery as data events.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "runner/core/Console.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/net/ReliableUdp.h"

uint32_t Net_ReadU32(const uint8_t* b) { return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24; }

void Net_WriteU32(uint8_t* b, uint32_t v)
{
    b[0] = uint8_t(v);
    b[1] = uint8_t(v >> 8);
    b[2] = uint8_t(v >> 16);
    b[3] = uint8_t(v >> 24);
}

int64_t NetFrame_ExpectedSize(const uint8_t* bytes, int count)
{
    if (count < int(kNetHeaderSize)) return 0;
    uint32_t first = Net_ReadU32(bytes), second = Net_ReadU32(bytes + 4), third = Net_ReadU32(bytes + 8);
    if (first == kNetMagic && second == kNetHeaderSize)
        return third > kNetMaxMessage ? -1 : int64_t(third) + kNetHeaderSize;
    if (first == kDebugMagic && second == kDebugHeaderSize)
        return (third < 16 || third > kNetMaxMessage) ? -1 : int64_t(third);
    return 0;
}

void Net_HexDump(const uint8_t* data, int length)
{
    for (int offset = 0; offset < length; offset += 16) {
        int n = std::min(16, length - offset);
        char line[160];
        int at = std::snprintf(line, sizeof line, "%08x :: ", offset);
        for (int i = 0; i < n; ++i) at += std::snprintf(line + at, sizeof line - size_t(at), " %02x", data[offset + i]);
        line[at++] = '\t';
        for (int i = 0; i < n; ++i) {
            unsigned char c = data[offset + i];
            bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            at += std::snprintf(line + at, sizeof line - size_t(at), " %c", plain ? c : '.');
        }
        line[at++] = '\n';
        line[at] = 0;
        Console_Output("%s", line);
    }
}

bool qzSocket::ReadHeader(int* status)
{
    *status = 0;
    if (Pending() <= 0) return false;
    if (receiveBlock.size() < kNetHeaderSize) receiveBlock.resize(kNetHeaderSize);
    long got = Recv(receiveBlock.data(), kNetHeaderSize);
    if (got <= 0) return false;
    int64_t size = NetFrame_ExpectedSize(receiveBlock.data(), int(got));
    if (size < 0) { // a length no message may have: the connection ends, nothing is allocated for it
        *status = -1;
        return false;
    }
    // The block grows as the payload arrives (ReceiveStream), not on the header's word alone.
    expected = size > 0 ? size : -1;
    gathered = got;
    return true;
}

bool qzSocket::Deliver(qzServer* owner, int size)
{
    if (owner) return owner->ReadClient(this, receiveBlock.data(), size) && !doomed;
    Receive(size, nullptr);
    return !doomed;
}

int qzSocket::ReceiveStream(qzServer* owner)
{
    if (receiveBlock.empty()) return 0;
    bool any = false;
    for (;;) {
        if (expected == 0) {
            int status;
            if (!ReadHeader(&status)) {
                if (status < 0) {
                    Close();
                    expected = gathered = 0;
                    return -1;
                }
                break;
            }
            any = true;
        }
        int64_t room = expected > 0 ? expected - gathered : int64_t(receiveBlock.size()) - gathered;
        bool complete = expected > 0 && gathered >= expected;
        if (!complete) {
            int pending = Pending();
            if (pending <= 0) break;
            if (expected > 0 && gathered + room > int64_t(receiveBlock.size())) {
                // Room for what is pending, at least doubling, never past the message's end.
                int64_t grown = std::max(int64_t(receiveBlock.size()) * 2, gathered + pending);
                receiveBlock.resize(size_t(std::min(grown, expected)));
                room = int64_t(receiveBlock.size()) - gathered;
            }
            long got = Recv(receiveBlock.data() + gathered, size_t(room));
            if (got <= 0) break;
            gathered += got;
            any = true;
        }
        if (expected > 0 && gathered >= expected) {
            int size = int(gathered);
            expected = gathered = 0;
            if (!Deliver(owner, size)) return -2;
            continue;
        }
        if (gathered >= int64_t(receiveBlock.size())) receiveBlock.resize(receiveBlock.size() * 2);
    }
    if (expected == -1 && gathered > 0) {
        FlushPartial(owner);
        if (doomed) return -2;
    }
    return any ? 1 : 0;
}

void qzSocket::FlushPartial(qzServer* owner)
{
    int size = int(gathered);
    expected = gathered = 0;
    Deliver(owner, size);
}

void qzSocket::ReceiveDatagrams()
{
    if (receiveBlock.empty()) receiveBlock.resize(32 * 1024);
    for (int guard = 0; guard < 4096 && !doomed; ++guard) {
        int pending = Pending();
        if (pending <= 0) break;
        while (size_t(pending) > receiveBlock.size()) receiveBlock.resize(receiveBlock.size() + 32 * 1024);
        long got = RecvFrom(receiveBlock.data(), receiveBlock.size());
        if (got <= 0) break;
        if (!reliable) {
            Receive(int(got), nullptr);
            continue;
        }
        int payloadSize = 0;
        const uint8_t* payload =
            ReliableUdp_Receive(socketId, receiveBlock.data(), int(got), peerAddress, peerPort, &payloadSize);
        if (payload) Receive(payloadSize, payload);
    }
}

void qzSocket::Receive(int size, const uint8_t* data)
{
    if (!data) data = receiveBlock.data();
    if (size < 0) return;
    if (g_Services.net.debugDump) {
        Console_Output("RCV : ");
        Net_HexDump(data, size);
    }
    deliveryBlock.assign(data, data + size);
    const uint8_t* payload = deliveryBlock.data();
    if (size >= int(kNetHeaderSize) && Net_ReadU32(payload) == kNetMagic && Net_ReadU32(payload + 4) == kNetHeaderSize) {
        uint32_t length = Net_ReadU32(payload + 8);
        if (length > uint32_t(size) - kNetHeaderSize) return; // claims more than arrived: dropped
        payload += kNetHeaderSize;
        size = int(length);
    }
    int32_t buffer = Buffer_Create(size, 0, 1);
    IBuffer* target = Buffer_Get(buffer);
    if (!target) return;
    if (size > 0 && target->size >= size) std::memcpy(target->GetData(), payload, size_t(size));
    Network_PostDataEvent(socketId, buffer, size);
    Buffer_Delete(buffer);
}
