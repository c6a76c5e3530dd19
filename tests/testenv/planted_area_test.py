#!/usr/bin/env python3
"""The test launcher and the held stand-in of the player's home, on the game itself and on small commands.

    planted_area_test.py HELD_AREA LAUNCHER RUNNER DATA_FILE

The runner started head-less on the game opens its save area at once: started with the inherited home it is
reported in the held stand-in, and the run fails; through the launcher (the control) it uses a save area of
its own and the run passes. So it is with the watch around a command and with the watch that ctest starts
and reads as two steps (held_area.py start and findings), which also reports a folder made in the home (as a
sound library makes its own). A command's own exit code passes through; the launcher's folder holds the
test's temporary folder, home and save areas, and is gone once the test ends, also when it ends by a signal.
"""
import os
import subprocess
import sys
import tempfile

held, launcher, runner, data = sys.argv[1:5]
faults = []


def run(command, what, environment=None):
    done = subprocess.run(command, capture_output=True, text=True, timeout=100, env=environment)
    return done, f"{what}: exit {done.returncode}\n{done.stdout[-2000:]}{done.stderr[-2000:]}"


def expect(condition, why):
    if not condition:
        faults.append(why)


game = [runner, "-headless", "-game", data]
with tempfile.TemporaryDirectory() as scratch:
    # The watch around a command makes its stand-in in the temporary folder and takes it away at the end.
    around = dict(os.environ, TMPDIR=scratch)
    reached, said = run([sys.executable, held, *game], "the game on the inherited home", around)
    expect(reached.returncode != 0 and ".local/share/RezuzadVexa/.~area.lock: opened" in reached.stderr, said)
    own, said = run([sys.executable, held, launcher, *game], "the game through the launcher", around)
    expect(own.returncode == 0 and "done in the player's home" not in own.stderr, said)
    expect(not os.listdir(scratch), f"the watch around a command left {os.listdir(scratch)}: {said}")

# The watch in two steps, as a ctest run starts and reads it, the home named by the environment as the run's.
with tempfile.TemporaryDirectory() as scratch:
    for through, expected in ([], "reached"), ([launcher], "kept"):
        folder = os.path.join(scratch, "held-" + expected)
        started, said = run([sys.executable, held, "start", folder], "the watch started")
        expect(started.returncode == 0 and os.path.isdir(os.path.join(folder, "home")), said)
        home = os.path.join(folder, "home")
        environment = dict(os.environ, HOME=home, XDG_DATA_HOME=home + "/.local/share",
                           XDG_CONFIG_HOME=home + "/.config", XDG_CACHE_HOME=home + "/.cache")
        subprocess.run([*through, *game], capture_output=True, timeout=100, env=environment)
        subprocess.run([*through, "sh", "-c", 'mkdir "$HOME/.config/pulse"'], timeout=30, env=environment)
        read, said = run([sys.executable, held, "findings", folder], f"the watch's findings ({expected})")
        if expected == "reached":
            expect(read.returncode != 0 and ".local/share/RezuzadVexa/.~area.lock: opened" in read.stderr and
                   ".config/pulse: made" in read.stderr, said)
        else:
            expect(read.returncode == 0 and "done in the player's home" not in read.stderr, said)
        # Read again (ctest's --repeat runs a run's cleanup once a repetition): the same word, the watch ended.
        again, said = run([sys.executable, held, "findings", folder], f"the watch's findings again ({expected})")
        expect(again.returncode == read.returncode, said)
        # A repeated start of a run finds its own watch going on.
        if expected == "kept":
            repeat = os.path.join(scratch, "repeated")
            run([sys.executable, held, "start", repeat], "a run's watch started")
            started, said = run([sys.executable, held, "start", repeat], "the same run's watch started again")
            expect(started.returncode == 0 and "goes on" in started.stdout, said)
            run([sys.executable, held, "findings", repeat], "its findings")
    started, said = run([sys.executable, held, "start", os.path.join(scratch, "after")], "the next run's start")
    run([sys.executable, held, "findings", os.path.join(scratch, "after")], "its findings")
    for expected in ("reached", "kept", "repeated"):
        folder = os.path.join(scratch, "held-" + expected if expected != "repeated" else expected)
        expect(not os.path.exists(folder), f"{folder} is left after the next run's start: {said}")
    read, said = run([sys.executable, held, "findings", os.path.join(scratch, "never")], "findings of no watch")
    expect(read.returncode != 0 and "no watch ran" in read.stderr, said)
    # A start takes away the stand-in a killed run left beside it, and nothing else that lies there.
    foreign, dead = os.path.join(scratch, "someone-elses"), os.path.join(scratch, "killed-run")
    os.makedirs(os.path.join(foreign, "home", ".local", "share", "RezuzadVexa"))
    os.makedirs(os.path.join(dead, "home", ".local", "share", "RezuzadVexa"))
    with open(os.path.join(dead, "watch.pid"), "w") as pid:
        pid.write("999999999")
    os.utime(foreign, (0, 0))
    started, said = run([sys.executable, held, "start", os.path.join(scratch, "next")], "a start beside others")
    run([sys.executable, held, "findings", os.path.join(scratch, "next")], "its findings")
    expect(os.path.isdir(foreign), f"a folder that is no stand-in was taken away: {said}")
    expect(not os.path.exists(dead), f"the killed run's stand-in was left: {said}")

failing, said = run([sys.executable, held, launcher, "sh", "-c", "exit 3"], "a failing command")
expect(failing.returncode == 3, said)

places = ["TMPDIR", "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"]
shown, said = run([launcher, "sh", "-c", " ".join(f'echo "${name}";' for name in places) + " touch \"$TMPDIR/x\""],
                  "the launcher's folders")
folders = shown.stdout.split("\n")[:len(places)]
root = os.path.dirname(folders[0]) if folders[0] else ""
expect(shown.returncode == 0 and root and all(f.startswith(root + "/") for f in folders), said)
expect(root and not os.path.exists(root), f"{root} is left after the test: {said}")

killed, said = run([launcher, "sh", "-c", 'echo "$TMPDIR"; kill -TERM $$'], "a test ended by a signal")
expect(killed.returncode == -15, said)
left = os.path.dirname(killed.stdout.strip())
expect(left and not os.path.exists(left), f"{left} is left after the signal: {said}")

if faults:
    print("\n\n".join(faults))
    sys.exit(1)
