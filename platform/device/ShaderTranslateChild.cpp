// The child does nothing but translate: it puts the fault signals back to their defaults (the runner's crash
// handlers must not run there), translates, writes one record per stage to a pipe and leaves by _exit, so no
// exit handler runs and none of the parent's stdio buffers is flushed twice. The parent reads the pipe until
// the child closes it or the time runs out, kills a child that is late and reaps it in every case.
//
// A record: "STG1", stage and ok bytes, the log, the GLSL text, the register count and the constant table;
// texts are a 32-bit length and the bytes, numbers little-endian 32-bit. Every length is checked against
// what is left of the reply, so a damaged reply fails the stage it was on instead of being read past.
#include "platform/device/ShaderTranslateChild.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDefaultTimeoutMs = 10000;
constexpr size_t kMaxReply = size_t(64) << 20;
constexpr char kRecordTag[4] = {'S', 'T', 'G', '1'};

struct ChildSettings {
    int timeoutMs = kDefaultTimeoutMs;
    void (*hook)(bool, const char*, size_t) = nullptr;
} s_Child; // kept: the translator's time limit and a test seam

// --- writing (child) ---

void PutWord(std::string& out, uint32_t v)
{
    for (int b = 0; b < 4; ++b) out += char((v >> (8 * b)) & 0xFF);
}

void PutText(std::string& out, const std::string& text)
{
    PutWord(out, uint32_t(text.size()));
    out += text;
}

std::string Record(int stage, bool ok, const DevShaderTranslation& t)
{
    std::string out(kRecordTag, 4);
    out += char(stage);
    out += char(ok ? 1 : 0);
    PutText(out, t.log);
    PutText(out, t.glsl);
    PutWord(out, uint32_t(t.registers));
    PutWord(out, uint32_t(t.constants.size()));
    for (const DevShaderConstant& c : t.constants) {
        PutText(out, c.name);
        for (int v : {int(c.kind), c.registerIndex, c.registerCount, c.columns, c.rows, c.elements, c.bytes})
            PutWord(out, uint32_t(v));
        out += char(c.matrix ? 1 : 0);
    }
    return out;
}

bool WriteAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

[[noreturn]] void RunChild(int fd, const char* const sources[2], const size_t lengths[2])
{
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGPIPE, SIGTERM, SIGINT, SIGALRM})
        std::signal(signal, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);   // a runner that goes away takes a hung child with it
    int status = 0;
    try {
        for (int stage = 0; stage < 2; ++stage) {
            bool vertex = stage == 0;
            if (s_Child.hook) s_Child.hook(vertex, sources[stage], lengths[stage]);
            DevShaderTranslation t;
            bool ok = Device_TranslateHlsl(vertex, sources[stage], lengths[stage], &t);
            if (!WriteAll(fd, Record(stage, ok, t))) {
                status = 1;
                break;
            }
            if (!ok) break;
        }
    } catch (...) {
        status = 2;
    }
    _exit(status);
}

// --- reading (parent) ---

class Reader {
public:
    explicit Reader(const std::string& data) : data_(data) {}
    bool AtEnd() const { return at_ == data_.size(); }
    bool Bytes(size_t n, const char** out)
    {
        if (n > data_.size() - at_) return false;
        *out = data_.data() + at_;
        at_ += n;
        return true;
    }
    bool Byte(uint8_t* v)
    {
        const char* p = nullptr;
        if (!Bytes(1, &p)) return false;
        *v = uint8_t(*p);
        return true;
    }
    bool Word(int* v)
    {
        const char* p = nullptr;
        if (!Bytes(4, &p)) return false;
        uint32_t w = 0;
        for (int b = 0; b < 4; ++b) w |= uint32_t(uint8_t(p[b])) << (8 * b);
        *v = int(int32_t(w));
        return true;
    }
    bool Text(std::string* out)
    {
        int n = 0;
        const char* p = nullptr;
        if (!Word(&n) || n < 0 || !Bytes(size_t(n), &p)) return false;
        out->assign(p, size_t(n));
        return true;
    }

private:
    const std::string& data_;
    size_t at_ = 0;
};

