#!/usr/bin/env python3
"""The up-call table of docs/architecture.md against the code: each row's field count is the number of
fields of the table it names (a struct's function pointers, std::function members and other members, with
the fields of the structs it holds counted in), and the "N fields in all" line is their sum. Every table of
the code has its row: a mutable global of a runner or platform header whose type holds function fields (or
that is a function pointer), every table the wiring step (runner/shell/Wiring.cpp) hands to a setter, and
every function pointer, function object or record of function fields that a .cpp keeps at file scope and a
setter its header declares installs, wherever that setter is called from; a test seam (a name with
"TestSeam") is none. And the wiring step is the only place that fills one: a write to
such a global, or a call of such a setter, anywhere else in the runner, the platform layers, the program or
the game is reported. Prints each row that differs, each table without a row and each write elsewhere, and
exits 1 when there is one.

    check_upcall_counts.py [SOURCE_ROOT]
"""
import os
import re
import sys

STRUCT = re.compile(r'\bstruct\s+(\w+)\s*(?::[^{;]*)?\{', re.M)
FUNCTION_FIELD = re.compile(r'\(\s*\*\s*\w+\s*\)\s*\(|\bstd::function\s*<')
ROW = re.compile(r'^\|\s*`([^`]+)`\s*\(([^)]+)\)\s*\|\s*(\d+)\s*\|', re.M)
TOTAL = re.compile(r'(\d+)\s+fields\s+in\s+all')


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def headers(root):
    for top in ('runner', 'platform'):
        for here, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith('.h'):
                    path = os.path.join(here, f)
                    yield path, strip_comments(open(path, encoding='utf-8', errors='replace').read())


def body_at(text, start):
    """The text between the brace at `start` and its match."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
    return ''


def read_structs(root):
    """Struct name -> (its own function fields, the types of its other members), and every header's text."""
    structs, texts = {}, []
    for _, text in headers(root):
        texts.append(text)
        for m in STRUCT.finditer(text):
            body = body_at(text, m.end() - 1)
            own, members = 0, []
            for statement in re.split(r';', re.sub(r'\{[^{}]*\}', ';', body)):
                statement = statement.strip()
                if not statement:
                    continue
                if FUNCTION_FIELD.search(statement):
                    own += 1
                else:
                    first = re.match(r'(?:const\s+)?([\w:]+)[\s*&]+(?:const\s+)?\w+\s*(?:=.*)?$', statement, re.S)
                    if first:
                        held = '*' not in statement and '&' not in statement
                        members.append(first.group(1).split('::')[-1] if held else '*')
            structs.setdefault(m.group(1), (own, members))
    return structs, '\n'.join(texts)


def count(structs, name, seen=()):
    """A table's fields: its function fields, its other members (a pointer to a higher library's rows is a
    field too), and the fields of the tables it holds."""
    if name not in structs or name in seen:
        return 0
    own, members = structs[name]
    return own + sum(count(structs, t, seen + (name,)) if t in structs else 1 for t in members)


def fields_of(name, structs, text):
    """The function fields of the table a row names: a struct, a variable of one, a setter taking one, or a
    single function pointer (one field)."""
    bare = name.split('::')[-1]
    if bare in structs:
        return count(structs, bare)
    variable = re.search(r'extern\s+(?:const\s+)?([\w:]+)\s*&?\s*' + re.escape(bare) + r'\s*;', text)
    if variable:
        return count(structs, variable.group(1).split('::')[-1])
    if re.search(r'extern\s+[^;]*\(\s*\*\s*' + re.escape(bare) + r'\s*\)', text):
        return 1
    setter = re.search(re.escape(bare) + r'\s*\(\s*(?:const\s+)?([\w:]+)\s*[&*]?\s*\w*', text)
    if setter:
        kind = setter.group(1).split('::')[-1]
        return count(structs, kind) if kind in structs else 1
    return None


