#!/usr/bin/env python3
"""Counts the mutable file-scope variables of the runner's, the platform layers' and the game's code, says
what each is, and fails on a loose one.

Every such variable is found in the data and zero sections of the library's objects, then at its definition
in the source. Each is one of:
  record    its library's state record: a variable a state header of the library (`*State.h`) declares
            extern, of a struct the header defines; its library's reset puts it back
  process   the process's record (a `ProcessState.h` declares it): what outlives a restart, the process's
            switches and the command line's settings
  kept      a constant-in-practice cache, its reason at its definition: `// kept: <why>` on its line or in
            the comment just above it
  loose     anything else; a `// state: <what puts it back>` definition outside a record is loose too
A definition whose variable is constant at top level (`T* const`, a `const` object) is no variable and is
not counted. A function's own mutable static outlives every restart as a file-scope variable does: it is
counted apart, and is kept (its reason at its definition, as above) or loose; it is never a record.
Guard variables, vtables, type records, the compiler's own symbols and what the game kit's
declaration macros make (VARIABLES' name caches, SCRIPTS' handles, the functions' registrations) are left out. The sanitizer
tree's compiler splits a global into pieces (`name.0`, `name.1`) and tags a string's name (`[abi:cxx11]`):
the pieces are counted once, under the plain name.

Every library fails the check on any loose variable and on more than one record. With --enforce, the
libraries not named fail only on a variable that says nothing at all (neither `// state:` nor `// kept:`).

Usage: filestate.py <build folder> [--list] [--records] [--docs FILE] [--source FOLDER] [--enforce LIBRARY ...]
Prints a line per library and the two summary lines (file-scope variables, functions' own statics); --list
adds a line per variable; --records adds the list of the records found, each with the header that declares
it; --docs checks that FILE holds both summary lines and that list as printed; --source reads another
source tree than the tool's own, and --enforce enforces the named libraries instead of every one (both for the
tool's own test). Exit status 1 when the
check fails (or the docs differ).
"""
import collections
import pathlib
import re
import subprocess
import sys

# Every library's state is gathered: in each, a loose variable or a second record fails the check. None
# means every library; the tool's own test names a few (--enforce) to see the others counted without failing.
ENFORCED = None

SKIP_PREFIXES = ("guard variable", "vtable", "typeinfo", "VTT", "construction vtable", "__", "._", ".L",
                 "DW.ref.")
# clang's own constant arrays (an initializer list's elements), which the sanitizer tree's objects show.
SKIP_NAMES = ("constinit",)
MARKER = re.compile(r"//\s*(state|kept):\s*\S")
ANONYMOUS = "(anonymous namespace)::"
# What the game kit's declaration macros make in every file: VARIABLES' name caches and their members,
# SCRIPTS' handles and the registration of each compiled function and its dense form (constant once the
# program has started).
KIT_MADE = ("kit::vars::", "kit::scripts::", "kit_registered_", "kit_dense_form_")
PIECE = re.compile(r"\.\d+$")  # a piece of a global the compiler split
ABI_TAG = re.compile(r"\[abi:\w+\]")
EXTERN = re.compile(r"^extern\s+(?:thread_local\s+)?([\w:]+)\s*&?\s+(\w+)\s*;")
STRUCT = re.compile(r"^\s*struct\s+(\w+)\s*(?:final\s*)?(?::[^{;]*)?\{", re.M)


def symbol_name(symbol):
    """The variable's name as its definition spells it (a function's own static as Function(...)::name), or
    None for what is no variable of ours."""
    name = ABI_TAG.sub("", symbol.replace(ANONYMOUS, ""))
    if name.startswith(SKIP_PREFIXES) or name in SKIP_NAMES or "._" in name or name.startswith("std::"):
        return None  # the compiler's own, or the standard library's
    if name.startswith(KIT_MADE):
        return None  # what the game kit's declarations make: names' caches, scripts, registrations
    return name


def is_local(name):
    """Whether the name is a function's own static (Function(...)::name)."""
    return ")::" in name


def variables(objects):
    """Each object's variables as (name, weak), read with one nm call for all of them and demangled with one
    c++filt call (after a split global's piece number is taken off its mangled name)."""
    found = {str(obj): set() for obj in objects}
    if not objects:
        return found
    out = subprocess.run(["nm", "--defined-only", "--print-file-name", *map(str, objects)],
                         capture_output=True, text=True, check=True)
    raw = []
    for line in out.stdout.splitlines():
        obj, _, symbol = line.partition(".o:")
        obj += ".o"
        parts = symbol.split(" ", 2)
        if obj in found and len(parts) == 3 and parts[1] in "bBdDvV":
            raw.append((obj, parts[1], PIECE.sub("", parts[2])))
    demangled = subprocess.run(["c++filt"], input="\n".join(m for _, _, m in raw), capture_output=True, text=True,
                               check=True).stdout.splitlines()
    for (obj, kind, _), symbol in zip(raw, demangled):
        name = symbol_name(symbol)
        if name:
            found[obj].add((name, kind in "vV"))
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


