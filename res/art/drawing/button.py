"""The glossy blue query button: its faces and its mask, 74 x 24 pixels with a colour table."""

from dataclasses import dataclass

from PIL import Image, ImageDraw

from . import palette
from .smooth import paint_smooth
from .typeset import font

SIZE = (74, 24)
CAPTION = "查询"
RADIUS = 7
RIM = (10, 30, 84)
# Where the mask is black the face shows. The corner value is not white, so the window region
# stays the whole rectangle, yet those four pixels take mostly the background's bits.
MASK_CORNER = (236, 240, 248)


@dataclass(frozen=True)
class Face:
    top: tuple  # body colour at the top edge
    bottom: tuple  # body colour at the bottom edge
    gloss: int  # opacity of the white sheen
    sunk: bool = False  # pressed: the sheen moves to the lower half and the caption shifts


NORMAL = Face((64, 112, 204), (14, 48, 132), 110)
HOVER = Face((116, 172, 252), (40, 100, 210), 130)
PRESSED = Face((60, 112, 210), (110, 166, 244), 70, sunk=True)


def _lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def face(spec: Face) -> Image.Image:
    """One face on the dialog ground, as a palette image."""
    w, h = SIZE
    inner = (1, 1, w - 1, h - 1)
    image = Image.new("RGB", SIZE, palette.GROUND)

    def rim(pen):
        pen.rounded((0, 0, w, h), RADIUS, RIM)

    def body(pen):
        for y in range(h):
            pen.polygon(((0, y), (w, y), (w, y + 1), (0, y + 1)), _lerp(spec.top, spec.bottom, y / (h - 1)))
        pen.clip_rounded(inner, RADIUS - 1)

    def sheen(pen):
        band = (2, h * 0.55, w - 2, h - 2) if spec.sunk else (2, 1.5, w - 2, h * 0.5)
        pen.rounded(band, RADIUS - 2, (255, 255, 255, spec.gloss))

    # Separate layers, because a translucent sheen must blend over the body, not replace it.
    for paint in (rim, body, sheen):
        paint_smooth(image, (0, 0), SIZE, paint)
    _caption(image, 1 if spec.sunk else 0)
    return image.quantize(colors=128, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def _caption(image: Image.Image, shift: int) -> None:
    f = font("sans-bold", 15)
    draw = ImageDraw.Draw(image)
    x, y = SIZE[0] / 2 + shift, SIZE[1] / 2 + shift
    draw.text((x, y + 1), CAPTION, font=f, fill=RIM, anchor="mm")
    draw.text((x, y), CAPTION, font=f, fill=palette.WHITE, anchor="mm")


def mask() -> Image.Image:
    """Black everywhere, the four corners excepted."""
    image = Image.new("P", SIZE, 0)
    image.putpalette((0, 0, 0) + MASK_CORNER)
    w, h = SIZE
    for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        image.putpixel(corner, 1)
    return image
