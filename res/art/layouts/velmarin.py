"""Velmarin's background (911 x 581): the front banker-drag form."""

from drawing import palette

from .elements import Chequer, FatherChristmas, Fill, Frame, HLine, Layout, Stacked, Star, Title, VLine
from .styles import BLOCK, HEADING, TITLE, UNIT, inline_prompt, label, prompt

TITLE_TEXT = "体育彩票超级大乐透--前区胆托投注查询系统"


def _block(top: int, heading_bottom: int, middle: int, bottom: int, name: str, rows):
    """One input block: the stacked block label, the two column headings, and a left table of
    caption and white value cells beside the star and a right caption over a white area."""
    upper, lower, special_caption = rows
    return (
        Frame((0, top, 910, bottom)),
        Fill((1, top + 1, 43, bottom - 1), palette.LABEL_TINT),
        VLine(44, top, bottom),
        Stacked((1, top + 1, 43, bottom - 1), name, BLOCK),
        label((45, top + 1, 387, heading_bottom - 1), "基本号码", HEADING),
        label((519, top + 1, 909, heading_bottom - 1), "特别号码", HEADING),
        HLine(heading_bottom, 45, 910),
        HLine(middle, 45, 388),
        HLine(middle, 519, 910),
        VLine(257, heading_bottom, bottom),
        VLine(388, heading_bottom, bottom),
        VLine(518, heading_bottom, bottom),
        prompt((45, heading_bottom + 1, 256, middle - 1), *upper),
        prompt((45, middle + 1, 256, bottom - 1), *lower),
        Fill((258, heading_bottom + 1, 387, middle - 1)),
        Fill((258, middle + 1, 387, bottom - 1)),
        Star((409, heading_bottom + 6, 498, bottom - 6)),
        inline_prompt((519, heading_bottom + 1, 909, middle - 1), *special_caption),
        Fill((519, middle + 1, 909, bottom - 1)),
    )


_ROWS = (388, 426, 465, 503, 541, 579)
_LABELS = ("您选择的投注类型为", "您选择的中奖号码类型为", "构成的总注数为", "购买所需金额为", "对应中的奖金数为")

# The label column ends, and the unit column starts, clear of the prize field, which is wider
# than its value cell.
_results = (
    FatherChristmas((0, 392, 174, 580)),
    Frame((176, _ROWS[0], 909, _ROWS[-1])),
    *(HLine(y, 176, 909) for y in _ROWS[1:-1]),
    VLine(497, _ROWS[0], _ROWS[-1]),
    VLine(858, _ROWS[2], _ROWS[-1]),
    *(Fill((177, y0 + 1, 496, y1 - 1), palette.LABEL_TINT) for y0, y1 in zip(_ROWS, _ROWS[1:])),
    *(label((177, y0 + 1, 496, y1 - 1), text) for y0, y1, text in zip(_ROWS, _ROWS[1:], _LABELS)),
    *(label((859, y0 + 1, 908, y1 - 1), unit, UNIT) for y0, y1, unit in zip(_ROWS[2:], _ROWS[3:], "注元元")),
)

LAYOUT = Layout(
    (911, 581),
    (
        Title((217, 7, 694, 33), TITLE_TEXT, TITLE),
        Chequer((0, 40, 910, 61)),
        *_block(
            62,
            103,
            152,
            203,
            "选择的",
            (
                ("选的胆码的个数", "可从1-4中任意选"),
                ("托码的个数", "可从5-35中任意选"),
                ("特别号码个数", "可从2-12中任意选"),
            ),
        ),
        *_block(
            203,
            254,
            305,
            356,
            "中出的",
            (
                ("中的胆码的个数", "可从1-4中任意选"),
                ("托码的个数", "可从0-5中任意选"),
                ("中的特别号码个数", "可从0-2中任意选"),
            ),
        ),
        Chequer((0, 362, 910, 383)),
        *_results,
    ),
)
