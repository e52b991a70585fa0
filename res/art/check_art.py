#!/usr/bin/env python3
"""Checks the committed pictures and icon of the four calculators against their window layouts.

It reads the files under res/ with nothing but Python's standard library, so that it runs where
the drawing tools are not installed. Exit status 1 lists every check that failed."""

import colorsys
import struct
import sys
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

RES = Path(__file__).resolve().parent.parent

GROUND = (236, 233, 216)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
HEADER_GREY = (192, 192, 192)
MASK_CORNER = (236, 240, 248)
INSET = 2  # pixels sampled in from a control's edges, clear of rounding at its border


@dataclass
class Bitmap:
    width: int
    height: int
    bits: int
    compression: int
    bottom_up: bool
    palette: list
    rows: list  # top row first; each a list of (r, g, b)

    def pixel(self, x, y):
        return self.rows[y][x]


def read_bitmap(path: Path) -> Bitmap:
    data = path.read_bytes()
    if data[:2] != b"BM":
        raise ValueError(f"{path.name} is not a BMP file")
    (offset,) = struct.unpack_from("<I", data, 10)
    size, width, height, _, bits, compression, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data, 14)
    bottom_up = height > 0
    height = abs(height)
    palette = []
    if bits <= 8:
        count = used or 1 << bits
        start = 14 + size
        palette = [tuple(data[start + 4 * i + 2 - c] for c in range(3)) for i in range(count)]
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for row in range(height):
        base = offset + row * stride
        if bits == 24:
            line = [
                (data[base + 3 * x + 2], data[base + 3 * x + 1], data[base + 3 * x]) for x in range(width)
            ]
        elif bits == 8:
            line = [palette[data[base + x]] for x in range(width)]
        else:
            raise ValueError(f"{path.name}: {bits} bits per pixel is not read here")
        rows.append(line)
    if bottom_up:
        rows.reverse()
    return Bitmap(width, height, bits, compression, bottom_up, palette, rows)


def pixels_to(v: int) -> int:
    """A dialog-unit coordinate in pixels at 1.5 pixels a unit, rounded as MulDiv rounds."""
    return (3 * v + 1) // 2


@dataclass(frozen=True)
class Control:
    id: int
    kind: str  # "edit" or "static"
    x: int
    y: int
    w: int
    h: int
    colour: tuple = None  # the colour the picture must have under it, where the layout fixes it

    def inside(self):
        """The sampled pixel rectangle (left, top, right, bottom), right and bottom excluded."""
        left, top = pixels_to(self.x), pixels_to(self.y)
        right, bottom = pixels_to(self.x + self.w), pixels_to(self.y + self.h)
        return left + INSET, top + INSET, right - INSET, bottom - INSET


def edit(id, x, y, w, h):
    return Control(id, "edit", x, y, w, h, WHITE)


def static(id, x, y, w, h, colour=None):
    return Control(id, "static", x, y, w, h, colour)


@dataclass
class Program:
    size: tuple
    controls: list
    faces: dict = field(default_factory=dict)  # resource id -> file, for the hover button


_QUORVANE_PRIZES = (
    (0, 75),
    (73, 66),
    (141, 65),
    (212, 37),
    (252, 37),
    (293, 37),
    (332, 37),
    (375, 37),
    (417, 37),
    (457, 37),
    (495, 37),
    (535, 37),
    (577, 32),
)
_HOVER_FACES = ("query_normal.bmp", "query_hover.bmp", "query_pressed.bmp", "query_mask.bmp")

PROGRAMS = {
    "quorvane": Program(
        (918, 533),
        [
            edit(1000, 10, 80, 230, 39),
            edit(1001, 380, 80, 225, 39),
            static(1034, 380, 159, 61, 24),
            static(1035, 550, 159, 44, 26),
            static(1036, 404, 221, 58, 25),
            static(1037, 404, 190, 58, 25),
            *(static(1038 + i, x, 337, w, 12, GROUND) for i, (x, w) in enumerate(_QUORVANE_PRIZES)),
        ],
        dict(zip((131, 132, 133, 134), _HOVER_FACES)),
    ),
    "velmarin": Program(
        (911, 581),
        [
            edit(1000, 179, 73, 73, 27),
            edit(1001, 179, 106, 73, 25),
            static(1034, 393, 259, 175, 24),
            static(1035, 393, 285, 175, 24),
            static(1036, 379, 311, 144, 24),
            static(1037, 379, 336, 144, 24),
            static(1038, 335, 361, 233, 24),
            edit(1014, 444, 105, 73, 30),
            edit(1015, 179, 173, 73, 30),
            edit(1016, 179, 206, 73, 30),
            edit(1017, 444, 206, 73, 30),
        ],
        dict(zip((130, 131, 132, 133), _HOVER_FACES)),
    ),
    "dranwick": Program(
        (792, 569),
        [
            edit(1000, 97, 111, 73, 27),
            edit(1001, 436, 111, 73, 25),
            static(1034, 336, 256, 175, 26),
            static(1035, 336, 280, 175, 25),
            static(1036, 310, 305, 144, 24),
            static(1037, 310, 328, 144, 21),
            static(1038, 266, 353, 233, 24),
            edit(1015, 436, 176, 73, 25),
            edit(1016, 436, 209, 73, 23),
            edit(1017, 97, 208, 73, 28),
            static(1039, 430, 79, 84, 22, GROUND),
        ],
        dict(zip((130, 131, 132, 133), _HOVER_FACES)),
    ),
    "ostrelle": Program(
        (931, 582),
        [
            edit(1000, 191, 69, 73, 30),
            edit(1001, 191, 103, 73, 30),
            static(1034, 332, 259, 277, 24, WHITE),
            static(1035, 332, 285, 277, 24, WHITE),
            static(1036, 389, 311, 144, 24, WHITE),
            static(1037, 389, 336, 144, 24, WHITE),
            static(1038, 345, 361, 233, 24, WHITE),
            edit(1015, 514, 103, 73, 30),
            edit(1016, 191, 164, 73, 30),
            edit(1002, 514, 164, 73, 30),
            edit(1003, 514, 198, 73, 30),
            edit(1017, 191, 198, 73, 30),
        ],
    ),
}

