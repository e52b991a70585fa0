"""Ostrelle's background (931 x 582): the mixed banker-drag form, front and rear tables side by side."""

from drawing import palette
from drawing.typeset import Style

from .elements import (
    Chequer,
    FatherChristmas,
    Fill,
    Frame,
    GradientBar,
    HLine,
    Layout,
    Stacked,
    Star,
    Title,
    VLine,
)
from .styles import BLOCK, HEADING, TITLE, UNIT, label, prompt

TITLE_TEXT = "体育彩票超级大乐透--混合胆托投注查询系统"
# The one rear banker is fixed: the picture shows it where the hidden box lies, in its size.
FIXED_BANKER = Style("sans-bold", 40, palette.FIGURE_RED)


def _headings(top: int, bottom: int):
    return (
        label((85, top, 410, bottom), "前区号码", HEADING),
        label((540, top, 929, bottom), "后区号码", HEADING),
        HLine(bottom + 1, 0, 930),
    )


def _block(top: int, middle: int, bottom: int, name: str, captions, rear_banker_cell):
    """One input block under its heading row: two rows of caption and value cells on each side of
    the star."""
    front_upper, front_lower, rear_upper, rear_lower = captions
    return (
        Fill((1, top + 1, 83, bottom - 1), palette.LABEL_TINT),
        Stacked((1, top + 1, 83, bottom - 1), name, BLOCK),
        HLine(middle, 84, 410),
        HLine(middle, 540, 930),
        HLine(bottom, 0, 930),
        *(VLine(x, top, bottom) for x in (84, 280, 410, 540, 735)),
        prompt((85, top + 1, 279, middle - 1), *front_upper),
        prompt((85, middle + 1, 279, bottom - 1), *front_lower),
        Fill((281, top + 1, 409, middle - 1)),
        Fill((281, middle + 1, 409, bottom - 1)),
        Star((428, top + 5, 522, bottom - 5)),
        prompt((541, top + 1, 734, middle - 1), *rear_upper),
        prompt((541, middle + 1, 734, bottom - 1), *rear_lower),
        Fill((736, top + 1, 929, middle - 1), rear_banker_cell),
        Fill((736, middle + 1, 929, bottom - 1)),
    )


_ROWS = (387, 427, 466, 503, 540, 580)
_LABELS = ("您选择的投注类型为", "您选择的中奖号码类型为", "构成的总注数为", "购买所需金额为", "对应中的奖金数为")

_results = (
    FatherChristmas((0, 391, 213, 581)),
    VLine(215, _ROWS[0], _ROWS[-1], palette.RULE_GREY),
    *(Fill((216, y0 + 1, 474, y1 - 1), palette.LABEL_TINT) for y0, y1 in zip(_ROWS, _ROWS[1:])),
    *(Fill((476, y0 + 1, 929, y1 - 1)) for y0, y1 in zip(_ROWS, _ROWS[1:])),
    *(HLine(y, 216, 930) for y in _ROWS),
    VLine(475, _ROWS[0], _ROWS[-1]),
    VLine(930, _ROWS[0], _ROWS[-1]),
    VLine(882, _ROWS[2], _ROWS[-1]),
    *(label((216, y0 + 1, 474, y1 - 1), text) for y0, y1, text in zip(_ROWS, _ROWS[1:], _LABELS)),
    *(label((883, y0 + 1, 929, y1 - 1), unit, UNIT) for y0, y1, unit in zip(_ROWS[2:], _ROWS[3:], "注元元")),
)

LAYOUT = Layout(
    (931, 582),
    (
        Fill((0, 0, 930, 35)),
        Title((235, 7, 721, 30), TITLE_TEXT, Style(TITLE.face, 25, TITLE.colour)),
        Chequer((0, 36, 930, 57)),
        Frame((0, 61, 930, 345)),
        *_headings(62, 100),
        *_block(
            101,
            151,
            203,
            "选择的",
            (
                ("胆码的个数", "可从1-4中任意选"),
                ("托码的个数", "可从5-35中任意选"),
                ("胆码的个数", "固定为1", None),
                ("托码的个数", "可从2-12中任意选"),
            ),
            palette.GROUND,
        ),
        label((771, 102, 880, 150), "1", FIXED_BANKER),
        *_headings(204, 242),
        *_block(
            243,
            293,
            345,
            "中出的",
            (
                ("中的胆码的个数", "可从1-4中任意选"),
                ("托码的个数", "可从0-5中任意选"),
                ("中的胆码的个数", "可从0-1中任意选"),
                ("托码的个数", "可从0-2中任意选"),
            ),
            palette.WHITE,
        ),
        GradientBar((0, 346, 930, 360)),
        Chequer((0, 361, 930, 382)),
        *_results,
    ),
)
