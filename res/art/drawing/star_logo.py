"""The suite's logo: five coloured bars laid as a five-pointed star."""

import math

from PIL import Image

from . import palette
from .smooth import paint_smooth


def _points(cx: float, cy: float, radius: float):
    return [
        (cx + radius * math.cos(math.radians(-90 + 72 * k)), cy + radius * math.sin(math.radians(-90 + 72 * k)))
        for k in range(5)
    ]


def _bar(pen, a, b, half: float, colour) -> None:
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * half, dx / length * half
    pen.polygon(((a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)), colour)
    pen.circle(a, half, colour)
    pen.circle(b, half, colour)


def star_logo(image: Image.Image, box, separator=palette.WHITE) -> None:
    """Draws the star centred in the square-ish box (left, top, right, bottom).

    Each bar is outlined in the separator colour, so that where two bars cross the one on top
    stays distinct even at icon size."""
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    half = min(width, height) * 0.055
    radius = (min(width, height) - 4 * half) / 1.95
    # The star's ink spans from R above the centre to R*cos(36°) below it: shift it to look centred.
    cx, cy = width / 2, height / 2 + radius * (1 - math.cos(math.radians(36))) / 2
    points = _points(cx, cy, radius)
    edge = max(half * 0.35, 0.6)

    def paint(pen):
        for k, colour in enumerate(palette.STAR_BARS):
            a, b = points[k], points[(k + 2) % 5]
            _bar(pen, a, b, half + edge, separator)
            _bar(pen, a, b, half, colour)

    paint_smooth(image, (left, top), (width, height), paint)
