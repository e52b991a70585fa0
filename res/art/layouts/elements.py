"""The elements a background picture is described with, and the renderer that paints them.

Boxes are (left, top, right, bottom) in picture pixels, both ends included."""

from dataclasses import dataclass

from PIL import Image, ImageDraw

from drawing import palette, strips
from drawing.cartoon import father_christmas
from drawing.star_logo import star_logo
from drawing.typeset import Run, Style, draw_block, fitted_tracking, font


@dataclass(frozen=True)
class Fill:
    box: tuple
    colour: tuple = palette.WHITE

    def draw(self, image):
        ImageDraw.Draw(image).rectangle(self.box, fill=self.colour)


@dataclass(frozen=True)
class Frame:
    box: tuple
    colour: tuple = palette.BLACK

    def draw(self, image):
        ImageDraw.Draw(image).rectangle(self.box, outline=self.colour)


@dataclass(frozen=True)
class HLine:
    y: int
    x0: int
    x1: int
    colour: tuple = palette.BLACK

    def draw(self, image):
        ImageDraw.Draw(image).line((self.x0, self.y, self.x1, self.y), fill=self.colour)


@dataclass(frozen=True)
class VLine:
    x: int
    y0: int
    y1: int
    colour: tuple = palette.BLACK

    def draw(self, image):
        ImageDraw.Draw(image).line((self.x, self.y0, self.x, self.y1), fill=self.colour)


@dataclass(frozen=True)
class Text:
    """Lines of runs, centred vertically in box and centred (or left-aligned) across it."""

    box: tuple
    lines: tuple
    align: str = "center"

    def draw(self, image):
        draw_block(ImageDraw.Draw(image), self.lines, self.box, self.align)


@dataclass(frozen=True)
class Title:
    """One line spaced out to fill the width of its box exactly."""

    box: tuple
    text: str
    style: Style

    def draw(self, image):
        style = fitted_tracking(self.text, self.style, self.box[2] - self.box[0] + 1)
        draw_block(ImageDraw.Draw(image), ((Run(self.text, style),),), self.box)


@dataclass(frozen=True)
class Stacked:
    """Characters set one under the other, centred in box: the block labels."""

    box: tuple
    text: str
    style: Style

    def draw(self, image):
        draw = ImageDraw.Draw(image)
        f = font(self.style.face, self.style.size)
        left, top, right, bottom = self.box
        pitch = self.style.size * 1.3
        y = (top + bottom + 1) / 2 - pitch * (len(self.text) - 1) / 2
        for c in self.text:
            draw.text(((left + right + 1) / 2, y), c, font=f, fill=self.style.colour, anchor="mm")
            y += pitch


@dataclass(frozen=True)
class Chequer:
    box: tuple

    def draw(self, image):
        strips.chequer_strip(image, self.box)


@dataclass(frozen=True)
class Diamonds:
    box: tuple

    def draw(self, image):
        strips.diamond_band(image, self.box)


@dataclass(frozen=True)
class GradientBar:
    box: tuple

    def draw(self, image):
        strips.gradient_bar(image, self.box)


@dataclass(frozen=True)
class Star:
    box: tuple

    def draw(self, image):
        star_logo(image, self.box)


@dataclass(frozen=True)
class FatherChristmas:
    box: tuple

    def draw(self, image):
        father_christmas(image, self.box)


@dataclass(frozen=True)
class Layout:
    size: tuple
    elements: tuple


def render(layout: Layout) -> Image.Image:
    image = Image.new("RGB", layout.size, palette.GROUND)
    for element in layout.elements:
        element.draw(image)
    return image
