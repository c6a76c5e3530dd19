#!/usr/bin/env python3
"""The folder lists of README.md and docs/architecture.md against the tree: README's table names the
folders of runner/ (and of platform/ and game/ where its row lists them); docs/architecture.md's library
graph, its edge list and its platform list name the libraries of runner/ and the folders of platform/.
Prints each list that names a folder the tree lacks or leaves one out, and exits 1 when there is one.

    check_folder_lists.py [SOURCE_ROOT]
"""
import os
import re
import sys


def folders(root, top, library_only):
    """The folders directly under top (those with a CMakeLists.txt when library_only)."""
    base = os.path.join(root, top)
    return {name for name in os.listdir(base)
            if os.path.isdir(os.path.join(base, name))
            and (not library_only or os.path.exists(os.path.join(base, name, 'CMakeLists.txt')))}


def readme_lists(text):
    """Top folder -> the backticked names in the parentheses of its table row, for rows that list any."""
    lists = {}
    for top, rest in re.findall(r'^\| `(\w+)/` \|([^\n]*)$', text, re.M):
        names = set()
        for group in re.findall(r'\(([^()]*)\)', rest):
            names |= set(re.findall(r'`(\w+)`', group))
        if names:
            lists[top] = names
    return lists


def architecture_lists(text):
    """(what, names) of the library graph's rows, the edge list and the platform list."""
    section = text.split('## The library graph', 1)[1].split('\n## ', 1)[0]
    graph = set(re.findall(r'^    ([a-z]+) ', section, re.M))
    edges_text = re.search(r'^Edges \(.*?\):(.*?)\.\s', section, re.M | re.S).group(1)
    edges = set(re.findall(r'\b([a-z]+)\b', edges_text)) - {'everything'}
    platform_text = re.search(r'`platform/` holds[^(]*\(([^)]*)\)', section).group(1)
    platform = {item.split()[0].rstrip(':') for item in platform_text.split(',') if item.split()}  # a note may follow a name
    return [('the library graph', 'runner', graph), ('the edge list', 'runner', edges),
            ('the platform list', 'platform', platform)]


def compare(where, what, listed, present):
    problems = []
    for name in sorted(listed - present):
        problems.append(f'{where}: {what} names {name}, which is not a folder')
    for name in sorted(present - listed):
        problems.append(f'{where}: {what} leaves out {name}')
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
    tree = {'runner': folders(root, 'runner', True), 'platform': folders(root, 'platform', True),
            'game': folders(root, 'game', False)}
    problems = []
    readme = open(os.path.join(root, 'README.md'), encoding='utf-8').read()
    lists = readme_lists(readme)
    if 'runner' not in lists:
        problems.append('README.md: the runner/ row lists no folders')
    for top, names in lists.items():
        if top in tree:
            problems += compare('README.md', f'the {top}/ row', names, tree[top])
    architecture = open(os.path.join(root, 'docs', 'architecture.md'), encoding='utf-8').read()
    for what, top, names in architecture_lists(architecture):
        problems += compare('docs/architecture.md', what, names, tree[top])
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