WIRING = os.path.join('runner', 'shell', 'Wiring.cpp')
PRODUCT = ('runner', 'platform', 'program', 'game')
GLOBAL = re.compile(r'^extern\s+(?:const\s+)?([\w:]+)\s+(g_\w+)\s*;', re.M)
GLOBAL_POINTER = re.compile(r'^extern\s+[^;(]*\(\s*\*\s*(g_\w+)\s*\)\s*\(', re.M)
SETTER = re.compile(r'^\s*(?:void|bool)\s+([\w:]*Set\w*)\s*\(\s*(?:const\s+)?([\w:]+)\s*&?\s*\w*\s*\)\s*;', re.M)
ALIAS = re.compile(r'\busing\s+(\w+)\s*=\s*[^;]*\(\s*\*\s*\)\s*\(', re.M)


def sources(root):
    for top in PRODUCT:
        for here, _, files in os.walk(os.path.join(root, top)):
            for f in files:
                if f.endswith(('.cpp', '.h', '.inl', '.c')):
                    path = os.path.join(here, f)
                    yield os.path.relpath(path, root), strip_comments(open(path, encoding='utf-8', errors='replace').read())


def tables_in_code(root, structs, text):
    """The code's tables: {name: what it is}, and the setters' names."""
    aliases = set(ALIAS.findall(text))
    tables, setters = {}, set()
    for kind, name in GLOBAL.findall(text):
        kind = kind.split('::')[-1]
        if 'TestSeam' not in name and holds_functions(structs, kind):
            tables[name] = kind
    for name in GLOBAL_POINTER.findall(text):
        if 'TestSeam' not in name:
            tables[name] = 'function pointer'
    declared = {}
    for name, kind in SETTER.findall(text):
        bare, kind = name.split('::')[-1], kind.split('::')[-1]
        if 'TestSeam' in bare:
            continue
        if (kind in structs and holds_functions(structs, kind)) or kind in aliases:
            declared[bare] = kind
    wiring = strip_comments(open(os.path.join(root, WIRING), encoding='utf-8').read()) if os.path.exists(
        os.path.join(root, WIRING)) else ''
    for bare, kind in declared.items():
        if re.search(r'\b' + re.escape(bare) + r'\s*\(', wiring):
            tables[bare] = kind
            setters.add(bare)
    # A table kept inside its .cpp is one wherever its setter is called from.
    for bare, kind in kept_in_sources(root, structs, aliases, text).items():
        tables.setdefault(bare, kind)
        setters.add(bare)
    return tables, setters


FILE_POINTER = re.compile(r'^(?:static\s+)?[\w:<>]+[\s*&]*\(\s*\*\s*(\w+)\s*\)\s*\([^;{]*\)\s*(?:=[^;]*)?;', re.M)
FILE_VARIABLE = re.compile(r'^(?:static\s+)?([\w:]+)\s+(\w+)\s*(?:=[^;]*|\{[^;]*\})?;', re.M)
FILE_FUNCTION_OBJECT = re.compile(r'^(?:static\s+)?std::function\s*<[^;]*>\s+(\w+)\s*(?:=[^;]*)?;', re.M)
DEFINITION = re.compile(r'^(?:[\w:<>*&]+[ \t]+)+([\w:]+)\s*\(([^;{]*)\)\s*(?:const\s*)?\{', re.M)


