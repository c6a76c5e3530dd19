#!/usr/bin/env python3
"""The tree's formatting, as .editorconfig states it: UTF-8 text with LF line ends, a final newline, no
trailing blanks and no tabs (but in Makefiles); C++ and shell blocks indented by four spaces a level (the
line after one that opens a block stands four spaces further in than it); and the tree's brace style: a C++
function's body that spans lines opens with a brace on a line of its own (a control statement's, a class's
and a lambda's brace ends the line that opens them). Prints each place that does not follow it and exits 1
when there is one.

    check_format.py [SOURCE_ROOT]
"""
import os
import re
import subprocess
import sys

CPP = ('.cpp', '.h', '.inl', '.c')
TEXT = CPP + ('.py', '.sh', '.cmake')


def indent(line):
    return len(line) - len(line.lstrip(' '))


def check_file(path, text, problems):
    if '\r' in text:
        problems.append(f'{path}: carriage returns (line ends must be LF)')
    if text and not text.endswith('\n'):
        problems.append(f'{path}: no newline at the end')
    tabs_ok = os.path.basename(path) == 'Makefile'
    lines = text.split('\n')
    for number, line in enumerate(lines, 1):
        if line != line.rstrip(' \t\r') and line.rstrip('\r') != line.rstrip(' \t\r'):
            problems.append(f'{path}:{number}: trailing blanks')
        if '\t' in line and not tabs_ok:
            problems.append(f'{path}:{number}: a tab')
    if is_shell(path, text):
        check_shell(path, lines, problems)
    if not path.endswith(CPP):
        return
    raw = in_raw_strings(lines)
    check_function_braces(path, lines, raw, problems)
    for number in range(1, len(lines)):
        above, line = lines[number - 1], lines[number]
        if raw[number - 1] or raw[number] or not opens_block(lines, number - 1):
            continue
        stripped = line.strip()
        if not stripped or stripped.startswith(('}', '#', '//', 'public:', 'private:', 'protected:')):
            continue
        if stripped.startswith(('case ', 'default:')) and above.strip().startswith('switch'):
            continue  # a switch's labels stand at its own level
        if indent(line) != indent(above) + 4:
            problems.append(f'{path}:{number + 1}: indented {indent(line) - indent(above)} spaces from the line that '
                            'opens its block, not 4')


def code_of(line):
    """The line without its strings, character literals and // comment."""
    line = re.sub(r'R"([^(\s]*)\(.*?\)\1"', '""', line)
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])*'", "''", line)
    return line.split('//')[0]


def check_function_braces(path, lines, raw, problems):
    """A function defined at namespace or class scope whose body spans lines opens it on a line of its own.
    The scopes are followed brace by brace; preprocessor lines (with their continuations), comments and raw
    strings are passed over."""
    stack, head, in_comment, continued = [], '', False, False
    for number, line in enumerate(lines, 1):
        if continued or line.lstrip().startswith('#'):
            continued = line.rstrip().endswith('\\')
            continue
        if raw[number - 1]:
            continue
        if in_comment:
            if '*/' not in line:
                continue
            line, in_comment = line[line.index('*/') + 2:], False
        line = re.sub(r'/\*.*?\*/', '', line)
        if '/*' in line:
            line, in_comment = line[:line.index('/*')], True
        code = code_of(line)
        for i, c in enumerate(code):
            if c == '{':
                stack.append(block_kind(stack[-1] if stack else 'namespace', (head + ' ' + code[:i]).strip()))
                if stack[-1] == 'function' and code[:i].strip() and code[i + 1:].count('}') <= code[i + 1:].count('{'):
                    problems.append(f'{path}:{number}: a function body\'s opening brace ends a line; it stands on '
                                    'a line of its own')
                head = ''
            elif c in '};':
                if c == '}' and stack:
                    stack.pop()
                head = ''
            else:
                head += c
        head += ' '


def block_kind(scope, head):
    """What a brace opens, from the scope it opens in and the text before it since the last statement."""
    if re.match(r'(namespace\b|inline\s+namespace\b|extern\s*""\s*$)', head):
        return 'namespace'
    if scope not in ('namespace', 'class'):
        return 'block'
    if re.search(r'\b(class|struct|union|enum)\b[^()]*$', head):
        return 'class'
    outside = re.sub(r'\([^()]*\)', '', re.sub(r'\([^()]*\)', '', head))  # what stands outside brackets
    a_lambda = re.search(r'\]\s*(\([^()]*\))?\s*(mutable\s*)?(->[^()]*)?$', head)
    balanced = head.count('(') == head.count(')')
    if '(' in head and balanced and not a_lambda and not re.search(r'(^|[^=!<>])=([^=]|$)', outside):
        return 'function'
    return 'block'


