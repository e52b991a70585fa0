"""The review sheet: the four backgrounds as the programs show them, with the button pictures."""

from pathlib import Path

from PIL import Image, ImageDraw

from drawing import palette
from drawing.typeset import font

# Top-left pixel of each hover button, where its face covers the background.
BUTTON_AT = {"quorvane": (428, 173), "velmarin": (417, 218), "dranwick": (365, 224)}
ORDER = ("quorvane", "velmarin", "dranwick", "ostrelle")
GAP = 24
CAPTION = 30
SHEET = (250, 250, 250)


def _program(res: Path, program: str) -> Image.Image:
    image = Image.open(res / program / "background.bmp").convert("RGB")
    if program in BUTTON_AT:
        image.paste(Image.open(res / program / "query_normal.bmp").convert("RGB"), BUTTON_AT[program])
    if program == "quorvane":
        image.paste(Image.open(res / program / "logo.bmp").convert("RGB"), (432, 87))
    return image


def _parts(res: Path) -> list:
    """The button faces, the mask, the logo and the icon, each doubled in size."""
    names = ("query_normal.bmp", "query_hover.bmp", "query_pressed.bmp", "query_mask.bmp", "logo.bmp")
    parts = [Image.open(res / "quorvane" / n).convert("RGB") for n in names]
    icon = Image.open(res / "common" / "app.ico").convert("RGBA")
    tile = Image.new("RGBA", icon.size, palette.GROUND + (255,))
    parts.append(Image.alpha_composite(tile, icon).convert("RGB"))
    return [p.resize((p.width * 2, p.height * 2), Image.Resampling.NEAREST) for p in parts]


def build(res: Path) -> Image.Image:
    pictures = [_program(res, p) for p in ORDER]
    cell_w = max(p.width for p in pictures)
    cell_h = max(p.height for p in pictures) + CAPTION
    parts = _parts(res)
    parts_h = max(p.height for p in parts) + CAPTION
    sheet = Image.new("RGB", (2 * cell_w + 3 * GAP, 2 * cell_h + parts_h + 4 * GAP), SHEET)
    draw = ImageDraw.Draw(sheet)
    caption = font("sans-bold", 18)
    for i, (program, picture) in enumerate(zip(ORDER, pictures)):
        x = GAP + (i % 2) * (cell_w + GAP)
        y = GAP + (i // 2) * (cell_h + GAP)
        draw.text(
            (x, y),
            f"{program.capitalize()}  {picture.width} × {picture.height}",
            font=caption,
            fill=palette.INK,
        )
        sheet.paste(picture, (x, y + CAPTION))
    y = GAP + 2 * (cell_h + GAP)
    draw.text(
        (GAP, y),
        "query button: normal, hover, pressed, mask · logo 146 · icon 128 (each shown twice its size)",
        font=caption,
        fill=palette.INK,
    )
    x = GAP
    for part in parts:
        sheet.paste(part, (x, y + CAPTION))
        x += part.width + GAP
    return sheet
