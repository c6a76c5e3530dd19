#!/usr/bin/env python3
"""The up-call count check on a small tree: a table whose row gives the wrong count (its nested table's
fields and a pointer to rows counted in) and a total that does not add up are reported; a right row is not.
A table the notes leave out (a global of function fields, a function pointer, a table the wiring step hands
to a setter) is reported, and so are a write to a table and a setter's call outside the wiring step; a test
seam, a state record that keeps a listed table among its fields and the wiring step's own writes are not. A
function pointer kept in a .cpp and installed through a setter is a table as well."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

LOW = ('#pragma once\nstruct Rows;\nstruct Inner {\n    void (*a)() = nullptr;\n'
       '    int (*b)(int) = nullptr; // two\n};\nstruct LowUpCalls {\n    Inner inner;\n'
       '    const Rows* rows = nullptr;\n    void (*c)() = nullptr;\n};\n'
       'extern LowUpCalls g_LowUpCalls;\n')
MID = ('#pragma once\nstruct MidHooks {\n    void (*d)() = nullptr;\n};\nvoid Mid_SetHooks(const MidHooks& hooks);\n'
       'struct MidState {\n    MidHooks hooks;\n    int frames = 0;\n};\nextern MidState g_Mid;\n'
       'struct MidTestSeam {\n    void (*e)() = nullptr;\n};\nextern MidTestSeam g_MidTestSeam;\n')
DOC = ('# Notes\n\n## Up-calls\n\n6 fields\nin all:\n\n| table (library) | fields | why |\n'
       '|---|---|---|\n| `g_LowUpCalls` (low) | 3 | names |\n| `MidHooks` (mid) | 1 | text |\n\n'
       '## Next\n')
WIRING = ('#include "runner/low/LowUpCalls.h"\nvoid Runner_WireUpCalls()\n{\n    g_LowUpCalls.c = nullptr;\n'
          '    Mid_SetHooks({});\n}\n')
FILES = {
    'runner/low/LowUpCalls.h': LOW,
    'runner/mid/MidHooks.h': MID,
    'runner/mid/Mid.cpp': '#include "runner/mid/MidHooks.h"\nvoid Tick()\n{\n    g_Mid.frames = 1;\n}\n',
    'runner/shell/Wiring.cpp': WIRING,
    'docs/architecture.md': DOC,
}

require(run_on_tree(sys.argv[1], FILES), 1, [
    'g_LowUpCalls (low): the notes say 3 fields, the code has 4',
    'the notes say 6 fields in all, the rows add up to 5',
], 'the counts')

# A table the notes do not list, of each kind: a global, a function pointer, a setter's table.
UNLISTED = dict(FILES)
UNLISTED['runner/top/TopUpCalls.h'] = ('#pragma once\nstruct TopUpCalls {\n    void (*f)() = nullptr;\n};\n'
                                       'extern TopUpCalls g_TopUpCalls;\nextern int (*g_TopFetch)(int);\n'
                                       'struct TopHooks {\n    void (*g)() = nullptr;\n};\n'
                                       'void Top_SetHooks(TopHooks hooks);\n')
UNLISTED['runner/shell/Wiring.cpp'] = WIRING.replace('}\n', '    Top_SetHooks({});\n}\n')
UNLISTED['docs/architecture.md'] = DOC.replace('| 3 | names', '| 4 | names').replace('6 fields', '5 fields')
require(run_on_tree(sys.argv[1], UNLISTED), 1, [
    'Top_SetHooks (TopHooks): a table of the code that the notes do not list',
    'g_TopFetch (function pointer): a table of the code that the notes do not list',
    'g_TopUpCalls (TopUpCalls): a table of the code that the notes do not list',
], 'the unlisted tables')

# Filled outside the wiring step: a field written, a setter called.
ELSEWHERE = dict(FILES)
ELSEWHERE['docs/architecture.md'] = UNLISTED['docs/architecture.md']
ELSEWHERE['runner/top/Trigger.cpp'] = ('#include "runner/low/LowUpCalls.h"\nvoid Trigger()\n{\n'
                                       '    g_LowUpCalls.inner.a = nullptr;\n    Mid_SetHooks({});\n}\n')
require(run_on_tree(sys.argv[1], ELSEWHERE), 1, [
    'runner/top/Trigger.cpp:4: g_LowUpCalls written outside the wiring step',
    'runner/top/Trigger.cpp:5: Mid_SetHooks called outside the wiring step',
], 'the writes elsewhere')

# A function pointer kept inside a .cpp, installed through a setter that another file calls: a table all the
# same, whether the pointer's type is named or written out, and the setter is called outside the wiring step.
# One installed through a test seam's setter is none.
KEPT = dict(FILES)
KEPT['docs/architecture.md'] = UNLISTED['docs/architecture.md']
KEPT['runner/low/LowFill.h'] = ('#pragma once\nusing LowFill = void (*)(int* into);\nvoid Low_SetFill(LowFill fill);\n'
                                'void Low_SetHook(void (*hook)(int n));\nvoid Low_SetFillTestSeam(LowFill fill);\n')
KEPT['runner/low/LowFill.cpp'] = ('#include "runner/low/LowFill.h"\nnamespace {\nLowFill g_fill = nullptr;\n'
                                  'void (*g_hook)(int) = nullptr;\nLowFill g_seam = nullptr;\n}\n'
                                  'void Low_SetFill(LowFill fill) { g_fill = fill; }\n'
                                  'void Low_SetHook(void (*hook)(int n))\n{\n    g_hook = hook;\n}\n'
                                  'void Low_SetFillTestSeam(LowFill fill) { g_seam = fill; }\n')
KEPT['game/Install.cpp'] = '#include "runner/low/LowFill.h"\nvoid Install()\n{\n    Low_SetFill(nullptr);\n}\n'
require(run_on_tree(sys.argv[1], KEPT), 1, [
    'Low_SetFill (LowFill): a table of the code that the notes do not list',
    'Low_SetHook (function pointer): a table of the code that the notes do not list',
], 'the tables kept in a .cpp')
LISTED = dict(KEPT)
LISTED['docs/architecture.md'] = KEPT['docs/architecture.md'].replace(
    '| `MidHooks` (mid) | 1 | text |', '| `MidHooks` (mid) | 1 | text |\n| `Low_SetFill` (low) | 1 | fill |\n'
    '| `Low_SetHook` (low) | 1 | hook |').replace('5 fields', '7 fields')
require(run_on_tree(sys.argv[1], LISTED), 1, ['game/Install.cpp:4: Low_SetFill called outside the wiring step'],
        'a kept table installed elsewhere')

# And the tree as it should be passes.
RIGHT = dict(FILES)
RIGHT['docs/architecture.md'] = UNLISTED['docs/architecture.md']
require(run_on_tree(sys.argv[1], RIGHT), 0, [], 'the right tree')
