// UDP sockets, reliable UDP and the errors of the networking built-ins.
#include "tests/services/NetTestSupport.h"

namespace {

class NetUdp : public NetWorld {
protected:
    void SetUp() override
    {
        NetWorld::SetUp();
        a_ = int(Net(F_NETWORK_Create_Socket_Ext, {1, 0}));
        b_ = int(Net(F_NETWORK_Create_Socket_Ext, {1, 0}));
        ASSERT_GE(a_, 0);
        ASSERT_GE(b_, 0);
    }
    double SendRaw(int from, int to, const std::string& bytes)
    {
        int buffer = Buffer(bytes);
        return Net(F_NETWORK_Send_Udp_Raw, {double(from), "127.0.0.1", double(PortOf(to)), double(buffer), double(bytes.size())});
    }
    // A reliable datagram as the sending side builds it.
    static std::string Reliable(uint32_t type, uint32_t id, const std::string& body)
    {
        std::string d(12, '\0');
        Net_WriteU32(reinterpret_cast<uint8_t*>(d.data()) + 4, type);
        Net_WriteU32(reinterpret_cast<uint8_t*>(d.data()) + 8, id);
        d += body;
        Net_WriteU32(reinterpret_cast<uint8_t*>(d.data()), CRC32_Data(d.data() + 4, d.size() - 4));
        return d;
    }
    int a_ = -1, b_ = -1;
};

TEST_F(NetUdp, DatagramsAndTheirHeaders)
{
    // Framed: the header comes off. Raw bytes that happen to begin with a header lose it too.
    int payload = Buffer("ping");
    EXPECT_EQ(Net(F_NETWORK_Send_Udp, {double(a_), "127.0.0.1", double(PortOf(b_)), double(payload), 4}), 16);
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; }));
    EXPECT_EQ(events_.back().bytes, "ping");
    EXPECT_EQ(events_.back().id, b_);
    EXPECT_EQ(events_.back().port, PortOf(a_));
    EXPECT_EQ(events_.back().ip, "127.0.0.1");

    EXPECT_EQ(SendRaw(a_, b_, Framed("inner") + "tail"), 21);
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 2; }));
    EXPECT_EQ(events_.back().bytes, "inner");

    // A header claiming more than the datagram holds is dropped; plain bytes pass whole.
    std::string liar = Framed("0123456789");
    liar.resize(15);
    SendRaw(a_, b_, liar);
    SendRaw(a_, b_, "plain");
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 3; }));
    EXPECT_EQ(events_.back().bytes, "plain");
}

TEST_F(NetUdp, ReliableDataIsDeliveredOnceAndAcknowledged)
{
    Net(F_NETWORK_Set_Config, {2, double(a_)});
    Net(F_NETWORK_Set_Config, {2, double(b_)});
    int payload = Buffer("reliable");
    EXPECT_EQ(Net(F_NETWORK_Send_Udp, {double(a_), "127.0.0.1", double(PortOf(b_)), double(payload), 8}), 8);
    EXPECT_EQ(ReliableUdp_PendingCount(), 1);
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; }));
    EXPECT_EQ(events_.back().bytes, "reliable");

    // A second past the last acknowledgement, b sends its list; a drops the datagram it kept.
    FakeNow() += 1100000;
    ASSERT_TRUE(PollUntil([&] { return ReliableUdp_PendingCount() == 1; })); // only b's list remains
    EXPECT_EQ(CountType(3), 1);
}

