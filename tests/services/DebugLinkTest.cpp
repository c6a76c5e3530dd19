// The debugger link on 127.0.0.1: opt-in server, handshake, console text, disconnect and the keep-alive
// thread. The client polls without blocking, at most 500 rounds.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "runner/core/CodeObject.h"
#include "runner/core/ConsoleLink.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMCode.h"
#include "runner/vm/VMDebug.h"
#include "runner/services/debugger/DebugStructure.h"
#include "tools/datafile/BytecodeAssembler.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetworkTable.h"
#include "tests/services/DebugTestSupport.h"

namespace {

// Plays the debugger against the real link over loopback TCP, with both ends in one process.
// Connect opens the link on a port the system picks and completes the handshake; Request then
// sends a packet, and Receive gathers the reply in got_. The link answers only when something
// serves it, so Receive calls Debug_Tick between reads unless the keep-alive thread or the pause
// loop is under test. TearDown closes both ends and clears the process-wide listener and profiler
// for the next test.
class DebugLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Console text reaches the link only through this listener, which TearDown removes again.
        Console_SetListener([](const char* text, void*) { Debug_AppendConsoleText(text); });
    }
    void TearDown() override
    {
        if (fd_ >= 0) close(fd_);
        Debug_CloseLink();
        Console_SetListener(nullptr);
        g_Process.profiler.Stop();
    }
    // Reads what has arrived, serving the link between reads, until `n` bytes are there.
    bool Receive(size_t n, bool serve = true)
    {
        // Bytes add up across calls, so n is the total wanted since got_ was last cleared, not the
        // number still to come.
        for (int i = 0; i < 500 && got_.size() < n; ++i) {
            if (serve) Debug_Tick();
            uint8_t block[65536];
            // A blocking read would hang here, because the same thread has to serve the link
            // before any answer can arrive.
            long r = recv(fd_, block, sizeof block, MSG_DONTWAIT);
            if (r > 0) got_.insert(got_.end(), block, block + r);
            else usleep(1000);
        }
        return got_.size() >= n;
    }
    // Pass false when the test has already opened the link itself.
    void Connect(bool open = true)
    {
        if (open) {
            ASSERT_TRUE(Debug_InitLink(0));
        }
        ASSERT_GT(Debug_ServerPort(), 0);
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(Debug_ServerPort()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        // The greeting has to be read and cleared before the answer goes out; otherwise its bytes
        // would count towards the 12 awaited next.
        ASSERT_TRUE(Receive(sizeof kNetGreeting));
        got_.clear();
        uint8_t answer[12];
        Net_WriteU32(answer, kNetAnswer1);
        Net_WriteU32(answer + 4, kNetAnswer2);
        Net_WriteU32(answer + 8, 16);
        ASSERT_EQ(send(fd_, answer, sizeof answer, 0), 12);
        ASSERT_TRUE(Receive(12));
        // Leaves the buffer empty, so that the first reply of a test starts at byte 0.
        got_.clear();
        ASSERT_TRUE(Debug_IsConnected());
    }
    void Request(ByteWriter w)
    {
        std::vector<uint8_t> bytes = Finished(std::move(w));
        ASSERT_EQ(send(fd_, bytes.data(), bytes.size(), 0), long(bytes.size()));
    }
    int fd_ = -1;
    std::vector<uint8_t> got_;
};

TEST_F(DebugLink, WithoutTheOptionNothingOpens)
{
    // With no link open, ticking and adding console text must do nothing, and frame pacing keeps
    // its default of on.
    Debug_Tick();
    EXPECT_EQ(Debug_Server(), nullptr);
    EXPECT_FALSE(Debug_IsConnected());
    Debug_AppendConsoleText("ignored");
    EXPECT_TRUE(Debug_FramePacing());
}

TEST_F(DebugLink, UpdateKeepsConsoleTextUpTo32766Bytes)
{
    Connect();
    std::string text(1000, 'x');
    // More than the limit on purpose, so some of the 40 texts must be dropped.
    for (int i = 0; i < 40; ++i) Debug_AppendConsoleText(text.c_str()); // 40,000 bytes
    ByteWriter w = DebugRequest(DEBUG_CMD_UPDATE);
    w.U32(77);
    w.S32(2); // profiler off, pacing off
    Request(std::move(w));
    // The length is at byte 4, so eight bytes are enough to learn how much to wait for.
    ASSERT_TRUE(Receive(8));
    uint32_t length = Net_ReadU32(got_.data() + 4);
    ASSERT_TRUE(Receive(length));
    ReplyReader r(got_);
    r.U32();
    r.U32();
    EXPECT_EQ(r.U32(), uint32_t(DEBUG_CMD_UPDATE));
    r.U32(); // paused
    EXPECT_EQ(r.U32(), 77u);
    r.U32();
    r.U32();
    r.U64();
    std::string console = r.String();
    EXPECT_LE(console.size(), 32766u);
    size_t xs = size_t(std::count(console.begin(), console.end(), 'x'));
    // Other console text may share the reply, so only the x's are counted. A multiple of 1000
    // between 31,000 and 32,766 means that 31 or 32 whole texts were kept and none was cut.
    EXPECT_EQ(xs % 1000, 0u); // only whole texts
    EXPECT_GE(xs, 31000u);
    EXPECT_FALSE(Debug_FramePacing());
    EXPECT_EQ(r.S32(), 0); // no frame counted
}

