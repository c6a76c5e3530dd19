#!/usr/bin/env python3
"""Names a test program's files would share once they compile in one batch.

The test programs compile their files a batch at a time, as one file. A name a test file declares at file
scope (a helper, a constant, a fixture) then reaches the files after it in the batch: two such names clash
(a compile error), and one that hides a header's name of the same spelling changes what the later files
call, silently. This lists, for every test program, each file-scope name that more than one of its files
declares, or that a file declares and a header the program includes declares too. Exit status 1 when any.

Usage: shared_names.py <source root>
"""
import collections
import os
import re
import sys

# A declaration at file scope starts in the first column; these catch what test files declare there.
DECLARATIONS = [re.compile(p) for p in (
    r'^(?:inline\s+)?(?:static\s+)?(?:constexpr|const)\b[^=;(]*?\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*(?:=|\{)',
    r'^(?:inline\s+)?(?:static\s+)?(?:constexpr\s+)?(?:[\w:<>,\*&]+\s+)+?[\*&]?([A-Za-z_]\w*)\s*\([^;]*$',
    # (a qualified name, "struct A::B {", defines a member of a class declared elsewhere)
    r'^(?:struct|class|enum(?:\s+class)?|union)\s+([A-Za-z_]\w*)\b(?!\s*::)(?!.*;\s*$)',
    r'^(?:static\s+)?(?:[\w:<>,]+\s+)+([A-Za-z_]\w*)\s*(?:=|;)\s*',
)]
# Further names of a list of constants on one line ("constexpr int a = 1, b = 2;").
LIST_CONSTANT = re.compile(r'^(?:inline\s+)?(?:static\s+)?constexpr\b')
NOT_NAMES = {'TEST', 'TEST_F', 'TEST_P', 'TYPED_TEST', 'INSTANTIATE_TEST_SUITE_P', 'namespace', 'return', 'if',
             'for', 'while', 'main', 'operator'}
INCLUDE = re.compile(r'#include "([^"]+\.h)"')
RAW_STRING_OPEN = re.compile(r'R"([^(\s]*)\(')


def file_scope_names(path):
    names = set()
    closing = None  # the end of the raw string the line is in, if any
    for line in open(path, errors='replace'):
        if closing:
            if closing in line:
                closing = None
            continue
        opened = RAW_STRING_OPEN.search(line)
        if opened and ')' + opened.group(1) + '"' not in line[opened.end():]:
            closing = ')' + opened.group(1) + '"'
        # Aliases are left out: two that differ do not compile, two that agree do no harm.
        if not line or line[0] in ' \t/#}' or line.startswith('using '):
            continue
        for pattern in DECLARATIONS:
            match = pattern.match(line)
            if match and match.group(1) not in NOT_NAMES:
                names.add(match.group(1))
        if LIST_CONSTANT.match(line):
            names.update(re.findall(r'[,\s]([A-Za-z_]\w*)\s*=', line))
    return names


def main(root):
    root = os.path.abspath(root)
    skipped = ('build', '.git')
    headers = {}
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if not s.startswith(skipped)]
        for name in files:
            if name.endswith('.h'):
                path = os.path.join(folder, name)
                headers[path] = file_scope_names(path)

    def included(path, found):
        for line in open(path, errors='replace'):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = os.path.join(root, match.group(1))
            if header not in headers:
                header = os.path.normpath(os.path.join(os.path.dirname(path), match.group(1)))
            if header in headers and header not in found:
                found.add(header)
                included(header, found)

    shared = 0
    for folder, subfolders, files in sorted(os.walk(os.path.join(root, 'tests'))):
        sources = sorted(os.path.join(folder, f) for f in files if f.endswith('.cpp'))
        if 'CMakeLists.txt' not in files or len(sources) < 2:
            continue
        in_headers = collections.defaultdict(list)
        found = set()
        for source in sources:
            included(source, found)
        for header in found:
            for name in headers[header]:
                in_headers[name].append(os.path.relpath(header, root))
        in_sources = collections.defaultdict(list)
        for source in sources:
            for name in file_scope_names(source):
                in_sources[name].append(os.path.relpath(source, root))
        for name, where in sorted(in_sources.items()):
            if len(where) > 1 or name in in_headers:
                print(f'{os.path.relpath(folder, root)}: "{name}" in {", ".join(where + in_headers.get(name, []))}')
                shared += 1
    return 1 if shared else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else '.'))
