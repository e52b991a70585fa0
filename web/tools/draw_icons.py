"""Draws the site's icons, each at the size and for the purpose the manifest gives it, from the
star of the programs' own icon (res/art).

    /usr/bin/python3 draw_icons.py MANIFEST ART_FOLDER SITE_FOLDER

An icon for any purpose is the star alone on a clear ground, as the programs' icon is. A
maskable one fills its square with the page's ground, since the launcher cuts it to its own
shape, and keeps the star inside the circle of 40 % radius that every such shape leaves whole:
the star's farthest ink lies 0.58 of its box's side from the centre, so the box is 0.66 of the
icon's side."""

import json
import sys
from pathlib import Path

from PIL import Image

MASKABLE_SHARE = 0.66
ANY_MARGIN = 0.04
# Launchers show an icon at about 48 px: bars bolder than the 68 px logo's keep the weave legible.
WEIGHT = 0.07


def colour(text: str):
    """#rrggbb as a tuple."""
    return tuple(int(text[i : i + 2], 16) for i in (1, 3, 5))


def draw(star_logo, size: int, purpose: str, ground) -> Image.Image:
    if purpose == "maskable":
        image = Image.new("RGBA", (size, size), ground + (255,))
        side = round(size * MASKABLE_SHARE)
    else:
        image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        side = round(size * (1 - 2 * ANY_MARGIN))
    left = (size - side) // 2
    star_logo(image, (left, left, left + side - 1, left + side - 1), weight=WEIGHT)
    return image


def main() -> None:
    manifest_path, art, site = (Path(arg) for arg in sys.argv[1:4])
    sys.path.insert(0, str(art))
    from drawing.star_logo import star_logo

    manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
    ground = colour(manifest["background_color"])
    for icon in manifest["icons"]:
        width, height = (int(n) for n in icon["sizes"].split("x"))
        if width != height:
            raise SystemExit(f"{icon['src']}: an icon is square")
        path = site / icon["src"]
        path.parent.mkdir(parents=True, exist_ok=True)
        draw(star_logo, width, icon["purpose"], ground).save(path, optimize=True)


if __name__ == "__main__":
    main()
