#!/usr/bin/env python3
"""The uncalled-function check on a small tree: a free function, a member and a function a macro defines
that nothing calls are reported with their places; one called (after "&&", through "->", by a test), one
whose address a table takes, an override, one named only in a comment or a string, and one that says why it
stays are not. A tree with only those passes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from planted_tree import require, run_on_tree  # noqa: E402

HEADER = '''#pragma once
struct Base {
    virtual void Hook() = 0;
};
class Widget : public Base {
public:
    void Hook() override;
    int Lonely() const { return 1; }
    int Asked() const { return 2; }
};
int Used(int value);
bool Joined();
void Tabled();
void TestedOnly();
void Dead();
void Mentioned();
void MacroMade();
// kept uncalled: the other half of a pair.
void Kept();
'''

SOURCE = '''#include "runner/low/Low.h"
#define MAKE(name) void name() {}
void Widget::Hook() {}
int Used(int value) { return value; }
bool Joined() { return true; }
void Tabled() {}
void TestedOnly() {}
void Dead()
{
}
// Mentioned() is only named here, and in "Mentioned()".
void Mentioned() { const char* text = "Mentioned()"; (void)text; }
MAKE(MacroMade)
void Kept() {}
'''

CALLER = '''#include "runner/low/Low.h"
struct Row { const char* name; void (*function)(); };
const Row kRows[] = {{"tabled", Tabled}};
int Run(Widget* widget, bool on)
{
    if (on && Joined()) return Used(widget->Asked());
    return 0;
}
'''

TEST = '''#include "runner/low/Low.h"
void Check() { TestedOnly(); }
'''

FILES = {
    'runner/low/Low.h': HEADER,
    'runner/low/Low.cpp': SOURCE,
    'game/Caller.cpp': CALLER,
    'tests/low/LowTest.cpp': TEST,
}

require(run_on_tree(sys.argv[1], FILES), 1, [
    'Dead: runner/low/Low.cpp:8, runner/low/Low.h:15',
    'Lonely: runner/low/Low.h:8',
    'MacroMade: runner/low/Low.cpp:13, runner/low/Low.h:17',
    'Mentioned: runner/low/Low.cpp:12, runner/low/Low.h:16',
], 'the planted uncalled functions')

# Mentioned() is uncalled too: a comment or a string is no call. Once the four are called or kept, the tree
# passes, and --list names the kept ones.
CALLED = dict(FILES)
CALLED['game/More.cpp'] = ('#include "runner/low/Low.h"\nvoid More(Widget& w)\n{\n    Dead();\n    w.Lonely();\n'
                           '    MacroMade();\n    Mentioned();\n}\n')
require(run_on_tree(sys.argv[1], CALLED), 0, [], 'every function called')
require(run_on_tree(sys.argv[1], CALLED, lambda root: ['--list']), 0,
        ['kept Kept: runner/low/Low.cpp:14, runner/low/Low.h:19'], 'the kept one listed')
