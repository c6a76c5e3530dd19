#!/usr/bin/env python3
"""The checks that list a build folder's tests leave the run's log as it is, see its tests and fail on their faults.

    planted_listing_test.py CTEST CHECK_TEST_NAMES CHECK_TEST_ENVIRONMENT LAUNCHER

A small build folder with one test program's test, run through the launcher, and a run's log; each check is
run on it, and the log must be the run's still. The same folder with a test named with a parameter's printed
bytes, and one with no test at all, fail the name check; without a test's variable, or with a test that does
not require the held home's watch, the environment check fails.
"""
import os
import subprocess
import sys
import tempfile

ctest, names, environment, launcher = sys.argv[1:5]
faults = []


def build_folder(root, tests, unwatched=()):
    """A build folder under ROOT whose ctest list holds TESTS (name -> its program), each through the launcher
    and requiring the held home's watch but those named in UNWATCHED."""
    os.makedirs(os.path.join(root, "tests"))
    with open(os.path.join(root, "CTestTestfile.cmake"), "w") as listed:
        for name, program in tests.items():
            held = "" if name in unwatched else " FIXTURES_REQUIRED held_home"
            listed.write(f'add_test("{name}" "{launcher}" "{root}/tests/{program}")\n'
                         f'set_tests_properties("{name}" PROPERTIES ENVIRONMENT "TZ=UTC" TIMEOUT 10{held})\n')
    return root


def run(command):
    return subprocess.run([sys.executable, *command], capture_output=True, text=True, timeout=50)


def expect_failure(command, said, what):
    done = run(command)
    if done.returncode == 0 or said not in done.stderr:
        faults.append(f"{what}: exit {done.returncode}, not {said!r}\n{done.stdout}{done.stderr}")


with tempfile.TemporaryDirectory() as scratch:
    build = build_folder(os.path.join(scratch, "build"), {"Suite.Case": "program"})
    log = os.path.join(build, "Testing", "Temporary", "LastTest.log")
    os.makedirs(os.path.dirname(log))
    with open(log, "w") as out:
        out.write("the run's own log\n")
    for command in ([names, ctest, build], [environment, ctest, build, launcher, "TZ=UTC"]):
        done = run(command)
        with open(log) as kept:
            text = kept.read()
        if done.returncode != 0 or text != "the run's own log\n":
            faults.append(f"{os.path.basename(command[0])}: exit {done.returncode}, the log now {text!r}\n"
                          f"{done.stdout}{done.stderr}")
    # The environment check sees the test: without its variable it fails.
    expect_failure([environment, ctest, build, launcher, "TZ=UTC", "LP_NUM_THREADS=0"],
                   "Suite.Case: no LP_NUM_THREADS=0", "a missing variable")
    # A test that does not wait for the held home's watch.
    loose = build_folder(os.path.join(scratch, "loose"), {"Suite.Case": "program", "Suite.Loose": "program"},
                         unwatched=("Suite.Loose",))
    expect_failure([environment, ctest, loose, launcher, "TZ=UTC"], "Suite.Loose: does not require the held home's",
                   "a test outside the watch")
    # A name that carries a parameter's printed bytes, beside a plain one.
    printed = "Values/Suite.Case/8-byte object <10-32 5F-01 00-00 00-00>"
    bytes_build = build_folder(os.path.join(scratch, "bytes"), {"Suite.Case": "program", printed: "program"})
    expect_failure([names, ctest, bytes_build], printed, "a name with printed bytes")
    # No test listed: nothing checked, which is no pass.
    empty = build_folder(os.path.join(scratch, "empty"), {})
    expect_failure([names, ctest, empty], "listed no tests", "an empty listing")
    expect_failure([environment, ctest, empty, launcher, "TZ=UTC"], "no test runs a program", "an empty listing")
if faults:
    print("\n".join(faults))
    sys.exit(1)
