#!/usr/bin/env python3
"""Small image checks for the end-to-end tests, with ImageMagick's convert as the
only decoder (any format it reads; alpha is dropped, as the screen has none).

  images.py diff A B        prints the number of differing pixels, then (when
                            there are any) their bounding box "left top right
                            bottom"; exits 1 when the sizes differ
  images.py pixel FILE X Y  prints the pixel's "R G B"
  images.py runs FILE X Y0 Y1
                            walks the column X from Y0 to Y1 and prints one line
                            "first last R G B" for each run of equal pixels
  images.py size FILE       prints "WIDTH HEIGHT"
"""
import subprocess
import sys


def load(path):
    """Returns (width, height, rgb bytes) of the image."""
    ppm = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "ppm:-"],
                         check=True, stdout=subprocess.PIPE).stdout
    # A binary PPM: "P6", width, height, maximum value, one whitespace, then the
    # pixels. The header here carries no comments.
    fields = []
    position = 0
    while len(fields) < 4:
        while ppm[position:position + 1].isspace():
            position += 1
        start = position
        while not ppm[position:position + 1].isspace():
            position += 1
        fields.append(ppm[start:position])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("%s: unexpected decoding %r" % (path, fields))
    width, height = int(fields[1]), int(fields[2])
    pixels = ppm[position + 1:position + 1 + width * height * 3]
    return width, height, pixels


def pixel(image, x, y):
    width, height, pixels = image
    if not (0 <= x < width and 0 <= y < height):
        raise ValueError("pixel %d,%d is outside %dx%d" % (x, y, width, height))
    offset = (y * width + x) * 3
    return tuple(pixels[offset:offset + 3])


def command_diff(a, b):
    first, second = load(a), load(b)
    if first[:2] != second[:2]:
        print("size %dx%d vs %dx%d" % (first[0], first[1], second[0], second[1]))
        return 1
    width, height = first[:2]
    count = 0
    box = [width, height, -1, -1]
    for y in range(height):
        row = slice(y * width * 3, (y + 1) * width * 3)
        if first[2][row] == second[2][row]:
            continue
        for x in range(width):
            if pixel(first, x, y) != pixel(second, x, y):
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    print(count if count == 0 else "%d %d %d %d %d" % (count, *box))
    return 0


def command_pixel(path, x, y):
    print("%d %d %d" % pixel(load(path), int(x), int(y)))
    return 0


def command_runs(path, x, first, last):
    image = load(path)
    x, first, last = int(x), int(first), int(last)
    start, colour = first, pixel(image, x, first)
    for y in range(first + 1, last + 2):
        here = pixel(image, x, y) if y <= last else None
        if here != colour:
            print("%d %d %d %d %d" % (start, y - 1, *colour))
            start, colour = y, here
    return 0


def command_size(path):
    width, height, _ = load(path)
    print("%d %d" % (width, height))
    return 0


COMMANDS = {"diff": (command_diff, 2), "pixel": (command_pixel, 3),
            "runs": (command_runs, 4), "size": (command_size, 1)}


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS \
            or len(sys.argv) - 2 != COMMANDS[sys.argv[1]][1]:
        sys.stderr.write(__doc__)
        return 2
    function, _ = COMMANDS[sys.argv[1]]
    return function(*sys.argv[2:])


if __name__ == "__main__":
    sys.exit(main())
