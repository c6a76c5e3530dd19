#!/usr/bin/env python3
"""Counts the mutable file-scope variables of the runner's and the platform layers' libraries, and lists
each one that its definition does not explain.

Every such variable is found in the data and zero sections of the library's objects, then at its definition
in the source. The definition says what the variable is, in a comment on its line or in the comment just
above it:
  // state: <what puts it back>   part of its library's state, which the named reset puts back before a
                                  next game (a column of the library table, the wiring step, the load)
  // kept: <why>                  kept by the process on purpose (a cache a restart may keep, the process's
                                  own switches, a test seam, a value held only while one call runs)
A definition whose variable is constant at top level (`T* const`, a `const` object) is no variable and is
not counted. Guard variables, vtables, type records, the compiler's own symbols and function-local statics
are left out.

Usage: filestate.py <build folder> [--list] [--docs FILE]
Prints a line per library and the summary line; --list adds a line per variable; --docs checks that FILE
holds the summary line as printed. Exit status 1 when a variable is unexplained (or the docs differ).
"""
import collections
import pathlib
import re
import subprocess
import sys

SKIP_PREFIXES = ("guard variable", "vtable", "typeinfo", "VTT", "construction vtable", "__", "._", ".L",
                 "DW.ref.")
MARKER = re.compile(r"//\s*(state|kept):\s*\S")


def variables(objects):
    """Each object's variable names, read with one nm call for all of them."""
    found = {str(obj): set() for obj in objects}
    if not objects:
        return found
    out = subprocess.run(["nm", "-C", "--defined-only", "--print-file-name", *map(str, objects)],
                         capture_output=True, text=True, check=True)
    for line in out.stdout.splitlines():
        obj, _, symbol = line.partition(".o:")
        obj += ".o"
        parts = symbol.split(" ", 2)
        if obj not in found or len(parts) != 3 or parts[1] not in "bBdDvV":
            continue
        name = parts[2].removeprefix("(anonymous namespace)::")
        if name.startswith(SKIP_PREFIXES) or ")::" in name or "._" in name or name.startswith("std::"):
            continue  # the compiler's own, or a function's own static (Function(...)::name)
        found[obj].add(name)
    return found


def definition(lines, name):
    """The line index of the variable's definition, or None."""
    bare = name.rsplit("::", 1)[-1]
    pattern = re.compile(r"(?<![\w.>])" + re.escape(bare) + r"\s*(\[[^\]]*\]\s*)*(=|\{|;|\(|\)|//|$)")
    for index, line in enumerate(lines):
        if not line or line[0].isspace() or line.startswith(("//", "#", "extern ", "return ")):
            continue
        match = pattern.search(line)
        if not match:
            continue
        prefix = re.sub(r"alignas\([^)]*\)", "", line[: match.start()])
        if line.startswith("}"):
            prefix = "struct " + prefix[1:]  # the closing line of a type defined with its variable
        pointer = re.search(r"\(\s*\*\s*(const\s*)?$", prefix)  # a function pointer, R (*name)(...)
        if pointer:
            prefix = prefix[: pointer.start()] + " *" + (" const" if pointer.group(1) else "")
        if any(c in prefix for c in "(={") or not prefix.strip() or prefix.rstrip().endswith(("::", ".", "->")):
            continue
        return index
    return None


def is_constant(lines, index, name):
    line = lines[index]
    if line.startswith("}"):  # the type was defined with the variable: its first line says const
        opening = next((l for l in reversed(lines[:index]) if l and not l[0].isspace() and "struct" in l), "")
        if opening.startswith(("const ", "constexpr ", "static const ")):
            return True
    bare = name.rsplit("::", 1)[-1]
    prefix = re.sub(r"\(\s*\*", "*", line[: re.search(r"(?<![\w.>])" + re.escape(bare), line).start()]).strip()
    if prefix.endswith("const"):
        return True  # T* const name
    words = prefix.replace("static ", "").replace("inline ", "").split()
    return bool(words) and words[0] in ("const", "constexpr") and "*" not in prefix


def reason(lines, index):
    """The state or kept comment on the definition's line or in the comment block just above it."""
    found = MARKER.search(lines[index])
    if found:
        return found.group(1)
    above = index - 1
    while above >= 0 and lines[above].lstrip().startswith("//"):
        found = MARKER.search(lines[above])
        if found:
            return found.group(1)
        above -= 1
    return None


def libraries(build, source):
    for layer in ("runner", "platform"):
        folder = build / layer
        if not folder.is_dir():
            continue
        for library in sorted(p.name for p in folder.iterdir() if p.is_dir()):
            root = folder / library / "CMakeFiles" / f"vexa_{library}.dir"
            if root.is_dir():
                yield f"{layer}/{library}", root, source / layer / library


def main():
    args = sys.argv[1:]
    listing = "--list" in args
    docs = None
    if "--docs" in args:
        docs = pathlib.Path(args[args.index("--docs") + 1])
        del args[args.index("--docs") : args.index("--docs") + 2]
    args = [a for a in args if a != "--list"]
    build = pathlib.Path(args[0] if args else "build")
    source = pathlib.Path(__file__).resolve().parents[2]
    counts = collections.Counter()
    unexplained = []
    for library, root, folder in libraries(build, source):
        per = collections.Counter()
        objects = sorted(root.rglob("*.o"))
        names = variables(objects)
        for obj in objects:
            relative = str(obj.relative_to(root))[: -len(".o")]
            path = folder / relative
            lines = path.read_text(errors="replace").splitlines() if path.is_file() else []
            for name in sorted(names[str(obj)]):
                index = definition(lines, name)
                if index is not None and is_constant(lines, index, name):
                    continue
                kind = reason(lines, index) if index is not None else None
                where = f"{library}/{relative}:{index + 1 if index is not None else '?'}"
                if listing:
                    print(f"{where}\t{name}\t{kind or 'UNEXPLAINED'}")
                if not kind:
                    unexplained.append(f"{where}: {name}")
                per[kind or "unexplained"] += 1
        if per:
            print(f"{library}: {sum(per.values())} ({per['state']} state, {per['kept']} kept"
                  f"{', %d unexplained' % per['unexplained'] if per['unexplained'] else ''})")
        counts.update(per)
    summary = (f"file-scope mutable variables: {sum(counts.values())} ({counts['state']} state, "
               f"{counts['kept']} kept, {counts['unexplained']} unexplained)")
    print(summary)
    for line in unexplained:
        print(f"unexplained: {line} (say at its definition what puts it back, // state: ..., or why a "
              f"restart keeps it, // kept: ...)")
    failed = bool(unexplained)
    if docs is not None and summary not in docs.read_text():
        print(f"{docs} does not say \"{summary}\"")
        failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
