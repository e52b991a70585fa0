"""The named colours shared by every picture, so that the four programs look like one family."""

GROUND = (236, 233, 216)  # the dialog ground, also of the beige cells
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
HEADER_GREY = (192, 192, 192)
RULE_GREY = (150, 150, 150)

INK = (20, 20, 20)  # captions: near-black reads softer than pure black on beige
HINT = (70, 78, 96)  # the small "可从…" and "请输入" type
HEADING = (16, 48, 120)  # column headings and block labels
FIGURE_RED = (214, 24, 32)

# Chequered strips and glossy bars.
STRIP_BLUE = (38, 78, 170)
STRIP_LILAC = (176, 158, 218)
BAR_LIGHT = (132, 176, 236)
BAR_DARK = (22, 62, 150)
BAND_BLUE = (18, 66, 156)
BAND_YELLOW = (250, 204, 40)
LABEL_TINT = (214, 220, 238)  # behind the block labels "选择的", "中出的" and the result labels

# The five bars of the star logo, in drawing order.
STAR_BARS = (
    (226, 36, 44),
    (247, 150, 30),
    (0, 160, 80),
    (0, 112, 192),
    (140, 50, 150),
)
