#!/usr/bin/env python3
"""Writes docs/map.md: each source folder's files with their first comment line, the built-in names each file
registers, the chunk tags with their loaders and the step's event passes, each with the file that holds it.

    write_map.py            writes it (make map)
    write_map.py --check    writes nothing; exits 1, with the lines that differ, when docs/map.md is not what it
                            would write (ctest DocMap.IsWhatMakeMapWrites)
"""
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ["program", "runner", "platform", "game/kit", "tools", "fuzz", "bench", "tests"]
SOURCE = {".cpp", ".h", ".py", ".sh"}

BUILTIN_ROW = re.compile(r'^\s*\{"([a-z][a-z0-9_]*)",\s*[A-Za-z_][\w:]*\s*,', re.M)
CHUNK_ROW = re.compile(r'^\s*\{"([A-Z0-9]{4})",\s*EntryKind::(\w+),\s*([\w:]+|nullptr)\}', re.M)
# A row of the library table: place, name, pass reset, shut-down step, then the start-up and load resets.
# A row of the library table: {name, pass reset, shut-down steps, start-up reset, load reset}.
LIBRARY_ROW = re.compile(r'^\s*\{"([^"]+)",\s*(\w+),\s*(\{\}|\w+)(?:,\s*(\w+))?(?:,\s*(\w+))?\}', re.M)
# A library's shut-down steps: an array of {place, name, step}.
SHUTDOWN_STEPS = re.compile(r'const ShutdownStep (\w+)\[\]\s*=\s*\{(.*?)\};', re.S)
SHUTDOWN_STEP = re.compile(r'\{(\d+),\s*"[^"]*",\s*(\w+)\}')
PASSES = re.compile(r'kPasses\[\]\)\(\)\s*=\s*\{(.*?)\};', re.S)


def first_comment(path):
    for line in path.read_text(errors="replace").splitlines():
        text = line.strip()
        if text.startswith("#!") or not text:
            continue
        for mark in ("//", "#", '"""'):
            if text.startswith(mark):
                return text[len(mark):].strip().rstrip('"').strip()
        return ""
    return ""


def sources():
    for folder in FOLDERS:
        base = ROOT / folder
        for path in sorted(base.rglob("*")):
            if path.is_file() and path.suffix in SOURCE and "corpus" not in path.parts:
                yield path


def definitions(files, names):
    """The file that defines each function name (a line that starts with its return type and the name)."""
    found = {}
    for path in files:
        if path.suffix != ".cpp" or not str(path.relative_to(ROOT)).startswith("runner/"):
            continue
        text = path.read_text(errors="replace")
        for name in names:
            if name not in found and re.search(
                    r'^[\w:<>*& \[\]]*\b' + re.escape(name) + r'\([^()]*(\([^()]*\)[^()]*)*\)\s*(const\s*)?(\{|$)', text, re.M):
                found[name] = path.relative_to(ROOT)
    return found


