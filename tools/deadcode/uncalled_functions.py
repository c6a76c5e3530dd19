#!/usr/bin/env python3
"""Functions nothing calls: a function or class declared in a header of runner/ or platform/ whose name
occurs in the tree's sources (the runner, the platform layers, the game, the program, the tools, the tests,
the benchmarks and the fuzz targets) only where it is declared or defined. A name used anywhere else (called,
its address taken, named in a table or a macro) counts as called; a function that overrides a virtual one is
called through its base. A declaration or definition that says why it stays though nothing calls it
("kept uncalled: ..." in a comment on its line or in its paragraph above it) is kept. Prints each uncalled
name with its places (with --list the kept ones too) and exits 1 when one is not kept.

    uncalled_functions.py [SOURCE_ROOT] [--list]
"""
import os
import re
import subprocess
import sys

SOURCE = ('.cpp', '.h', '.inl', '.c', '.cc')
DECLARING = ('runner/', 'platform/')
KEPT = re.compile(r'//.*\bkept uncalled:')
WORD = re.compile(r'[A-Za-z_]\w*')
# Words after which a name followed by "(" is not being declared but used.
NOT_A_TYPE = {'return', 'else', 'case', 'throw', 'new', 'delete', 'sizeof', 'goto', 'co_return', 'co_await',
              'co_yield', 'do', 'and', 'or', 'not', 'decltype', 'alignof', 'noexcept', 'typeid', 'static_assert'}
KEYWORDS = NOT_A_TYPE | {'if', 'for', 'while', 'switch', 'catch', 'operator', 'defined', 'template', 'typename',
                         'using', 'namespace', 'class', 'struct', 'enum', 'union', 'typedef', 'static', 'inline',
                         'extern', 'const', 'constexpr', 'consteval', 'explicit', 'virtual', 'friend', 'void',
                         'int', 'bool', 'char', 'float', 'double', 'long', 'short', 'unsigned', 'signed', 'auto',
                         'public', 'private', 'protected', 'this', 'nullptr', 'true', 'false', 'volatile', 'mutable',
                         'override', 'final', 'default', 'break', 'continue', 'register', 'thread_local'}


def strip(text):
    """The code without comments, string and character literals (each kept as an empty literal), lines kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * text.count('\n', i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(')' + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + '\n' * text.count('\n', i, j))
            i = j
        elif c in '"\'':
            if c == '\'' and i > 0 and text[i - 1].isalnum():  # a digit separator (1'000)
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def listed_files(root):
    """The tree's source files: git's list, or every source file outside the build folders."""
    listed = subprocess.run(['git', '-C', root, 'ls-files'], capture_output=True, text=True)
    if listed.returncode == 0:
        return [p for p in listed.stdout.split('\n') if p.endswith(SOURCE)]
    return [os.path.relpath(os.path.join(d, f), root).replace(os.sep, '/')
            for d, _, fs in os.walk(root) for f in fs if f.endswith(SOURCE) and '/build' not in d]


def previous_token(code, start):
    """The token before `start`, with the names a `Class::` qualifier puts before it skipped."""
    i = start
    while True:
        j = i - 1
        while j >= 0 and code[j] in ' \t\n':
            j -= 1
        if j >= 1 and code[j - 1:j + 1] == '::':
            k = j - 2
            while k >= 0 and code[k] in ' \t\n':
                k -= 1
            end = k + 1
            while k >= 0 and (code[k].isalnum() or code[k] == '_'):
                k -= 1
            if end == k + 1:  # a name of the global namespace (::Name)
                return '::', j - 1
            i = k + 1
            continue
        if j < 0:
            return '', j
        if code[j].isalnum() or code[j] == '_':
            k = j
            while k >= 0 and (code[k].isalnum() or code[k] == '_'):
                k -= 1
            return code[k + 1:j + 1], k + 1
        return code[j], j


def next_char(code, end):
    """The first character after `end` that is not white space."""
    j = end
    while j < len(code) and code[j] in ' \t\n':
        j += 1
    return code[j] if j < len(code) else ''


def is_declaration(code, start, end, name):
    """Whether the name at code[start:end] is declared or defined there, not used."""
    line_start = code.rfind('\n', 0, start) + 1
    line_end = code.find('\n', start)
    line = code[line_start:line_end if line_end >= 0 else len(code)]
    if re.match(r'[A-Z][A-Z0-9_]*\(\s*' + re.escape(name) + r'\s*[,)][^;]*$', line):
        return True  # a file-scope macro that defines the function it is given
    before, _ = previous_token(code, start)
    after = next_char(code, end)
    if before == 'enum':
        return False  # an enumeration's name may stay unused while its values are read
    if before in ('struct', 'union'):
        return False  # a record's type may be used only through the variable its definition declares
    if before == 'class':
        return after in ('{', ';', ':', 'f')  # "final" too
    if before == '~':  # a destructor's declaration or definition
        return after == '('
    if after != '(':
        return False
    qualified = code[max(0, start - 2):start] == '::' or re.search(r'::\s*$', code[max(0, start - 40):start])
    if qualified and re.search(r'\b' + re.escape(name) + r'\s*::\s*$', code[max(0, start - 80):start]):
        return True  # a constructor's definition (Name::Name)
    if before in NOT_A_TYPE or before == '':
        return False
    if before in ('.', '>') and (code[start - 1] == '.' or re.search(r'(->|\.)\s*$', code[max(0, start - 8):start])):
        return False  # a member's call
    if before in ('*', '&', '>') or (before[:1].isalpha() or before[:1] == '_'):
        # "void Name(", "int* Name(", "std::vector<int> Name(" and "Class::Name(" are declarations; a call
        # after a word (return, else) was ruled out above, a constructor's own name in its class counts too.
        if before in ('*', '&'):
            if re.search(r'&&\s*$', code[max(0, start - 40):start]):
                return False  # a logical and
            # "a * Name(" is a product, "T* Name(" a declaration: the token before must be a type's word.
            word, _ = previous_token(code, previous_token(code, start)[1])
            return bool(word) and (word[0].isalpha() or word[0] in '_>*&:') and word not in NOT_A_TYPE
        return True
    return False


def overrides(code, end):
    """Whether the declaration whose name ends at `end` overrides a virtual function."""
    depth, i = 0, code.find('(', end)
    while 0 <= i < len(code):
        if code[i] == '(':
            depth += 1
        elif code[i] == ')':
            depth -= 1
            if depth == 0:
                break
        i += 1
    tail = re.match(r'[^;{]*', code[i + 1:i + 200]).group(0)
    return re.search(r'\boverride\b', tail) is not None


def constructor_in_class(code, start, name):
    """Whether a name followed by "(" is a constructor declared inside its own class's body."""
    head = code.rfind('class ' + name, 0, start)
    head2 = code.rfind('struct ' + name, 0, start)
    return max(head, head2) >= 0


