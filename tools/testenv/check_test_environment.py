#!/usr/bin/env python3
"""Fails when a ctest test that runs a test program lacks a variable of the tests' environment or a time limit.

Run by ctest itself in the build folder: check_test_environment.py CTEST BUILD_DIR VAR=VALUE... It asks ctest
for its tests as JSON and looks at those whose command runs a program under BUILD_DIR/tests (the programs
themselves, or through the sanitizer runner, which is handed the program).
"""
import json
import subprocess
import sys


def main():
    if len(sys.argv) < 4:
        print("usage: check_test_environment.py CTEST BUILD_DIR VAR=VALUE...", file=sys.stderr)
        return 2
    ctest, build, wanted = sys.argv[1], sys.argv[2].rstrip("/"), sys.argv[3:]
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, capture_output=True, text=True)
    if listing.returncode != 0:
        print(f"ctest --show-only failed ({listing.returncode}):\n{listing.stderr}", file=sys.stderr)
        return 1
    programs = build + "/tests/"
    checked, faults = 0, []
    for test in json.loads(listing.stdout)["tests"]:
        if not any(str(part).startswith(programs) for part in test.get("command", [])):
            continue
        checked += 1
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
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
        print(f"{len(faults)} faults in {checked} tests, the first ones:", file=sys.stderr)
        print("\n".join(faults[:10]), file=sys.stderr)
        return 1
    print(f"{checked} tests carry the whole environment and a time limit")
    return 0


if __name__ == "__main__":
    sys.exit(main())
