#!/usr/bin/env python3
"""The game-variable check on a small tree: a batched file that declares built-in variables' names and is
not listed alone is reported (a list over lines, a commented-out name ignored); a listed one, one that
declares only its own names, and a file outside the batched folders are not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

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

run = run_on_tree(sys.argv[1], FILES, lambda root: [os.path.join(root, 'tables/RunnerNameTables.cpp')])
require(run, 1, EXPECTED)
