#!/usr/bin/env python3
"""The up-call count check on a small tree: a table whose row gives the wrong count (its nested table's
fields and a pointer to rows counted in) and a total that does not add up are reported; a right row is not."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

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

expected = [
    'g_LowUpCalls (low): the notes say 3 fields, the code has 4',
    'the notes say 6 fields in all, the rows add up to 5',
]
require(run_on_tree(sys.argv[1], FILES), 1, expected)
