#!/usr/bin/env bash
# The drawing example saves a picture with what it drew where it drew it: the
# frame, the blue box with its white outline, red lines, text and the face.
# Usage: draw_example.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

KIT_DISPLAY=headless "$build/DrawExample" "$out/draw.png" >/dev/null

python3 - "$out/draw.png" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert (depth, colour) == (8, 6), 'expected 8-bit RGBA'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride, rows, prior = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = prior[i], prior[i - 4] if i >= 4 else 0
            if kind == 1: line[i] = (line[i] + left) & 255
            elif kind == 2: line[i] = (line[i] + up) & 255
            elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                best = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + best) & 255
        rows.append(line)
        prior = line
    return width, height, lambda x, y: tuple(rows[y][x * 4:x * 4 + 3])

width, height, pixel = read_png(sys.argv[1])
assert (width, height) == (280, 140), (width, height)
checks = {
    'background': ((2, 2), (216, 216, 216)),
    'frame': ((4, 4), (0, 0, 0)),
    'blue box': ((40, 30), (0, 0, 229)),
    'box outline': ((20, 30), (255, 255, 255)),
    'line fan start': ((16, 120), (200, 0, 0)),
    'face outline': ((222, 60), (0, 0, 0)),
    'face': ((223, 75), (255, 203, 51)),
    'face corner shows through': ((200, 60), (216, 216, 216)),
}
for name, ((x, y), expected) in checks.items():
    assert pixel(x, y) == expected, '%s at %d,%d: %s' % (name, x, y, pixel(x, y))
ink = sum(1 for y in range(18, 32) for x in range(90, 200) if pixel(x, y)[0] < 100)
assert ink > 100, 'no text drawn (%d dark pixels)' % ink
print('draw example: picture as drawn')
PY
