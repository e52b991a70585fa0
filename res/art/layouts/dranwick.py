"""Dranwick's background (792 x 569): the rear banker-drag form."""

from drawing import palette

from .elements import Chequer, FatherChristmas, Fill, Frame, HLine, Layout, Stacked, Star, Title, VLine
from .styles import BLOCK, HEADING, TITLE, UNIT, label, prompt

TITLE_TEXT = "体育彩票超级大乐透--后区胆托投注查询系统"


def _block(top: int, heading_bottom: int, middle: int, bottom: int, name: str, captions, banker_cell):
    """One input block: the basic-number caption over its white area at the left, the star in the
    centre, and two caption and value rows at the right."""
    basic, banker, drags = captions
    return (
        Frame((0, top, 791, bottom)),
        Fill((1, top + 1, 63, bottom - 1), palette.LABEL_TINT),
        VLine(64, top, bottom),
        Stacked((1, top + 1, 63, bottom - 1), name, BLOCK),
        label((65, top + 1, 343, heading_bottom - 1), "基本号码", HEADING),
        label((441, top + 1, 790, heading_bottom - 1), "特别号码", HEADING),
        HLine(heading_bottom, 65, 791),
        HLine(middle, 65, 344),
        HLine(middle, 441, 791),
        VLine(344, heading_bottom, bottom),
        VLine(440, heading_bottom, bottom),
        VLine(624, heading_bottom, bottom),
        prompt((65, heading_bottom + 1, 343, middle - 1), *basic),
        Fill((65, middle + 1, 343, bottom - 1)),
        Star((350, heading_bottom + 5, 434, bottom - 5)),
        prompt((441, heading_bottom + 1, 623, middle - 1), *banker),
        Fill((625, heading_bottom + 1, 790, middle - 1), banker_cell),
        prompt((441, middle + 1, 623, bottom - 1), *drags),
        Fill((625, middle + 1, 790, bottom - 1)),
    )


_LABEL_ROWS = (382, 421, 458, 493, 527, 568)
_LABELS = ("您选择的投注类型为", "您选择的中奖号码类型为", "构成的总注数为", "购买所需金额为", "对应中的奖金数为")

# The first four result fields overlap one another, so their values share one open panel: only
# the label column and the unit column are ruled row by row.
_results = (
    FatherChristmas((0, 386, 149, 568)),
    Frame((151, _LABEL_ROWS[0], 791, _LABEL_ROWS[-1])),
    *(Fill((152, y0 + 1, 394, y1 - 1), palette.LABEL_TINT) for y0, y1 in zip(_LABEL_ROWS, _LABEL_ROWS[1:])),
    *(HLine(y, 151, 395) for y in _LABEL_ROWS[1:4]),
    HLine(527, 151, 791),
    VLine(395, _LABEL_ROWS[0], _LABEL_ROWS[-1]),
    VLine(755, 458, _LABEL_ROWS[-1]),
    HLine(458, 755, 791),
    HLine(493, 755, 791),
    *(label((152, y0 + 1, 394, y1 - 1), text) for y0, y1, text in zip(_LABEL_ROWS, _LABEL_ROWS[1:], _LABELS)),
    *(
        label((756, y0 + 1, 790, y1 - 1), unit, UNIT)
        for y0, y1, unit in zip(_LABEL_ROWS[2:], _LABEL_ROWS[3:], "注元元")
    ),
)

LAYOUT = Layout(
    (792, 569),
    (
        Title((146, 12, 645, 40), TITLE_TEXT, TITLE),
        Chequer((0, 50, 791, 71)),
        *_block(
            79,
            114,
            161,
            210,
            "选择的",
            (
                ("选的基本号码个数", "可从5-35中任意选"),
                ("胆码的个数", "可从1中任意选"),
                ("托码的个数", "可从2-12中任意选"),
            ),
            palette.GROUND,
        ),
        *_block(
            210,
            259,
            308,
            355,
            "中出的",
            (
                ("中的特别号码个数", "可从0-5中任意选"),
                ("中的胆码的个数", "可从0-1中任意选"),
                ("托码的个数", "可从0-2中任意选"),
            ),
            palette.WHITE,
        ),
        Chequer((0, 359, 791, 380)),
        *_results,
    ),
)
