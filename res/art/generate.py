"""Draws every picture of the four calculators, the shared icon and the review preview.

Run with Debian's Python, which has PIL: /usr/bin/python3 res/art/generate.py"""

from pathlib import Path

from PIL import Image

import preview
from drawing import button, palette
from drawing.icon_file import write_icon
from drawing.star_logo import star_logo
from layouts import dranwick, ostrelle, quorvane, velmarin
from layouts.elements import render

RES = Path(__file__).resolve().parent.parent
BACKGROUNDS = {
    "quorvane": quorvane.LAYOUT,
    "velmarin": velmarin.LAYOUT,
    "dranwick": dranwick.LAYOUT,
    "ostrelle": ostrelle.LAYOUT,
}
HOVER_BUTTON_PROGRAMS = ("quorvane", "velmarin", "dranwick")
FACES = {
    "query_normal.bmp": button.NORMAL,
    "query_hover.bmp": button.HOVER,
    "query_pressed.bmp": button.PRESSED,
}


# At icon size the bars are drawn bolder, or the white lines between them would swallow them.
ICON_WEIGHT = 0.075


def quorvane_logo() -> Image.Image:
    image = Image.new("RGB", (68, 68), palette.GROUND)
    star_logo(image, (0, 0, 67, 67))
    return image


def icon_image() -> Image.Image:
    image = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    star_logo(image, (0, 0, 31, 31), weight=ICON_WEIGHT)
    return image


def main() -> None:
    for program, layout in BACKGROUNDS.items():
        render(layout).save(RES / program / "background.bmp")
    for program in HOVER_BUTTON_PROGRAMS:
        for name, spec in FACES.items():
            button.face(spec).save(RES / program / name)
        button.mask().save(RES / program / "query_mask.bmp")
    quorvane_logo().save(RES / "quorvane" / "logo.bmp")
    write_icon(icon_image(), RES / "common" / "app.ico")
    preview.build(RES).save(RES / "art" / "preview.png")


if __name__ == "__main__":
    main()