SHELL_OPENERS = re.compile(r'(\bthen|\bdo|\belse|\{|\()$')  # a case's patterns stand at its level
CASE_PATTERN = re.compile(r'^\s*[^()\s][^()]*\)$')
SHELL_CLOSERS = ('fi', 'done', '}', ')', 'esac', ';;', 'elif', 'else')


def is_shell(path, text):
    return path.endswith('.sh') or text.startswith(('#!/bin/sh', '#!/bin/bash', '#!/usr/bin/env bash'))


def check_shell(path, lines, problems):
    """Shell blocks: the line after one that opens a block (then, do, else, a brace or bracket, a case's
    pattern, which itself stands at its case's level) stands four spaces further in than the statement it
    ends, unless it closes the block; here-documents are passed over, and a line continued (by a backslash
    or a trailing |, || or &&) is one statement with the next."""
    heredoc, opened, statement, continued, cases = None, None, None, False, 0
    for number, line in enumerate(lines, 1):
        if heredoc:
            if line.strip() == heredoc:
                heredoc = None
            continue
        stripped = line.strip()
        if not stripped or stripped.startswith('#'):
            continue
        code = code_of(line).rstrip()
        if not continued:
            statement = line
            if opened is not None and not stripped.startswith(SHELL_CLOSERS) and indent(line) != indent(opened) + 4:
                problems.append(f'{path}:{number}: indented {indent(line) - indent(opened)} spaces from the line '
                                'that opens its block, not 4')
        cases += len(re.findall(r'\bcase\b', code)) - len(re.findall(r'\besac\b', code))
        continued = code.endswith(('\\', '|', '&&'))
        opens = SHELL_OPENERS.search(code) or (cases > 0 and CASE_PATTERN.match(code))
        opened = statement if not continued and opens else None
        marker = re.search(r'(?<!<)<<-?\s*[\'"]?(\w+)[\'"]?', code)
        if marker:
            heredoc = marker.group(1)


def in_raw_strings(lines):
    """For each line, whether it lies inside a raw string literal (text, not code)."""
    inside, marks, delimiter = False, [], ''
    for line in lines:
        marks.append(inside)
        rest = line
        while True:
            if inside:
                end = rest.find(')' + delimiter + '"')
                if end < 0:
                    break
                inside, rest = False, rest[end + len(delimiter) + 2:]
            else:
                start = re.search(r'\bR"([^(\s]*)\(', rest)
                if not start:
                    break
                inside, delimiter, rest = True, start.group(1), rest[start.end():]
        if inside:
            marks[-1] = True
    return marks


def opens_block(lines, index):
    """Whether the line is a whole statement's head that opens a block: it ends with "{", its brackets are
    balanced, and the line before it ends a statement (so it is not a continuation of a longer head)."""
    line = lines[index]
    code = line.split('//')[0].rstrip() if '"' not in line else line.rstrip()
    body = code.strip()
    if not body.endswith('{') or body.startswith(('#', '*', '/*', 'namespace', 'extern "C"')) or '= {' in code:
        return False
    if code.count('(') != code.count(')') or code.count('[') != code.count(']') or 'FILE_LOCAL' in code:
        return False
    if code.count('{') - code.count('}') != 1:  # a lambda inside a list, a braced list
        return False
        return False
    if index > 0 and body != '{':
        before = lines[index - 1].split('//')[0].rstrip()
        if before and not before.endswith((';', '{', '}', ':')) and not before.lstrip().startswith(('#', '//')):
            return False
    return True


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
    listed = subprocess.run(['git', '-C', root, 'ls-files'], capture_output=True, text=True)
    paths = listed.stdout.split('\n') if listed.returncode == 0 else [
        os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs]
    problems = []
    for path in paths:
        if not path or not (path.endswith(TEXT) or os.path.basename(path) in ('Makefile', 'CMakeLists.txt')):
            continue
        full = os.path.join(root, path)
        if not os.path.isfile(full):
            continue
        with open(full, 'rb') as f:
            data = f.read()
        try:
            text = data.decode('utf-8')
        except UnicodeDecodeError:
            problems.append(f'{path}: not UTF-8')
            continue
        check_file(path, text, problems)
    for p in problems:
        print(p)
    if problems:
        print(f'{len(problems)} place(s) against the formatting', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
