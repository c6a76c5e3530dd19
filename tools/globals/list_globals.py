#!/usr/bin/env python3
"""Lists the runner's mutable file-scope variables, read from the data and zero sections of each library's objects.

Usage: tools/globals/list_globals.py [build folder] [library ...]
Prints one line per variable: library, source file, name. Guard variables, vtables, type records, the
compiler's own symbols and function-local statics are left out.
"""
import pathlib
import re
import subprocess
import sys

SKIP_PREFIXES = ("guard variable", "vtable", "typeinfo", "VTT", "construction vtable", "__", "._", ".L")


def objects(build, library):
    folder = build / "runner" / library / "CMakeFiles" / f"vexa_{library}.dir"
    return sorted(folder.rglob("*.o"))


def variables(obj):
    out = subprocess.run(["nm", "-C", "--defined-only", str(obj)], capture_output=True, text=True, check=True)
    for line in out.stdout.splitlines():
        parts = line.split(" ", 2)
        if len(parts) != 3 or parts[1] not in "bBdDvV":
            continue
        name = parts[2]
        base = name.removeprefix("(anonymous namespace)::")
        if base.startswith(SKIP_PREFIXES) or ")::" in base or "._" in base or base.startswith("std::"):
            continue  # the compiler's own, or a function's own static (Function(...)::name)
        if re.match(r"k[A-Z]", base):
            continue  # a constant table built at start-up
        yield base


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    libraries = sys.argv[2:] or sorted(p.name for p in (build / "runner").iterdir() if p.is_dir())
    for library in libraries:
        root = build / "runner" / library / "CMakeFiles" / f"vexa_{library}.dir"
        for obj in objects(build, library):
            source = str(obj.relative_to(root))[: -len(".o")]
            for name in sorted(set(variables(obj))):
                print(f"{library}\t{source}\t{name}")


if __name__ == "__main__":
    main()
