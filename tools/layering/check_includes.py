#!/usr/bin/env python3
"""Include layering: a file of a runner or platform library includes headers of its own library and of
the libraries its CMakeLists.txt says it builds on (and theirs), never of a library above it, and never a
header of the program's entry, the game, the tools, the tests, the benchmarks or the fuzz targets, which stand
above every library.

Each folder under runner/ and platform/ with a CMakeLists.txt holding vexa_library(NAME DEPS ...) is a
library; a file belongs to the nearest such folder above it. Prints every include that goes up or
sideways and exits 1 when there is one.

    check_includes.py [SOURCE_ROOT]
"""
import os
import re
import sys

LIBRARY = re.compile(r'vexa_library\(\s*(\w+)((?:[^()]|\([^()]*\))*)\)', re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:runner|platform|program|game|tools|tests|bench|fuzz)/[^"]+)"', re.M)
TOP_FOLDERS = ('runner', 'platform')


def libraries(root):
    """Folder (relative) -> library name, and library name -> the libraries it names as DEPS."""
    folders, deps = {}, {}
    for top in TOP_FOLDERS:
        for here, _, files in os.walk(os.path.join(root, top)):
            if 'CMakeLists.txt' not in files:
                continue
            text = open(os.path.join(here, 'CMakeLists.txt'), encoding='utf-8').read()
            match = LIBRARY.search(text)
            if not match:
                continue
            name = match.group(1)
            folders[os.path.relpath(here, root)] = name
            deps[name] = set(re.findall(r'\bvexa_\w+', match.group(2)))
    return folders, deps


def below(deps):
    """Library -> every library under it (its DEPS and theirs)."""
    closed = {}

    def walk(name, seen):
        for d in deps.get(name, ()):
            if d not in seen:
                seen.add(d)
                walk(d, seen)
        return seen

    for name in deps:
        closed[name] = walk(name, set())
    return closed


def owner(path, folders):
    """The library of a file or header path (relative), or None."""
    folder = os.path.dirname(path)
    while folder:
        if folder in folders:
            return folders[folder]
        folder = os.path.dirname(folder)
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
    folders, deps = libraries(root)
    reach = below(deps)
    problems = []
    for top in TOP_FOLDERS:
        for here, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if not f.endswith(('.cpp', '.h', '.c', '.inl')):
                    continue
                path = os.path.relpath(os.path.join(here, f), root)
                mine = owner(path, folders)
                text = open(os.path.join(root, path), encoding='utf-8', errors='replace').read()
                for header in INCLUDE.findall(text):
                    top = header.split('/', 1)[0]
                    if mine is None:
                        # A file of no library (none should stand there) still never reaches above the runner.
                        if top not in TOP_FOLDERS:
                            problems.append(f'{path}: includes {header}, above the runner and its platform layers')
                        continue
                    theirs = owner(header, folders) if top in TOP_FOLDERS else top + '/'
                    if theirs is None or theirs == mine or theirs in reach[mine]:
                        continue
                    problems.append(f'{path}: includes {header} of {theirs}, which {mine} does not build on')
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} include(s) against the library order', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
