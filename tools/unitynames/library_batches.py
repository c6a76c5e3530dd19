#!/usr/bin/env python3
"""The batches a library's files compile in, as one file each (VEXA_UNITY_LIBRARIES).

A name a file declares at file scope (a helper in its unnamed namespace, a constant, a table) reaches the
files after it in its batch: the same name declared by two files of one batch would clash, and one that a
later file's header declares too would hide the header's or clash with it; so would two headers that declare a
type of one name and that no file includes together. This puts the given files, in their order, into batches
of at most SIZE files, each file into the first batch where none of its own names (those its headers do not
declare) meets a name another file of the batch declares or includes, and where its headers and the batch's
declare no type in headers that no one file includes together, and prints one line per file: its batch's
number, a tab, the file. Names are found as shared_names.py finds a test file's, and also those of functions
defined on one line, of functions declared through a macro ("BUILTIN(name) {") and of aliases.

Usage: library_batches.py <source root> SIZE <file.cpp>...  (a header is included from the root or the
file's folder)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shared_names import file_scope_names  # noqa: E402

ONE_LINE_FUNCTION = re.compile(
    r'^(?:inline\s+)?(?:static\s+)?(?:constexpr\s+)?(?:[\w:<>,\*&]+\s+)+?[\*&]?([A-Za-z_]\w*)\s*\([^;{]*\)[^;{]*[{;]')
MACRO_FUNCTION = re.compile(r'^[A-Z][A-Z0-9_]*\(\s*([A-Za-z_]\w*)\s*[,)]')
# An alias, which clashes with a type of the same name (shared_names.py leaves aliases out).
ALIAS = re.compile(r'^(?:using\s+([A-Za-z_]\w*)\s*=|typedef\b.*?([A-Za-z_]\w*)\s*;)')
# A type (as shared_names.py finds one).
TYPE = re.compile(r'^(?:struct|class|enum(?:\s+class)?|union)\s+([A-Za-z_]\w*)\b(?!\s*::)(?!.*;\s*$)')
INCLUDE = re.compile(r'#include "([^"]+\.h)"')
NOT_NAMES = {'if', 'for', 'while', 'switch', 'return', 'operator'}
known, known_types = {}, {}


def names(path):
    """The file-scope names PATH declares."""
    if path not in known:
        found = set(file_scope_names(path))
        for line in open(path, errors='replace'):
            for pattern in (ONE_LINE_FUNCTION, MACRO_FUNCTION, ALIAS):
                match = pattern.match(line)
                name = match and (match.group(1) or match.group(match.lastindex))
                if name and name not in NOT_NAMES:
                    found.add(name)
        known[path] = found
    return known[path]


def types(path):
    """The types and aliases PATH declares at file scope."""
    if path not in known_types:
        found = set()
        for line in open(path, errors='replace'):
            match = TYPE.match(line) or ALIAS.match(line)
            if match:
                found.add(match.group(1) or match.group(match.lastindex))
        known_types[path] = found
    return known_types[path]


def headers(root, path, found):
    """Adds to FOUND the project's headers PATH includes, and those they include."""
    for line in open(path, errors='replace'):
        match = INCLUDE.match(line)
        if match:
            header = os.path.join(root, match.group(1))
            if not os.path.exists(header):
                header = os.path.normpath(os.path.join(os.path.dirname(path), match.group(1)))
            if os.path.exists(header) and header not in found:
                found.add(header)
                headers(root, header, found)
    return found


def batches(root, size, sources):
    # Per file: the names it declares that none of its headers declares (its own, which must meet no other
    # file's in a batch), the names its headers declare, and for each type they declare, the headers that
    # declare it.
    own, seen, from_headers = {}, {}, {}
    for source in sources:
        included = headers(root, source, set())
        declared = set().union(*(names(header) for header in included))
        own[source] = names(source) - declared
        seen[source] = declared
        declaring = {}
        for header in included:
            for name in types(header):
                declaring.setdefault(name, set()).add(header)
        from_headers[source] = declaring
    held = []  # per batch: its files, their own names, the names they include and the headers of each type

    def fits(source, owned, saw, declaring):
        if own[source] & (owned | saw) or owned & seen[source]:
            return False
        # Two headers that declare a type of one name differently meet in no file; those that one file
        # includes together agree. (Functions of one name are overloads.)
        for name, mine in from_headers[source].items():
            theirs = declaring.get(name)
            if theirs and not (mine <= theirs or theirs <= mine):
                return False
        return True

    for source in sources:
        for number, (files, owned, saw, declaring) in enumerate(held):
            if len(files) < size and fits(source, owned, saw, declaring):
                break
        else:
            number = len(held)
            held.append(([], set(), set(), {}))
        files, owned, saw, declaring = held[number]
        files.append(source)
        owned.update(own[source])
        saw.update(seen[source])
        for name, where in from_headers[source].items():
            declaring.setdefault(name, set()).update(where)
        yield number, source


if __name__ == '__main__':
    for number, source in batches(sys.argv[1], int(sys.argv[2]), sys.argv[3:]):
        print(f'{number}\t{source}')
