"""Anti-aliased vector drawing: shapes are drawn on a larger transparent layer and scaled down."""

from PIL import Image, ImageChops, ImageDraw

SCALE = 4


class Pen:
    """Draws in the pixel coordinates of the target box while the layer is SCALE times larger."""

    def __init__(self, layer: Image.Image, scale: int):
        self.layer = layer
        self.draw = ImageDraw.Draw(layer)
        self.scale = scale

    def _pts(self, points):
        return [(x * self.scale, y * self.scale) for x, y in points]

    def _box(self, box):
        x0, y0, x1, y1 = box
        s = self.scale
        return (x0 * s, y0 * s, x1 * s, y1 * s)

    def ellipse(self, box, fill):
        self.draw.ellipse(self._box(box), fill=fill)

    def circle(self, centre, radius, fill):
        x, y = centre
        self.ellipse((x - radius, y - radius, x + radius, y + radius), fill)

    def polygon(self, points, fill):
        self.draw.polygon(self._pts(points), fill=fill)

    def rounded(self, box, radius, fill):
        self.draw.rounded_rectangle(self._box(box), radius=radius * self.scale, fill=fill)

    def line(self, points, fill, width):
        self.draw.line(self._pts(points), fill=fill, width=round(width * self.scale), joint="curve")

    def clip_rounded(self, box, radius):
        """Keeps only what has been drawn inside the rounded rectangle."""
        mask = Image.new("L", self.layer.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle(self._box(box), radius=radius * self.scale, fill=255)
        self.layer.putalpha(ImageChops.multiply(self.layer.getchannel("A"), mask))


def paint_smooth(image: Image.Image, origin, size, paint) -> None:
    """Calls paint(pen) on a transparent layer and blends the result onto image at origin."""
    w, h = size
    layer = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
    paint(Pen(layer, SCALE))
    # BOX averages whole source pixels: exact coverage, no ringing around the edges.
    small = layer.resize((w, h), Image.Resampling.BOX)
    base = image.crop((origin[0], origin[1], origin[0] + w, origin[1] + h)).convert("RGBA")
    image.paste(Image.alpha_composite(base, small).convert(image.mode), origin)
