#!/usr/bin/env python3
"""A stand-in for the player's home: its save areas held, watched.

    held_area.py start [FOLDER]     the stand-in made at FOLDER/home and watched by a process of its own
    held_area.py findings [FOLDER]  the watch ended: what it saw is printed, the stand-in taken away
    held_area.py COMMAND [ARG...]   both around a command run with the stand-in as its home

FOLDER is $VEXA_HELD_HOME when it is not given.

The stand-in's save areas of the game ("RezuzadVexa", the data one and the settings one) are locked as a game
playing in them locks them, and whatever opens a file in its folders, or makes, changes or removes anything
there while the watch runs is seen (inotify). HOME and the XDG folders name the stand-in, so a test that reaches
the home it was started in instead of its own (or a process it starts that does) meets another game there, as
it would on a player's machine, and is reported with the processes that held the file: `findings` then fails.
Every test runs in a folder of its own (TestArea.cpp), so a run that passes shows that none of them did.

ctest starts the watch itself, however the suite is run: the build folder's test list (tests/testenv/held)
points HOME and the XDG folders of the whole run at FOLDER/home, FOLDER a folder of the run's own
($VEXA_HELD_HOME), and every test requires the fixture whose first test starts the watch and whose last one
reads its findings. The fuzz run and the launcher's own test use the third form.
"""
import ctypes
import fcntl
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import threading
import time

PROJECT = "RezuzadVexa"
FOLDERS = [".local", ".local/share", ".local/share/" + PROJECT, ".config", ".config/" + PROJECT, ".cache"]
AREAS = [".local/share/" + PROJECT, ".config/" + PROJECT]
LOCK = ".~area.lock"
# Beside the stand-in in FOLDER: the watch's process id, its mark that it watches, and what it saw.
PID, READY, SEEN = "watch.pid", "watch.ready", "watch.seen"

IN_ACCESS, IN_MODIFY, IN_ATTRIB, IN_CLOSE_WRITE = 0x1, 0x2, 0x4, 0x8
IN_OPEN, IN_MOVED_FROM, IN_MOVED_TO, IN_CREATE, IN_DELETE = 0x20, 0x40, 0x80, 0x100, 0x200
IN_ISDIR = 0x40000000
IN_NONBLOCK, IN_CLOEXEC = 0o4000, 0o2000000
EVENTS = {IN_ACCESS: "read", IN_MODIFY: "written", IN_ATTRIB: "changed", IN_CLOSE_WRITE: "closed after writing",
          IN_OPEN: "opened", IN_MOVED_FROM: "moved away", IN_MOVED_TO: "moved in", IN_CREATE: "made",
          IN_DELETE: "removed"}
WATCHED = sum(EVENTS)
# A folder opened and listed is not counted: any walk of the temporary folder (another user's clean-up, say)
# does that. A game that reaches the area opens its lock file, or makes or changes something there.
LISTED = IN_OPEN | IN_ACCESS


def environment_of(home):
    """The environment with HOME and the XDG folders naming the stand-in."""
    return dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
                XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CACHE_HOME=os.path.join(home, ".cache"))


