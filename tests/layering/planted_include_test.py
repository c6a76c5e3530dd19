#!/usr/bin/env python3
"""The layering check on a small tree of two libraries: the low one's headers that include the high one's,
the game's and the program entry's are reported, as is a file of no library under runner/ that includes the game (a program's
entry standing there), and the high one's include of the low one is not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

FILES = {
    'runner/low/CMakeLists.txt': 'vexa_library(vexa_low)\n',
    'runner/high/CMakeLists.txt': 'vexa_library(vexa_high DEPS vexa_low)\n',
    'runner/high/High.h': '#pragma once\n#include "runner/low/Low.h"\n',
    'runner/low/Low.h': '#pragma once\n#include "runner/high/High.h"\n',
    'runner/low/LowGame.h': '#pragma once\n#include "game/kit/Kit.h"\n',
    'runner/low/LowEntry.cpp': '#include "program/TestingMain.h"\n',
    'runner/Main.cpp': '#include "game/CompiledGame.h"\n#include "runner/high/High.h"\n',
}

expected = [
    'runner/Main.cpp: includes game/CompiledGame.h, above the runner and its platform layers',
    'runner/low/Low.h: includes runner/high/High.h of vexa_high, which vexa_low does not build on',
    'runner/low/LowEntry.cpp: includes program/TestingMain.h of program/, which vexa_low does not build on',
    'runner/low/LowGame.h: includes game/kit/Kit.h of game/, which vexa_low does not build on',
]
require(run_on_tree(sys.argv[1], FILES), 1, expected)