TEST_F(DebugLink, OnlyOneClientAndDisconnectRestoresPacing)
{
    Connect();
    // The kernel accepts this connection at once; the refusal comes from the link, which must be
    // ticked to send it.
    int second = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(Debug_ServerPort()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(second, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    std::string refused;
    for (int i = 0; i < 500 && refused.size() < 6; ++i) {
        Debug_Tick();
        char block[64];
        long r = recv(second, block, sizeof block, MSG_DONTWAIT);
        if (r > 0) refused.append(block, size_t(r));
        else if (r == 0) break;
        else usleep(1000);
    }
    EXPECT_EQ(refused.substr(0, 6), "KV:BYE");
    close(second);

    ByteWriter w = DebugRequest(DEBUG_CMD_UPDATE);
    w.U32(1);
    // This value turns pacing off as well, which gives the disconnect something to restore.
    w.S32(3);
    Request(std::move(w));
    // The reply shows that the request was served, so the pacing flag can be checked now.
    ASSERT_TRUE(Receive(8));
    EXPECT_FALSE(Debug_FramePacing());
    // Switched on by hand, so that the check at the end proves the disconnect turned it off.
    g_Process.profiler.Start(nullptr, 0);
    g_Process.profiler.SetEnabled(true);

    ConsoleCapture console;
    close(fd_);
    // Marks the socket as closed, so TearDown does not close the same number twice.
    fd_ = -1;
    // The link notices the lost connection only while being served, so it is ticked until it does.
    for (int i = 0; i < 500 && Debug_IsConnected(); ++i) {
        Debug_Tick();
        usleep(1000);
    }
    EXPECT_FALSE(Debug_IsConnected());
    EXPECT_NE(console.text.find("Debugger disconnected\n"), std::string::npos);
    EXPECT_TRUE(Debug_FramePacing());
    EXPECT_FALSE(g_Process.profiler.enabled);
}

TEST_F(DebugLink, KeepAliveThreadAnswersStatusWhileTheMainThreadSleeps)
{
    Connect();
    Debug_StartKeepAlive();
    Request(DebugRequest(DEBUG_CMD_STATUS));
    // The main thread is "inside a dialog": it only sleeps and reads, never serving.
    ASSERT_TRUE(Receive(16, false));
    Debug_StopKeepAlive();
    // The command is repeated at byte 8, and the data starts at byte 12.
    EXPECT_EQ(Net_ReadU32(got_.data() + 8), uint32_t(DEBUG_CMD_STATUS));
    EXPECT_EQ(Net_ReadU32(got_.data() + 12), 0xFFFFFFFFu); // nothing picked
}

// Closing the link lets it go whole, in its order, each round: the keep-alive thread stopped (the profiler
// unpaused), then the server with the debugger's connection, which the debugger reads as the end; the port
// takes no more connections and the next link opens afresh.
TEST_F(DebugLink, ClosingTheLinkStopsTheKeepAliveAndEndsTheConnectionAndThePort)
{
    // The second round proves that a closed link can be opened and connected again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Connect();
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Read before closing, because the port is -1 afterwards and the probe below still needs
        // it.
        a.sin_port = htons(uint16_t(Debug_ServerPort()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Debug_StartKeepAlive();
        // Starting the keep-alive pauses the profiler; closing the link must undo that without a
        // separate stop call.
        ASSERT_TRUE(g_Process.profiler.paused);
        Debug_CloseLink();
        EXPECT_FALSE(g_Process.profiler.paused);
        EXPECT_EQ(Debug_Server(), nullptr);
        EXPECT_EQ(Debug_ServerPort(), -1);
        EXPECT_FALSE(Debug_IsConnected() || Debug_IsAnnouncing());
        long r = -1;
        for (int i = 0; i < 500; ++i) {
            char block[64];
            r = recv(fd_, block, sizeof block, MSG_DONTWAIT);
            // EAGAIN only means that nothing has arrived yet; any other result ends the wait.
            if (r >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) break;
            usleep(1000);
        }
        // A close is read as 0 bytes, or as a reset, depending on how TCP ended the connection.
        EXPECT_TRUE(r == 0 || (r < 0 && errno == ECONNRESET)) << r;
        close(fd_);
        fd_ = -1;
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        // The connection must fail, since nothing listens on the saved port any more.
        EXPECT_NE(connect(probe, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        close(probe);
    }
}

TEST_F(DebugLink, AnnouncesOnLoopbackUntilADebuggerConnects)
{
    // A datagram socket on the loopback port the link will open at.
    int udp = -1;
    // The system picks a free UDP port, and the link is then asked to open TCP on the same number.
    // UDP and TCP ports are separate, so both can hold it, but the TCP one may be taken; hence up
    // to five attempts.
    for (int attempt = 0; attempt < 5 && !Debug_Server(); ++attempt) {
        if (udp >= 0) close(udp);
        udp = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(udp, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        socklen_t n = sizeof a;
        // Bound with port 0, so the number actually chosen has to be asked for.
        getsockname(udp, reinterpret_cast<sockaddr*>(&a), &n);
        Debug_InitLink(ntohs(a.sin_port));
    }
    ASSERT_NE(Debug_Server(), nullptr);
    EXPECT_TRUE(Debug_IsAnnouncing());
    std::vector<uint8_t> datagram;
    for (int i = 0; i < 500 && datagram.empty(); ++i) {
        Debug_Tick();
        uint8_t block[256];
        long r = recv(udp, block, sizeof block, MSG_DONTWAIT);
        if (r > 0) datagram.assign(block, block + r);
        else usleep(1000);
    }
    close(udp);
    // A 12-byte header comes before the 8 characters of the text.
    ASSERT_EQ(datagram.size(), 12u + 8u);
    EXPECT_EQ(std::string(datagram.begin() + 12, datagram.end()), "KVA:Ping");
    // The link is already open, so only the client side is set up; once connected, announcing must
    // stop.
    Connect(false);
    EXPECT_FALSE(Debug_IsAnnouncing());
}

TEST_F(DebugLink, BreakpointHoldsTheGameInThePauseLoopUntilResumed)
{
    using namespace datafile;
    Connect();
    g_Process.returnToCallerGame = true;
    // The interpreter enters the pause loop through this hook, which is put back at the end of the
    // test.
    g_VMUpCalls.debugPauseLoop = Debug_PauseLoop;
    Assembler a;
    // Computes 2 + 3 with the label between the two pushes, so the break comes while 2 is already
    // on the stack. A result of 5 shows that execution went on from there with the stack intact.
    a.pushI(2).conv(I, V).label("here").pushI(3).conv(I, V).binary(OpAdd, V, V).ret(V);
    std::vector<uint32_t> words = a.words();
    VMBuffer buffer;
    buffer.words = words.data();
    // The length is in bytes, four for each word.
    buffer.length = int32_t(words.size() * 4);
    CCode code(7, 0);
    code.codeBuffer = &buffer;
    code.name = "held";
    // Declared after the buffer, so it is destroyed first and the breakpoint is gone before the
    // buffer it names, even when an assertion leaves the test early.
    struct Cleared {
        ~Cleared()
        {
            Debug_DisarmBreakpoints();
            Debug_ClearBreakpoints();
        }
    } cleared; // the breakpoint names this test's buffer
    Debug_AddBreakpoint(&buffer, int32_t(a.offsetOf("here")));
    ASSERT_TRUE(Debug_BreakpointsArmed());

    // The debugger asks for the break state, then resumes; the main thread is in the pause loop meanwhile.
    uint32_t paused = 0, pc = 0;
    uint64_t position = 0;
    // A second thread is needed because VM_ExecCode does not return while the breakpoint holds the
    // main thread. The request may be sent before the break; it then waits in the socket until the
    // pause loop serves it.
    std::thread debugger([&] {
        ByteWriter w = DebugRequest(DEBUG_CMD_BREAK_STATE);
        w.S32(0);
        Request(std::move(w));
        // Waits for the length first, then for the whole packet. Neither wait serves the link,
        // since that is the pause loop's job here.
        if (Receive(8, false) && Receive(Net_ReadU32(got_.data() + 4), false)) {
            ReplyReader r(got_);
            // Skips the three header words: magic, length and command.
            r.position = 12;
            paused = r.U32();
            r.U32();
            r.U64();
            position = r.U64();
            pc = r.U32();
        }
        Request(DebugRequest(DEBUG_CMD_RESUME)); // always, so that the main thread leaves the loop
    });
    ScriptValue result = Value_MakeUndefined();
    VM_ExecCode(&code, nullptr, nullptr, &result);
    // Join before checking, because the other thread writes paused, position and pc.
    debugger.join();
    EXPECT_EQ(result.real, 5);
    EXPECT_EQ(paused, 1u);
    // The position names the code by its handle, made from the 7 given to CCode above.
    EXPECT_EQ(position, Debug_CodeHandle(7));
    EXPECT_EQ(pc, uint32_t(a.offsetOf("here")));
    EXPECT_FALSE(Debug_IsPaused());
    g_VMUpCalls = VMUpCalls{};
    g_Process.returnToCallerGame = false;
}

} // namespace
