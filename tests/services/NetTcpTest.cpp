// TCP sockets and servers on 127.0.0.1: framing, the handshake, events and the server's clients.
#include "tests/services/NetTestSupport.h"

namespace {

class NetTcp : public NetWorld {
protected:
    // A raw server and a client connected to it without the handshake; the server's client id is returned.
    int RawPair(int* server, int* client)
    {
        *server = int(Net(F_NETWORK_Create_Server_Raw, {0, 0, 4}));
        *client = int(Net(F_NETWORK_Create_Socket, {0}));
        EXPECT_EQ(Net(F_NETWORK_Connect_Raw, {double(*client), "127.0.0.1", double(PortOf(*server))}), 0);
        EXPECT_TRUE(PollUntil([&] { return CountType(1) == 1; }));
        return events_.back().socket;
    }
};

TEST_F(NetTcp, FramedPacketsAndRawBytesArriveAsDataEvents)
{
    int server, client;
    int accepted = RawPair(&server, &client);
    EXPECT_EQ(events_[0].id, server);
    EXPECT_EQ(events_[0].port, PortOf(server)); // the server's listening port
    EXPECT_EQ(events_[0].ip, "127.0.0.1");
    // A raw server sends no greeting.
    EXPECT_EQ(Network_SocketOf(client)->Pending(), 0);

    // Two framed packets in one write: two events in order, headers stripped.
    int both = Buffer(Framed("first") + Framed("second!"));
    EXPECT_EQ(Net(F_NETWORK_Send_Raw, {double(client), double(both), 12 + 5 + 12 + 7}), 36);
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 2; }));
    EXPECT_EQ(events_[1].bytes, "first");
    EXPECT_EQ(events_[2].bytes, "second!");
    EXPECT_EQ(events_[1].id, accepted);
    for (int i : {1, 2}) EXPECT_EQ(Buffer_Get(events_[i].buffer), nullptr); // gone once the event ran

    // network_send_packet answers size + 12; the server's client sends back to the plain socket.
    int payload = Buffer("pong");
    EXPECT_EQ(Net(F_NETWORK_Send_Packet, {double(accepted), double(payload), 4}), 16);
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 3; }));
    EXPECT_EQ(events_.back().id, client);
    EXPECT_EQ(events_.back().bytes, "pong");

    // Unframed bytes come in the pieces read.
    int raw = Buffer("hello");
    Net(F_NETWORK_Send_Raw, {double(client), double(raw), 5});
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 4; }));
    EXPECT_EQ(events_.back().bytes, "hello");
    EXPECT_EQ(g_AsyncLoad, -1);

    // The client leaving is a disconnect event with the freed id.
    Net(F_NETWORK_Destroy, {double(client)});
    ASSERT_TRUE(PollUntil([&] { return CountType(2) == 1; }));
    EXPECT_EQ(events_.back().socket, accepted);
    EXPECT_EQ(Network_SocketOf(accepted), nullptr);
}

TEST_F(NetTcp, HeaderSplitFromItsPayloadIsDeliveredOnceWhole)
{
    int server, client;
    int accepted = RawPair(&server, &client);
    std::string packet = Framed("split payload");
    int head = Buffer(packet.substr(0, 12)), tail = Buffer(packet.substr(12));
    Net(F_NETWORK_Send_Raw, {double(client), double(head), 12});
    for (int i = 0; i < 5; ++i) Network_Poll();
    EXPECT_EQ(CountType(3), 0);
    Net(F_NETWORK_Send_Raw, {double(client), double(tail), double(packet.size() - 12)});
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; }));
    EXPECT_EQ(events_.back().bytes, "split payload");
    EXPECT_EQ(events_.back().id, accepted);
}

