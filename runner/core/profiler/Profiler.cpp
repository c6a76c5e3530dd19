// The profiler's sample tree, frames and the debugger's per-frame records.
#include "runner/core/profiler/Profiler.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ByteWriter.h"
#include "runner/core/Timing.h"

namespace {
// Builds a tree of timed samples, one node for each key under the path that called it. BeginFrame
// decides whether a frame is sampled and sets the shared flag; BeginSample and EndSample walk down
// and up the tree, and EndFrame adds up the totals. Nodes link by index, not pointer, since the
// vector moves as it grows. The time BeginSample itself takes gathers in overhead and is taken off
// later clock readings.
const char* const kSections[SECTION_COUNT] = {
    "HandleCollision", "Collision_Instance", "Compute_BoundingBox", "PreciseCollision", "HandleStep",
    "HandleInstanceMovement", "PhysicsWorldUpdate", "UpdateActiveLists", "HandleAlarm", "HandleMouse",
    "HandleOther", "ParticleSystem_UpdateAll", "DrawRoom", "DrawTheRoom", "GraphicsFlush", "SpriteDraw",
    "SpriteDrawSimple", "SoundTick", "ProcessMessages", "Mainloop_Process", "RoomSpeedSync", "DoAStep",
    "RoundTrip", "ProfileCode", "TickDebugger", "Start_Frame", "End_Frame"};
// Moves the group from the top four bits to the hundred thousands: key 0x60000003 (group 6, id 3)
// becomes 600003.
constexpr uint32_t kKeyCode(uint32_t key) { return (key >> 28) * 100000u + (key & 0x0FFFFFFFu); }

// The flag every sampling site tests, and the call gate's copy of it.
void SetFrameSampling(bool on)
{
    g_Process.profilerFrameSampling = on;
    Code_Function_SetSampling(on);
}
}

const char* Profiler_SectionName(uint32_t id) { return id < SECTION_COUNT ? kSections[id] : nullptr; }

int64_t CProfiler::Now() const { return Timing_Now() - overhead; }

// Node 0 is the root, which stands for no sample. The stack is emptied too, as its entries index
// the old nodes.
void CProfiler::NewRoot()
{
    nodes.clear();
    nodes.reserve(128);
    nodes.push_back({0, 0, 0, -1, -1, 0});
    current = 0;
    stack_.clear();
}

// Wipes every field, dataFileName included, so that name has to be set after this call. Sampling
// itself begins only with a later BeginFrame.
void CProfiler::Start(const char* file, int32_t periodSeconds)
{
    *this = CProfiler{};
    started = true;
    stack_.reserve(10);
    NewRoot();
    if (!file) {
        debuggerMode = true;
        records.reserve(32768);
    } else {
        reportMode = true;
        enabled = true;
        reportFile = file;
        reportPeriod = periodSeconds;
    }
}

// Writes no report: a last one has to be written before this, while reportFile is still set.
void CProfiler::Stop()
{
    if (!started) return;
    *this = CProfiler{};
    // The flag lives outside this object, so the wipe above does not reach it.
    SetFrameSampling(false);
}

void CProfiler::Reset()
{
    frameCount = totalFrameTime = totalFrameToFrame = totalStepTime = lastStepTime = 0;
    NewRoot();
}

void CProfiler::BeginFrame()
{
    if (!started || !enabled || paused) {
        SetFrameSampling(false);
        // Zero marks a gap, so the next sampled frame does not count the time in between as
        // frame-to-frame time.
        frameStart = 0;
        return;
    }
    SetFrameSampling(true);
    inFrame = true;
    lastOverhead = overhead;
    overhead = 0;
    // Drops samples left open when sampling went off in mid-frame, since ProfileScope then skips
    // their EndSample.
    stack_.clear();
    current = 0;
    int64_t now = Now();
    if (frameStart != 0) totalFrameToFrame += now - frameStart;
    frameStart = now;
}

void CProfiler::BeginStep()
{
    if (g_Process.profilerFrameSampling) stepStart = Now();
}

void CProfiler::EndStep()
{
    if (!g_Process.profilerFrameSampling) return;
    lastStepTime = Now() - stepStart;
    totalStepTime += lastStepTime;
}

