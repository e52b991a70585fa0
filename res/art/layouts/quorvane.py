"""Quorvane's background (918 x 533): the compound-bet form with its thirteen-column prize table."""

from drawing import palette

from .elements import Diamonds, FatherChristmas, Fill, Frame, GradientBar, HLine, Layout, Title, VLine
from .styles import PLUS, PRIZE_HEAD, RESULT, TITLE, UNIT, inline_prompt, label

TITLE_TEXT = "体育彩票超级大乐透--复式投注查询系统"
COLUMNS = (1, 108, 207, 312, 375, 440, 498, 556, 624, 682, 742, 802, 861, 917)
HEADINGS = ("5+2", "5+1", "5+0", "4+2", "4+1", "4+0", "3+2", "3+1", "3+0", "2+2", "2+1", "1+2", "0+2")

_input_boxes = (
    inline_prompt((2, 89, 374, 107), "基本号码", "可从5-35中任意选"),
    inline_prompt((557, 89, 916, 107), "特别号码", "可从2-12中任意选"),
    Fill((2, 113, 374, 182)),
    Frame((2, 113, 374, 182)),
    Fill((557, 113, 916, 182)),
    Frame((557, 113, 916, 182)),
    GradientBar((2, 183, 374, 200)),
    GradientBar((557, 183, 916, 200)),
)

# Row labels in the middle; at the right the table whose cells stay the ground colour, because
# the result fields show the picture's own top-left corner, which is plain ground here.
_results = (
    FatherChristmas((0, 238, 107, 370)),
    label((108, 240, 556, 278), "您选择的投注类型为"),
    label((108, 286, 556, 324), "构成的总注数为"),
    label((108, 331, 556, 369), "购买所需金额为"),
    HLine(282, 120, 544, palette.RULE_GREY),
    HLine(326, 120, 544, palette.RULE_GREY),
    Frame((556, 234, 917, 371)),
    HLine(282, 556, 917),
    HLine(326, 556, 917),
    VLine(682, 234, 282),
    VLine(802, 234, 282),
    VLine(741, 282, 371),
    label((683, 235, 801, 281), "+", PLUS),
    label((742, 283, 916, 325), "注", UNIT),
    label((742, 327, 916, 370), "元", UNIT),
)

# The value row below the headings has no column lines: the prize fields are wider than their
# columns and would show any line they cover.
_prize_table = (
    label((21, 431, 600, 455), "对应中下列号码时的奖金数为", RESULT, align="left"),
    Fill((1, 466, 917, 491), palette.HEADER_GREY),
    HLine(466, 1, 917),
    HLine(491, 1, 917),
    *(VLine(x, 466, 491) for x in COLUMNS),
    *(label((x0 + 1, 467, x1 - 1, 490), h, PRIZE_HEAD) for x0, x1, h in zip(COLUMNS, COLUMNS[1:], HEADINGS)),
    HLine(531, 1, 917),
)

LAYOUT = Layout(
    (918, 533),
    (
        Title((199, 9, 717, 34), TITLE_TEXT, TITLE),
        Diamonds((0, 45, 917, 72)),
        *_input_boxes,
        Diamonds((0, 203, 917, 232)),
        *_results,
        GradientBar((0, 372, 917, 392)),
        Diamonds((0, 395, 917, 425)),
        *_prize_table,
    ),
)
