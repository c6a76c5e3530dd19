#!/usr/bin/env python3
"""The folder-list check on a small tree: a folder the lists leave out, a name no folder has and a stale
platform name are each reported; lists that match the tree pass."""
import os
import subprocess
import sys
import tempfile

README = """| folder | what it holds |
|---|---|
| `runner/` | the runner (`core`, `shell`) |
| `game/` | the game (`scripts`, `objects`) |
"""
ARCHITECTURE = """## The library graph

    shell      the top
      |
    core       the bottom

Edges (from each library's CMakeLists.txt): shell -> core. `platform/` holds our own layers (window, gone: a
note); any library may call them.

## State
"""
FOLDERS = ['runner/core', 'runner/shell', 'runner/vm', 'platform/window', 'platform/device', 'game/scripts',
           'game/objects']


def run(check, readme, architecture):
    with tempfile.TemporaryDirectory() as root:
        for folder in FOLDERS:
            os.makedirs(os.path.join(root, folder))
            if not folder.startswith('game/'):
                open(os.path.join(root, folder, 'CMakeLists.txt'), 'w').close()
        os.makedirs(os.path.join(root, 'docs'))
        open(os.path.join(root, 'README.md'), 'w').write(readme)
        open(os.path.join(root, 'docs', 'architecture.md'), 'w').write(architecture)
        return subprocess.run([sys.executable, check, root], capture_output=True, text=True)


check = sys.argv[1]
faulty = run(check, README, ARCHITECTURE)
expected = [
    'README.md: the runner/ row leaves out vm',
    'docs/architecture.md: the library graph leaves out vm',
    'docs/architecture.md: the edge list leaves out vm',
    'docs/architecture.md: the platform list names gone, which is not a folder',
    'docs/architecture.md: the platform list leaves out device',
]
if faulty.returncode != 1 or faulty.stdout.splitlines() != expected:
    print(f'planted faults: exit {faulty.returncode}, output:\n{faulty.stdout}{faulty.stderr}')
    sys.exit(1)
mended = run(check, README.replace('`shell`', '`shell`, `vm`'),
             ARCHITECTURE.replace('    core ', '    vm         the code\n    core ')
             .replace('shell -> core.', 'shell -> vm; vm -> core.').replace('gone: a\nnote', 'device'))
if mended.returncode != 0 or mended.stdout:
    print(f'matching lists: exit {mended.returncode}, output:\n{mended.stdout}{mended.stderr}')
    sys.exit(1)
