#!/usr/bin/env python3
"""The formatting check on a small tree: a block indented by two (in C++ and in a shell script), a function
body opened at the end of its head, a tab, trailing blanks, a carriage return and a missing final newline are
reported; a raw string's text, a switch's labels, a head continued over lines, a lambda in a list or a macro's
arguments, a body on one line, a class's and a control statement's braces, and a shell script's case
patterns, here-document and continued lines are not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

FILES = {
    'Good.cpp': 'int F(int a,\n      int b)\n{\n    switch (a) {\n    case 1: return b;\n    }\n'
                '    auto j = R"(\n{\n  "x": 1\n}\n)";\n    return 0;\n}\n'
                'class C {\npublic:\n    int Get() const { return 1; }\n    void Set(int v)\n    {\n'
                '        if (v) {\n            n = v;\n        }\n    }\n    int n = 0;\n};\n'
                'auto kLater = [](int v) {\n    return v;\n};\n'
                'RUN_EACH(Cases, [](int v) {\n    return v;\n});\n',
    'Brace.cpp': 'namespace {\nint H(int a) {\n    return a;\n}\n}\nstruct S {\n    int K() {\n'
                 '        return 2;\n    }\n};\n',
    'Good.sh': '#!/usr/bin/env bash\nrun() {\n    case $1 in\n    a | b)\n        echo "$1" |\n'
               '            tr a-z A-Z\n        ;;\n    esac\n}\nlist=(\n    one\n)\ncat <<EOF\n  text\nEOF\n'
               'if true &&\n    true; then\n    x=$(date)\nfi\n',
    'Two.sh': 'for x in 1 2; do\n  echo $x\ndone\n',
    'Two.cpp': 'int G()\n{\n  return 1;\n}\n',
    'Tab.h': '#pragma once\n\tint x;\n',
    'Blank.py': 'x = 1   \n',
    'Crlf.sh': 'echo hi\r\n',
    'Open.cpp': 'int y;',
}

expected = [
    'Two.cpp:3: indented 2 spaces from the line that opens its block, not 4',
    "Brace.cpp:2: a function body's opening brace ends a line; it stands on a line of its own",
    "Brace.cpp:7: a function body's opening brace ends a line; it stands on a line of its own",
    'Two.sh:2: indented 2 spaces from the line that opens its block, not 4',
    'Tab.h:2: a tab',
    'Blank.py:1: trailing blanks',
    'Crlf.sh: carriage returns (line ends must be LF)',
    'Open.cpp: no newline at the end',
]
require(run_on_tree(sys.argv[1], FILES), 1, expected, any_order=True)
