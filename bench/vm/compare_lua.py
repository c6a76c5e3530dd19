#!/usr/bin/env python3
"""The bytecode interpreter against Lua 5.4 on the same programs, in one run, turn about on one core: each
program of bench_vm's BM_Program (bench/vm/ScriptPrograms.cpp) and the Lua script of the same statements
beside it (bench/vm/lua). Each side runs its program `--repeats` times in its own process and gives its
fastest CPU time; rounds turn which side goes first (A B, B A, ...), since whichever runs second tends
to count more. The table gives each round's ratio interpreter / Lua and the median over the rounds.

  bench/vm/compare_lua.py [--build build] [--rounds 6] [--repeats 3] [--core N] [--programs arith,calls]
                          [--baseline OTHER_BUILD]

With --baseline, a second build's bench_vm (an earlier interpreter) runs the same programs in each round as
well, its turn rotating with the other two, and the table gives both ratios to Lua.
Installs Debian's `lua5.4` package when it is missing (never under CI, where the script does nothing).
Every side runs under `taskset -c N` (default: the last core).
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

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ["arith", "calls", "builtins", "array_presized", "array_growing", "string_build", "map_walk"]


def ensure_lua():
    if shutil.which("lua5.4"):
        return True
    if os.environ.get("CI"):
        print("lua5.4 is not installed and CI is set: nothing compared")
        return False
    print("installing Debian's lua5.4 package")
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "lua5.4"], check=True, env=env)
    return shutil.which("lua5.4") is not None


def run(cmd):
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=1800)
    if done.returncode != 0:
        sys.stderr.write(done.stdout + done.stderr)
        raise RuntimeError("failed: " + " ".join(cmd))
    return done.stdout


def lua_ms(core, name, repeats):
    out = run(["taskset", "-c", str(core), "lua5.4", os.path.join(HERE, "lua", name + ".lua"), str(repeats)])
    return float(re.search(r"min_ms=([\d.]+)", out).group(1))


def vm_ms(core, build, name, repeats):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        run(["taskset", "-c", str(core), os.path.join(build, "bench/vm/bench_vm"),
             "--benchmark_filter=^BM_Program/%s$" % name, "--benchmark_repetitions=%d" % repeats,
             "--benchmark_min_time=0.001", "--benchmark_out=" + out.name, "--benchmark_out_format=json"])
        data = json.load(open(out.name))
    times = [b["cpu_time"] for b in data["benchmarks"] if b.get("run_type") == "iteration"]
    return min(times)  # the unit is ms (BM_Program's)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=6)
    ap.add_argument("--repeats", type=int, default=3)
    ap.add_argument("--core", type=int, default=(os.cpu_count() or 1) - 1)
    ap.add_argument("--programs", default=",".join(PROGRAMS))
    ap.add_argument("--baseline", default="")
    args = ap.parse_args()
    if not ensure_lua():
        return 0
    names = [n for n in args.programs.split(",") if n]
    sides = [("bytecode", lambda n: vm_ms(args.core, args.build, n, args.repeats)),
             ("lua", lambda n: lua_ms(args.core, n, args.repeats))]
    if args.baseline:
        sides.append(("baseline", lambda n: vm_ms(args.core, args.baseline, n, args.repeats)))
    rows = {n: [] for n in names}  # name -> [{side: ms}] per round
    for r in range(args.rounds):
        # The order turns from round to round: A B, B A (with a baseline: A B C, B C A, C A B).
        order = sides[r % len(sides):] + sides[:r % len(sides)]
        for n in names:
            ms = {name: run_side(n) for name, run_side in order}
            rows[n].append(ms)
            extra = ", baseline %.2f ms, %.2fx" % (ms["baseline"], ms["baseline"] / ms["lua"]) if args.baseline else ""
            print("round %d %s: bytecode %.2f ms, lua %.2f ms, %.2fx%s" %
                  (r + 1, n, ms["bytecode"], ms["lua"], ms["bytecode"] / ms["lua"], extra), flush=True)
    print()
    print("| program | " + " | ".join("round %d" % (i + 1) for i in range(args.rounds)) + " | median ratio |" +
          (" baseline's median ratio |" if args.baseline else ""))
    print("|---|" + "---|" * args.rounds + "---|" + ("---|" if args.baseline else ""))
    for n, vals in rows.items():
        cells = ["%.1f / %.1f ms = %.2f" % (m["bytecode"], m["lua"], m["bytecode"] / m["lua"]) for m in vals]
        line = "| %s | %s | %.2f |" % (n, " | ".join(cells), statistics.median(m["bytecode"] / m["lua"] for m in vals))
        if args.baseline:
            line += " %.2f |" % statistics.median(m["baseline"] / m["lua"] for m in vals)
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
