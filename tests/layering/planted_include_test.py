#!/usr/bin/env python3
"""The layering check on a small tree of two libraries: the low one's headers that include the high one's
and the game's are reported, as is a file of no library under runner/ that includes the game (a program's
entry standing there), and the high one's include of the low one is not."""
import os
import subprocess
import sys
import tempfile

FILES = {
    'runner/low/CMakeLists.txt': 'vexa_library(vexa_low)\n',
    'runner/high/CMakeLists.txt': 'vexa_library(vexa_high DEPS vexa_low)\n',
    'runner/high/High.h': '#pragma once\n#include "runner/low/Low.h"\n',
    'runner/low/Low.h': '#pragma once\n#include "runner/high/High.h"\n',
    'runner/low/LowGame.h': '#pragma once\n#include "game/kit/Kit.h"\n',
    'runner/Main.cpp': '#include "game/CompiledGame.h"\n#include "runner/high/High.h"\n',
}

check = sys.argv[1]
with tempfile.TemporaryDirectory() as root:
    for path, text in FILES.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w') as f:
            f.write(text)
    run = subprocess.run([sys.executable, check, root], capture_output=True, text=True)
expected = [
    'runner/Main.cpp: includes game/CompiledGame.h, above the runner and its platform layers',
    'runner/low/Low.h: includes runner/high/High.h of vexa_high, which vexa_low does not build on',
    'runner/low/LowGame.h: includes game/kit/Kit.h of game/, which vexa_low does not build on',
]
lines = run.stdout.splitlines()
if run.returncode != 1 or lines != expected:
    print(f'exit {run.returncode}, output:\n{run.stdout}{run.stderr}')
    sys.exit(1)
