// One run of the interpreter: its stack, the code now running, its call and with-records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runner/core/StackTrace.h"
#include "runner/vm/VMCode.h"
#include "runner/vm/VMStack.h"
#include "runner/instance/Script.h"

class CCode;
class CInstance;
struct QZObjectBase;

// A frame's self and other are instances, except where the game selects script objects: there a plain
// object runs as self too (a function's this, with over an object). The frame keeps it under the instance
// type without claiming it is one (no checked downcast); whatever reads instance fields through a frame asks
// the object's kind first.
inline CInstance* VM_AsFrameSelf(QZObjectBase* object) { return reinterpret_cast<CInstance*>(object); }

// A try statement of the code now running: where a throw inside resumes (-1 = none) and the stack
// height and with-record count it cuts back to first.
struct VMTryRecord {
    int32_t catchPosition = -1;
    int32_t finallyPosition = -1;
    size_t height = 0;
    size_t envCount = 0;
};

// What a script call saves of its caller. The callee's arguments live here, not on the stack. A record
// is reused by the frame's next call at its depth, so its vectors keep their storage.
struct VMCallRecord {
    int32_t returnPc = 0;
    CCode* code = nullptr;
    VMBuffer* buffer = nullptr;
    const char* name = nullptr;
    CInstance* self = nullptr;
    CInstance* other = nullptr;
    QZObjectBase* locals = nullptr;
    bool ownsLocals = false;
    size_t floor = 0;          // the caller's floor
    ScriptArguments arguments; // the caller's
    // What argument0 .. argument15 read while the callee runs: the first few in the record itself.
    static constexpr int32_t kInlineArguments = 8;
    ScriptValue inlineArguments[kInlineArguments];
    std::vector<ScriptValue> moreArguments; // all of them, when there are more
    int32_t argumentCount = 0;
    ScriptValue* CalleeArguments() { return argumentCount > kInlineArguments ? moreArguments.data() : inlineArguments; }
    StackTraceFrame trace{};
    std::vector<VMTryRecord> tries; // the caller's
    bool profiled = false;          // a profiler sample was begun for the call, ended when it returns
};

// The script calls of a run, innermost last. The records above the depth stay for the next calls, and a
// frame's records come from the storage of ended runs: a call allocates nothing once its depth was reached.
class VMCallStack {
public:
    VMCallStack();
    ~VMCallStack();
    VMCallStack(const VMCallStack&) = delete;
    VMCallStack& operator=(const VMCallStack&) = delete;

    size_t size() const { return depth_; }
    bool empty() const { return depth_ == 0; }
    VMCallRecord& back() { return records_[depth_ - 1]; }
    // The record of a new call (its caller's fields still to be written; its vectors empty).
    VMCallRecord& Push()
    {
        if (depth_ == records_.size()) records_.emplace_back();
        return records_[depth_++];
    }
    // Leaves the innermost record: its vectors are emptied, their storage kept.
    void Pop()
    {
        VMCallRecord& r = records_[--depth_];
        if (r.argumentCount > VMCallRecord::kInlineArguments) r.moreArguments.clear();
        r.argumentCount = 0;
        if (!r.tries.empty()) r.tries.clear();
    }
    using Records = std::vector<VMCallRecord>;
    Records::reverse_iterator rbegin() { return Records::reverse_iterator(records_.begin() + static_cast<ptrdiff_t>(depth_)); }
    Records::reverse_iterator rend() { return records_.rend(); }

private:
    Records records_;
    size_t depth_ = 0;
};

// A with-block: what it restores and the instances still to visit (by id, checked at each visit).
struct VMEnvRecord {
    CInstance* savedSelf = nullptr;
    CInstance* savedOther = nullptr;
    std::vector<int32_t> pending; // the next one at the back
    size_t marker = 0;            // where its marker word lies on the stack
};

struct VMFrame {
    VMFrame* outer = nullptr;
    VMStack stack;
    CInstance* self = nullptr;
    CInstance* other = nullptr;
    CCode* code = nullptr;
    VMBuffer* buffer = nullptr;
    const char* name = "";
    QZObjectBase* locals = nullptr;
    bool ownsLocals = false;
    int32_t pc = 0;
    int32_t current = 0; // the offset of the instruction being run
    size_t floor = 0;    // pops never go below it
    VMCallStack calls;
    std::vector<VMEnvRecord> envs;
    std::vector<VMTryRecord> tries; // of the code now running, innermost last
    bool ended = false;

    int32_t Depth() const { return static_cast<int32_t>(calls.size()); }
    int32_t Length() const { return buffer ? buffer->length : 0; }
};
