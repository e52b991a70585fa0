"""Father Christmas: a white-bearded man in a red cap, drawn from simple outlined shapes."""

from PIL import Image

from .smooth import paint_smooth

# The figure is laid out on a 100 x 120 grid, symmetric about x = 50, and scaled to fit its box.
_GRID_W, _GRID_H = 100, 120

OUTLINE = (96, 36, 36)
CAP_RED = (206, 28, 36)
FUR = (255, 255, 255)
FUR_SHADE = (222, 226, 236)
SKIN = (250, 214, 184)
CHEEK = (244, 150, 150)
NOSE = (236, 128, 120)
NOSE_SHINE = (248, 190, 180)
EYE = (40, 28, 28)
MOUTH = (150, 30, 40)


def _ellipse(x0, y0, x1, y1):
    return ("ellipse", (x0, y0, x1, y1))


def _disc(x, y, r):
    return _ellipse(x - r, y - r, x + r, y + r)


def _pair(x0, y0, x1, y1):
    """An ellipse on the figure's left and its mirror image on the right."""
    return [_ellipse(x0, y0, x1, y1), _ellipse(_GRID_W - x1, y0, _GRID_W - x0, y1)]


def _bezier(p0, p1, p2, p3, steps: int = 16):
    def at(t, i):
        u = 1 - t
        return u**3 * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t**3 * p3[i]

    return [(at(s / steps, 0), at(s / steps, 1)) for s in range(steps + 1)]


# The cap flops over to the right, where the pompom hangs.
_CAP = _bezier((22, 36), (22, 4), (60, -4), (86, 22)) + _bezier((86, 22), (84, 26), (80, 28), (76, 26))
_CAP_OUTLINE = ("polygon", tuple(_CAP + [(78, 36)]))
# The beard is a chain of curls around the chin over a plain core.
_CURLS = ((27, 62, 8), (26, 74, 10), (32, 87, 11), (41, 97, 11))
_BEARD = (
    [_disc(x, y, r) for x, y, r in _CURLS]
    + [_disc(_GRID_W - x, y, r) for x, y, r in _CURLS]
    + [_disc(50, 101, 11), ("polygon", ((25, 58), (75, 58), (66, 94), (34, 94)))]
)
_BRIM = [("polygon", ((18, 28), (82, 28), (82, 40), (18, 40))), _disc(19, 34, 6), _disc(81, 34, 6)]

# Back to front; each part is outlined as one shape.
PARTS = (
    ([_ellipse(2, 96, 98, 170)], CAP_RED),  # the shoulders of the red coat
    (_pair(21, 46, 31, 58), SKIN),  # ears
    ([_ellipse(27, 26, 73, 80)], SKIN),  # face
    ([_CAP_OUTLINE], CAP_RED),
    ([_disc(88, 30, 8)], FUR),  # pompom
    (_BRIM, FUR),
    (_BEARD, FUR),
    ([_ellipse(44, 68, 56, 78)], MOUTH),
    (_pair(30, 61, 51, 72), FUR),  # moustache
    ([_ellipse(44.5, 54, 55.5, 65)], NOSE),
)
# Unoutlined details painted last.
DETAILS = (
    (_pair(31, 54, 41, 61), CHEEK),
    (_pair(38, 46, 44, 53.5), EYE),
    ([_ellipse(40.5, 47, 42.5, 49), _ellipse(58.5, 47, 60.5, 49)], FUR),  # the eyes' glints
    (_pair(34, 41.5, 46, 45.5), FUR_SHADE),  # eyebrows
    ([_ellipse(47, 56, 50, 59)], NOSE_SHINE),
)


def father_christmas(image: Image.Image, box) -> None:
    """Draws the figure as large as it fits in box (left, top, right, bottom), centred across it
    and standing on its bottom edge."""
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    k = min(width / _GRID_W, height / _GRID_H)
    ox, oy = (width - _GRID_W * k) / 2, height - _GRID_H * k
    stroke = max(1.1, 1.4 * k)

    def shape(pen, items, colour, grow):
        for kind, geometry in items:
            if kind == "ellipse":
                x0, y0, x1, y1 = geometry
                pen.ellipse(
                    (ox + x0 * k - grow, oy + y0 * k - grow, ox + x1 * k + grow, oy + y1 * k + grow), colour
                )
            else:
                points = [(ox + x * k, oy + y * k) for x, y in geometry]
                if grow:
                    pen.line(points + points[:1], colour, 2 * grow)
                pen.polygon(points, colour)

    def paint(pen):
        # Each part first in the outline colour, grown by the stroke, then in its own colour:
        # overlapping pieces of one part merge without lines between them.
        for items, colour in PARTS:
            shape(pen, items, OUTLINE, stroke)
            shape(pen, items, colour, 0)
        for items, colour in DETAILS:
            shape(pen, items, colour, 0)

    paint_smooth(image, (left, top), (width, height), paint)
