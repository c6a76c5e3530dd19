// The debugger link's state: the server, connection, pause and step state, console text and the updates.
#include "runner/services/debugger/DebugLink.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>

#include "platform/window/Window.h"
#include "runner/core/Console.h"
#include "runner/core/MessagePump.h"
#include "runner/core/Timing.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/VMDebug.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/instance/Instance.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/services/ServicesState.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugSnapshots.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"

// Moves the link in g_Services.debugLink through listening, announcing, connected and paused.
// Debug_InitLink opens the server and a UDP socket that pings until a debugger connects; from then
// on Debug_Tick serves requests, Debug_ServeFromRun does so inside a long run, and Debug_PauseLoop
// holds its caller while the debugger keeps the game stopped. A keep-alive thread can serve the
// same server, and it must be joined before that server goes. The reply writers at the end turn
// this state into packet data, and several reset what they report so that it is sent once.
struct DebugLinkState::KeepAlive {
    std::thread thread;
    std::mutex termMutex; // guards quit
    bool quit = false;
};

namespace {
using KeepAlive = DebugLinkState::KeepAlive;

constexpr size_t kConsoleSize = 32768;
// Stays below the size reserved in Debug_AppendConsoleText, so appending never has to move the
// buffer.
constexpr size_t kConsoleLimit = 32766;

// Lives outside DebugLinkState because Debug_CloseLink assigns a fresh state over the old one, and
// a mutex cannot be assigned.
std::mutex g_consoleLock; // kept: the process's lock of the debugger console

constexpr int64_t kPingEvery = 500000;  // microseconds
constexpr int64_t kServeEvery = 500000; // from inside a run
const char kPingAddress[] = "127.0.0.1";

void ServeWithCodeRestored();

// Looks at quit after each service and then sleeps, so whoever joins this thread waits for about
// one sleep and one service at most.
void ServeKeepAlive(KeepAlive* keep)
{
    for (;;) {
        if (g_Services.debugLink.server) ServeWithCodeRestored();
        {
            std::lock_guard<std::mutex> lock(keep->termMutex);
            if (keep->quit) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// Serves the server with the breakpoints' own words in the code, so that the game structure and new
// breakpoints see the real instructions.
void ServeWithCodeRestored()
{
    Debug_DisarmBreakpoints();
    // Stamped before the service, so the interval in Debug_ServeFromRun counts from the start of
    // the last service, not from its end.
    g_Services.debugLink.lastServed = Timing_Now();
    g_Services.debugLink.server->Service();
    Debug_ArmBreakpoints();
}

void OpenPingSocket(int port)
{
    DebugLinkState::Owned<qzSocket> socket(new qzSocket(NET_UDP));
    // A socket without a handle is not kept: the link still opens, but without announcing.
    if (socket->CreateHandle() < 0) return;
    g_Services.debugLink.pingSocket = std::move(socket);
    g_Services.debugLink.pingPort = port;
    // Zero means nothing has been sent yet, which lets the first Debug_PingIP send without waiting
    // for the interval.
    g_Services.debugLink.lastPing = 0;
}
} // namespace

bool Debug_InitLink(int port)
{
    // An earlier link is closed first, so a second call replaces it, and a failed call leaves no
    // link at all.
    Debug_CloseLink();
    DebugLinkState::Owned<qzServer> server(new qzServer(false));
    // Loopback only, one debugger at a time.
    if (server->Open(0, port, 1, true) != 0) return false;
    // Read from the server and not from the argument, since port 0 lets the system choose, and
    // read before the move empties the local pointer.
    int serverPort = server->port;
    g_Services.debugLink.server = std::move(server);
    OpenPingSocket(serverPort);
    return true;
}

int Debug_ServerPort() { return g_Services.debugLink.server ? g_Services.debugLink.server->port : -1; }
// Borrowed: the link keeps ownership, and the pointer ends with Debug_CloseLink.
qzServer* Debug_Server() { return g_Services.debugLink.server.get(); }

void Debug_CloseLink()
{
    // First of all, since the thread uses the server that is destroyed below.
    Debug_StopKeepAlive();
    // Has to be looked at before the state is replaced, which clears the flag.
    if (g_Services.debugLink.connected) {
        VM_SetDebuggerConnected(false);
        Debug_ClearBreakpoints();
    }
    g_Services.debugLink = DebugLinkState{}; // the announcing socket closed, then the server
    // The handles are kept in g_Services.debugHandles, apart from the link's state, so resetting
    // the link does not release the arrays they hold.
    Debug_DropHandles();
}

bool Debug_IsConnected() { return g_Services.debugLink.connected; }
bool Debug_IsPaused() { return g_Services.debugLink.paused; }
bool Debug_FramePacing() { return g_Services.debugLink.framePacing; }
int32_t Debug_PickedInstance() { return g_Services.debugLink.picked; }
bool Debug_IsAnnouncing() { return g_Services.debugLink.pingSocket != nullptr; }

void Debug_SetConnected(bool connected)
{
    g_Services.debugLink.connected = connected;
    VM_SetDebuggerConnected(connected);
    if (connected) {
        Console_Output("Debugger connected\n");
        // Announcing ends for the rest of this link; a disconnect does not bring the socket back,
        // only Debug_InitLink opens one.
        Debug_DestroyPingSocket();
        return;
    }
    Console_Output("Debugger disconnected\n");
    // From here on, what the debugger may have left behind is undone: breakpoints, a pause or
    // step, frame pacing switched off, a running profiler and the arrays held by handles.
    Debug_ClearBreakpoints();
    Debug_SetPaused(false);
    g_Services.debugLink.framePacing = true;
    g_Process.profiler.SetEnabled(false);
    Debug_DropHandles();
}

void Debug_SetPaused(bool paused)
{
    g_Process.profiler.SetPaused(paused);
    g_Services.debugLink.paused = paused;
    // A step asked for earlier is dropped on pausing and on resuming alike, so it cannot end a
    // later hold.
    VM_SetStep(VM_STEP_NONE);
    VM_RequestPause(paused);
    if (!paused) Window_BringToFront();
}

void Debug_SetStep(int32_t kind)
{
    // From the break the interpreter stands at; away from one, from no line at all.
    VM_SetStep(kind);
    // Cleared directly, because Debug_SetPaused(false) would put the step back to VM_STEP_NONE.
    // Debug_PauseLoop would then see a plain resume and return 0.
    g_Services.debugLink.paused = false;
    g_Process.profiler.SetPaused(false);
}

void Debug_Tick()
{
    if (!g_Services.debugLink.server) return;
    ServeWithCodeRestored();
    if (g_Services.debugLink.pingSocket) Debug_PingIP();
    if (g_Services.debugLink.paused) {
        Debug_PickInstance();
        if (g_Services.debugLink.paused) return;
    }
    // Debug_SendUpdate divides this sum by the ticks and zeroes both, so each update carries the
    // average since the one before: two ticks at 58 and 62 give 60. Paused ticks have returned
    // above and do not count.
    g_Services.debugLink.frameRateSum += g_Instance.builtins.fpsReal;
    ++g_Services.debugLink.ticks;
}

void Debug_ServeFromRun()
{
    // Debug_Tick and the pause loop stamp lastServed too, so a run that ends within the interval
    // costs no more than a look at the clock.
    if (!g_Services.debugLink.server || Timing_Now() - g_Services.debugLink.lastServed <= kServeEvery) return;
    ServeWithCodeRestored();
}

// Besides a resume, a disconnect or a closed server also ends the hold with 0, so the game is not
// left waiting for a debugger that has gone.
int Debug_PauseLoop()
{
    g_Services.debugLink.paused = true;
    // The loop below takes any step kind of 0 or more as a request, so one left from before would
    // end the hold on its first turn.
    VM_SetStep(VM_STEP_NONE);
    VM_RequestPause(true);
    // While the game is held the code shows its own words (a break has taken them out already; an error
    // report holds the game with them in).
    bool armed = Debug_BreakpointsArmed();
    // Only breakpoints found armed are taken out and put back; if a break has already removed
    // them, their return is left to the caller's side.
    if (armed) Debug_DisarmBreakpoints();
    int result = 0;
    while (g_Services.debugLink.server && g_Services.debugLink.connected && g_Services.debugLink.paused) {
        Debug_PickInstance();
        // The caller does not get to its own message handling while held here, so the window's
        // messages are pumped on each turn.
        Runner_PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_Services.debugLink.lastServed = Timing_Now();
        // Called directly and not through ServeWithCodeRestored, which would arm the breakpoints
        // again after each service.
        g_Services.debugLink.server->Service();
        // Tested before the loop condition, because Debug_SetStep also clears paused and the
        // condition alone would end the loop with 0.
        if (VM_StepKind() >= 0) {
            result = 1;
            break;
        }
    }
    if (armed) Debug_ArmBreakpoints();
    return result;
}

void Debug_PickInstance()
{
    // Without the callback the button counts as up, so nothing is picked.
    bool down = g_DebugUpCalls.leftButtonHeld && g_DebugUpCalls.leftButtonHeld();
    if (down == g_Services.debugLink.lastButton) return;
    // Remembering the last state makes only the change from up to down count: holding the button
    // does not pick again, and letting go keeps the pick.
    g_Services.debugLink.lastButton = down;
    if (!down) return;
    // Reset before the search, so a click on an empty place clears the earlier pick.
    g_Services.debugLink.picked = -1;
    int x = 0, y = 0;
    Window_GetViewsMouse(&x, &y, 0); // this frame's position through the views
    for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next) {
        // The first hit in the room list's order wins, whatever else lies under the mouse.
        if (!instance->IsLive() || !instance->CollisionPoint(float(x), float(y), true)) continue;
        g_Services.debugLink.picked = instance->id;
        return;
    }
}

void Debug_PingIP()
{
    qzSocket* socket = g_Services.debugLink.pingSocket.get();
    int64_t now = Timing_Now();
    if (!socket || (g_Services.debugLink.lastPing != 0 && now - g_Services.debugLink.lastPing < kPingEvery)) return;
    g_Services.debugLink.lastPing = now;
    Console_Output("PingIP %s Port:%d\n", kPingAddress, g_Services.debugLink.pingPort);
    static const char kPing[] = "KVA:Ping";
    // The size leaves out the terminating zero, so 8 bytes of text go out.
    int sent = socket->SendTo(kPingAddress, g_Services.debugLink.pingPort, kPing, int(sizeof kPing - 1), true);
    Console_Output("---sent= %d\n", sent);
}

void Debug_DestroyPingSocket()
{
    if (!g_Services.debugLink.pingSocket) return;
    Console_Output("DebuggerDestroyIPSocket %d\n", g_Services.debugLink.pingSocket->handle);
    g_Services.debugLink.pingSocket.reset();
}

void Debug_StartKeepAlive()
{
    g_Process.profiler.SetPaused(true);
    // A second start keeps the running thread, since two would serve the same server at once.
    if (g_Services.debugLink.keepAlive) return;
    g_Services.debugLink.keepAlive.reset(new KeepAlive);
    g_Services.debugLink.keepAlive->thread = std::thread(ServeKeepAlive, g_Services.debugLink.keepAlive.get());
}

void Debug_StopKeepAlive()
{
    // Returning before the profiler is touched keeps a pause made by Debug_SetPaused when no
    // thread was running.
    if (!g_Services.debugLink.keepAlive) return;
    g_Process.profiler.SetPaused(false);
    // The reset runs the deleter below, which returns only once the thread has ended.
    g_Services.debugLink.keepAlive.reset();
}

// The lock is let go before the join, because the thread takes the same mutex to read quit and the
// two would otherwise wait for each other for ever. An object whose thread was never started is
// not joinable and is simply deleted.
void DebugLinkState::Release::operator()(KeepAlive* keep) const
{
    {
        std::lock_guard<std::mutex> lock(keep->termMutex);
        keep->quit = true;
    }
    if (keep->thread.joinable()) keep->thread.join();
    delete keep;
}

void DebugLinkState::Release::operator()(qzSocket* socket) const { delete socket; }

DebugLinkState::~DebugLinkState()
{
    // Releases by assigning an empty state. The test stops the recursion: the temporary's
    // destructor comes through here as well, finds its three pointers null and makes no further
    // temporary.
    if (keepAlive || pingSocket || server) *this = DebugLinkState();
}
void DebugLinkState::Release::operator()(qzServer* server) const { delete server; }

void Debug_AppendConsoleText(const char* text)
{
    if (!g_Services.debugLink.server || !text) return;
    std::lock_guard<std::mutex> lock(g_consoleLock);
    size_t n = std::char_traits<char>::length(text);
    // With 32760 bytes held a text of 6 still fits and one of 7 is dropped; a shorter one that
    // comes later may still be taken.
    if (g_Services.debugLink.console.size() + n > kConsoleLimit) return;
    if (g_Services.debugLink.console.capacity() < kConsoleSize) g_Services.debugLink.console.reserve(kConsoleSize);
    g_Services.debugLink.console.append(text, n);
}

void Debug_WriteConsoleText(ByteWriter& out)
{
    // Writing and clearing under one lock keeps a text appended by another thread from being
    // cleared unsent.
    std::lock_guard<std::mutex> lock(g_consoleLock);
    Debug_WriteString(out, g_Services.debugLink.console.c_str());
    g_Services.debugLink.console.clear();
}

void Debug_SetErrorText(const char* text) { g_Services.debugLink.errorText = text ? text : ""; }

void Debug_WriteErrorText(ByteWriter& out)
{
    Debug_WriteString(out, g_Services.debugLink.errorText.c_str());
    g_Services.debugLink.errorText.clear();
}

void Debug_WriteTextureInfo(ByteWriter& out, bool enabled)
{
    // A single zero, the same as a texture count of 0, so the reader needs no separate case for
    // switched off.
    if (!enabled) return out.U32(0);
    int32_t count = Texture_Count();
    out.S32(count);
    if (count < 1) return;
    out.S32(g_AppSurface.id);
    CountedList list(out);
    SurfaceIterator it;
    for (Surface* surface = Surface_IterateNext(&it); surface; surface = Surface_IterateNext(&it)) {
        out.U32(uint32_t(surface->id));
        ++list.count;
    }
    list.Finish();
}

void Debug_WriteRenderStates(ByteWriter& out, bool enabled)
{
    if (!enabled) return out.U32(0);
    // Room for each state as a 4-byte word. WriteRenderStates returns the number of words, not
    // bytes: for 20 states the leading word is 23, followed by 80 bytes of states and three single
    // words.
    uint8_t states[GPU_RenderStateCount * 4];
    int n = g_States.WriteRenderStates(states);
    // The words that follow: the render states, then the draw colour, the draw alpha and the 3D switch.
    out.U32(uint32_t(n + 3));
    out.Raw(states, size_t(n) * 4);
    out.U32(g_Graphics.draw.colour);
    out.U32(g_Graphics.draw.alpha);
    out.U32(g_Graphics.stateFlags.mode3D ? 1 : 0);
}

int64_t Debug_GetHeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps on their own are not part of uordblks, so hblkhd is added for them.
    return int64_t(info.uordblks + info.hblkhd);
}

namespace {
// Takes the link's own memory out of the figure: the receive block, the reply so far and the
// console buffer. A heap of 1000000 with a block of 65536 and a reply of 100 bytes gives 901596; a
// result below zero is sent as 0.
uint32_t HeapForDebugger(const ByteWriter& out)
{
    int64_t heap = Debug_GetHeapInUse();
    if (g_Services.debugLink.server) heap -= int64_t(g_Services.debugLink.server->receiveBlock.size());
    heap -= int64_t(out.Size()) + int64_t(kConsoleSize);
    return uint32_t(heap < 0 ? 0 : heap);
}
} // namespace

void Debug_SendUpdate(ByteWriter& out, uint32_t tag, int32_t flags)
{
    out.U32(g_Services.debugLink.paused ? 1 : 0);
    out.U32(tag);
    const DebugLinkState& link = g_Services.debugLink;
    // An update that comes before any counted tick, as while paused, sends 0 and avoids dividing
    // by zero.
    out.S32(link.ticks > 0 ? int32_t(link.frameRateSum / link.ticks) : 0);
    g_Services.debugLink.frameRateSum = 0;
    g_Services.debugLink.ticks = 0;
    out.U32(HeapForDebugger(out));
    out.U64(0);
    Debug_WriteConsoleText(out);
    // Bit 0 switches the profiler on and bit 1 switches frame pacing off: flags 3 profiles without
    // pacing, flags 0 paces without profiling.
    g_Process.profiler.SetEnabled(flags & 1);
    g_Services.debugLink.framePacing = !(flags & 2);
    g_Process.profiler.WriteDebugData(out);
}

void Debug_SendPauseState(ByteWriter& out, int32_t flags)
{
    // Tells the reader which of two layouts follows: the running update after 0, or the heap
    // figure and paused update after 1.
    out.U32(g_Services.debugLink.paused ? 1 : 0);
    if (!g_Services.debugLink.paused) return Debug_WriteRunningUpdate(out, flags);
    out.U32(HeapForDebugger(out));
    out.U64(0);
    Debug_WritePausedUpdate(out, flags);
}

// Callers share one buffer, so a reply lasts only until the next one is begun.
ByteWriter& Debug_ReplyBuffer()
{
    static ByteWriter reply; // kept: a cache of the reply's buffer, emptied before every reply
    return reply;
}

void Debug_SendBytes(qzSocket* client, const ByteWriter& reply)
{
    if (client && !reply.bytes.empty()) client->Send(reply.bytes.data(), reply.bytes.size());
}
