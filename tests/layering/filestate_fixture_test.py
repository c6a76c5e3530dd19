#!/usr/bin/env python3
"""The state check on a small tree compiled as the calling tree compiles: a record, the process's record, a
kept cache and a constant pass, and so do a function's own kept static and its constant one; a function's
own static that says nothing fails, counted apart from the file-scope variables; a variable in an anonymous namespace inside a named one, a state variable
outside the record of an enforced library and a second record fail; a state variable outside the record of
a library not enforced is counted loose without failing. The records' list names each record with its
header, and notes that leave one out are told so.

Usage: filestate_fixture_test.py <filestate.py> <compiler> [compile options ...]"""
import os
import subprocess
import sys
import tempfile

SOURCES = {
    "runner/demo/DemoState.h": "#pragma once\n#include <string>\n"
                               "struct DemoState { int count = 0; std::string name; };\nextern DemoState g_Demo;\n"
                               "extern int g_count;\n",
    "runner/demo/ProcessState.h": "#pragma once\nstruct ProcessState { bool headless = false; };\n"
                                  "extern ProcessState g_Process;\n",
    "runner/demo/Demo.cpp": """#include "runner/demo/DemoState.h"
#include "runner/demo/ProcessState.h"

DemoState g_Demo; // state: Demo_Reset
ProcessState g_Process;
int g_count = 0; // state: Demo_Reset

namespace demo {
namespace {
int gNested = 0;
}
int Bump() { return ++gNested; }
} // namespace demo

namespace {
struct Visit {
    int mark = 0;
    int pass = 0;
};
// The walk's mark only grows.
// kept: an older walk's mark never looks current
Visit g_visit;
std::string g_text; // state: the shell's row
const std::string kName = "demo";
} // namespace

int Use()
{
    g_visit.mark++;
    g_visit.pass += g_visit.mark;
    g_text += kName;
    return g_visit.mark + g_visit.pass + static_cast<int>(g_text.size());
}

const char* Label(int i)
{
    static const char* const kLabels[] = {"a", "b"};
    static char buffer[16]; // kept: held only until the caller has used the text
    buffer[0] = kLabels[i & 1][0];
    return buffer;
}

int Count()
{
    static int calls = 0;
    return ++calls;
}
""",
    "runner/two/TwoState.h": "#pragma once\nstruct One { int a = 0; };\nstruct Two { int b = 0; };\n"
                             "extern One g_One;\nextern Two g_Two;\n",
    "runner/two/Two.cpp": '#include "runner/two/TwoState.h"\n\nOne g_One; // state: its reset\n'
                          "Two g_Two; // state: its reset\n",
    "runner/other/Other.cpp": "int g_marked = 0; // state: its reset\n",
}

EXPECTED = """runner/demo (enforced): 6 (1 in records, 1 process, 1 kept, 3 loose); function-local statics: 2 (1 kept, 1 loose)
runner/other: 1 (0 in records, 0 process, 0 kept, 1 loose)
runner/two (enforced): 2 (2 in records, 0 process, 0 kept, 0 loose)
file-scope mutable variables: 9 (3 in records, 1 process, 1 kept, 4 loose)
function-local mutable statics: 2 (1 kept, 1 loose)
runner/demo/Demo.cpp:45: Count()::calls is loose
runner/demo/Demo.cpp:10: demo::gNested is loose
runner/demo/Demo.cpp:6: g_count is loose
runner/demo/Demo.cpp:23: g_text is loose
runner/two has 2 state records, not one
"""

RECORDS = """    state records, each described in its header:
        g_Demo        runner/demo/DemoState.h
        g_One         runner/two/TwoState.h
        g_Process     runner/demo/ProcessState.h (the process)
        g_Two         runner/two/TwoState.h
"""

tool, compiler, options = sys.argv[1], sys.argv[2], sys.argv[3:]
with tempfile.TemporaryDirectory() as root:
    source, build = os.path.join(root, "src"), os.path.join(root, "build")
    for path, text in SOURCES.items():
        os.makedirs(os.path.join(source, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(source, path), "w") as f:
            f.write(text)
        if path.endswith(".cpp"):
            layer, library, name = path.split("/")
            folder = os.path.join(build, layer, library, "CMakeFiles", f"vexa_{library}.dir")
            os.makedirs(folder, exist_ok=True)
            subprocess.run([compiler, "-std=c++20", *options, "-I", source, "-c", os.path.join(source, path),
                            "-o", os.path.join(folder, name + ".o")], check=True)
    run = subprocess.run([sys.executable, tool, build, "--source", source, "--enforce", "runner/demo", "runner/two"],
                         capture_output=True, text=True)
    # Notes whose list leaves g_Two out.
    notes = os.path.join(root, "notes.md")
    with open(notes, "w") as f:
        f.write(EXPECTED.splitlines()[3] + "\n" + EXPECTED.splitlines()[4] + "\n" + RECORDS.replace(
            "        g_Two         runner/two/TwoState.h\n", ""))
    listed = subprocess.run([sys.executable, tool, build, "--source", source, "--enforce", "runner/demo",
                             "runner/two", "--records", "--docs", notes], capture_output=True, text=True)
if RECORDS not in listed.stdout or "does not hold the records' list" not in listed.stdout:
    print(f"the records' list:\n{listed.stdout}{listed.stderr}\nexpected:\n{RECORDS}")
    sys.exit(1)
printed = "".join(line.split(" (gather")[0] + "\n" for line in run.stdout.splitlines(keepends=False))
if run.returncode != 1 or printed != EXPECTED:
    print(f"exit {run.returncode}, output:\n{run.stdout}{run.stderr}\nexpected:\n{EXPECTED}")
    sys.exit(1)