TEST_F(NetTcp, HeaderBeyondTheCapOrShortDebuggerLengthClosesTheConnection)
{
    struct Case {
        uint32_t magic, header, length;
    } cases[] = {{kNetMagic, 12, kNetMaxMessage + 1}, {kNetMagic, 12, 0xFFFFFFFF}, {kDebugMagic, 44, 15}};
    for (const Case& c : cases) {
        events_.clear();
        Network_Reset();
        int server, client;
        int accepted = RawPair(&server, &client);
        std::string bad(12, '\0');
        Net_WriteU32(reinterpret_cast<uint8_t*>(bad.data()), c.magic);
        Net_WriteU32(reinterpret_cast<uint8_t*>(bad.data()) + 4, c.header);
        Net_WriteU32(reinterpret_cast<uint8_t*>(bad.data()) + 8, c.length);
        int b = Buffer(bad);
        Net(F_NETWORK_Send_Raw, {double(client), double(b), 12});
        EXPECT_TRUE(PollUntil([&] { return CountType(2) == 1; })) << c.length;
        EXPECT_EQ(CountType(3), 0);
        EXPECT_EQ(Network_SocketOf(accepted), nullptr);
    }
}

namespace {
long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = fopen("/proc/self/statm", "r")) {
        if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

int ConnectPlain(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    return fd;
}
} // namespace

// Headers that claim the largest message and send nothing more cost the server what arrived, not what
// they claim; a large message that does arrive in pieces is still delivered whole.
TEST_F(NetTcp, HalfOpenLargestClaimsCostOnlyTheBytesReceived)
{
    constexpr int kClients = 40;
    int server = int(Net(F_NETWORK_Create_Server_Raw, {0, 0, 64}));
    std::string claim = Framed("").substr(0, 8) + std::string(4, '\0');
    Net_WriteU32(reinterpret_cast<uint8_t*>(claim.data()) + 8, kNetMaxMessage);
    std::vector<int> peers;
    for (int i = 0; i < kClients; ++i) { // accepted one by one: the listening queue is short
        peers.push_back(ConnectPlain(PortOf(server)));
        ASSERT_TRUE(PollUntil([&] { return CountType(1) == i + 1; }));
    }
    long before = ResidentBytes();
    for (int fd : peers) ASSERT_EQ(send(fd, claim.data(), claim.size(), 0), 12);
    auto allWaiting = [&] {
        for (const NetEvent& e : events_)
            if (qzSocket* s = Network_SocketOf(e.socket); e.type == 1 && (!s || s->expected <= 0)) return false;
        return true;
    };
    ASSERT_TRUE(PollUntil(allWaiting));
    EXPECT_LT(ResidentBytes() - before, 64L << 20);
    EXPECT_EQ(CountType(3), 0);

    // One of them goes on to send 3 MiB in pieces.
    std::string payload(3 << 20, '\0');
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = char(i * 7 + i / 4096);
    std::string message = Framed(payload);
    int fd = ConnectPlain(PortOf(server));
    ASSERT_TRUE(PollUntil([&] { return CountType(1) == kClients + 1; }));
    size_t sent = 0;
    for (int round = 0; round < 2000 && (sent < message.size() || CountType(3) == 0); ++round) {
        if (sent < message.size()) {
            long n = send(fd, message.data() + sent, std::min<size_t>(message.size() - sent, 256 << 10), MSG_DONTWAIT);
            if (n > 0) sent += size_t(n);
        }
        Network_Poll();
    }
    ASSERT_EQ(CountType(3), 1);
    EXPECT_EQ(events_.back().bytes.size(), payload.size());
    EXPECT_TRUE(events_.back().bytes == payload);
    close(fd);
    for (int peer : peers) close(peer);
}

