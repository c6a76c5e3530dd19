#!/usr/bin/env python3
"""The formatting check on a small tree: a block indented by two, a tab, trailing blanks, a carriage return
and a missing final newline are reported; a raw string's text, a switch's labels, a head continued over
lines and a lambda in a list are not."""
import os
import subprocess
import sys
import tempfile

FILES = {
    'Good.cpp': 'int F(int a,\n      int b) {\n    switch (a) {\n    case 1: return b;\n    }\n'
                '    auto j = R"(\n{\n  "x": 1\n}\n)";\n    return 0;\n}\n',
    'Two.cpp': 'int G()\n{\n  return 1;\n}\n',
    'Tab.h': '#pragma once\n\tint x;\n',
    'Blank.py': 'x = 1   \n',
    'Crlf.sh': 'echo hi\r\n',
    'Open.cpp': 'int y;',
}

check = sys.argv[1]
with tempfile.TemporaryDirectory() as root:
    for path, text in FILES.items():
        with open(os.path.join(root, path), 'w', newline='') as f:
            f.write(text)
    run = subprocess.run([sys.executable, check, root], capture_output=True, text=True)
expected = sorted([
    'Two.cpp:3: indented 2 spaces from the line that opens its block, not 4',
    'Tab.h:2: a tab',
    'Blank.py:1: trailing blanks',
    'Crlf.sh: carriage returns (line ends must be LF)',
    'Open.cpp: no newline at the end',
])
lines = sorted(run.stdout.splitlines())
if run.returncode != 1 or lines != expected:
    print(f'exit {run.returncode}, output:\n{run.stdout}{run.stderr}')
    sys.exit(1)
