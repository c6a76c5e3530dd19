#!/usr/bin/env python3
"""The library batches on a small tree: two files defining one helper go to different batches, as do a file
whose own type a batch-mate's header declares and that batch-mate, and an alias and a type of one name; a
function defined by one file and declared in the header another includes does not keep them apart; a full
batch takes no more files, and two files whose headers declare one name differently go apart."""
import os
import subprocess
import sys
import tempfile

HELPER = 'namespace {\n\nint Helper() { return 1; }\n\n}\n'
FILES = {
    'lib/A.cpp': HELPER,
    'lib/B.cpp': HELPER,
    'lib/C.cpp': 'namespace {\n\nstruct Reader {\n    int at = 0;\n};\n\n}\n',
    'lib/D.cpp': '#include "lib/Reader.h"\n\nint Lib_Read(Reader& r) { return r.at; }\n',
    'lib/E.cpp': '#include "lib/Open.h"\n\nvoid Lib_Open() {}\n',
    'lib/F.cpp': '#include "Open.h"\n\nvoid Lib_Reopen()\n{\n    Lib_Open();\n}\n',
    'lib/G.cpp': HELPER,
    'lib/H.cpp': 'namespace {\n\nusing Reader = int;\n\n}\n',
    'lib/I.cpp': '#include "lib/CallA.h"\n',
    'lib/J.cpp': '#include "lib/CallB.h"\n',
    'lib/CallA.h': '#pragma once\n\nusing Call = void (*)();\n',
    'lib/CallB.h': '#pragma once\n\nusing Call = int (*)(int);\n',
    'lib/Reader.h': '#pragma once\n\nstruct Reader {\n    int at;\n};\nint Lib_Read(Reader& r);\n',
    'lib/Open.h': '#pragma once\n\nvoid Lib_Open();\n',
}
EXPECTED = {'A': 0, 'B': 1, 'C': 0, 'D': 1, 'E': 0, 'F': 0, 'G': 2, 'H': 2, 'I': 1, 'J': 2}

script = sys.argv[1]
with tempfile.TemporaryDirectory() as root:
    for path, text in FILES.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w') as f:
            f.write(text)
    sources = [os.path.join(root, 'lib', name + '.cpp') for name in EXPECTED]
    run = subprocess.run([sys.executable, script, root, '4'] + sources, capture_output=True, text=True)
got = {}
for line in run.stdout.splitlines():
    batch, path = line.split('\t')
    got[os.path.basename(path)[:-len('.cpp')]] = int(batch)
if run.returncode != 0 or got != EXPECTED:
    print(f'exit {run.returncode}, batches {got}, expected {EXPECTED}\n{run.stderr}')
    sys.exit(1)