TEST_F(NetUdp, ReceiveDropsDamagedRepeatedAndShortDatagrams)
{
    std::string data = Reliable(1, 7, "body");
    int size = 0;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(data.data());
    const uint8_t* got = ReliableUdp_Receive(b_, bytes, int(data.size()), "127.0.0.1", 5000, &size);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(got), size_t(size)), "body");

    // The repeat is neither delivered nor queued for acknowledgement again.
    EXPECT_EQ(ReliableUdp_PeerUnacked(b_, "127.0.0.1", 5000), 1);
    EXPECT_EQ(ReliableUdp_Receive(b_, bytes, int(data.size()), "127.0.0.1", 5000, &size), nullptr);
    EXPECT_NE(errors_.text().find("Already received packet 7 from 127.0.0.1:5000\n"), std::string::npos);
    EXPECT_EQ(ReliableUdp_PeerUnacked(b_, "127.0.0.1", 5000), 1);

    // Any byte after the first four changed fails the checksum.
    for (size_t at = 4; at < data.size(); ++at) {
        std::string bad = data;
        bad[at] ^= 0x20;
        EXPECT_EQ(ReliableUdp_Receive(b_, reinterpret_cast<const uint8_t*>(bad.data()), int(bad.size()), "127.0.0.1", 5000, &size), nullptr) << at;
    }
    EXPECT_NE(errors_.text().find("RELY: crc on incoming packet from 127.0.0.1:5000 does not match, discarding!\n"), std::string::npos);
    // Shorter than its header, or of an unknown type.
    EXPECT_EQ(ReliableUdp_Receive(b_, bytes, 11, "127.0.0.1", 5000, &size), nullptr);
    std::string odd = Reliable(9, 8, "");
    EXPECT_EQ(ReliableUdp_Receive(b_, reinterpret_cast<const uint8_t*>(odd.data()), 12, "127.0.0.1", 5000, &size), nullptr);
    EXPECT_NE(errors_.text().find("RELY: malformed packet from 127.0.0.1:5000 (unknown type).  discarding!\n"), std::string::npos);
}

// A datagram that came twice is acknowledged once. The list is numbered and kept like any datagram: lost
// (a never acknowledges it here) it goes again unchanged, and once a acknowledges it nothing more goes.
TEST_F(NetUdp, ARepeatIsAcknowledgedOnceAndALostListGoesAgainUntilAcknowledged)
{
    Net(F_NETWORK_Set_Config, {2, double(b_)});
    std::string data = Reliable(1, 5, "body");
    int size = 0;
    for (int i = 0; i < 2; ++i)
        ReliableUdp_Receive(b_, reinterpret_cast<const uint8_t*>(data.data()), int(data.size()), "127.0.0.1", PortOf(a_), &size);
    FakeNow() += 1100000;
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; })); // a is not reliable: the list arrives whole
    const std::string list = events_.back().bytes;
    ASSERT_EQ(list.size(), 12u + 4);
    EXPECT_EQ(Net_ReadU32(reinterpret_cast<const uint8_t*>(list.data()) + 4), 2u);
    EXPECT_EQ(Net_ReadU32(reinterpret_cast<const uint8_t*>(list.data()) + 12), 5u);
    EXPECT_EQ(ReliableUdp_PendingCount(), 1);

    FakeNow() += 3100000;
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 2; }));
    EXPECT_EQ(events_.back().bytes, list);

    // a's acknowledgement of the list (its own list, numbered 900) ends b's resends.
    uint8_t listId[4];
    std::copy(list.begin() + 8, list.begin() + 12, listId);
    std::string ack = Reliable(2, 900, std::string(reinterpret_cast<const char*>(listId), 4));
    EXPECT_EQ(ReliableUdp_Receive(b_, reinterpret_cast<const uint8_t*>(ack.data()), int(ack.size()), "127.0.0.1", PortOf(a_), &size), nullptr);
    EXPECT_EQ(ReliableUdp_PendingCount(), 0);
    FakeNow() += 3100000;
    for (int i = 0; i < 5; ++i) Network_Poll();
    usleep(2000);
    Network_Poll();
    // Only b's acknowledgement of a's list (id 900) has gone since.
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 3; }));
    EXPECT_EQ(Net_ReadU32(reinterpret_cast<const uint8_t*>(events_.back().bytes.data()) + 12), 900u);
    for (int i = 0; i < 5; ++i) Network_Poll();
    EXPECT_EQ(CountType(3), 3);
}

TEST_F(NetUdp, The254thUnacknowledgedIdSendsTheListAtOnce)
{
    int size;
    for (uint32_t id = 1; id <= 253; ++id) {
        std::string d = Reliable(1, id, "x");
        ReliableUdp_Receive(b_, reinterpret_cast<const uint8_t*>(d.data()), int(d.size()), "127.0.0.1", PortOf(a_), &size);
    }
    EXPECT_EQ(ReliableUdp_PeerUnacked(b_, "127.0.0.1", PortOf(a_)), 253);
    EXPECT_EQ(ReliableUdp_PendingCount(), 0);
    std::string d = Reliable(1, 254, "x");
    ReliableUdp_Receive(b_, reinterpret_cast<const uint8_t*>(d.data()), int(d.size()), "127.0.0.1", PortOf(a_), &size);
    EXPECT_EQ(ReliableUdp_PeerUnacked(b_, "127.0.0.1", PortOf(a_)), 0);
    EXPECT_EQ(ReliableUdp_PendingCount(), 1); // the list, kept until a acknowledges it
    // The list arrives at a (not reliable here, so delivered whole) as 254 ids after its 12-byte header.
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; }));
    const std::string& list = events_.back().bytes;
    ASSERT_EQ(list.size(), 12u + 254 * 4);
    EXPECT_EQ(Net_ReadU32(reinterpret_cast<const uint8_t*>(list.data()) + 12), 1u);
    EXPECT_EQ(Net_ReadU32(reinterpret_cast<const uint8_t*>(list.data()) + 12 + 253 * 4), 254u);
}

