#!/usr/bin/env python3
"""The layering check inside a library kept untangled, on a small tree: a circle that a source without a
header of its own name closes is reported, and so is an include path that leaves a sub-folder and comes back
into it, while the state header that includes its sub-folder's field types, and a circle in a library not
kept untangled, are not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

ONCE = '#pragma once\n'
FILES = {
    'runner/files/CMakeLists.txt': 'vexa_library(vexa_files)\n',
    # A.cpp includes B.h; B.h's words, a source of no header of its name, include A.h back.
    'runner/files/A.h': ONCE,
    'runner/files/A.cpp': '#include "runner/files/A.h"\n#include "runner/files/B.h"\n',
    'runner/files/B.h': ONCE,
    'runner/files/B.cpp': '#include "runner/files/B.h"\n',
    'runner/files/BWords.cpp': '#include "runner/files/B.h"\n#include "runner/files/A.h"\n',
    # The record holds a field of saves/'s type, and saves/ keeps its state there.
    'runner/files/FilesState.h': ONCE + '#include "runner/files/saves/Claim.h"\n',
    'runner/files/saves/Claim.h': ONCE,
    'runner/files/saves/Area.h': ONCE,
    'runner/files/saves/Area.cpp': '#include "runner/files/saves/Area.h"\n#include "runner/files/FilesState.h"\n'
                                   '#include "runner/files/Names.h"\n',
    # saves/ builds on Names.h, which builds on saves/ again.
    'runner/files/Names.h': ONCE,
    'runner/files/Names.cpp': '#include "runner/files/Names.h"\n#include "runner/files/saves/Steps.h"\n',
    'runner/files/saves/Steps.h': ONCE,
    'runner/other/CMakeLists.txt': 'vexa_library(vexa_other DEPS vexa_files)\n',
    'runner/other/C.h': ONCE + '#include "runner/other/D.h"\n',
    'runner/other/D.h': ONCE + '#include "runner/other/C.h"\n',
}

expected = [
    'include circle in vexa_files: runner/files/A.cpp includes runner/files/B.h, '
    'runner/files/BWords.cpp includes runner/files/A.h',
    'runner/files/saves/ is no layer of vexa_files, a path leaves it and comes back: '
    'runner/files/saves/Area.cpp includes runner/files/Names.h, '
    'runner/files/Names.cpp includes runner/files/saves/Steps.h',
]
require(run_on_tree(sys.argv[1], FILES), 1, expected)