QUORVANE_COLUMNS = (1, 108, 207, 312, 375, 440, 498, 556, 624, 682, 742, 802, 861, 917)
QUORVANE_HEADER_ROWS = (466, 491)
OSTRELLE_REAR_BANKER = (736, 102, 929, 150)  # the beige cell; the hidden edit 1014 lies on it


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


def check_background(program: str, spec: Program):
    bmp = read_bitmap(RES / program / "background.bmp")
    expect(
        (bmp.width, bmp.height) == spec.size,
        f"size {bmp.width}x{bmp.height}, want {spec.size[0]}x{spec.size[1]}",
    )
    expect(
        bmp.bits == 24 and bmp.compression == 0,
        f"{bmp.bits} bits, compression {bmp.compression}; want 24-bit BI_RGB",
    )
    expect(bmp.bottom_up, "rows are stored top-down; want bottom-up")
    ground = sum(row.count(GROUND) for row in bmp.rows) / (bmp.width * bmp.height)
    expect(ground >= 0.15, f"only {ground:.0%} of the picture has the ground colour {GROUND}")
    return bmp


def check_control(bmp: Bitmap, control: Control):
    left, top, right, bottom = control.inside()
    expect(right <= bmp.width and bottom <= bmp.height, "lies outside the picture")
    colours = Counter(bmp.pixel(x, y) for y in range(top, bottom) for x in range(left, right))
    ((first, count),) = colours.most_common(1)
    expect(
        len(colours) == 1,
        f"pixels {left}..{right - 1} x {top}..{bottom - 1} hold {len(colours)} colours "
        f"({count} of {sum(colours.values())} are {first}); a {control.kind} needs one plain colour",
    )
    if control.colour:
        expect(first == control.colour, f"colour {first}, want {control.colour}")


def check_quorvane_header(bmp: Bitmap):
    top, bottom = QUORVANE_HEADER_ROWS
    for x in QUORVANE_COLUMNS:
        gaps = [y for y in range(top, bottom + 1) if bmp.pixel(x, y) != BLACK]
        expect(not gaps, f"column line at x {x} is not black at y {gaps[:3]}")
    for number, (x0, x1) in enumerate(zip(QUORVANE_COLUMNS, QUORVANE_COLUMNS[1:]), 1):
        for corner in ((x0 + 2, top + 2), (x1 - 2, top + 2), (x0 + 2, bottom - 2), (x1 - 2, bottom - 2)):
            expect(
                bmp.pixel(*corner) == HEADER_GREY,
                f"column {number}: {corner} is {bmp.pixel(*corner)}, want grey",
            )
        ink = sum(1 for y in range(top + 1, bottom) for x in range(x0 + 1, x1) if sum(bmp.pixel(x, y)) < 200)
        expect(ink >= 20, f"column {number} shows no heading ({ink} dark pixels)")


def check_ostrelle_banker(bmp: Bitmap):
    left, top, right, bottom = OSTRELLE_REAR_BANKER
    for corner in (
        (left + 2, top + 2),
        (right - 2, top + 2),
        (left + 2, bottom - 2),
        (right - 2, bottom - 2),
    ):
        expect(bmp.pixel(*corner) == GROUND, f"rear-banker cell {corner} is {bmp.pixel(*corner)}, want beige")
    red = sum(
        1
        for y in range(top, bottom)
        for x in range(left, right)
        if bmp.pixel(x, y)[0] > 170 and max(bmp.pixel(x, y)[1:]) < 90
    )
    expect(red >= 60, f"rear-banker cell has {red} red pixels; want a large red 1")


def luminance(bmp: Bitmap):
    return sum(0.3 * r + 0.59 * g + 0.11 * b for row in bmp.rows for r, g, b in row) / (
        bmp.width * bmp.height
    )


