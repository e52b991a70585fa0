"""Type: the Debian CJK faces, and lines made of runs in several styles, centred on a box."""

from dataclasses import dataclass
from functools import lru_cache

from PIL import ImageDraw, ImageFont

_NOTO = "/usr/share/fonts/opentype/noto/"
_SIMPLIFIED = 2  # index of the Simplified Chinese face in the Noto CJK collections

FACES = {
    "sans": (_NOTO + "NotoSansCJK-Regular.ttc", _SIMPLIFIED),
    "sans-bold": (_NOTO + "NotoSansCJK-Bold.ttc", _SIMPLIFIED),
}


@dataclass(frozen=True)
class Style:
    face: str
    size: int
    colour: tuple
    tracking: float = 0.0  # extra pixels after every character but the last


@dataclass(frozen=True)
class Run:
    text: str
    style: Style


@lru_cache(maxsize=None)
def font(face: str, size: int) -> ImageFont.FreeTypeFont:
    path, index = FACES[face]
    return ImageFont.truetype(path, size, index=index)


def run_width(run: Run) -> float:
    f = font(run.style.face, run.style.size)
    if not run.style.tracking:
        return f.getlength(run.text)
    return sum(f.getlength(c) for c in run.text) + run.style.tracking * (len(run.text) - 1)


def _ideograph_middle(style: Style) -> float:
    """Height above the baseline of the middle of an ideograph, on which lines are centred."""
    _, top, _, bottom = font(style.face, style.size).getbbox("国", anchor="ls")
    return (top + bottom) / 2


def line_width(runs, gap: float) -> float:
    return sum(run_width(r) for r in runs) + gap * (len(runs) - 1)


def _gap(runs) -> float:
    """Space between the runs of one line: a third of the smallest size reads as a word space."""
    return min(r.style.size for r in runs) / 3


def draw_line(draw: ImageDraw.ImageDraw, runs, left: float, middle: float) -> None:
    """Draws runs side by side from left, on one baseline, with ideographs centred on middle."""
    baseline = middle - min(_ideograph_middle(r.style) for r in runs)
    x = left
    gap = _gap(runs)
    for run in runs:
        f = font(run.style.face, run.style.size)
        if run.style.tracking:
            for c in run.text:
                draw.text((x, baseline), c, font=f, fill=run.style.colour, anchor="ls")
                x += f.getlength(c) + run.style.tracking
            x -= run.style.tracking
        else:
            draw.text((x, baseline), run.text, font=f, fill=run.style.colour, anchor="ls")
            x += f.getlength(run.text)
        x += gap


def line_height(runs) -> float:
    return max(r.style.size for r in runs) * 1.25


def draw_block(draw: ImageDraw.ImageDraw, lines, box, align: str = "center") -> None:
    """Draws lines of runs stacked and centred vertically in box (left, top, right, bottom)."""
    left, top, right, bottom = box
    heights = [line_height(runs) for runs in lines]
    y = (top + bottom + 1) / 2 - sum(heights) / 2
    for runs, h in zip(lines, heights):
        width = line_width(runs, _gap(runs))
        if align == "left":
            x = left
        else:
            x = (left + right + 1) / 2 - width / 2
        draw_line(draw, runs, x, y + h / 2)
        y += h


def fitted_tracking(text: str, style: Style, width: int) -> Style:
    """The style with the letter spacing that makes text exactly width pixels wide."""
    natural = run_width(Run(text, style))
    return Style(style.face, style.size, style.colour, (width - natural) / (len(text) - 1))
