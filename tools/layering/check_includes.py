#!/usr/bin/env python3
"""Include layering: a file of a runner or platform library includes headers of its own library and of
the libraries its CMakeLists.txt says it builds on (and theirs), never of a library above it, and never a
header of the program's entry, the game, the tools, the tests, the benchmarks or the fuzz targets, which stand
above every library.

Each folder under runner/ and platform/ with a CMakeLists.txt holding vexa_library(NAME DEPS ...) is a
library; a file belongs to the nearest such folder above it. Prints every include that goes up or
sideways and exits 1 when there is one.

Inside a library kept untangled (UNTANGLED), its files include each other in one order too. A unit is a
header with the sources that implement it (the source of its name; a source without a header of its name
belongs to the library's header it includes first). No unit reaches itself again through the library's
includes (an include circle), and each sub-folder of the library is one layer: no include path leaves it and
comes back into it. The library's state header (a *State.h in its folder) is every part's, as all of them
keep their state in its one record, whose field types it takes from the parts: a path that reaches it stops
there (a circle through it is still one). Prints each circle and each sub-folder a path comes back into, and
exits 1 when there is one.

    check_includes.py [SOURCE_ROOT]
"""
import os
import re
import sys

LIBRARY = re.compile(r'vexa_library\(\s*(\w+)((?:[^()]|\([^()]*\))*)\)', re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:runner|platform|program|game|tools|tests|bench|fuzz)/[^"]+)"', re.M)
TOP_FOLDERS = ('runner', 'platform')
SOURCES = ('.cpp', '.h', '.c', '.inl')
# Libraries whose files include each other in one order. The others still have include circles inside them.
UNTANGLED = ('vexa_builtins', 'vexa_crand', 'vexa_effects', 'vexa_files', 'vexa_mci', 'vexa_physicsparticles',
             'vexa_shapes', 'vexa_steam')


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


def unit_graph(root, paths):
    """The library's units (header path -> {header it includes: the file that includes it}) over the files
    of one library (relative paths)."""
    present = set(paths)
    graph = {}
    for path in sorted(paths):
        text = open(os.path.join(root, path), encoding='utf-8', errors='replace').read()
        own = [h for h in INCLUDE.findall(text) if h in present]
        unit = path
        if not path.endswith(('.h', '.inl')):
            same = os.path.splitext(path)[0] + '.h'
            unit = same if same in present else (own[0] if own else path)
        edges = graph.setdefault(unit, {})
        for header in own:
            if header != unit:
                edges.setdefault(header, path)
    return graph


def strong_parts(graph):
    """The units that reach each other (Tarjan's components of more than one unit), each sorted."""
    index, low, stack, on, parts = {}, {}, [], set(), []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on.add(child)
                    work.append((child, iter(sorted(graph.get(child, {})))))
                elif child in on:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    top = stack.pop()
                    on.discard(top)
                    part.append(top)
                    if top == node:
                        break
                if len(part) > 1:
                    parts.append(sorted(part))
    return sorted(parts)


def path_between(graph, start, goals, allowed):
    """The shortest include path from the unit `start` to one of `goals` through units `allowed` lets pass,
    as the files that include each step's header; None when there is none."""
    came = {start: None}
    queue = [start]
    for node in queue:
        if node in goals and node != start:
            steps = []
            while came[node] is not None:
                before = came[node]
                steps.append(f'{graph[before][node]} includes {node}')
                node = before
            return list(reversed(steps))
        if node != start and not allowed(node):
            continue
        for child in sorted(graph.get(node, {})):
            if child not in came:
                came[child] = node
                queue.append(child)
    return None


def tangles(root, folder, name, paths):
    """The include circles of one library (its folder and its files' relative paths), and the paths that
    leave one of its sub-folders and come back."""
    graph = unit_graph(root, paths)
    problems = []
    for part in strong_parts(graph):
        # A way out of the circle's first unit to one it includes, and from there back through the circle.
        members, first = set(part), part[0]
        for child in sorted(graph[first]):
            back = path_between(graph, child, {first}, lambda u: u in members) if child in members else None
            if back is not None:
                problems.append(f'include circle in {name}: {graph[first][child]} includes {child}, '
                                + ', '.join(back))
                break
    state = {p for p in paths if os.path.dirname(p) == folder and p.endswith('State.h')}
    record_free = {u: ({} if u in state else edges) for u, edges in graph.items()}
    subfolders = sorted({p[len(folder) + 1:].split('/', 1)[0] for p in paths
                         if os.path.dirname(p) != folder})
    for sub in subfolders:
        inside = os.path.join(folder, sub) + '/'
        mine = {u for u in record_free if u.startswith(inside)}
        # The first include out of the sub-folder from which a path comes back into it.
        way = None
        for start in sorted(mine):
            for child in sorted(set(record_free[start]) - mine):
                back = path_between(record_free, child, mine, lambda u: u not in mine)
                if back is not None:
                    way = [f'{record_free[start][child]} includes {child}'] + back
                    break
            if way:
                break
        if way:
            problems.append(f'{inside} is no layer of {name}, a path leaves it and comes back: ' + ', '.join(way))
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
    folders, deps = libraries(root)
    reach = below(deps)
    problems = []
    for top in TOP_FOLDERS:
        for here, _, files in os.walk(os.path.join(root, top)):
            for f in sorted(files):
                if not f.endswith(SOURCES):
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
    order_problems = len(problems)
    by_library = {}
    for top in TOP_FOLDERS:
        for here, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(SOURCES):
                    path = os.path.relpath(os.path.join(here, f), root)
                    by_library.setdefault(owner(path, folders), []).append(path)
    for folder, name in sorted(folders.items()):
        if name in UNTANGLED:
            problems += tangles(root, folder, name, by_library.get(name, []))
    for p in problems:
        print(p)
    if order_problems:
        print(f'{order_problems} include(s) against the library order', file=sys.stderr)
    if len(problems) > order_problems:
        print(f'{len(problems) - order_problems} include circle(s) or layer(s) crossed back', file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