def local_definition(lines, name):
    """The line index of a function's own static: the first `static` definition of the name after the
    function's own line (or anywhere, when the function's line is not found), or None."""
    function = name[: name.index("(")]
    function = re.sub(r"<.*>", "", function).rsplit("::", 1)[-1]
    bare = name.rsplit("::", 1)[-1]
    # static ... name, or the closing line of a type defined with it (} name)
    pattern = re.compile(r"(\bstatic\b(?:[^=;{]|\{[^}]*\})*?|^\s*\}\s*)(?<![\w.>])" + re.escape(bare)
                         + r"\s*(\[[^\]]*\]\s*)*(=|\{|;|\(|\)|//|$)")
    opening = re.compile(r"(?<![\w.>])" + re.escape(function) + r"\s*\(")
    start = next((i for i, line in enumerate(lines) if line and not line[0].isspace() and opening.search(line)), 0)
    for first in (start, 0):
        for index in range(first, len(lines)):
            if pattern.search(lines[index]) and not lines[index].lstrip().startswith("//"):
                return index
    return None


def is_constant_local(lines, index, name):
    bare = name.rsplit("::", 1)[-1]
    line = lines[index]
    if line.lstrip().startswith("}"):  # the type was defined with the variable: its first line says const
        opening = next((l for l in reversed(lines[:index]) if re.search(r"\bstatic\b", l)), "")
        return bool(re.search(r"\bstatic\s+(constexpr|const)\b", opening))
    start = line.index("static") + len("static")
    prefix = line[start: start + re.search(r"(?<![\w.>])" + re.escape(bare) + r"\s*(\[|=|\{|;|\(|\)|//|$)",
                                           line[start:]).start()]
    prefix = re.sub(r"\{.*\}", "", re.sub(r"\(\s*\*", "*", prefix)).strip()  # R (*name)(...), struct {...} name
    if prefix.endswith("const"):
        return True  # T* const name
    words = [w for w in prefix.split() if w not in ("inline", "thread_local", "static")]
    return bool(words) and words[0] in ("const", "constexpr") and "*" not in prefix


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


def records(folder):
    """The library's records, as {name: ("record" or "process", header)}: each variable a state header of the
    library declares extern with a struct type the header defines (a `ProcessState.h` declares the process's)."""
    found = {}
    for header in sorted(folder.rglob("*State.h")):
        kind = "process" if header.name == "ProcessState.h" else "record"
        text = header.read_text(errors="replace")
        structs = set(STRUCT.findall(text))
        for line in text.splitlines():
            match = EXTERN.match(line)
            if match and match.group(1).rsplit("::", 1)[-1] in structs:
                found[match.group(2)] = (kind, header)
    return found


def libraries(build, source):
    """(name, object folder, source folder) of each library the build made."""
    for layer in ("runner", "platform"):
        folder = build / layer
        if not folder.is_dir():
            continue
        for library in sorted(p.name for p in folder.iterdir() if p.is_dir()):
            root = folder / library / "CMakeFiles" / f"vexa_{library}.dir"
            if root.is_dir():
                yield f"{layer}/{library}", root, source / layer / library
    root = build / "game" / "CMakeFiles" / "vexa_game.dir"
    if root.is_dir():
        yield "game", root, source / "game"


UNITY_INCLUDE = re.compile(r'^#include\s+"([^"]+)"', re.M)


def sources(obj, root, folder):
    """The source files an object was compiled from: its own (in the source tree, or one the build wrote),
    or the files a unity batch includes."""
    relative = str(obj.relative_to(root))[: -len(".o")]
    unity = root / relative
    if relative.startswith("Unity/") and unity.is_file():
        return [pathlib.Path(p) for p in UNITY_INCLUDE.findall(unity.read_text(errors="replace"))]
    path = folder / relative
    if relative.startswith("__/"):  # a file the build wrote: CMake names its folder from the target's up
        path = (root.parent.parent / relative.replace("__/", "../")).resolve()
    return [path] if path.is_file() else []


def locate(files, name, folder, cache):
    """(where, lines, index) of the variable's definition among the files, or of the first file."""
    find = local_definition if is_local(name) else definition
    for path in files:
        if path not in cache:
            cache[path] = path.read_text(errors="replace").splitlines()
        index = find(cache[path], name)
        if index is not None:
            return path, cache[path], index
    return (files[0] if files else folder), [], None


