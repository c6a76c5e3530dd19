#!/usr/bin/env python3
"""The checks that list a build folder's tests leave the log of the run going on there as it is, and see its tests.

    planted_listing_test.py CTEST CHECK_TEST_NAMES CHECK_TEST_ENVIRONMENT LAUNCHER

A small build folder with one test program's test, run through the launcher, and a run's log; each check is
run on it, and the log must be the run's still.
"""
import os
import subprocess
import sys
import tempfile

ctest, names, environment, launcher = sys.argv[1:5]
with tempfile.TemporaryDirectory() as build:
    os.makedirs(os.path.join(build, "tests"))
    with open(os.path.join(build, "CTestTestfile.cmake"), "w") as tests:
        tests.write(f'add_test(Suite.Case "{launcher}" "{build}/tests/program")\n'
                    'set_tests_properties(Suite.Case PROPERTIES ENVIRONMENT "TZ=UTC" TIMEOUT 10)\n')
    log = os.path.join(build, "Testing", "Temporary", "LastTest.log")
    os.makedirs(os.path.dirname(log))
    with open(log, "w") as out:
        out.write("the run's own log\n")
    faults = []
    for command in ([sys.executable, names, ctest, build],
                    [sys.executable, environment, ctest, build, launcher, "TZ=UTC"]):
        done = subprocess.run(command, capture_output=True, text=True, timeout=50)
        with open(log) as kept:
            text = kept.read()
        if done.returncode != 0 or text != "the run's own log\n":
            faults.append(f"{os.path.basename(command[1])}: exit {done.returncode}, the log now {text!r}\n"
                          f"{done.stdout}{done.stderr}")
    # The environment check sees the test: without its variable it fails.
    missing = subprocess.run([sys.executable, environment, ctest, build, launcher, "TZ=UTC", "LP_NUM_THREADS=0"],
                             capture_output=True, text=True, timeout=50)
    if missing.returncode == 0 or "Suite.Case: no LP_NUM_THREADS=0" not in missing.stderr:
        faults.append(f"a missing variable was not reported: exit {missing.returncode}\n{missing.stderr}")
if faults:
    print("\n".join(faults))
    sys.exit(1)
