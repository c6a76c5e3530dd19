#!/usr/bin/env python3
"""Runs a command (the test suite) with a stand-in for the player's home: its save areas held, watched, read-only.

    held_area.py COMMAND [ARGUMENT...]

The stand-in's save areas of the game ("RezuzadVexa", the data one and the settings one) are locked as a game
playing in them locks them, its folders are read-only, and whatever opens a file, or makes or changes anything
in it while the command runs is seen (inotify). HOME and the XDG folders name the stand-in, so a test that reaches
the home it was started in instead of its own, or a process it starts that does, meets another game there, as
it would on a player's machine, and is reported at the end with the processes that held the file: the run then
fails, whatever the command said. Every test runs in a folder of its own (TestArea.cpp): a passing run shows
that none of them did. make test and make test-asan run ctest so.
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
import tempfile
import threading

PROJECT = "RezuzadVexa"
FOLDERS = [".local", ".local/share", ".local/share/" + PROJECT, ".config", ".config/" + PROJECT, ".cache"]
AREAS = [".local/share/" + PROJECT, ".config/" + PROJECT]
LOCK = ".~area.lock"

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
            ready, _, _ = select.select([self.fd], [], [], 0.2)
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


def main():
    if len(sys.argv) < 2:
        print("usage: held_area.py COMMAND [ARGUMENT...]", file=sys.stderr)
        return 2
    root = tempfile.mkdtemp(prefix="vexa-player-home-")
    home = os.path.join(root, "home")
    locks = []
    try:
        for folder in FOLDERS:
            os.makedirs(os.path.join(home, folder), exist_ok=True)
        for area in AREAS:
            lock = os.open(os.path.join(home, area, LOCK), os.O_RDWR | os.O_CREAT, 0o600)
            fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            locks.append(lock)
        for folder in sorted(FOLDERS, reverse=True) + [""]:
            os.chmod(os.path.join(home, folder), 0o555)
        environment = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local/share"),
                           XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
        watch = Watch(home)
        print(f"held_area: the player's home stands in at {home}, its save areas held by another game", flush=True)
        child = subprocess.Popen(sys.argv[1:], env=environment)
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, lambda received, frame: child.send_signal(received))
        status = child.wait()
        watch.close()
        if status < 0:
            status = 128 - status  # ended by a signal, as a shell says it
        if watch.seen:
            done = "1 thing was" if len(watch.seen) == 1 else f"{len(watch.seen)} things were"
            print(f"held_area: {done} done in the player's home, which no test may reach (each test has a home of "
                  "its own):", file=sys.stderr)
            print("\n".join("  " + line for line in watch.seen[:40]), file=sys.stderr)
            return status or 1
        return status
    finally:
        for lock in locks:
            os.close(lock)
        for folder in [""] + FOLDERS:
            try:
                os.chmod(os.path.join(home, folder), 0o755)
            except OSError:
                pass
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