def holders(path):
    """The command lines of the processes holding PATH open, each with its parent's."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        if int(pid) == os.getpid():
            continue  # the stand-in's own locks
        try:
            fds = os.listdir(f"/proc/{pid}/fd")
            if not any(os.readlink(f"/proc/{pid}/fd/{fd}") == path for fd in fds):
                continue
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                line = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            with open(f"/proc/{pid}/stat") as stat:
                parent = stat.read().rsplit(")", 1)[1].split()[1]
            with open(f"/proc/{parent}/cmdline", "rb") as cmdline:
                started = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
            found.append(f"{line} (started by {started})")
        except OSError:
            continue
    return found


class Watch:
    """What happens in the stand-in's folders, gathered on a thread of its own."""

    def __init__(self, home):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(IN_NONBLOCK | IN_CLOEXEC)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        self.folders = {}
        for folder in [""] + FOLDERS:
            path = os.path.join(home, folder) if folder else home
            wd = libc.inotify_add_watch(self.fd, path.encode(), WATCHED)
            if wd < 0:
                raise OSError(ctypes.get_errno(), "inotify_add_watch " + path)
            self.folders[wd] = path
        self.seen = []
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.gather, daemon=True)
        self.thread.start()

    def gather(self):
        while True:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if not ready:
                if self.done.is_set():
                    return
                continue
            try:
                data = os.read(self.fd, 65536)
            except BlockingIOError:
                continue
            at = 0
            while at + 16 <= len(data):
                wd, mask, _, length = struct.unpack_from("iIII", data, at)
                name = data[at + 16:at + 16 + length].rstrip(b"\0").decode(errors="replace")
                at += 16 + length
                if mask & IN_ISDIR and not mask & ~(IN_ISDIR | LISTED):
                    continue
                path = os.path.join(self.folders.get(wd, "?"), name) if name else self.folders.get(wd, "?")
                what = ", ".join(word for bit, word in EVENTS.items() if mask & bit)
                by = holders(path) if len(self.seen) < 40 else []
                self.seen.append(f"{path}: {what}" + "".join(f"\n    by {h}" for h in by))

    def close(self):
        self.done.set()
        self.thread.join()
        os.close(self.fd)


def alive(pid):
    """Whether the process runs (one that has ended and waits to be reaped does not)."""
    if pid <= 0:
        return False
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except (OSError, IndexError):
        return False


def read_pid(folder):
    try:
        with open(os.path.join(folder, PID)) as kept:
            return int(kept.read().strip() or 0)
    except (OSError, ValueError):
        return 0


def take_away(folder):
    shutil.rmtree(folder, ignore_errors=True)


def ours(folder):
    """Whether a folder is a stand-in this script made: its watch's process id beside its home's save area."""
    return (os.path.isfile(os.path.join(folder, PID)) and
            os.path.isdir(os.path.join(folder, "home", ".local", "share", PROJECT)))


def sweep(parent):
    """Takes away the stand-ins of earlier runs beside FOLDER whose watch is gone (a run that was killed); only
    stand-ins, never another folder."""
    try:
        names = os.listdir(parent)
    except OSError:
        return
    for name in names:
        folder = os.path.join(parent, name)
        if os.path.isdir(folder) and not os.path.islink(folder) and ours(folder) and not alive(read_pid(folder)):
            take_away(folder)


def make_home(home):
    for folder in FOLDERS:
        os.makedirs(os.path.join(home, folder), exist_ok=True)


def owner_of_run():
    """The process whose end ends the watch: the ctest that runs this test (the nearest one above), else the parent."""
    pid = os.getppid()
    while pid > 1:
        try:
            with open(f"/proc/{pid}/comm") as comm:
                if comm.read().strip() == "ctest":
                    return pid
            with open(f"/proc/{pid}/stat") as stat:
                pid = int(stat.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError):
            break
    return os.getppid()


def hold_and_watch(folder, owner):
    """The watch's own process: holds the areas' locks and watches until asked to end (or until its owner has
    gone, a run that was killed), then writes what it saw."""
    home = os.path.join(folder, "home")
    locks = []
    for area in AREAS:
        lock = os.open(os.path.join(home, area, LOCK), os.O_RDWR | os.O_CREAT, 0o600)
        fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        locks.append(lock)
    ending = threading.Event()
    signal.signal(signal.SIGTERM, lambda received, frame: ending.set())
    signal.signal(signal.SIGINT, signal.SIG_IGN)  # a ^C of the run ends it through its last test
    signal.signal(signal.SIGHUP, signal.SIG_IGN)
    watch = Watch(home)
    open(os.path.join(folder, READY), "w").close()
    while not ending.wait(0.1):
        if not os.path.isdir(home) or not alive(owner):
            break
    watch.close()
    with open(os.path.join(folder, SEEN + ".part"), "w") as out:
        out.write("\n".join(watch.seen))
    os.replace(os.path.join(folder, SEEN + ".part"), os.path.join(folder, SEEN))
    for lock in locks:
        os.close(lock)


