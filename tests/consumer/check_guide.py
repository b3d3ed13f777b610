#!/usr/bin/env python3
"""Checks that the guide shows the compiled example files as they are.

Usage: check_guide.py GUIDE ROOT

Every fenced code block of the guide that is C++ or CMake, and every other block
marked so, is preceded by a line

    <!-- from: PATH -->         the whole file ROOT/PATH
    <!-- from: PATH NAME -->    the lines between "// guide: NAME" and
                                "// guide: end" in that file, their common
                                indentation removed

and equals that text. Exits 1 naming each block that differs or has no source.
"""
import re
import sys
import textwrap

MARK = re.compile(r'^<!-- from: (\S+)(?: (\S+))? -->$')
FENCE = re.compile(r'^```(\w*)$')
# Blocks of these languages are code that must be compiled, so they need a source.
CHECKED_LANGUAGES = {'cpp', 'cmake'}


def region(path, name):
    lines = open(path).read().split('\n')
    begin = '// guide: ' + name
    starts = [i for i, line in enumerate(lines) if line.strip() == begin]
    if len(starts) != 1:
        raise ValueError('%s: %d regions named %r' % (path, len(starts), name))
    start = starts[0] + 1
    end = start
    while end < len(lines) and lines[end].strip() != '// guide: end':
        end += 1
    if end == len(lines):
        raise ValueError('%s: region %r has no end' % (path, name))
    return textwrap.dedent('\n'.join(lines[start:end]) + '\n')


def blocks(text):
    """(line number, language, mark or None, body) of every fenced block."""
    lines = text.split('\n')
    i = 0
    while i < len(lines):
        opening = FENCE.match(lines[i])
        if not opening:
            i += 1
            continue
        j = i - 1
        while j >= 0 and lines[j].strip() == '':
            j -= 1
        mark = MARK.match(lines[j]) if j >= 0 else None
        end = i + 1
        while end < len(lines) and lines[end] != '```':
            end += 1
        yield i + 1, opening.group(1), mark, '\n'.join(lines[i + 1:end]) + '\n'
        i = end + 1


def main():
    guide, root = sys.argv[1], sys.argv[2]
    problems = []
    count = 0
    for line, language, mark, body in blocks(open(guide).read()):
        if mark is None:
            if language in CHECKED_LANGUAGES:
                problems.append('%s:%d: a %s block with no source' % (guide, line, language))
            continue
        count += 1
        path = root + '/' + mark.group(1)
        try:
            expected = (region(path, mark.group(2)) if mark.group(2)
                else open(path).read())
        except (OSError, ValueError) as error:
            problems.append('%s:%d: %s' % (guide, line, error))
            continue
        if body != expected:
            problems.append('%s:%d: differs from %s%s' % (guide, line, mark.group(1),
                ' (' + mark.group(2) + ')' if mark.group(2) else ''))
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print('the guide shows its %d code blocks as compiled' % count)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
