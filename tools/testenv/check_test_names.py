#!/usr/bin/env python3
"""Fails when a ctest test name carries the printed bytes of a parameter ("8-byte object <...>"): such a name
holds pointers and changes from run to run. A listing of no tests fails too: it checked nothing.

Run by ctest itself (TestNames.CarryNoPrintedBytes): check_test_names.py CTEST BUILD_DIR.
"""
import re
import sys

from ctest_listing import run_listing


def main():
    if len(sys.argv) != 3:
        print("usage: check_test_names.py CTEST BUILD_DIR", file=sys.stderr)
        return 2
    listing = run_listing(sys.argv[1], sys.argv[2], "-N")
    if listing.returncode != 0:
        print(f"ctest -N failed ({listing.returncode}):\n{listing.stderr}", file=sys.stderr)
        return 1
    names = re.findall(r"^\s*Test\s+#\d+: (.*)$", listing.stdout, re.MULTILINE)
    if not names:
        print(f"ctest listed no tests in {sys.argv[2]}, so no name was checked:\n{listing.stdout}", file=sys.stderr)
        return 1
    unstable = [name for name in names if re.search(r"-byte object <", name)]
    if unstable:
        print(f"{len(unstable)} test names carry printed bytes, the first:\n{unstable[0]}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
