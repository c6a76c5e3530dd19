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
#include "runner/core/Timing.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugSnapshots.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"

namespace {
constexpr size_t kConsoleSize = 32768;
constexpr size_t kConsoleLimit = 32766;

struct KeepAlive {
    std::thread thread;
    std::mutex termMutex; // guards quit
    bool quit = false;
};

struct DebugLinkState {
    qzServer* server = nullptr;
    bool connected = false, paused = false;
    bool framePacing = true;
    int32_t stepKind = -1, stepLine = -1;
    int32_t picked = -1;
    std::string console; // guarded by consoleLock: console lines come from any thread
    std::string errorText;
    double frameRateSum = 0;
    int32_t ticks = 0;
    KeepAlive* keepAlive = nullptr;
};
DebugLinkState g_link;
std::mutex g_consoleLock;

void ServeKeepAlive(KeepAlive* keep)
{
    for (;;) {
        if (g_link.server) g_link.server->Service();
        {
            std::lock_guard<std::mutex> lock(keep->termMutex);
            if (keep->quit) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}
} // namespace

bool Debug_InitLink(int port)
{
    Debug_CloseLink();
    auto* server = new qzServer(false);
    // Loopback only, one debugger at a time.
    if (server->Open(0, port, 1, true) != 0) {
        delete server;
        return false;
    }
    g_link.server = server;
    return true;
}

int Debug_ServerPort() { return g_link.server ? g_link.server->port : -1; }
qzServer* Debug_Server() { return g_link.server; }

void Debug_CloseLink()
{
    Debug_StopKeepAlive();
    delete g_link.server;
    g_link = DebugLinkState{};
    Debug_DropHandles();
}

bool Debug_IsConnected() { return g_link.connected; }
bool Debug_IsPaused() { return g_link.paused; }
bool Debug_FramePacing() { return g_link.framePacing; }
int32_t Debug_StepKind() { return g_link.stepKind; }
int32_t Debug_PickedInstance() { return g_link.picked; }

void Debug_SetConnected(bool connected)
{
    g_link.connected = connected;
    if (connected) {
        Console_Output("Debugger connected\n");
        return;
    }
    Console_Output("Debugger disconnected\n");
    Debug_SetPaused(false);
    g_link.stepKind = -1;
    g_link.framePacing = true;
    g_Profiler.SetEnabled(false);
    Debug_DropHandles();
}

void Debug_SetPaused(bool paused)
{
    g_Profiler.SetPaused(paused);
    g_link.paused = paused;
    g_link.stepKind = -1;
    g_link.stepLine = -1;
    if (!paused) Window_BringToFront();
}

void Debug_SetStep(int32_t kind)
{
    // No interpreter stands at a break between frames: no step line, no step code.
    g_link.stepLine = -1;
    g_link.paused = false;
    g_Profiler.SetPaused(false);
    g_link.stepKind = kind;
}

void Debug_Tick()
{
    if (!g_link.server) return;
    g_link.server->Service();
    if (g_link.paused) return;
    g_link.frameRateSum += g_BuiltinState.fpsReal;
    ++g_link.ticks;
}

int Debug_PauseLoop()
{
    g_link.paused = true;
    g_link.stepKind = -1;
    while (g_link.server && g_link.paused) {
        Timing_Sleep(1000);
        g_link.server->Service();
        if (g_link.stepKind >= 0) return 1;
    }
    return 0;
}

void Debug_StartKeepAlive()
{
    g_Profiler.SetPaused(true);
    if (g_link.keepAlive) return;
    g_link.keepAlive = new KeepAlive;
    g_link.keepAlive->thread = std::thread(ServeKeepAlive, g_link.keepAlive);
}

void Debug_StopKeepAlive()
{
    KeepAlive* keep = g_link.keepAlive;
    if (!keep) return;
    g_Profiler.SetPaused(false);
    {
        std::lock_guard<std::mutex> lock(keep->termMutex);
        keep->quit = true;
    }
    keep->thread.join();
    delete keep;
    g_link.keepAlive = nullptr;
}

void Debug_AppendConsoleText(const char* text)
{
    if (!g_link.server || !text) return;
    std::lock_guard<std::mutex> lock(g_consoleLock);
    size_t n = std::char_traits<char>::length(text);
    if (g_link.console.size() + n > kConsoleLimit) return;
    if (g_link.console.capacity() < kConsoleSize) g_link.console.reserve(kConsoleSize);
    g_link.console.append(text, n);
}

void Debug_WriteConsoleText(ByteWriter& out)
{
    std::lock_guard<std::mutex> lock(g_consoleLock);
    Debug_WriteString(out, g_link.console.c_str());
    g_link.console.clear();
}

void Debug_SetErrorText(const char* text) { g_link.errorText = text ? text : ""; }

void Debug_WriteErrorText(ByteWriter& out)
{
    Debug_WriteString(out, g_link.errorText.c_str());
    g_link.errorText.clear();
}

void Debug_WriteTextureInfo(ByteWriter& out, bool enabled)
{
    if (!enabled) return out.U32(0);
    int32_t count = Surface_Count();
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
    uint8_t states[GPU_RenderStateCount * 4];
    int n = g_States.WriteRenderStates(states);
    out.U32(uint32_t(n));
    out.Raw(states, size_t(n) * 4);
}

int64_t Debug_GetHeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return int64_t(info.uordblks + info.hblkhd);
}

namespace {
uint32_t HeapForDebugger(const ByteWriter& out)
{
    int64_t heap = Debug_GetHeapInUse();
    if (g_link.server) heap -= int64_t(g_link.server->receiveBlock.size());
    heap -= int64_t(out.Size()) + int64_t(kConsoleSize);
    return uint32_t(heap < 0 ? 0 : heap);
}
} // namespace

void Debug_SendUpdate(ByteWriter& out, uint32_t tag, int32_t flags)
{
    out.U32(g_link.paused ? 1 : 0);
    out.U32(tag);
    out.S32(g_link.ticks > 0 ? int32_t(g_link.frameRateSum / g_link.ticks) : 0);
    g_link.frameRateSum = 0;
    g_link.ticks = 0;
    out.U32(HeapForDebugger(out));
    out.U64(0);
    Debug_WriteConsoleText(out);
    g_Profiler.SetEnabled(flags & 1);
    g_link.framePacing = !(flags & 2);
    g_Profiler.WriteDebugData(out);
}

void Debug_SendPauseState(ByteWriter& out, int32_t flags)
{
    out.U32(g_link.paused ? 1 : 0);
    if (!g_link.paused) return Debug_WriteRunningUpdate(out, flags);
    out.U32(HeapForDebugger(out));
    out.U64(0);
    Debug_WritePausedUpdate(out, flags);
}

ByteWriter& Debug_ReplyBuffer()
{
    static ByteWriter reply;
    return reply;
}

void Debug_SendBytes(qzSocket* client, const ByteWriter& reply)
{
    if (client && !reply.bytes.empty()) client->Send(reply.bytes.data(), reply.bytes.size());
}
