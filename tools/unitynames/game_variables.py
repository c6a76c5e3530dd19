#!/usr/bin/env python3
"""Game files that declare a variable under a built-in variable's name and are not compiled on their own.

The game's files compile in unity batches. A file whose VARIABLES list holds a built-in variable's name
(`mouse_x`) declares its own variable of that name, which the files after it in its batch would read where
they name the built-in. Such a file must be listed in `game_files_on_their_own` (game/CMakeLists.txt). This
prints each file that is not, with the names, and exits with status 1 when there is any.

Usage: game_variables.py <source root> <the kit's generated name tables (RunnerNameTables.cpp)>
"""
import os
import re
import sys

BATCHED_FOLDERS = ('objects', 'scripts', 'rooms', 'timelines')  # the folders game/CMakeLists.txt batches
VARIABLES = re.compile(r'^\s*VARIABLES\(([^)]*)\)', re.MULTILINE)
NAME = re.compile(r'"([A-Za-z_]\w*)"')


def builtin_variable_names(tables):
    text = open(tables, errors='replace').read()
    start = text.find('kBuiltinVariableNames[]')
    if start < 0:
        sys.exit(f'{tables}: no kBuiltinVariableNames table')
    end = text.find('};', start)
    return set(NAME.findall(text[start:end]))


def files_on_their_own(root):
    text = open(os.path.join(root, 'game', 'CMakeLists.txt'), errors='replace').read()
    listing = re.search(r'set\(game_files_on_their_own\b(.*?)\)', text, re.DOTALL)
    if not listing:
        return set()
    lines = (line.split('#', 1)[0] for line in listing.group(1).splitlines())
    return {word for line in lines for word in line.split()}


def declared_variables(path):
    text = open(path, errors='replace').read()
    text = re.sub(r'//[^\n]*', '', text)
    names = set()
    for listing in VARIABLES.findall(text):
        names.update(name.strip() for name in listing.split(',') if name.strip())
    return names


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, tables = sys.argv[1], sys.argv[2]
    builtins = builtin_variable_names(tables)
    alone = files_on_their_own(root)
    faults = 0
    game = os.path.join(root, 'game')
    for folder in BATCHED_FOLDERS:
        for directory, _, files in sorted(os.walk(os.path.join(game, folder))):
            for name in sorted(files):
                if not name.endswith('.cpp'):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, game).replace(os.sep, '/')
                shared = sorted(declared_variables(path) & builtins)
                if shared and relative not in alone:
                    print(f'game/{relative}: declares {", ".join(shared)}, built-in variables; '
                          'list it in game_files_on_their_own (game/CMakeLists.txt)')
                    faults += 1
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