bool ReadConstant(Reader& r, DevShaderConstant* c)
{
    int kind = 0;
    uint8_t matrix = 0;
    if (!r.Text(&c->name) || !r.Word(&kind) || kind < 0 || kind > int(DevConstKind::Sampler)) return false;
    c->kind = DevConstKind(kind);
    if (!r.Word(&c->registerIndex) || !r.Word(&c->registerCount) || !r.Word(&c->columns) || !r.Word(&c->rows) ||
        !r.Word(&c->elements) || !r.Word(&c->bytes) || !r.Byte(&matrix) || matrix > 1)
        return false;
    c->matrix = matrix == 1;
    return true;
}

// The next record, which must be of stage `stage`; false on a short or damaged one.
bool ReadRecord(Reader& r, int stage, DevShaderTranslation* t, bool* ok)
{
    const char* tag = nullptr;
    uint8_t stageByte = 0, okByte = 0;
    int count = 0;
    if (!r.Bytes(4, &tag) || std::memcmp(tag, kRecordTag, 4) != 0 || !r.Byte(&stageByte) || stageByte != stage ||
        !r.Byte(&okByte) || okByte > 1 || !r.Text(&t->log) || !r.Text(&t->glsl) || !r.Word(&t->registers) ||
        t->registers < 0 || !r.Word(&count) || count < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        DevShaderConstant c;
        if (!ReadConstant(r, &c)) return false;
        t->constants.push_back(std::move(c));
    }
    *ok = okByte == 1;
    return true;
}

long long NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

// Reads until the child closes its end; false when the time runs out or the reply grows past its limit.
bool ReadReply(int fd, int timeoutMs, std::string* reply, std::string* why)
{
    long long deadline = NowMs() + timeoutMs;
    char buffer[65536];
    for (;;) {
        long long left = deadline - NowMs();
        if (left <= 0) {
            *why = "it ran out of time";
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            *why = "its reply could not be read";
            return false;
        }
        if (ready == 0) continue;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *why = "its reply could not be read";
            return false;
        }
        if (n == 0) return true;
        if (reply->size() + size_t(n) > kMaxReply) {
            *why = "its reply was too long";
            return false;
        }
        reply->append(buffer, size_t(n));
    }
}

std::string ExitReason(int status)
{
    if (WIFSIGNALED(status)) return "it stopped on signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "it ended with status " + std::to_string(WEXITSTATUS(status));
    return "";
}

void Stopped(DevShaderTranslation* t, const std::string& why)
{
    *t = DevShaderTranslation{};
    t->log = std::string(kDevCompilerStopped) + " (" + why + ")\n";
}

// The compiler builds its tables of built-ins on its first use of each stage, which costs a child some 30 ms;
// built once here from two fixed programs, every child starts from the parent's copy.
bool WarmUp()
{
    const char* programs[2] = {"float4 main(float4 p : POSITION) : POSITION { return p; }",
                               "float4 main() : COLOR0 { return float4(0, 0, 0, 1); }"};
    for (int stage = 0; stage < 2; ++stage) {
        DevShaderTranslation t;
        Device_TranslateHlsl(stage == 0, programs[stage], std::strlen(programs[stage]), &t);
    }
    return true;
}

} // namespace

void Device_TranslateStages(const char* const sources[2], const size_t lengths[2], DevShaderTranslation out[2],
                            bool ok[2])
{
    for (int stage = 0; stage < 2; ++stage) {
        out[stage] = DevShaderTranslation{};
        ok[stage] = false;
    }
    static const bool warm = WarmUp();
    (void)warm;
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Stopped(&out[0], "no pipe to it could be made");
        return;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], sources, lengths);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        Stopped(&out[0], "it could not be started");
        return;
    }
    std::string reply, why;
    bool complete = ReadReply(fds[0], s_Child.timeoutMs, &reply, &why);
    close(fds[0]);
    if (!complete) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (complete) why = ExitReason(status);
    // The records that arrived whole stand; the stage the child was on when it stopped fails.
    Reader reader(reply);
    for (int stage = 0; stage < 2; ++stage) {
        if (!ReadRecord(reader, stage, &out[stage], &ok[stage])) {
            Stopped(&out[stage], why.empty() ? "its reply was damaged" : why);
            ok[stage] = false;
            return;
        }
        if (!ok[stage]) return;
    }
    if (!reader.AtEnd()) {
        Stopped(&out[1], "its reply was damaged");
        ok[1] = false;
    }
}

void Device_SetTranslateTimeoutTestSeam(int milliseconds) { s_Child.timeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs; }

void Device_SetTranslateChildHookTestSeam(void (*hook)(bool vertex, const char* source, size_t length)) { s_Child.hook = hook; }
