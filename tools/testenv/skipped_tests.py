#!/usr/bin/env python3
"""Says which tests a run skipped and why, from the test programs' reports, naming every one.

    skipped_tests.py REPORTS_FOLDER

Every ctest test that runs a test program writes the program's report (GTEST_OUTPUT, cmake/VexaHelpers.cmake)
to REPORTS_FOLDER/<ctest test>.xml. In the sanitizer tree a test program is one ctest test, which passes when
each of its tests passes or is skipped: ctest shows it passed, whatever it left out; this prints, per program
that skipped any, the count and each reason given with the tests it covers. In the optimised tree each report
holds one test, and the skipped ones are listed together by reason. It only reports: the exit code is 0
unless the folder cannot be read.
"""
import collections
import os
import sys
import xml.etree.ElementTree as ElementTree

WIDTH = 116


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
    lines, total, alone = [], 0, []
    for report in reports:
        try:
            found, tests = skips(os.path.join(folder, report))
        except (ElementTree.ParseError, OSError) as error:
            lines.append(f"  {report[:-4]}: no report ({error})")
            continue
        total += len(found)
        if tests == 1:
            alone += found
        elif found:
            lines.append(f"  {report[:-4]}: {len(found)} of {tests} tests skipped")
            lines += by_reason(found)
    if alone:
        lines.append(f"  of the tests run one by one: {len(alone)} skipped")
        lines += by_reason(alone)
    print(f"Skipped tests ({total} in all, from {len(reports)} reports in {folder}):")
    print("\n".join(lines) if lines else "  none")
    return 0


def by_reason(found):
    """The lines of (test, reason) pairs grouped by reason, the most common first, every test named."""
    grouped = collections.defaultdict(list)
    for name, why in found:
        grouped[why].append(name)
    lines = []
    for why, names in sorted(grouped.items(), key=lambda item: (-len(item[1]), item[0])):
        lines.append(f"    {len(names)}: {why}:")
        row = "      "
        for name in sorted(names):
            if len(row) + len(name) + 2 > WIDTH and row.strip():
                lines.append(row.rstrip(", ") + ",")
                row = "      "
            row += name + ", "
        lines.append(row.rstrip(", "))
    return lines


if __name__ == "__main__":
    sys.exit(main())