TEST_F(NetUdp, DueDatagramsGoAgainOnSuccessivePollsByteForByte)
{
    Net(F_NETWORK_Set_Config, {2, double(a_)});
    int one = Buffer("one"), two = Buffer("two");
    Net(F_NETWORK_Send_Udp, {double(a_), "127.0.0.1", double(PortOf(b_)), double(one), 3});
    Net(F_NETWORK_Send_Udp, {double(a_), "127.0.0.1", double(PortOf(b_)), double(two), 3});
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 2; })); // b is not reliable: datagrams arrive whole
    FakeNow() += 3100000;
    Network_Poll(); // "one" goes again
    EXPECT_EQ(ReliableUdp_PendingCount(), 2);
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 4; }));
    EXPECT_EQ(events_[2].bytes, events_[0].bytes);
    EXPECT_EQ(events_[3].bytes, events_[1].bytes);
    for (int i = 0; i < 5; ++i) Network_Poll(); // both just went: nothing more is due
    usleep(2000);
    Network_Poll();
    EXPECT_EQ(CountType(3), 4);
}

TEST_F(NetUdp, ErrorsOfTheBuiltins)
{
    Network_Reset();
    struct Case {
        const char* name;
        std::function<double()> call;
        double result;
        const char* text; // null: no report
    };
    int buffer = Buffer("abc");
    std::vector<Case> cases = {
        {"limit 1015", [&] { return Net(F_NETWORK_Create_Server, {0, 0, 1015}); }, -1,
         "Maximum number of clients for server must be less than 1014 on this platform"},
        {"limit 0", [&] { return Net(F_NETWORK_Create_Server, {0, 0, 0}); }, -1,
         "Maximum number of clients for server cannot be less than 1"},
        {"option 4", [&] { return Net(F_NETWORK_Set_Config, {4, 0}); }, -1, "network_set_config : unknown parameter"},
        {"send on a free id", [&] { return Net(F_NETWORK_Send_Packet, {17, double(buffer), 3}); }, -1, nullptr},
        {"connect a free id", [&] { return Net(F_NETWORK_Connect, {17, "127.0.0.1", 1}); }, 0, "Illegal socket index"},
        {"broadcast bad buffer", [&] { return Net(F_NETWORK_Send_Broadcast, {0, 1, 999, 3}); }, -1, "Illegal Buffer ID"},
    };
    for (const Case& c : cases) {
        errors_.reset();
        EXPECT_EQ(c.call(), c.result) << c.name;
        if (c.text) EXPECT_NE(errors_.text().find(c.text), std::string::npos) << c.name << ": " << errors_.text();
        else EXPECT_EQ(errors_.text(), "") << c.name;
    }
    // A send larger than its buffer is refused.
    int socket = int(Net(F_NETWORK_Create_Socket, {1}));
    EXPECT_EQ(Net(F_NETWORK_Send_Udp_Raw, {double(socket), "127.0.0.1", 9, double(buffer), 4}), -1);

    for (int i = 1; i < kNetMaxSockets; ++i) ASSERT_GE(Net(F_NETWORK_Create_Socket, {0}), 0);
    errors_.reset();
    EXPECT_EQ(Net(F_NETWORK_Create_Socket, {0}), -1);
    EXPECT_NE(errors_.text().find("Cannot allocate any more sockets"), std::string::npos);
    errors_.reset();
    EXPECT_EQ(Net(F_NETWORK_Create_Server, {0, 0, 4}), -1);
    EXPECT_NE(errors_.text().find("Cannot allocate anymore sockets"), std::string::npos);
}

} // namespace
