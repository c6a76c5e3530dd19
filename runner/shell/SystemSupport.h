// The runner's thin process layer, over POSIX: starting programs, threads and locks (the out-of-memory end
// is core's, core/FailedAllocation.h).
// The file and folder part is runner/files/FileSystem.h.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Starts the program with its parameters (split at white space, double quotes group), in the folder
// (none: the current one). No shell ever sees the text. With wait, returns when the program ended,
// pumping the window messages meanwhile. False when nothing could be started.
bool Process_Run(const char* program, const char* parameters, const char* folder, bool wait);
// Opens a file or address with the desktop's handler ("xdg-open"), parameters ignored.
bool Shell_Open(const char* file, const char* parameters, const char* folder);

void Thread_Sleep(int milliseconds);

// The runner's named thread and lock primitives (kept uncalled: the audio, HTTP and debugger workers run on
// std::thread and std::mutex directly, so only tests/shell/support starts a CThread or takes a CMutex).
//
// A worker thread: Start runs function(thread) on a new thread; running is cleared when it returns.
class CThread {
public:
    using Function = int (*)(CThread* thread);
    ~CThread();
    bool Start(Function function, void* argument);
    void Join();
    bool Running() const { return running_; }
    void* Argument() const { return argument_; }

private:
    std::thread thread_;
    int32_t lastError_ = 0;
    volatile bool running_ = false;
    void* argument_ = nullptr;
    Function function_ = nullptr;
};

// A recursive lock (as critical sections are); the name is only a label.
class CMutex {
public:
    explicit CMutex(const char* name = nullptr) : name_(name) {}
    void Init(const char* name) { name_ = name; }
    bool Lock()
    {
        mutex_.lock();
        return true;
    }
    void Unlock() { mutex_.unlock(); }
    const char* Name() const { return name_; }

private:
    std::recursive_mutex mutex_;
    const char* name_;
};
