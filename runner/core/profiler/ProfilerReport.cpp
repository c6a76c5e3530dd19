// The profiler's text report: the nodes merged by key, largest total time first.
#include "runner/core/profiler/Profiler.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"

namespace {
// Writes the profiler's sums to a text file, one line for each key. Profiler_WriteReport adds up
// the tree's nodes that share a key, sorts them and prints them through Line, with names from
// Profiler_KeyName. It only reads the profiler, so the figures cover the time since the last Start
// or Reset, and a later report replaces the file of an earlier one.
struct Merged {
    uint32_t key;
    int64_t calls;
    int64_t total;
};

void Line(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Line(FILE* file, const char* format, ...)
{
    char text[1023];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(file, "%s\n", text);
}
} // namespace

// The top four bits are the group, the rest the id: 0x60000004 is group 6, id 4, and gives
// "[HandleStep]". An id outside its group's range falls through to the last line.
std::string Profiler_KeyName(uint32_t key)
{
    uint32_t group = key >> 28, id = key & 0x0FFFFFFFu;
    if (group == PROFILE_SECTION && Profiler_SectionName(id)) return std::string("[") + Profiler_SectionName(id) + "]";
    if (group == PROFILE_CODE && int64_t(id) < Code_CodeObjectCount()) {
        CCode* code = Code_GetCodeObject(int32_t(id));
        if (code && code->name) return code->name;
    }
    if (group == PROFILE_BUILTIN && int64_t(id) < Code_Function_Count()) {
        const BuiltinFunctionEntry* entry = Code_Function_Entry(int32_t(id));
        if (entry) return entry->name;
    }
    return "<?>";
}

void Profiler_WriteReport()
{
    const CProfiler& p = g_Process.profiler;
    Console_Output("Dumping profile data to %s\n", p.reportFile.c_str());
    FILE* file = std::fopen(p.reportFile.c_str(), "w");
    if (!file) {
        Console_Output("...FAILED to open file\n");
        return;
    }
    double frames = p.frameCount > 0 ? double(p.frameCount) : 1.0;
    Line(file, "%s (%s)\n", p.dataFileName.c_str(), "Win32");
    Line(file, "%-30s %d", "Frame Count:", int(p.frameCount));
    Line(file, "%-30s %d", "Frame total ms:", int(p.totalFrameTime / 1000));
    Line(file, "%-30s %.2f", "Average frame time(ms):", p.totalFrameTime / 1000.0 / frames);
    Line(file, "%-30s %.2f", "Average step time(ms):", p.totalStepTime / 1000.0 / frames);
    Line(file, "%s", "");
    Line(file, "%-50s %-12s %-12s %s", "CALL", "MS/FRAME", "MS/CALL", "CALLS/FRAME");
    std::map<uint32_t, Merged> byKey;
    // Starts at 1, because the root's key 0 would otherwise be listed as built-in 0.
    for (size_t i = 1; i < p.nodes.size(); ++i) {
        Merged& m = byKey.try_emplace(p.nodes[i].key, Merged{p.nodes[i].key, 0, 0}).first->second;
        m.calls += p.nodes[i].calls;
        m.total += p.nodes[i].total;
    }
    std::vector<Merged> lines;
    for (auto& entry : byKey) lines.push_back(entry.second);
    std::sort(lines.begin(), lines.end(), [](const Merged& a, const Merged& b) { return a.total > b.total; });
    for (const Merged& m : lines) {
        // A total of 30000 microseconds over 10 frames and 20 calls prints 3.000, 1.500 and 2.000.
        // Totals include nested samples, so the lines are not meant to add up to the frame time.
        double ms = m.total / 1000.0;
        Line(file, "%-50s %-12.3f %-12.3f %.3f", Profiler_KeyName(m.key).c_str(), ms / frames,
             m.calls > 0 ? ms / double(m.calls) : 0.0, double(m.calls) / frames);
    }
    std::fclose(file);
}