TEST_F(NetTcp, BlockingConnectToAServerOfThisProgram)
{
    int server = int(Net(F_NETWORK_Create_Server, {0, 0, 4}));
    int client = int(Net(F_NETWORK_Create_Socket, {0}));
    EXPECT_EQ(Net(F_NETWORK_Connect, {double(client), "127.0.0.1", double(PortOf(server))}), 0);
    EXPECT_NE(errors_.text().find("Socket Connected.\n"), std::string::npos);
    ASSERT_EQ(CountType(1), 1); // posted when the answer was checked, during the connect
    int accepted = events_.back().socket;

    // A destroyed server's clients keep their ids; their data then arrives under their own ids.
    Net(F_NETWORK_Destroy, {double(server)});
    EXPECT_EQ(Network_SocketOf(server), nullptr);
    ASSERT_NE(Network_SocketOf(accepted), nullptr);
    int b = Buffer(Framed("still here"));
    Net(F_NETWORK_Send_Raw, {double(client), double(b), 22});
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; }));
    EXPECT_EQ(events_.back().id, accepted);
    EXPECT_EQ(events_.back().bytes, "still here");
}

TEST_F(NetTcp, ClientGoneBeforeAnsweringPostsNothing)
{
    int server = int(Net(F_NETWORK_Create_Server, {0, 0, 4}));
    int client = int(Net(F_NETWORK_Create_Socket, {0}));
    Net(F_NETWORK_Connect_Raw, {double(client), "127.0.0.1", double(PortOf(server))});
    ASSERT_TRUE(PollUntil([&] { return errors_.text().find("Connected: 127.0.0.1") != std::string::npos; }));
    Net(F_NETWORK_Destroy, {double(client)});
    ASSERT_TRUE(PollUntil([&] { return errors_.text().find("Disconnected") != std::string::npos; }));
    EXPECT_EQ(CountType(1), 0);
    EXPECT_EQ(CountType(2), 0);
}

TEST_F(NetTcp, ListenerThatNeverGreetsFailsTheBlockingConnectAfterFiveSeconds)
{
    int server = int(Net(F_NETWORK_Create_Server_Raw, {0, 0, 4}));
    int client = int(Net(F_NETWORK_Create_Socket, {0}));
    FakeTick() = 20000; // each clock read moves 20 ms on
    int64_t start = FakeNow();
    EXPECT_EQ(Net(F_NETWORK_Connect, {double(client), "127.0.0.1", double(PortOf(server))}), -1);
    EXPECT_GE(FakeNow() - start, 5000000);
    EXPECT_LT(FakeNow() - start, 5200000);
    EXPECT_EQ(errors_.text().find("Socket Connected."), std::string::npos);
}

TEST_F(NetTcp, NonBlockingHandshakeFailsWithTooManyBytesPending)
{
    int server = int(Net(F_NETWORK_Create_Server_Raw, {0, 0, 4}));
    int client = int(Net(F_NETWORK_Create_Socket, {0}));
    Net(F_NETWORK_Set_Config, {1, 1});
    EXPECT_EQ(Net(F_NETWORK_Connect, {double(client), "127.0.0.1", double(PortOf(server))}), 0);
    ASSERT_TRUE(PollUntil([&] { return CountType(1) == 1; }));
    int greetingAndMore = Buffer(std::string(kNetGreeting, 18) + "xx");
    Net(F_NETWORK_Send_Raw, {double(events_.back().socket), double(greetingAndMore), 20});
    ASSERT_TRUE(PollUntil([&] { return CountType(4) == 1; }));
    EXPECT_EQ(events_.back().succeeded, 0);
    EXPECT_EQ(events_.back().socket, client);
    EXPECT_EQ(events_.back().id, client);
}

TEST_F(NetTcp, NonBlockingHandshakeWithAServerSucceeds)
{
    int server = int(Net(F_NETWORK_Create_Server, {0, 0, 4}));
    int client = int(Net(F_NETWORK_Create_Socket, {0}));
    Net(F_NETWORK_Set_Config, {1, 1});
    EXPECT_EQ(Net(F_NETWORK_Connect, {double(client), "127.0.0.1", double(PortOf(server))}), 0);
    ASSERT_TRUE(PollUntil([&] { return CountType(4) == 1; }));
    EXPECT_EQ(events_.back().succeeded, 1);
    EXPECT_EQ(CountType(1), 1);
}

