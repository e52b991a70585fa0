"""The decorative bands that run across the pictures: chequered strips, patterned bands, gradient bars."""

from PIL import Image, ImageDraw

from . import palette
from .smooth import paint_smooth


def _mix(a, b, t: float):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def chequer_strip(image: Image.Image, box) -> None:
    """Two rows of squares between blue rules; blue and lilac squares alternate along the diagonals."""
    left, top, right, bottom = box
    draw = ImageDraw.Draw(image)
    draw.line((left, top, right, top), fill=palette.STRIP_BLUE)
    draw.line((left, bottom, right, bottom), fill=palette.STRIP_BLUE)
    inner_top, inner_bottom = top + 1, bottom - 1
    side = (inner_bottom - inner_top + 1) // 2
    for row in range(2):
        y0 = inner_top + row * side
        y1 = inner_bottom if row else y0 + side - 1
        for column in range((right - left) // side + 1):
            x0 = left + column * side
            if (row + column) % 2:
                colour = palette.WHITE
            elif ((column - row) // 2) % 2:
                colour = palette.STRIP_LILAC
            else:
                colour = palette.STRIP_BLUE
            draw.rectangle((x0, y0, min(x0 + side - 1, right), y1), fill=colour)


def gradient_bar(image: Image.Image, box) -> None:
    """A glossy blue bar: light at the top, deep blue at the bottom, with a bright top edge."""
    left, top, right, bottom = box
    draw = ImageDraw.Draw(image)
    height = bottom - top
    for y in range(top, bottom + 1):
        t = (y - top) / height if height else 0
        draw.line((left, y, right, y), fill=_mix(palette.BAR_LIGHT, palette.BAR_DARK, t))
    draw.line((left, top, right, top), fill=_mix(palette.BAR_LIGHT, palette.WHITE, 0.6))
    draw.line((left, bottom, right, bottom), fill=_mix(palette.BAR_DARK, palette.BLACK, 0.4))


def diamond_band(image: Image.Image, box) -> None:
    """Yellow diamonds linked by a yellow thread on a blue band, framed by thin yellow lines."""
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    draw = ImageDraw.Draw(image)
    draw.rectangle(box, fill=palette.BAND_BLUE)
    draw.line((left, top + 2, right, top + 2), fill=palette.BAND_YELLOW)
    draw.line((left, bottom - 2, right, bottom - 2), fill=palette.BAND_YELLOW)
    middle = height / 2
    half = (height - 10) / 2  # the diamonds keep clear of the framing lines
    pitch = height

    def paint(pen):
        pen.line(((0, middle), (width, middle)), palette.BAND_YELLOW, 1)
        x = pitch / 2
        while x - half < width:
            pen.polygon(
                ((x, middle - half), (x + half, middle), (x, middle + half), (x - half, middle)),
                palette.BAND_YELLOW,
            )
            pen.circle((x, middle), half * 0.35, palette.BAND_BLUE)
            x += pitch

    paint_smooth(image, (left, top), (width, height), paint)