def calls_of(text, name):
    """The library calls in the body of a small function of text (a wrapper): Prefix_Name and Handle* names."""
    head = re.search(r'^\w[\w:<>*& ]*\b' + re.escape(name) + r'\([^)]*\)\s*\{', text, re.M)
    if not head:
        return []
    end = text.find("\n}", head.end())
    line_end = text.find("\n", head.end())
    body = text[head.end():line_end] if text[head.end():line_end].rstrip().endswith("}") else text[head.end():end]
    calls = re.findall(r'\b([A-Z][A-Za-z0-9]*_\w+|Handle\w+)\(', body)
    return [c for c in dict.fromkeys(calls) if c != name]


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        print("usage: write_map.py [--check]", file=sys.stderr)
        return 2
    files = list(sources())
    out = ["# Map of the code", "",
           "Written by `make map` (tools/map/write_map.py); do not edit. Search it for a file, a built-in, a chunk tag",
           "or an event pass by name: each line names the file that holds it.", ""]

    chunk_file = ROOT / "runner/gamefile/ChunkDispatch.cpp"
    rows = CHUNK_ROW.findall(chunk_file.read_text()) if chunk_file.exists() else []
    step_file = ROOT / "runner/shell/loop/GameStep.cpp"
    match = PASSES.search(step_file.read_text()) if step_file.exists() else None
    passes = [p.strip() for p in match.group(1).split(",") if p.strip()] if match else []
    step_text = step_file.read_text() if step_file.exists() else ""
    chunk_text = chunk_file.read_text() if chunk_file.exists() else ""
    loaders = [r[2] for r in rows if r[2] != "nullptr"]
    inner = {name: calls_of(step_text, name) for name in passes}
    inner.update({name: calls_of(chunk_text, name) for name in loaders})
    wanted = set(loaders) | set(passes) | {n for names in inner.values() for n in names}
    where = definitions(files, sorted(wanted))

    def described(name):
        text = f"`{name}` ({where[name]})" if name in where else f"`{name}`"
        calls = [f"`{c}` ({where[c]})" for c in inner.get(name, []) if c in where]
        return text + (" -> " + ", ".join(calls) if calls else "")

    out += ["## Chunk loaders (runner/gamefile/ChunkDispatch.cpp, `kTable`, in walk order)", ""]
    for tag, kind, loader in rows:
        text = f"- chunk {tag}: {kind}"
        if loader != "nullptr":
            text += ", loader " + described(loader)
        out.append(text)
    table_file = ROOT / "runner/shell/LibraryTable.cpp"
    table_text = table_file.read_text() if table_file.exists() else ""
    steps = {array: SHUTDOWN_STEP.findall(body) for array, body in SHUTDOWN_STEPS.findall(table_text)}
    out += ["", "## Library table (runner/shell/LibraryTable.cpp, `kRows`, in reset order)", ""]
    for name, reset, shutdown, start_up, load in LIBRARY_ROW.findall(table_text):
        parts = [f"{column} `{fn}`" for column, fn in
                 (("pass reset", reset), ("start-up", start_up), ("load", load)) if fn and fn != "nullptr"]
        parts += [f"shut-down `{fn}` ({place})" for place, fn in steps.get(shutdown, [])]
        out.append(f"- {name}: " + ", ".join(parts))
    out += ["", "## Event passes of a step (runner/shell/loop/GameStep.cpp, `kPasses`, in order)", ""]
    for n, name in enumerate(passes, 1):
        out.append(f"{n}. pass " + described(name))
    out += ["", "## Built-ins by file (the names each file's tables register)", ""]
    for path in files:
        rel = path.relative_to(ROOT)
        if path.suffix != ".cpp" or not str(rel).startswith("runner/"):
            continue
        names = BUILTIN_ROW.findall(path.read_text(errors="replace"))
        if names:
            out.append(f"- {rel}: " + " ".join(dict.fromkeys(names)))

    out += ["", "## Files by folder", ""]
    folder = None
    for path in files:
        rel = path.relative_to(ROOT)
        if rel.parent != folder:
            folder = rel.parent
            out += ["", f"### {folder}/", ""]
        out.append(f"- {rel}: {first_comment(path)}")
    target = ROOT / "docs/map.md"
    text = "\n".join(out).replace("\n\n\n", "\n\n") + "\n"
    if check:
        kept = target.read_text() if target.exists() else ""
        if kept == text:
            return 0
        diff = list(difflib.unified_diff(kept.splitlines(), text.splitlines(), "docs/map.md", "make map", lineterm=""))
        print(f"docs/map.md is not what `make map` writes ({len(diff)} lines of difference, the first ones):")
        print("\n".join(diff[:40]))
        return 1
    target.write_text(text)
    print(f"wrote {target.relative_to(ROOT)}: {len(files)} files, {len(rows)} chunk rows, {len(passes)} passes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
