"""The type styles every picture shares, and helpers that compose the recurring captions."""

from drawing import palette
from drawing.typeset import Run, Style

from .elements import Text

TITLE = Style("sans-bold", 26, palette.BLACK)
HEADING = Style("sans-bold", 21, palette.HEADING)
BLOCK = Style("sans-bold", 20, palette.HEADING)
LABEL = Style("sans-bold", 16, palette.INK)
SMALL = Style("sans", 14, palette.HINT)  # "请输入" and the accepted ranges
RESULT = Style("sans-bold", 20, palette.INK)
UNIT = Style("sans-bold", 22, palette.INK)
PLUS = Style("sans-bold", 34, palette.INK)
PRIZE_HEAD = Style("sans-bold", 16, palette.INK)


def line(*parts):
    """A line of (text, style) pairs."""
    return tuple(Run(text, style) for text, style in parts)


def prompt(box, label: str, hint: str, prefix: str = "请输入") -> Text:
    """The two-line input caption: "请输入 <label>" over the accepted range."""
    first = line((prefix, SMALL), (label, LABEL)) if prefix else line((label, LABEL))
    return Text(box, (first, line((hint, SMALL))))


def inline_prompt(box, label: str, hint: str, prefix: str = "请输入") -> Text:
    """The one-line input caption: "请输入 <label> <range>"."""
    return Text(box, (line((prefix, SMALL), (label, LABEL), (hint, SMALL)),))


def label(box, text: str, style: Style = RESULT, align: str = "center") -> Text:
    return Text(box, (line((text, style)),), align)
