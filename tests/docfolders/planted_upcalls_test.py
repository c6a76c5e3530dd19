#!/usr/bin/env python3
"""The up-call count check on a small tree: a table whose row gives the wrong count (its nested table's
fields and a pointer to rows counted in) and a total that does not add up are reported; a right row is not."""
import os
import subprocess
import sys
import tempfile

FILES = {
    'runner/low/LowUpCalls.h': '#pragma once\nstruct Rows;\nstruct Inner {\n    void (*a)() = nullptr;\n'
                               '    int (*b)(int) = nullptr; // two\n};\nstruct LowUpCalls {\n    Inner inner;\n'
                               '    const Rows* rows = nullptr;\n    void (*c)() = nullptr;\n};\n'
                               'extern LowUpCalls g_LowUpCalls;\n',
    'runner/mid/MidHooks.h': '#pragma once\nstruct MidHooks {\n    void (*d)() = nullptr;\n};\n',
    'docs/architecture.md': '# Notes\n\n## Up-calls\n\n6 fields\nin all:\n\n| table (library) | fields | why |\n'
                            '|---|---|---|\n| `g_LowUpCalls` (low) | 3 | names |\n| `MidHooks` (mid) | 1 | text |\n\n'
                            '## Next\n',
}

check = sys.argv[1]
with tempfile.TemporaryDirectory() as root:
    for path, text in FILES.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w') as f:
            f.write(text)
    run = subprocess.run([sys.executable, check, root], capture_output=True, text=True)
expected = [
    'g_LowUpCalls (low): the notes say 3 fields, the code has 4',
    'the notes say 6 fields in all, the rows add up to 5',
]
lines = run.stdout.splitlines()
if run.returncode != 1 or lines != expected:
    print(f'exit {run.returncode}, output:\n{run.stdout}{run.stderr}')
    sys.exit(1)
