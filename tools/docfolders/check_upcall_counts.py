#!/usr/bin/env python3
"""The up-call table of docs/architecture.md against the code: each row's field count is the number of
fields of the table it names (a struct's function pointers, std::function members and other members, with
the fields of the structs it holds counted in), and the "N fields in all" line is their sum. Prints each row
that differs and exits 1 when one does.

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


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
    doc = open(os.path.join(root, 'docs', 'architecture.md'), encoding='utf-8').read()
    section = doc[doc.index('## Up-calls'):]
    section = section[:section.index('\n## ', 4)]
    structs, text = read_structs(root)
    problems, total = [], 0
    for name, library, said in ROW.findall(section):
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