void CProfiler::BeginSample(uint32_t group, uint32_t id)
{
    int64_t t0 = Timing_Now();
    uint32_t key = (group << 28) | (id & 0x0FFFFFFFu);
    if (current < 0 || current >= int32_t(nodes.size())) current = 0;
    int32_t found = -1, last = -1;
    for (int32_t child = nodes[current].firstChild; child >= 0; child = nodes[child].nextSibling) {
        if (nodes[child].key == key) {
            found = child;
            break;
        }
        // Kept so that a new node joins the end of the list and siblings stay in order of first
        // use.
        last = child;
    }
    if (found < 0) {
        found = int32_t(nodes.size());
        nodes.push_back({key, 0, 0, -1, -1, 0});
        if (last < 0) nodes[current].firstChild = found;
        else nodes[last].nextSibling = found;
    }
    current = found;
    if (stack_.size() == stack_.capacity()) stack_.reserve(stack_.capacity() + 10);
    stack_.push_back({key, found, 0});
    int64_t t1 = Timing_Now();
    // With t0 = 1000, t1 = 1003 and overhead 0, overhead becomes 3 and start 1000. An EndSample at
    // 1050 then reads 1047 and books 47, the time since t1; the 3 are taken off the enclosing
    // samples too.
    overhead += t1 - t0;
    stack_.back().start = t1 - overhead;
}

void CProfiler::EndSample()
{
    if (stack_.empty()) return;
    StackEntry top = stack_.back();
    stack_.pop_back();
    ProfilerNode& node = nodes[size_t(top.node)];
    int64_t spent = Now() - top.start;
    ++node.calls;
    node.total += spent;
    node.frameTime += int32_t(spent);
    current = stack_.empty() ? 0 : int32_t(stack_.back().node);
}

void CProfiler::AppendRecords()
{
    // Three words for the frame and three for each node, the root included: 5 nodes need 18.
    size_t need = 3 + (nodes.size() > 1 ? nodes.size() * 3 : 0);
    while (records.capacity() - records.size() < need) records.reserve(records.capacity() ? records.capacity() * 2 : 32768);
    int64_t frameTime = Now() - frameStart;
    records.push_back(uint32_t(frameTime));
    records.push_back(uint32_t(lastStepTime));
    records.push_back(uint32_t(nodes.size()));
    if (nodes.size() <= 1) return;
    for (ProfilerNode& node : nodes) {
        records.push_back(kKeyCode(node.key));
        records.push_back(uint32_t(node.frameTime));
        node.frameTime = 0;
        // Next sibling in the high half, first child in the low half, 0xFFFF for none: sibling 2
        // and no child give 0x0002FFFF.
        records.push_back(uint32_t(node.nextSibling) * 65536u + (uint32_t(node.firstChild) & 0xFFFFu));
    }
}

void CProfiler::EndFrame()
{
    inFrame = false;
    if (!g_Process.profilerFrameSampling) return;
    ++frameCount;
    totalFrameTime += Now() - frameStart;
    if (debuggerMode) AppendRecords();
    if (reportMode && reportPeriod > 0) {
        int64_t now = Timing_Now();
        if (lastReport == 0) lastReport = now;
        else if (now - lastReport >= int64_t(reportPeriod) * 1000000) {
            Profiler_WriteReport();
            lastReport = now;
        }
    }
}

void CProfiler::SetPaused(bool flag)
{
    // Clearing the pause does not turn sampling back on; the next BeginFrame does.
    paused = flag;
    if (flag) SetFrameSampling(false);
}

void CProfiler::SetEnabled(bool flag)
{
    enabled = flag;
    if (!flag) SetFrameSampling(false);
}

void CProfiler::WriteDebugData(ByteWriter& out)
{
    if (inFrame || frameCount < 1) {
        out.S32(0);
        return;
    }
    out.S32(int32_t(frameCount));
    out.F32(float(totalFrameTime / 1000.0));
    out.F32(float(totalStepTime / 1000.0));
    out.F32(float(totalFrameToFrame / 1000.0));
    out.S32(int32_t(nodes.size()));
    if (nodes.size() > 1)
        for (const ProfilerNode& node : nodes) {
            out.U32(kKeyCode(node.key));
            out.U32(uint32_t(node.calls));
            out.U32(uint32_t(node.total));
            out.S32(node.firstChild);
            out.S32(node.nextSibling);
        }
    if (debuggerMode) {
        out.U32(1);
        // No word count goes ahead of these; the third word of each frame's part, its node count,
        // tells how long that part is.
        for (uint32_t record : records) out.U32(record);
        records.clear();
    } else {
        out.U32(0);
    }
    Reset();
}