def check_palette_picture(bmp: Bitmap, name: str):
    expect(bmp.bottom_up, f"{name}: rows are stored top-down; want bottom-up")
    expect((bmp.width, bmp.height) == (74, 24), f"{name}: size {bmp.width}x{bmp.height}, want 74x24")
    expect(
        bmp.bits == 8 and bmp.compression == 0 and 0 < len(bmp.palette) <= 256,
        f"{name}: {bmp.bits} bits with {len(bmp.palette)} palette entries; want 8 bits with a colour table",
    )


def check_hover_button(program: str, faces: dict):
    pictures = {rid: read_bitmap(RES / program / name) for rid, name in faces.items()}
    for rid, bmp in pictures.items():
        check_palette_picture(bmp, f"picture {rid}")
    normal, hover, pressed, mask = (pictures[rid] for rid in sorted(pictures))
    corners = {(0, 0), (73, 0), (0, 23), (73, 23)}
    for y in range(24):
        for x in range(74):
            want = MASK_CORNER if (x, y) in corners else BLACK
            expect(mask.pixel(x, y) == want, f"mask pixel ({x}, {y}) is {mask.pixel(x, y)}, want {want}")
    faces = {"normal": normal, "hover": hover, "pressed": pressed}
    lightness = {name: round(luminance(bmp)) for name, bmp in faces.items()}
    expect(
        lightness["normal"] < min(lightness["hover"], lightness["pressed"]),
        f"the normal face must be the darkest; mean lightness {lightness}",
    )
    for name, bmp in faces.items():
        caption = sum(1 for y in range(6, 18) for x in range(24, 50) if min(bmp.pixel(x, y)) > 235)
        blue = sum(1 for row in bmp.rows for r, g, b in row if b > r + 60)
        expect(
            caption >= 25 and blue >= 600,
            f"{name} face: {caption} white caption pixels, {blue} blue pixels; want a blue button with a white caption",
        )


def check_logo():
    bmp = read_bitmap(RES / "quorvane" / "logo.bmp")
    expect(
        (bmp.width, bmp.height) == (68, 68) and bmp.bits == 24 and bmp.compression == 0,
        f"{bmp.width}x{bmp.height} at {bmp.bits} bits; want 68x68, 24-bit",
    )
    for corner in ((0, 0), (67, 0), (0, 67), (67, 67)):
        expect(bmp.pixel(*corner) == GROUND, f"corner {corner} is {bmp.pixel(*corner)}, want the ground")
    hues = set()
    for row in bmp.rows:
        for r, g, b in row:
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            if s > 0.6 and v > 0.45:
                hues.add(int(h * 12) % 12)
    expect(len(hues) >= 5, f"only {len(hues)} strong hues; want the five coloured bars")


def check_icon():
    data = (RES / "common" / "app.ico").read_bytes()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    expect(
        (reserved, kind, count) == (0, 1, 1),
        f"header {reserved}, {kind}, {count}; want an icon with one image",
    )
    w, h, _, _, _, bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6)
    expect((w, h, bits) == (32, 32, 32), f"entry {w}x{h} at {bits} bits; want 32x32 at 32 bits")
    expect(data[offset : offset + 8] != b"\x89PNG\r\n\x1a\n", "the image is PNG-compressed; want a DIB")
    size, dw, dh, _, dbits, compression = struct.unpack_from("<IiiHHI", data, offset)
    expect(
        (size, dw, dh, dbits, compression) == (40, 32, 64, 32, 0),
        f"DIB {size} {dw}x{dh} {dbits} bits compression {compression}; want 40, 32x64, 32 bits, BI_RGB",
    )
    expect(
        length == 40 + 32 * 32 * 4 + 32 * 4 and offset + length <= len(data),
        f"image of {length} bytes lacks its AND mask",
    )
    alpha = Counter(data[offset + 40 + 4 * i + 3] for i in range(32 * 32))
    expect(alpha[0] > 100 and alpha[255] > 100, "alpha channel is not a shape on a transparent ground")


def run_checks():
    results = []

    def attempt(name, check, *args):
        """Runs one check and records its outcome; returns what the check returns, or None."""
        try:
            value = check(*args)
        except (Failure, OSError, ValueError, struct.error) as problem:
            results.append((name, str(problem)))
            return None
        results.append((name, None))
        return value

    for program, spec in PROGRAMS.items():
        bmp = attempt(f"{program} background", check_background, program, spec)
        if bmp:
            for control in spec.controls:
                attempt(f"{program} {control.kind} {control.id}", check_control, bmp, control)
            if program == "quorvane":
                attempt("quorvane prize header row", check_quorvane_header, bmp)
            if program == "ostrelle":
                attempt("ostrelle rear-banker cell", check_ostrelle_banker, bmp)
        if spec.faces:
            attempt(f"{program} query button pictures", check_hover_button, program, spec.faces)
    attempt("quorvane logo 146", check_logo)
    attempt("icon 128", check_icon)
    return results


def main() -> int:
    results = run_checks()
    failed = [(name, problem) for name, problem in results if problem]
    for name, problem in results:
        print(f"{'FAIL' if problem else 'ok  '} {name}" + (f": {problem}" if problem else ""))
    print(f"art_check: {len(results) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