TEST_F(NetTcp, ClientsBeyondTheLimitAreRefused)
{
    int server = int(Net(F_NETWORK_Create_Server_Raw, {0, 0, 2}));
    for (int i = 0; i < 3; ++i) {
        int client = int(Net(F_NETWORK_Create_Socket, {0}));
        Net(F_NETWORK_Connect_Raw, {double(client), "127.0.0.1", double(PortOf(server))});
    }
    ASSERT_TRUE(PollUntil([&] { return errors_.text().find("Client Refused: 127.0.0.1") != std::string::npos; }));
    EXPECT_EQ(CountType(1), 2);
    EXPECT_EQ(g_Services.network.entries[server].server->clients, 2);
}

TEST_F(NetTcp, NetworkDebugDumpsWhatArrives)
{
    g_Services.net.debugDump = true;
    int server, client;
    RawPair(&server, &client);
    int b = Buffer("AB\x01");
    Net(F_NETWORK_Send_Raw, {double(client), double(b), 3});
    ASSERT_TRUE(PollUntil([&] { return CountType(3) == 1; }));
    EXPECT_NE(errors_.text().find("RCV : 00000000 ::  41 42 01\t A B .\n"), std::string::npos);
}

} // namespace

namespace {
TEST_F(NetTcp, TheLibrarysPassResetClosesEverySocketAndServerAndKeepsWhatThePassDoesNotOwn)
{
    int server = 0, client = 0;
    int accepted = RawPair(&server, &client);
    const int port = PortOf(server);
    const bool opened = g_Services.httpOpened;
    g_Services.httpOpened = true;        // the HTTP library set up by an earlier request of the process
    g_Services.steamSettings.appId = 77; // handed over by this pass's registration
    g_Services.net.connectTimeoutMs = 1234;

    Services_Reset();
    for (int id : {server, client, accepted}) EXPECT_EQ(Network_SocketOf(id), nullptr) << id;
    EXPECT_EQ(g_Services.network.map, -1);
    EXPECT_EQ(g_Services.net.connectTimeoutMs, NetSettings{}.connectTimeoutMs);
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    EXPECT_NE(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0); // the listening socket is closed
    close(fd);
    EXPECT_TRUE(g_Services.httpOpened);
    EXPECT_EQ(g_Services.steamSettings.appId, 77);
    g_Services.httpOpened = opened;
    g_Services.steamSettings = SteamSettings{};
}
// The pass reset destroys the table's entries in id order, an accepted client below its server's id too: the
// client leaves its server before it goes, so the server's own end finds no socket freed under it, and the
// connecting socket reads the connection closed.
TEST_F(NetTcp, ThePassResetClosesAnAcceptedClientWhoseIdIsBelowItsServers)
{
    int spare = int(Net(F_NETWORK_Create_Socket, {0})); // its id is given back for the accepted client
    int server = int(Net(F_NETWORK_Create_Server_Raw, {0, 0, 4}));
    int client = int(Net(F_NETWORK_Create_Socket, {0}));
    Net(F_NETWORK_Destroy, {double(spare)});
    EXPECT_EQ(Net(F_NETWORK_Connect_Raw, {double(client), "127.0.0.1", double(PortOf(server))}), 0);
    ASSERT_TRUE(PollUntil([&] { return CountType(1) == 1; }));
    int accepted = events_.back().socket;
    ASSERT_LT(accepted, server);
    ASSERT_EQ(g_Services.network.entries[server].server->clients, 1);

    Services_Reset();
    for (int id : {server, client, accepted}) EXPECT_EQ(Network_SocketOf(id), nullptr) << id;
    for (const SocketEntry& entry : g_Services.network.entries) EXPECT_FALSE(entry.inUse);
}
} // namespace
