// The profiler's call tree: a node per sampled key with its calls and microseconds, the frames' and steps'
// times, and the debugger's per-frame records. The process keeps the one profiler (`g_Process.profiler`).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ByteWriter;

struct ProfilerNode {
    uint32_t key;
    int64_t calls;
    int64_t total;
    int32_t firstChild;
    int32_t nextSibling;
    int32_t frameTime;
};

class CProfiler {
public:
    // A file (already resolved to where it is written) starts report mode with a period in seconds; none
    // starts debugger mode, disabled until the debugger enables it.
    void Start(const char* file, int32_t periodSeconds);
    void Stop();
    void BeginFrame();
    void EndFrame();
    void BeginStep();
    void EndStep();
    void BeginSample(uint32_t group, uint32_t id);
    void EndSample();
    void SetPaused(bool paused);
    void SetEnabled(bool enabled);
    void WriteDebugData(ByteWriter& out);
    void Reset();

    bool started = false, enabled = false, paused = false, inFrame = false, debuggerMode = false, reportMode = false;
    std::string reportFile;
    std::string dataFileName; // the report's first line names it
    int32_t reportPeriod = 0;
    int64_t lastReport = 0;
    int64_t overhead = 0, lastOverhead = 0;
    int64_t frameCount = 0, frameStart = 0, totalFrameTime = 0, totalFrameToFrame = 0;
    int64_t stepStart = 0, totalStepTime = 0, lastStepTime = 0;
    int32_t current = 0;
    std::vector<ProfilerNode> nodes;
    std::vector<uint32_t> records;

private:
    struct StackEntry {
        int64_t key;
        int64_t node;
        int64_t start;
    };
    std::vector<StackEntry> stack_;
    int64_t Now() const;
    void NewRoot();
    void AppendRecords();
};