def kept_in_sources(root, structs, aliases, headers_text):
    """The tables a .cpp of a runner or platform library keeps to itself and installs through a setter that
    its header declares: {setter: what the pointer is}. A file-scope function pointer (its type named or
    written out), std::function or record of function fields, written by a function whose parameter is of a
    function kind; a test seam's setter is none."""
    found = {}
    for path, code in sources(root):
        if not path.startswith(('runner/', 'platform/')) or not path.endswith('.cpp'):
            continue
        named = aliases | set(ALIAS.findall(code))
        kept = {name: 'function pointer' for name in FILE_POINTER.findall(code)}
        kept.update({name: 'function object' for name in FILE_FUNCTION_OBJECT.findall(code)})
        for kind, name in FILE_VARIABLE.findall(code):
            bare = kind.split('::')[-1]
            if bare in named or holds_functions(structs, bare):
                kept[name] = bare
        if not kept:
            continue
        for m in DEFINITION.finditer(code):
            setter, parameters = m.group(1).split('::')[-1], m.group(2)
            if 'TestSeam' in setter or not re.search(r'\b' + re.escape(setter) + r'\s*\(', headers_text):
                continue
            words = set(re.findall(r'\w+', parameters))
            if not (re.search(r'\(\s*\*', parameters) or 'function' in words or words & named or
                    any(holds_functions(structs, w) for w in words)):
                continue
            body = body_at(code, m.end() - 1)
            for name, kind in kept.items():
                if re.search(r'\b' + re.escape(name) + r'\b(?:\s*\.\s*\w+)*\s*=(?!=)', body):
                    found[setter] = kind
    return found


def holds_functions(structs, name, seen=()):
    """Whether a struct (or one it holds) has a function field."""
    if name not in structs or name in seen:
        return False
    own, members = structs[name]
    return own > 0 or any(holds_functions(structs, t, seen + (name,)) for t in members if t in structs)


def held_table(structs, name, named, seen=()):
    """Whether a record holds (as a field, or deeper) a table the notes list: a state record that keeps its
    library's table among its fields (the window's)."""
    if name not in structs or name in seen:
        return False
    return any(t in named or held_table(structs, t, named, seen + (name,)) for t in structs[name][1] if t in structs)


def writes_elsewhere(root, tables, setters):
    """Each place outside the wiring step that fills a table: an assignment to a table's global (or one of
    its fields), or a call of a table's setter (its definition aside)."""
    found = []
    globals_ = [name for name in tables if name.startswith('g_')]
    assign = re.compile(r'\b(' + '|'.join(map(re.escape, globals_)) + r')\b(?:\s*\.\s*\w+)*\s*=(?!=)') if globals_ else None
    call = re.compile(r'(?<![\w.>:])(?:\w+::)?(' + '|'.join(map(re.escape, setters)) + r')\s*\(') if setters else None
    for path, code in sources(root):
        if path == WIRING:
            continue
        lines = code.split('\n')
        for number, line in enumerate(lines, 1):
            if assign and (m := assign.search(line)) and not re.search(r'\b(?:extern|[A-Z]\w+)\s+' + m.group(1) + r'\b', line):
                found.append(f'{path}:{number}: {m.group(1)} written outside the wiring step')
            if call and (m := call.search(line)) and not re.match(r'\s*(?:void|bool)\s', line):
                found.append(f'{path}:{number}: {m.group(1)} called outside the wiring step')
    return found


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
    doc = open(os.path.join(root, 'docs', 'architecture.md'), encoding='utf-8').read()
    section = doc[doc.index('## Up-calls'):]
    section = section[:section.index('\n## ', 4)]
    structs, text = read_structs(root)
    problems, total = [], 0
    rows = ROW.findall(section)
    tables, setters = tables_in_code(root, structs, text)
    named = {name.split('::')[-1] for name, _, _ in rows}
    direct = {}
    for name in sorted(tables):
        kind = tables[name]
        if name in named or kind in named:
            direct[name] = kind
        elif not held_table(structs, kind, named):
            problems.append(f'{name} ({kind}): a table of the code that the notes do not list')
    problems += writes_elsewhere(root, direct, setters & set(direct))
    for name, library, said in rows:
        found = fields_of(name, structs, text)
        if found is None:
            problems.append(f'{name} ({library}): no such table in the code')
            continue
        total += found
        if found != int(said):
            problems.append(f'{name} ({library}): the notes say {said} fields, the code has {found}')
    said_total = TOTAL.search(section)
    if not said_total or int(said_total.group(1)) != total:
        problems.append(f'the notes say {said_total.group(1) if said_total else "no"} fields in all, the rows add up to {total}')
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
