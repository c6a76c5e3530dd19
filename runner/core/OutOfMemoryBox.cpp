// The out-of-memory box's process: started at the first start-up, asked by the end of a run out of memory.
#include "runner/core/OutOfMemoryBox.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/ProcessState.h"
#include "runner/core/QuitSignal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kShow = 'S', kClosed = 'C';

// Whether this process runs one thread, read from its status without the C library's streams.
bool OneThread()
{
    int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    char text[4096];
    ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    if (length <= 0) return false;
    text[length] = '\0';
    const char* threads = strstr(text, "\nThreads:");
    return threads && strtol(threads + 9, nullptr, 10) == 1;
}

// Shows the box in a process of its own and waits until it closes (true) or the link closes first (false):
// a runner that has ended takes its box with it.
bool ShowUnlessTheRunnerEnds(int link)
{
    int closed[2];
    if (pipe2(closed, O_CLOEXEC) != 0) return false;
    pid_t shower = fork();
    if (shower == 0) {
        close(closed[0]);
        Error_ShowBox("Out of Memory!", "Fatal Memory Error");
        _exit(0); // the pipe's end closes with it
    }
    close(closed[1]);
    if (shower < 0) {
        close(closed[0]);
        return false;
    }
    pollfd both[2] = {{closed[0], POLLIN, 0}, {link, POLLIN, 0}};
    while (poll(both, 2, -1) < 0 && errno == EINTR) {}
    if (both[0].revents == 0) return false;
    while (waitpid(shower, nullptr, 0) < 0 && errno == EINTR) {}
    return true;
}

// The box's process: waits for the request, has the box shown, says it closed and ends; ends too when the
// link closes (the runner has ended), taking an open box with it. The runner's signal handlers are not its
// own; in a process group of its own it may not write to the terminal unless it ignores the stop that such
// a write can meet.
[[noreturn]] void Serve(int link)
{
    for (int quit : {SIGINT, SIGTERM, SIGHUP}) signal(quit, SIG_DFL);
    signal(SIGTTOU, SIG_IGN);
    char request = 0;
    ssize_t got;
    do got = recv(link, &request, 1, 0);
    while (got < 0 && errno == EINTR);
    if (got == 1 && request == kShow) {
        if (!ShowUnlessTheRunnerEnds(link)) kill(0, SIGKILL); // this process group: the box's processes too
        send(link, &kClosed, 1, MSG_NOSIGNAL);
    }
    _exit(0);
}

} // namespace

void OutOfMemoryBox_Start()
{
    OutOfMemoryBoxLink& box = g_Process.outOfMemoryBox;
    if (box.socket >= 0 || !OneThread()) return;
    int link[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link) != 0) return;
    // What the streams hold now would be written twice, once by each process.
    fflush(stdout);
    fflush(stderr);
    // Forked twice, so that the box's process is no child of this one: a test that reads this process's
    // children as its boxes finds none while no box is open.
    int ids[2];
    if (pipe2(ids, O_CLOEXEC) != 0) {
        close(link[0]);
        close(link[1]);
        return;
    }
    pid_t middle = fork();
    if (middle == 0) {
        close(link[0]);
        close(ids[0]);
        pid_t server = fork();
        if (server == 0) {
            close(ids[1]);
            setpgid(0, 0);
            Serve(link[1]);
        }
        if (server > 0) setpgid(server, server);
        (void)!write(ids[1], &server, sizeof server);
        _exit(0);
    }
    close(link[1]);
    close(ids[1]);
    pid_t server = -1;
    if (middle > 0) {
        if (read(ids[0], &server, sizeof server) != sizeof server) server = -1;
        while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {}
    }
    close(ids[0]);
    if (server <= 0) {
        close(link[0]);
        return;
    }
    box.socket = link[0];
    box.process = server;
}

bool OutOfMemoryBox_Show()
{
    const OutOfMemoryBoxLink& box = g_Process.outOfMemoryBox;
    if (box.socket < 0 || send(box.socket, &kShow, 1, MSG_NOSIGNAL) != 1) return false;
    for (;;) {
        pollfd ready = {box.socket, POLLIN, 0};
        int count = poll(&ready, 1, 100);
        if (count > 0) {
            char answer = 0;
            return recv(box.socket, &answer, 1, 0) == 1 && answer == kClosed;
        }
        if (count < 0 && errno != EINTR) return false;
        if (Runner_QuitSignal()) {
            kill(-box.process, SIGKILL); // the box's process and the one its box is shown by
            return false;
        }
    }
}
