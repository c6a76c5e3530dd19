#!/usr/bin/env python3
"""Says, per test program, how many of its tests a run skipped and why, from the programs' reports.

    skipped_tests.py REPORTS_FOLDER

In the sanitizer tree a test program is one ctest test, which passes when each of its tests passes or is
skipped: ctest shows it passed, whatever it left out. Each such ctest test writes its program's report
(GTEST_OUTPUT, cmake/VexaHelpers.cmake) to REPORTS_FOLDER/<ctest test>.xml; this reads them all and prints,
for each that skipped any, the count and each reason given with the tests it covers. It only reports: the
exit code is 0 unless the folder cannot be read.
"""
import collections
import os
import sys
import xml.etree.ElementTree as ElementTree

NAMES_SHOWN = 3


def reason(skipped):
    """The reason a skipped test gave, without the file and line the framework puts first."""
    lines = (skipped.get("message") or "").split("\n")
    text = " ".join(line.strip() for line in lines[1:] if line.strip()) if len(lines) > 1 else lines[0]
    return text or "(no reason given)"


def skips(report):
    """The (test, reason) pairs a report holds, and its number of tests."""
    tree = ElementTree.parse(report)
    found, tests = [], 0
    for case in tree.iter("testcase"):
        tests += 1
        skipped = case.find("skipped")
        if skipped is not None or case.get("result") == "skipped":
            name = f"{case.get('classname')}.{case.get('name')}"
            found.append((name, reason(skipped) if skipped is not None else "(no reason given)"))
    return found, tests


def main():
    if len(sys.argv) != 2:
        print("usage: skipped_tests.py REPORTS_FOLDER", file=sys.stderr)
        return 2
    folder = sys.argv[1]
    try:
        reports = sorted(f for f in os.listdir(folder) if f.endswith(".xml"))
    except OSError as error:
        print(f"skipped_tests: {error}", file=sys.stderr)
        return 1
    lines, total = [], 0
    for report in reports:
        try:
            found, tests = skips(os.path.join(folder, report))
        except (ElementTree.ParseError, OSError) as error:
            lines.append(f"  {report[:-4]}: no report ({error})")
            continue
        if not found:
            continue
        total += len(found)
        lines.append(f"  {report[:-4]}: {len(found)} of {tests} tests skipped")
        by_reason = collections.defaultdict(list)
        for name, why in found:
            by_reason[why].append(name)
        for why, names in sorted(by_reason.items(), key=lambda item: -len(item[1])):
            shown = ", ".join(names[:NAMES_SHOWN]) + (f" and {len(names) - NAMES_SHOWN} more" if len(names) > NAMES_SHOWN else "")
            lines.append(f"    {len(names)}: {why} ({shown})")
    print(f"Skipped tests, by program ({total} in all, from {len(reports)} reports in {folder}):")
    print("\n".join(lines) if lines else "  none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
