#!/usr/bin/env python3
"""The runner against LÖVE on the same work, in one run, turn about: the game step (N instances moved by
their speeds, turned at the room's edges, one variable counted) and N moving 16 x 16 sprites in a
1024 x 768 window (frame time, and the largest N that holds 60 fps). LÖVE runs the small Lua scripts
beside this file; the runner runs its bench programs (bench_gamestep, bench_spritedraw) on the same N.
Rounds alternate the order of each pair, since whichever runs second tends to count more: LÖVE then the
runner, the runner's sprites then the driver floor (each in a process of its own) in the first round, the
reverse in the next (A B, B A, ...). The table gives each round's ratio runner / LÖVE and the absolute
figures as context. The step rows are the body written with the game-code kit as a dense event (DENSE_EVENT:
the Step pass runs it as one loop over the object's dense block) and, for context, the same body as a plain
EVENT (the pass runs its loop form) and on the runner's own interface (the dispatch's share). The drawing's
last row, for context, is the count the driver itself holds at 60 fps for the same sprites drawn straight
on it with the least work a sprite (bench_spritedraw's BM_DriverFloorAt60), against LÖVE's.

  bench/compare/compare.py [--build build] [--rounds 2] [--step 10000,100000] [--frames 16000,64000]
                           [--no-step] [--no-draw]

Installs Debian's `love` package when it is missing (never under CI, where the script does nothing).
Drawing runs in an Xvfb of its own. Pin it to two cores, e.g. `taskset -c 12,13 bench/compare/compare.py`.
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def ensure_love():
    if shutil.which("love"):
        return True
    if os.environ.get("CI"):
        print("love is not installed and CI is set: nothing compared")
        return False
    print("installing Debian's love package")
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "love"], check=True, env=env)
    return shutil.which("love") is not None


class Xvfb:
    """An X server of our own for the drawing runs; its display number is the one it picked."""

    def __enter__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                     pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        deadline = time.time() + 10
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            self.proc.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def run(cmd, env):
    done = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=900)
    if done.returncode != 0:
        sys.stderr.write(done.stdout + done.stderr)
        raise RuntimeError("failed: " + " ".join(cmd))
    return done.stdout


_xdg = None


def love_env(display=None):
    # One runtime folder for every LÖVE run of this script, removed when the script ends.
    global _xdg
    if _xdg is None:
        _xdg = tempfile.TemporaryDirectory(prefix="compare-xdg-")
    env = dict(os.environ, XDG_RUNTIME_DIR=_xdg.name)
    if display:
        env["DISPLAY"] = display
    env["SDL_AUDIODRIVER"] = "dummy"
    return env


def runner_env(display=None):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
    env["SDL_VIDEODRIVER"] = "x11" if display else "offscreen"
    if display:
        env["DISPLAY"] = display
    return env


def love_step(count):
    out = run(["love", os.path.join(HERE, "step"), "--count=%d" % count], love_env())
    m = re.search(r"min_ms=([\d.]+) median_ms=([\d.]+)", out)
    return float(m.group(1)), float(m.group(2))


def bench_json(cmd, env):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        run(cmd + ["--benchmark_out=" + out.name, "--benchmark_out_format=json"], env)
        data = json.load(open(out.name))
    return {b["name"]: b for b in data["benchmarks"]}


def runner_step(build, count, name="BM_GameStepDense"):
    found = bench_json([os.path.join(build, "bench/gamestep/bench_gamestep"),
                        "--benchmark_filter=%s/%d/" % (name, count)], runner_env())
    (b,) = found.values()
    return b["min_ms"], b["median_ms"]


def love_draw(display, frames):
    out = run(["love", os.path.join(HERE, "draw")] + ["--frame=%d" % n for n in frames], love_env(display))
    ms = {int(n): float(v) for n, v in re.findall(r"draw frame count=(\d+) ms=([\d.]+)", out)}
    held = int(re.search(r"n_at_60fps=(\d+)", out).group(1))
    return ms, held


def runner_draw(build, display, frames, floor_first):
    """The runner's frames and count at 60 fps, and the driver floor's count, each in a process of its own,
    the floor first when asked: whichever sweep runs second counts more, so the order alternates."""
    program = os.path.join(build, "bench/spritedraw/bench_spritedraw")
    runs = ["BM_SpriteFrame/(%s)/|BM_SpritesAt60" % "|".join(str(n) for n in frames), "BM_DriverFloorAt60"]
    found = {}
    for pattern in (reversed(runs) if floor_first else runs):
        found.update(bench_json([program, "--benchmark_filter=" + pattern], runner_env(display)))
    ms = {}
    held = floor = 0
    for name, b in found.items():
        m = re.match(r"BM_SpriteFrame/(\d+)/", name)
        if m:
            ms[int(m.group(1))] = b["ms_frame"]
        elif name.startswith("BM_SpritesAt60"):
            held = int(b["n_at_60fps"])
        elif name.startswith("BM_DriverFloorAt60"):
            floor = int(b.get("n_at_60fps", 0))
    return ms, held, floor


def fmt(v):
    return ("%.4g" % v) if isinstance(v, float) else ("{:,}".format(v))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=2)
    ap.add_argument("--step", default="10000,100000")
    ap.add_argument("--frames", default="16000,64000")
    ap.add_argument("--no-step", action="store_true")
    ap.add_argument("--no-draw", action="store_true")
    args = ap.parse_args()
    if not ensure_love():
        return 0
    steps = [int(n) for n in args.step.split(",") if n]
    frames = [int(n) for n in args.frames.split(",") if n]
    rows = {}  # row name -> list of (runner, love) per round
    floors = []  # (runner, driver floor) sprites held at 60 fps per round

    def add(name, runner, love):
        rows.setdefault(name, []).append((runner, love))

    for r in range(args.rounds):
        # Each pair's order alternates from round to round (A B, B A, ...): the one run second tends to count more.
        swap = r % 2 == 1
        if not args.no_step:
            for n in steps:
                def runner():
                    return (runner_step(args.build, n), runner_step(args.build, n, "BM_GameStep"),
                            runner_step(args.build, n, "BM_GameStepDirect"))
                if swap:
                    (rmin, rmed), (kmin, kmed), (dmin, dmed) = runner()
                    lmin, lmed = love_step(n)
                else:
                    lmin, lmed = love_step(n)
                    (rmin, rmed), (kmin, kmed), (dmin, dmed) = runner()
                add("step %s, min ms" % fmt(n), rmin, lmin)
                add("step %s, median ms" % fmt(n), rmed, lmed)
                add("step %s, the body as a plain event (loop form), min ms" % fmt(n), kmin, lmin)
                add("step %s, the body as a plain event (loop form), median ms" % fmt(n), kmed, lmed)
                add("step %s, body on the runner's interface, min ms" % fmt(n), dmin, lmin)
                add("step %s, body on the runner's interface, median ms" % fmt(n), dmed, lmed)
                print("round %d step %d: runner %.4f / %.4f ms (loop form %.4f / %.4f, interface body %.4f / %.4f), "
                      "love %.4f / %.4f ms" % (r + 1, n, rmin, rmed, kmin, kmed, dmin, dmed, lmin, lmed), flush=True)
            if len(steps) == 2:
                for form in ("", ", the body as a plain event (loop form)", ", body on the runner's interface"):
                    lo, hi = ("step %s%s, min ms" % (fmt(n), form) for n in steps)
                    rr, lr = rows[hi][-1][0] / rows[lo][-1][0], rows[hi][-1][1] / rows[lo][-1][1]
                    add("step %s -> %s growth%s (min)" % (fmt(steps[0]), fmt(steps[1]), form), rr, lr)
        if not args.no_draw:
            with Xvfb() as x:
                if swap:
                    rms, rheld, rfloor = runner_draw(args.build, x.display, frames, floor_first=True)
                    lms, lheld = love_draw(x.display, frames)
                else:
                    lms, lheld = love_draw(x.display, frames)
                    rms, rheld, rfloor = runner_draw(args.build, x.display, frames, floor_first=False)
            for n in frames:
                add("draw %s sprites, ms a frame" % fmt(n), rms[n], lms[n])
            add("sprites held at 60 fps", rheld, lheld)
            if rfloor:
                add("sprites held at 60 fps, the driver floor (context)", rfloor, lheld)
                floors.append((rheld, rfloor))
            print("round %d draw%s: runner %s, %d at 60 fps (driver floor %d); love %s, %d at 60 fps"
                  % (r + 1, " (runner first, floor first)" if swap else "", rms, rheld, rfloor, lms, lheld),
                  flush=True)

    print()
    print("| measure | " + " | ".join("round %d runner / LÖVE" % (i + 1) for i in range(args.rounds)) + " | ratio (runner / LÖVE) |")
    print("|---|" + "---|" * args.rounds + "---|")
    for name, vals in rows.items():
        cells = ["%s / %s" % (fmt(a), fmt(b)) for a, b in vals]
        ratios = [a / b if b else float("inf") for a, b in vals]
        ratio = ", ".join("%.2f" % q for q in ratios)
        if len(ratios) > 2:
            ratio += " (median %.2f)" % statistics.median(ratios)
        print("| %s | %s | %s |" % (name, " | ".join(cells), ratio))
    if floors:
        print("\nsprites held at 60 fps, runner / driver floor: " +
              ", ".join("%d / %d = %.2f" % (a, b, a / b) for a, b in floors))
    return 0


if __name__ == "__main__":
    sys.exit(main())