def classify(lines, index, name, declared):
    """record, process, kept, loose (unexplained: not even a `// state:` note), or None for a constant."""
    if index is None:
        return "unexplained"
    if is_local(name):
        if is_constant_local(lines, index, name):
            return None
        kind = reason(lines, index)
        return "kept" if kind == "kept" else "loose" if kind == "state" else "unexplained"
    if is_constant(lines, index, name):
        return None
    bare = name.rsplit("::", 1)[-1]
    if bare in declared:
        return declared[bare][0]
    kind = reason(lines, index)
    return "kept" if kind == "kept" else "loose" if kind == "state" else "unexplained"


def local_figures(per):
    return f"{sum(per.values())} ({per['kept']} kept, {per['loose'] + per['unexplained']} loose)"


def record_list(found, source):
    """The records found, one line each with the header that declares it (the process's marked), indented as
    the notes quote it."""
    lines = ["    state records, each described in its header:"]
    for name, (kind, header) in sorted(found.items()):
        where = header.relative_to(source) if header.is_relative_to(source) else header
        lines.append(f"        {name:<14}{where}{' (the process)' if kind == 'process' else ''}")
    return "\n".join(lines)


def figures(per):
    return (f"{sum(per.values())} ({per['record']} in records, {per['process']} process, {per['kept']} kept, "
            f"{per['loose'] + per['unexplained']} loose)")


def main():
    args = sys.argv[1:]
    listing = "--list" in args
    listing_records = "--records" in args
    args = [a for a in args if a not in ("--list", "--records")]
    options = {}
    for option in ("--docs", "--source"):
        if option in args:
            options[option] = pathlib.Path(args[args.index(option) + 1])
            del args[args.index(option) : args.index(option) + 2]
    enforced = ENFORCED
    if "--enforce" in args:
        enforced = tuple(args[args.index("--enforce") + 1 :])
        del args[args.index("--enforce") :]
    def held(library):
        return enforced is None or library in enforced

    docs = options.get("--docs")
    build = pathlib.Path(args[0] if args else "build")
    source = options.get("--source", pathlib.Path(__file__).resolve().parents[2])
    counts = collections.Counter()
    local_counts = collections.Counter()
    failures = []
    cache = {}
    found_records = {}
    for library, root, folder in libraries(build, source):
        per = collections.Counter()
        local = collections.Counter()
        declared = records(folder)
        seen = set()
        objects = sorted(root.rglob("*.o"))
        names = variables(objects)
        for obj in objects:
            files = sources(obj, root, folder)
            for name, weak in sorted(names[str(obj)]):
                path, lines, index = locate(files, name, folder, cache)
                if index is None and weak:
                    continue  # a header's inline variable, which g++ marks unique and does not count either
                kind = classify(lines, index, name, declared)
                if kind is None or (path, name) in seen:
                    continue
                seen.add((path, name))
                if kind in ("record", "process") and not is_local(name):
                    found_records[name.rsplit("::", 1)[-1]] = declared[name.rsplit("::", 1)[-1]]
                where = f"{path.relative_to(source) if path.is_relative_to(source) else path}:" \
                        f"{index + 1 if index is not None else '?'}"
                if listing:
                    print(f"{where}\t{name}\t{kind}{' (function-local)' if is_local(name) else ''}")
                (local if is_local(name) else per)[kind] += 1
                if kind == "unexplained" or (held(library) and kind == "loose"):
                    failures.append(f"{where}: {name} is loose (gather it into its library's state record, "
                                    f"or say at its definition why it is a cache the process keeps, "
                                    f"// kept: ...)")
        if per or local:
            own = f"; function-local statics: {local_figures(local)}" if local else ""
            print(f"{library}{' (enforced)' if held(library) else ''}: {figures(per)}{own}")
            if held(library) and per["record"] > 1:
                failures.append(f"{library} has {per['record']} state records, not one")
        counts.update(per)
        local_counts.update(local)
    summary = f"file-scope mutable variables: {figures(counts)}"
    local_summary = f"function-local mutable statics: {local_figures(local_counts)}"
    print(summary)
    print(local_summary)
    listed = record_list(found_records, source)
    if listing_records:
        print(listed)
    for line in failures:
        print(line)
    failed = bool(failures)
    for line in (summary, local_summary, listed):
        if docs is not None and line not in docs.read_text():
            print(f"{docs} does not say \"{line}\"" if "\n" not in line else
                  f"{docs} does not hold the records' list as --records prints it:\n{line}")
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
