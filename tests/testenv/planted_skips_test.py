#!/usr/bin/env python3
"""A test whose tool is missing skips, or fails under CI, and the list of skips names every one.

    planted_skips_test.py SKIPPED_TESTS PROGRAM TEST

TEST of the test program PROGRAM needs Xvfb: run with no tool on the path it skips, and with CI set it fails
naming the tool. The skip's report, beside a program's report that skipped five tests and one that skipped
none, is listed by skipped_tests.py with every skipped test's name and its reason.
"""
import os
import subprocess
import sys
import tempfile

listing, program, test = sys.argv[1:4]
faults = []


def run(reports, ci):
    environment = {k: v for k, v in os.environ.items() if k != "CI"}
    environment.update(PATH="/no-tools-here", GTEST_OUTPUT=f"xml:{reports}/{test}.xml")
    if ci:
        environment["CI"] = "true"
    return subprocess.run([program, f"--gtest_filter={test}"], capture_output=True, text=True, env=environment,
                          timeout=100)


PROGRAM_REPORT = """<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="7">
  <testsuite name="Walk" tests="7">
%s    <testcase name="Ran" classname="Walk" result="completed"/>
    <testcase name="AlsoRan" classname="Walk" result="completed"/>
  </testsuite>
</testsuites>
"""
SKIPPED_CASE = ('    <testcase name="Room%d" classname="Walk" result="skipped">'
                '<skipped message="Walk.cpp:3&#x0A;flown in the optimised build only"/></testcase>\n')

with tempfile.TemporaryDirectory() as reports:
    skipped = run(reports, ci=False)
    if skipped.returncode != 0 or "[  SKIPPED ]" not in skipped.stdout or "no Xvfb" not in skipped.stdout:
        faults.append(f"without CI the test did not skip: exit {skipped.returncode}\n{skipped.stdout[-1500:]}")
    with open(os.path.join(reports, "test_walk.xml"), "w") as out:
        out.write(PROGRAM_REPORT % "".join(SKIPPED_CASE % i for i in range(5)))
    with open(os.path.join(reports, "Walk.Nothing.xml"), "w") as out:
        out.write(PROGRAM_REPORT % "")
    listed = subprocess.run([sys.executable, listing, reports], capture_output=True, text=True, timeout=50)
    for name in [test] + [f"Walk.Room{i}" for i in range(5)]:
        if name not in listed.stdout:
            faults.append(f"the list of skips does not name {name}:\n{listed.stdout}")
    for said in ["6 in all", "no Xvfb", "test_walk: 5 of 7 tests skipped", "flown in the optimised build only"]:
        if said not in listed.stdout:
            faults.append(f"the list of skips does not say {said!r}:\n{listed.stdout}")
    failed = run(reports, ci=True)
    if failed.returncode == 0 or "Xvfb is missing" not in failed.stdout:
        faults.append(f"under CI the test did not fail: exit {failed.returncode}\n{failed.stdout[-1500:]}")
if faults:
    print("\n\n".join(faults))
    sys.exit(1)
