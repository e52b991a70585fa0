#!/usr/bin/env python3
"""Writes the hover-button tests' bitmaps, as uncompressed 24-bit BMP files, into a folder.

The faces are solid colours that the tests tell apart; the masks are drawn below as text,
one character a pixel: '#' black (solid), '.' white (cut out), 'o' the colour (236, 240, 248)
that the programs' own masks have in their corners.

    make_test_bitmaps.py <output folder>
"""
import struct
import sys
from pathlib import Path

FACE_SIZE = (24, 16)

FACES = {
    "normal": (200, 40, 40),
    "pressed": (40, 160, 40),
    "hover": (40, 60, 200),
    "disabled": (190, 170, 30),
    "focus": (150, 50, 150),
}

MASK_COLOURS = {"#": (0, 0, 0), ".": (255, 255, 255), "o": (236, 240, 248)}

# Row 1 starts with white, row 2 ends with one white pixel, row 3 is white but for its last
# pixel, row 4 has two runs, row 5 is all white and row 10 alternates.
MASK_SHAPE = [
    "########################",
    "....####################",
    "#######################.",
    ".......................#",
    "######....##############",
    "........................",
    "########################",
    "########################",
    "########################",
    "########################",
    "#.#.#.#.#.#.#.#.#.#.#.#.",
    "########################",
    "########################",
    "########################",
    "########################",
    "########################",
]

MASK_WHITE = ["." * 24] * 16

MASK_CORNERS = ["o" + "#" * 22 + "o"] + ["#" * 24] * 14 + ["o" + "#" * 22 + "o"]


def bmp(rows):
    """A BMP file of the pixel rows (top row first), each pixel an (r, g, b) tuple."""
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        pixels += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + bytes(pixels)


def solid(colour, size=FACE_SIZE):
    width, height = size
    return [[colour] * width for _ in range(height)]


def drawn(picture):
    return [[MASK_COLOURS[c] for c in line] for line in picture]


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    files = {name: solid(colour) for name, colour in FACES.items()}
    files["halves"] = [[(230, 120, 20)] * 4 + [(20, 120, 230)] * 4 for _ in range(8)]
    files["mask_shape"] = drawn(MASK_SHAPE)
    files["mask_white"] = drawn(MASK_WHITE)
    files["mask_corners"] = drawn(MASK_CORNERS)
    for name, rows in files.items():
        (out / f"{name}.bmp").write_bytes(bmp(rows))


if __name__ == "__main__":
    main()
