"""The suite's logo: five coloured bars woven into a five-pointed star."""

import math

from PIL import Image

from . import palette
from .smooth import paint_smooth

_COS36 = math.cos(math.radians(36))
_COS72 = math.cos(math.radians(72))


def _polar(centre, radius: float, k: float):
    """The point at radius on the axis of star point k (point 0 at the top, then clockwise)."""
    a = math.radians(-90 + 72 * k)
    return (centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a))


def _crossing(a, b, c, d):
    """Where line ab meets line cd."""
    (x1, y1), (x2, y2), (x3, y3), (x4, y4) = a, b, c, d
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def _along(a, b, half: float, at, reach: float):
    """The piece of the bar of half-width `half` on line ab that spans `reach` either side of at."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    nx, ny = -uy * half, ux * half
    p = (at[0] - ux * reach, at[1] - uy * reach)
    q = (at[0] + ux * reach, at[1] + uy * reach)
    return ((p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny), (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny))


def star_logo(image: Image.Image, box, weight: float = 0.05, separator=palette.WHITE) -> None:
    """Draws the star centred in box (left, top, right, bottom); weight is the bars' half-width
    as a fraction of the box.

    The bars are mitred at the points, so that each point is shared half and half by the two bars
    that meet there; each bar passes over the next one and under the previous one. A thin line
    of the separator colour keeps touching bars apart, so that the colours stay distinct even
    at icon size."""
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    side = min(width, height)
    half = side * weight
    edge = max(side * 0.016, 0.6)
    tip = (side / 2 - edge) / math.sin(math.radians(72))
    # The star's ink spans from a point's radius above the centre to radius*cos(36°) below it.
    centre = (width / 2, height / 2 + tip * (1 - _COS36) / 2)
    inner = tip - 2 * half / _COS72  # where a bar's inner edge meets the axis of its point
    middle = tip - half / _COS72  # where its centre line does

    def bar(k):
        return (
            _polar(centre, tip, k),
            _polar(centre, tip, k + 2),
            _polar(centre, inner, k + 2),
            _polar(centre, inner, k),
        )

    def outlined(pen, shape, colour):
        pen.line(list(shape) + [shape[0]], separator, 2 * edge)
        pen.polygon(shape, colour)

    def paint(pen):
        for k, colour in enumerate(palette.STAR_BARS):
            outlined(pen, bar(k), colour)
        for k, colour in enumerate(palette.STAR_BARS):
            a, b = _polar(centre, middle, k), _polar(centre, middle, k + 2)
            c, d = _polar(centre, middle, k + 1), _polar(centre, middle, k + 3)
            piece = _along(a, b, half, _crossing(a, b, c, d), half * 2.2)
            # Separators along the sides only: across the bar they would show as breaks.
            pen.line(piece[0:2], separator, 2 * edge)
            pen.line(piece[2:4], separator, 2 * edge)
            pen.polygon(piece, colour)

    paint_smooth(image, (left, top), (width, height), paint)
