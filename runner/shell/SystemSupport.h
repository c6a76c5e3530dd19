// The runner's thin system layer, over POSIX: path splitting, file and folder tests, folder creation
// and recursive deletion, attributes, starting programs, threads and locks, the out-of-memory end.
// Both '\' and '/' separate folders; names are UTF-8.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// Everything before the last '\' or, when the path has none, before the last '/'; empty when there is
// neither or the separator is the first character.
std::string File_ExtractDir(const std::string& path);
// Everything after the last '\' (else after the last '/'), else the whole path.
std::string File_ExtractName(const std::string& path);
// The extension with its dot ("" when the name has none).
std::string File_ExtractExt(const std::string& path);

bool File_Exists(const std::string& name);          // a regular file
bool File_DirectoryExists(const std::string& name); // a folder
// Creates the folder and every missing parent; removes one trailing separator from `path`.
bool File_CreateDirectory(std::string& path);
// Creates the folders of a file's path.
bool File_CreateDirectoryOfPath(const std::string& filePath);
// Deletes the folder with everything in it (read-only files included); false at the first failure.
bool Directory_Delete(const std::string& path);

constexpr int kFileAttrReadOnly = 1, kFileAttrHidden = 2, kFileAttrSystem = 4, kFileAttrFolder = 16, kFileAttrArchive = 32;
// Read-only (no write permission), hidden (a name starting with '.'), folder; 0 when nothing is there.
int File_GetAttributes(const std::string& name);

// Starts the program with its parameters (split at white space, double quotes group), in the folder
// (none: the current one). No shell ever sees the text. With wait, returns when the program ended,
// pumping the window messages meanwhile. False when nothing could be started.
bool Process_Run(const char* program, const char* parameters, const char* folder, bool wait);
// Opens a file or address with the desktop's handler ("xdg-open"), parameters ignored.
bool Shell_Open(const char* file, const char* parameters, const char* folder);

void Thread_Sleep(int milliseconds);

// A worker thread: Start runs function(thread) on a new thread; running is cleared when it returns.
class CThread {
public:
    using Function = int (*)(CThread* thread);
    ~CThread();
    bool Start(Function function, void* argument);
    void Join();
    bool Running() const { return running_; }
    void* Argument() const { return argument_; }
    int32_t LastError() const { return lastError_; }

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

// Failed allocation: "Out of Memory!" (unless head-less), the size on standard output, exit code -1.
[[noreturn]] void OutOfMemory(long long requestedSize);
