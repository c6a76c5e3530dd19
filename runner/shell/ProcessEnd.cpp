// Quit signals, the boxes they close, and the ends of a pass that the process leaves from.
#include "runner/shell/ProcessEnd.h"

#include "runner/core/Console.h"
#include "runner/core/ProcessState.h"
#include "runner/core/QuitSignal.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/Shutdown.h"
#include "runner/shell/loop/RoomLifecycle.h"

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>

namespace {
// The platform box open now, shared with the processes forked from this one: the box's own process (forked
// by the box's library) writes its id here, so that a quit signal can end it.
struct BoxWatch {
    volatile pid_t owner; // the process that shows the box; 0 while none is open
    volatile pid_t box;   // the box's process, once forked
};
// kept: mapped once by the process's signal set-up. Apart from g_Process: the quit signal's handler reads it.
BoxWatch* g_box = nullptr;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

void TakeQuitSignal(int signal)
{
    Runner_SetQuitSignal(signal);
    // The next one ends the process at once: a run that cannot reach its end can still be stopped.
    struct sigaction fallback;
    memset(&fallback, 0, sizeof fallback);
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int quit : kQuitSignals) sigaction(quit, &fallback, nullptr);
    // An open box returns as closed once its process is gone.
    if (g_box && g_box->owner == getpid() && g_box->box > 0) kill(g_box->box, SIGKILL);
}

// In every forked child: the box's process says who it is, and ends at once when the run is already ending.
void ForkedChild()
{
    if (!g_box || g_box->owner != getppid()) return;
    if (Runner_QuitSignal()) _exit(1);
    g_box->box = getpid();
}

// In the parent after a fork: waits (briefly) until a box's process has said who it is, so that a signal
// from now on finds it; one that came meanwhile ends it here.
void ForkedParent()
{
    if (!g_box || g_box->owner != getpid()) return;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (g_box->box == 0 && std::chrono::steady_clock::now() < until) sched_yield();
    if (Runner_QuitSignal() && g_box->box > 0) kill(g_box->box, SIGKILL);
}
}

void Runner_InstallQuitSignals()
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = TakeQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int quit : kQuitSignals) sigaction(quit, &action, nullptr);
    signal(SIGXFSZ, SIG_IGN); // a write past the file-size limit fails with EFBIG instead of ending the process
    if (!g_box) {
        void* page = mmap(nullptr, sizeof(BoxWatch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page != MAP_FAILED) {
            g_box = static_cast<BoxWatch*>(page);
            pthread_atfork(nullptr, ForkedParent, ForkedChild);
        }
    }
}

bool Runner_BeginPlatformBox()
{
    if (Runner_Ending()) return false;
    if (g_box) {
        g_box->box = 0;
        g_box->owner = getpid();
    }
    return true;
}

void Runner_EndPlatformBox()
{
    if (!g_box) return;
    g_box->owner = 0;
    g_box->box = 0;
}

void Runner_EndGame()
{
    if (g_Process.run.gameEnded) return;
    g_Process.run.gameEnded = true;
    Game_End();
}

namespace {
// The end of a pass that the process leaves from, once (an error raised while it ends leaves at once): the
// Game End when asked, the end of the run, the shut-down with or without the window system's steps.
void EndPassBeforeLeaving(bool gameEnd, bool windowSystem)
{
    g_Process.run.passLive = false;
    if (gameEnd) Runner_EndGame();
    Room_FreeCarried();
    Runner_Finish();
    if (windowSystem) Runner_Shutdown();
    else Runner_ShutdownWithoutWindowSystem();
}
}

int Runner_EndRunBeforeExit(int code)
{
    if (!g_Process.run.passLive) return code;
    // Asked to end from outside (a fatal error's dialog closed by the signal): the game's end saves first.
    bool quit = Runner_QuitSignal() != 0;
    EndPassBeforeLeaving(quit, true);
    return quit ? 128 + Runner_QuitSignal() : code;
}

void Runner_EndWithoutDisplay()
{
    g_Process.displayLost = true;
    Console_Output("The window's display went away; the game ends\n");
    if (g_Process.run.passLive) EndPassBeforeLeaving(true, false);
}
