#!/usr/bin/env python3
"""Fails on a ctest test run outside the launcher or the held home's watch, or a test program's lacking a setting.

Run by ctest itself: check_test_environment.py CTEST BUILD_DIR LAUNCHER VAR=VALUE... It asks ctest for its
tests as JSON. Every test's command must start with LAUNCHER (tools/testenv/TestArea.cpp), which gives it a
folder of its own for its temporary files, home and save areas, and every test but the watch's own two must
require the watch's fixture ("held_home", tests/testenv/held), which starts the watch before them and reads it
after. Those whose command runs a program under BUILD_DIR/tests (the programs themselves, or through the
sanitizer runner, which is handed the program) must carry every VAR=VALUE and a time limit.
"""
import json
import os
import sys

from ctest_listing import run_listing

FIXTURE = "held_home"


def main():
    if len(sys.argv) < 5:
        print("usage: check_test_environment.py CTEST BUILD_DIR LAUNCHER VAR=VALUE...", file=sys.stderr)
        return 2
    ctest, build, launcher, wanted = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[4:]
    listing = run_listing(ctest, build, "--show-only=json-v1")
    if listing.returncode != 0:
        print(f"ctest --show-only failed ({listing.returncode}):\n{listing.stderr}", file=sys.stderr)
        return 1
    programs = build + "/tests/"
    tests = json.loads(listing.stdout)["tests"]
    checked, faults = 0, []
    for test in tests:
        command = [str(part) for part in test.get("command", [])]
        if not command or os.path.realpath(command[0]) != os.path.realpath(launcher):
            faults.append(f"{test['name']}: not run through {launcher} (its command: {command})")
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        held = [properties.get(kind, []) for kind in ("FIXTURES_REQUIRED", "FIXTURES_SETUP", "FIXTURES_CLEANUP")]
        if not any(FIXTURE in fixtures for fixtures in held):
            faults.append(f"{test['name']}: does not require the held home's watch ({FIXTURE})")
        if not any(part.startswith(programs) for part in command):
            continue
        checked += 1
        environment = properties.get("ENVIRONMENT", [])
        missing = [v for v in wanted if v not in environment]
        if missing:
            faults.append(f"{test['name']}: no {', '.join(missing)} (its environment: {environment})")
        if not properties.get("TIMEOUT"):
            faults.append(f"{test['name']}: no time limit")
    if checked == 0:
        print(f"no test runs a program under {programs}", file=sys.stderr)
        return 1
    if faults:
        print(f"{len(faults)} faults in {len(tests)} tests, the first ones:", file=sys.stderr)
        print("\n".join(faults[:10]), file=sys.stderr)
        return 1
    print(f"{len(tests)} tests run through the launcher and under the held home's watch; {checked} of them, which "
          "run a test program, carry the whole environment and a time limit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
