#!/usr/bin/env python3
"""Finds a vertical scroll bar's knob in a picture, from the look every scroll bar
shares: an arrow at each end, of equal length, and between them a track of one
colour (the most common one of the bar) that the knob covers in part.

Usage: knob.py IMAGE X TOP BOTTOM   (X is a column through the bar, TOP and BOTTOM
its ends) prints "first last", the knob's rows; exits 1 when there is no knob.
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import images  # noqa: E402


def find_knob(image, x, top, bottom):
    column = [images.pixel(image, x, y) for y in range(top, bottom + 1)]
    track = collections.Counter(column).most_common(1)[0][0]
    # The arrow at the far end reaches up to the first track pixel above it
    # (the knob rests against the near end, or in the middle).
    arrow = 0
    while arrow < len(column) and column[-1 - arrow] != track:
        arrow += 1
    if arrow >= len(column) // 2:
        return None
    between = range(arrow, len(column) - arrow)
    covered = [i for i in between if column[i] != track]
    if not covered:
        return None
    first = covered[0]
    last = first
    while last + 1 < len(column) - arrow and column[last + 1] != track:
        last += 1
    return top + first, top + last


def main():
    if len(sys.argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    image = images.load(sys.argv[1])
    knob = find_knob(image, *(int(value) for value in sys.argv[2:]))
    if knob is None:
        return 1
    print("%d %d" % knob)
    return 0


if __name__ == "__main__":
    sys.exit(main())