def scan(root):
    """Each file's text; every name a runner or platform header declares, with where it is used and where
    it is declared or defined."""
    files = listed_files(root)
    texts = {}
    for path in files:
        try:
            texts[path] = open(os.path.join(root, path), encoding='utf-8', errors='replace').read()
        except OSError:
            continue
    codes = {p: strip(t) for p, t in texts.items()}
    declared, overriding = {}, set()
    for path, code in codes.items():
        if not (path.startswith(DECLARING) and path.endswith(('.h', '.inl'))):
            continue
        for m in WORD.finditer(code):
            name = m.group(0)
            if name in KEYWORDS or name.startswith('operator'):
                continue
            if is_declaration(code, m.start(), m.end(), name) or (
                    next_char(code, m.end()) == '(' and constructor_in_class(code, m.start(), name)
                    and previous_token(code, m.start())[0] in ('{', ';', ':', '}', 'explicit')):
                if overrides(code, m.end()):
                    overriding.add(name)
                declared.setdefault(name, set()).add(path)
    for name in overriding:  # called through the base class it overrides
        declared.pop(name, None)
    uses = {name: [] for name in declared}
    places = {name: [] for name in declared}
    for path, code in codes.items():
        line_starts = [0] + [i + 1 for i, c in enumerate(code) if c == '\n']
        for m in WORD.finditer(code):
            name = m.group(0)
            if name not in uses:
                continue
            if is_declaration(code, m.start(), m.end(), name):
                places[name].append((path, bisect(line_starts, m.start())))
            else:
                uses[name].append(path)
    return texts, declared, uses, places


def bisect(starts, offset):
    """The 1-based line of an offset, from the offsets where the lines start."""
    lo, hi = 0, len(starts)
    while lo + 1 < hi:
        mid = (lo + hi) // 2
        if starts[mid] <= offset:
            lo = mid
        else:
            hi = mid
    return lo + 1


def kept(texts, where):
    """Whether a place's line, or the lines of its paragraph above it (up to a blank line), say why it stays."""
    for path, line in where:
        lines = texts[path].split('\n')
        i = line - 1
        while i >= 0 and lines[i].strip() and i > line - 16:
            if KEPT.search(lines[i]):
                return True
            i -= 1
    return False


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), '..', '..'))
    texts, declared, uses, places = scan(root)
    uncalled, kept_names = [], []
    for name in sorted(declared):
        if uses[name] or not places[name]:
            continue
        where = sorted(set(places[name]))
        (kept_names if kept(texts, where) else uncalled).append((name, where))
    if '--list' in sys.argv:
        for name, where in kept_names:
            print(f'kept {name}: ' + ', '.join(f'{p}:{l}' for p, l in where))
    for name, where in uncalled:
        print(f'{name}: ' + ', '.join(f'{p}:{l}' for p, l in where))
    print(f'{len(uncalled)} uncalled, {len(kept_names)} kept uncalled', file=sys.stderr)
    return 1 if uncalled else 0


if __name__ == '__main__':
    sys.exit(main())
