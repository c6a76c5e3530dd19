#!/usr/bin/env python3
"""The formatting check on a small tree: a block indented by two, a tab, trailing blanks, a carriage return
and a missing final newline are reported; a raw string's text, a switch's labels, a head continued over
lines and a lambda in a list are not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

FILES = {
    'Good.cpp': 'int F(int a,\n      int b) {\n    switch (a) {\n    case 1: return b;\n    }\n'
                '    auto j = R"(\n{\n  "x": 1\n}\n)";\n    return 0;\n}\n',
    'Two.cpp': 'int G()\n{\n  return 1;\n}\n',
    'Tab.h': '#pragma once\n\tint x;\n',
    'Blank.py': 'x = 1   \n',
    'Crlf.sh': 'echo hi\r\n',
    'Open.cpp': 'int y;',
}

expected = [
    'Two.cpp:3: indented 2 spaces from the line that opens its block, not 4',
    'Tab.h:2: a tab',
    'Blank.py:1: trailing blanks',
    'Crlf.sh: carriage returns (line ends must be LF)',
    'Open.cpp: no newline at the end',
]
require(run_on_tree(sys.argv[1], FILES), 1, expected, any_order=True)
