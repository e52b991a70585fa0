"""Writes a one-image .ico: a 32-bit BMP-style image with its alpha and a 1-bit AND mask."""

import struct
from pathlib import Path

from PIL import Image


def write_icon(image: Image.Image, path: Path) -> None:
    """image is RGBA; the AND mask marks as transparent the pixels that are less than half opaque,
    for painters that ignore the alpha channel."""
    w, h = image.size
    pixels = image.load()
    xor = bytearray()
    mask = bytearray()
    mask_stride = (w + 31) // 32 * 4
    for y in range(h - 1, -1, -1):  # DIB rows run bottom-up
        bits = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = pixels[x, y]
            xor += bytes((b, g, r, a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    # The DIB header gives twice the height: the colour rows, then the mask rows.
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image_data = header + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image_data), 6 + 16)
    path.write_bytes(directory + entry + image_data)