def start(folder, owner, swept=True):
    """Makes the stand-in and starts its watch in a process of its own, which ends at the latest with the
    process `owner`; returns once it watches. With `swept`, the stand-ins of killed runs beside it go first."""
    folder = os.path.abspath(folder)
    if swept:
        sweep(os.path.dirname(folder))
    if alive(read_pid(folder)) and os.path.exists(os.path.join(folder, READY)):
        # The folder is the run's own, so this is the same run starting it again: ctest's --repeat runs a
        # fixture's setup before each repetition and its cleanup once, at the end.
        print(f"held_area: the run's watch of {folder}/home goes on")
        return 0
    if os.path.exists(folder) and not ours(folder) and os.listdir(folder):
        print(f"held_area: {folder} holds something else", file=sys.stderr)
        return 1
    take_away(folder)
    make_home(os.path.join(folder, "home"))
    pid = os.fork()
    if pid == 0:
        # Apart from the test that started it (ctest waits for the output of a test's every process).
        os.setsid()
        if os.fork() != 0:
            os._exit(0)
        null = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(null, fd)
        code = 0
        try:
            with open(os.path.join(folder, PID), "w") as kept:
                kept.write(str(os.getpid()))
            hold_and_watch(folder, owner)
        except BaseException:  # noqa: B036 -- the process ends here whatever happened
            code = 1
        os._exit(code)
    os.waitpid(pid, 0)
    for _ in range(300):
        if os.path.exists(os.path.join(folder, READY)):
            print(f"held_area: the player's home stands in at {folder}/home, its save areas held by another game")
            return 0
        time.sleep(0.05)
    print(f"held_area: the watch of {folder} did not start", file=sys.stderr)
    return 1


def findings(folder, quiet=False, kept=False):
    """Ends the watch and says what it saw; 1 when it saw anything, or when there was no watch to end. With
    `kept` the stand-in stays, its watch ended, until the next run's start sweeps it: a ctest run's cleanup
    may be run again (--repeat runs it once a repetition), and says the same again."""
    folder = os.path.abspath(folder)
    pid = read_pid(folder)
    if not pid:
        print(f"held_area: no watch ran in {folder}", file=sys.stderr)
        return 1
    if alive(pid):
        os.kill(pid, signal.SIGTERM)
    for _ in range(400):  # what it saw is written whole, as its last act
        if os.path.exists(os.path.join(folder, SEEN)):
            break
        time.sleep(0.025)
    try:
        with open(os.path.join(folder, SEEN)) as written:
            seen = [line for line in written.read().split("\n") if line]
    except OSError:
        print(f"held_area: the watch of {folder} left no findings", file=sys.stderr)
        if not kept:
            take_away(folder)
        return 1
    if not kept:
        take_away(folder)
    reached = [line for line in seen if not line.startswith("    by ")]
    if reached:
        done = "1 thing was" if len(reached) == 1 else f"{len(reached)} things were"
        print(f"held_area: {done} done in the player's home, which no test may reach (each test has a home of "
              "its own):", file=sys.stderr)
        print("\n".join("  " + line for line in seen[:80]), file=sys.stderr)
        return 1
    if not quiet:
        print("held_area: nothing reached the player's home")
    return 0


def around(command):
    """The command run with the stand-in as its home, watched; its own exit code unless the watch saw something."""
    import tempfile
    folder = tempfile.mkdtemp(prefix="vexa-player-home-")
    if start(folder, os.getpid(), swept=False) != 0:
        return 1
    try:
        child = subprocess.Popen(command, env=environment_of(os.path.join(folder, "home")))
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, lambda received, frame: child.send_signal(received))
        status = child.wait()
        if status < 0:
            status = 128 - status  # ended by a signal, as a shell says it
    finally:
        watched = findings(folder, quiet=True)
    return status or watched


def main():
    arguments = sys.argv[1:]
    if arguments and arguments[0] in ("start", "findings") and len(arguments) <= 2:
        folder = arguments[1] if len(arguments) == 2 else os.environ.get("VEXA_HELD_HOME", "")
        if not folder:
            print("held_area: no folder given and no VEXA_HELD_HOME", file=sys.stderr)
            return 2
        return start(folder, owner_of_run()) if arguments[0] == "start" else findings(folder, kept=True)
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    return around(arguments)


if __name__ == "__main__":
    sys.exit(main())
