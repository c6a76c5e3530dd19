#!/usr/bin/env python3
"""The game-variable check on a small tree: a batched file that declares built-in variables' names and is
not listed alone is reported (a list over lines, a commented-out name ignored); a listed one, one that
declares only its own names, and a file outside the batched folders are not."""
import os
import subprocess
import sys
import tempfile

FILES = {
    'game/CMakeLists.txt': 'set(game_files_on_their_own\n  objects/obj_Alone.cpp # mouse_x\n'
                           '  # objects/obj_Unlisted.cpp\n)\n',
    'tables/RunnerNameTables.cpp': 'const char* const kBuiltinFunctionNames[] = {\n    "score_of",\n    nullptr,\n};\n'
                                   'const char* const kBuiltinVariableNames[] = {\n    "x",\n    "mouse_x",\n'
                                   '    "score",\n    nullptr,\n};\n',
    'game/objects/obj_Alone.cpp': 'VARIABLES(hp, mouse_x);\n',
    'game/objects/obj_Unlisted.cpp': 'VARIABLES(hp, // x\n          score,\n          mouse_x);\n',
    'game/scripts/scr_Own.cpp': 'VARIABLES(hp, score_of, mouse_xx);\n',
    'game/kit/Helpers.cpp': 'VARIABLES(score);\n',
}
EXPECTED = ['game/objects/obj_Unlisted.cpp: declares mouse_x, score, built-in variables; '
            'list it in game_files_on_their_own (game/CMakeLists.txt)']

check = sys.argv[1]
with tempfile.TemporaryDirectory() as root:
    for path, text in FILES.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), 'w') as f:
            f.write(text)
    run = subprocess.run([sys.executable, check, root, os.path.join(root, 'tables/RunnerNameTables.cpp')],
                         capture_output=True, text=True)
if run.returncode != 1 or run.stdout.splitlines() != EXPECTED:
    print(f'exit {run.returncode}, output:\n{run.stdout}{run.stderr}')
    sys.exit(1)
