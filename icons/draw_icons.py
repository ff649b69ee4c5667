#!/usr/bin/env python3
"""Draws the calculators' icons and writes them as PNG, ICO and SVG files.

Each icon is a few flat shapes on a rounded square, laid out on a 48 x 48 grid and drawn at
every size the desktop themes ask for, anti-aliased by sampling every pixel 4 x 4 times (2 x 2
above 48 pixels): the PNGs (colour with the square's smooth edge as alpha) for the Linux
desktop, <program>.png at 48 and <program>-<size>.png at the other sizes; the ICO (one 48 x 48
24-bit bitmap with its 1-bit transparency mask) for the Windows resources; the SVG, the same
shapes as vectors, for the scalable icon.

    draw_icons.py OUT_DIR            writes every program's files
    draw_icons.py --check DIR        exits 1 unless DIR holds exactly what would be written
"""
import struct
import sys
import zlib
from pathlib import Path

GRID = 48
SIZES = (16, 24, 32, 48, 64, 128, 256)
WHITE = (255, 255, 255)


class Canvas:
    """RGB pixels, and how much of each pixel the icon's outline covers (0 to 1). Shapes are
    given on the 48 x 48 grid."""

    def __init__(self, background, size):
        self.size = size
        self.scale = GRID / size
        self.sampling = 4 if size <= GRID else 2
        self.rgb = [[background] * size for _ in range(size)]
        self.coverage = [[0.0] * size for _ in range(size)]

    def samples(self, inside, x, y):
        n, scale = self.sampling, self.scale
        return sum(inside((x + (i + 0.5) / n) * scale, (y + (j + 0.5) / n) * scale)
                   for i in range(n) for j in range(n)) / (n * n)

    def rounded_square(self, left, top, right, bottom, radius):
        """The icon's outline."""
        def inside(x, y):
            cx, cy = min(max(x, left + radius), right - radius), min(max(y, top + radius), bottom - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius and left <= x < right and top <= y < bottom
        for y in range(self.size):
            for x in range(self.size):
                self.coverage[y][x] = self.samples(inside, x, y)

    def fill(self, inside, box, colour, alpha=1.0):
        box = [v / self.scale for v in box]
        x0, y0, x1, y1 = (max(0, int(box[0])), max(0, int(box[1])),
                          min(self.size, int(box[2]) + 1), min(self.size, int(box[3]) + 1))
        for y in range(y0, y1):
            for x in range(x0, x1):
                a = alpha * self.samples(inside, x, y)
                if a > 0:
                    old = self.rgb[y][x]
                    self.rgb[y][x] = tuple(round(o + (c - o) * a) for o, c in zip(old, colour))

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, (x0, y0, x1, y1), colour, alpha)

    def disc(self, cx, cy, r, colour, alpha=1.0):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def stroke(self, ax, ay, bx, by, width, colour, alpha=1.0):
        """A straight stroke with round ends."""
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        half = width / 2

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            px, py = ax + t * dx - x, ay + t * dy - y
            return px * px + py * py <= half * half
        self.fill(inside, (min(ax, bx) - half, min(ay, by) - half,
                           max(ax, bx) + half, max(ay, by) + half), colour, alpha)


class Vectors:
    """The same shapes as SVG elements, clipped to the outline."""

    def __init__(self, background):
        self.background = background
        self.elements = []

    @staticmethod
    def paint(colour, alpha):
        opacity = "" if alpha == 1.0 else f' opacity="{alpha:g}"'
        return 'fill="#%02x%02x%02x"%s' % (*colour, opacity)

    def rounded_square(self, left, top, right, bottom, radius):
        self.outline = (f'<rect x="{left:g}" y="{top:g}" width="{right - left:g}" '
                        f'height="{bottom - top:g}" rx="{radius:g}"/>')
        self.elements.append(f'<rect width="{GRID}" height="{GRID}" {self.paint(self.background, 1.0)}/>')

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        self.elements.append(f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
                             f'{self.paint(colour, alpha)}/>')

    def disc(self, cx, cy, r, colour, alpha=1.0):
        self.elements.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {self.paint(colour, alpha)}/>')

    def stroke(self, ax, ay, bx, by, width, colour, alpha=1.0):
        opacity = "" if alpha == 1.0 else f' stroke-opacity="{alpha:g}"'
        self.elements.append(f'<line x1="{ax:g}" y1="{ay:g}" x2="{bx:g}" y2="{by:g}" '
                             f'stroke="#%02x%02x%02x" stroke-width="{width:g}" '
                             f'stroke-linecap="round"{opacity}/>' % colour)

    def svg(self):
        body = "\n    ".join(self.elements)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
                f'viewBox="0 0 {GRID} {GRID}">\n'
                f'  <clipPath id="outline">{self.outline}</clipPath>\n'
                f'  <g clip-path="url(#outline)">\n    {body}\n  </g>\n</svg>\n').encode()


def tile(new, colour):
    """A rounded square of `colour`, its top half a little lighter, on the canvas that
    new(background) makes."""
    canvas = new(colour)
    canvas.rounded_square(1, 1, 47, 47, 8)
    canvas.rect(0, 0, GRID, 24, WHITE, alpha=0.12)
    return canvas


def fraction(canvas, cx, cy, colour=WHITE):
    """A small fraction: numerator dot, bar, denominator dot."""
    canvas.disc(cx, cy - 4, 1.7, colour)
    canvas.stroke(cx - 3.5, cy, cx + 3.5, cy, 2, colour)
    canvas.disc(cx, cy + 4, 1.7, colour)


def brackets(canvas, left, right, top, bottom, colour=WHITE):
    for x, inward in ((left, 3), (right, -3)):
        canvas.stroke(x, top, x, bottom, 2.4, colour)
        canvas.stroke(x, top, x + inward, top, 2.4, colour)
        canvas.stroke(x, bottom, x + inward, bottom, 2.4, colour)


def determinant(new):
    canvas = tile(new, (47, 109, 181))
    for x in (10, 38):
        canvas.stroke(x, 8, x, 40, 2.6, WHITE)
    for cx in (19, 29):
        for cy in (16, 32):
            fraction(canvas, cx, cy)
    return canvas


def inverse(new):
    canvas = tile(new, (46, 139, 87))
    brackets(canvas, 7, 31, 9, 41)
    for cx in (14, 24):
        for cy in (17, 33):
            fraction(canvas, cx, cy)
    canvas.stroke(34.5, 10, 38.5, 10, 2, WHITE)                # superscript minus
    canvas.stroke(42, 6, 42, 15, 2, WHITE)                     # superscript one
    canvas.stroke(42, 6, 40, 8, 1.6, WHITE)
    return canvas


def operations(new):
    canvas = tile(new, (217, 130, 43))
    canvas.stroke(24, 9, 24, 39, 1.2, WHITE, alpha=0.5)             # the four cells
    canvas.stroke(9, 24, 39, 24, 1.2, WHITE, alpha=0.5)
    canvas.stroke(11, 16, 21, 16, 2.6, WHITE)                  # sum
    canvas.stroke(16, 11, 16, 21, 2.6, WHITE)
    canvas.stroke(27, 16, 37, 16, 2.6, WHITE)                  # difference
    canvas.stroke(12.5, 28.5, 19.5, 35.5, 2.6, WHITE)          # product
    canvas.stroke(12.5, 35.5, 19.5, 28.5, 2.6, WHITE)
    canvas.disc(32, 32, 2.6, WHITE)                            # scalar multiple
    return canvas


def three_by_three(canvas, shown, colour):
    """A 3 x 3 matrix between brackets: a square of `colour` where shown(row, column), a faint
    zero elsewhere."""
    brackets(canvas, 8, 40, 9, 39)
    for row in range(3):
        for column in range(3):
            cx, cy = 16 + 8 * column, 16 + 8 * row
            if shown(row, column):
                canvas.rect(cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5, colour)
            else:
                canvas.disc(cx, cy, 1.3, WHITE, alpha=0.45)


def rank(new):
    canvas = tile(new, (123, 78, 163))
    three_by_three(canvas, lambda row, column: column >= row, WHITE)
    # The staircase under the pivots.
    steps = [(12, 20), (20, 20), (20, 28), (28, 28), (28, 36), (36, 36)]
    for (ax, ay), (bx, by) in zip(steps, steps[1:]):
        canvas.stroke(ax, ay, bx, by, 1.4, (255, 214, 102))
    return canvas


def system(new):
    canvas = tile(new, (192, 57, 43))
    # The brace that gathers the equations.
    canvas.stroke(13, 9, 10, 12, 2.4, WHITE)
    canvas.stroke(10, 12, 10, 21, 2.4, WHITE)
    canvas.stroke(10, 21, 7, 24, 2.4, WHITE)
    canvas.stroke(7, 24, 10, 27, 2.4, WHITE)
    canvas.stroke(10, 27, 10, 36, 2.4, WHITE)
    canvas.stroke(10, 36, 13, 39, 2.4, WHITE)
    # Three equations: two unknowns' terms, then "=" and the answer.
    for cy in (14, 24, 34):
        canvas.disc(18, cy, 2.2, WHITE)
        canvas.disc(25, cy, 2.2, WHITE)
        canvas.stroke(30.5, cy - 1.5, 34.5, cy - 1.5, 1.6, WHITE)
        canvas.stroke(30.5, cy + 1.5, 34.5, cy + 1.5, 1.6, WHITE)
        canvas.rect(37.5, cy - 2.5, 42.5, cy + 2.5, (255, 214, 102))
    return canvas


def eigen(new):
    canvas = tile(new, (22, 128, 140))
    # Λ, the diagonal form: the eigenvalues on the diagonal, zeros faint around them.
    three_by_three(canvas, lambda row, column: column == row, (255, 214, 102))
    return canvas


ICONS = {"detcalc": determinant, "invcalc": inverse, "matops": operations, "rankcalc": rank,
         "solvecalc": system, "eigcalc": eigen}


def png(canvas):
    size = canvas.size
    raw = b"".join(b"\0" + bytes(v for pixel, cover in zip(row, covers)
                                  for v in (*pixel, round(255 * cover)))
                   for row, covers in zip(canvas.rgb, canvas.coverage))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(canvas):
    # Bottom-up BGR rows (48 pixels fill whole 4-byte words), then the 1-bit AND mask, 1 for
    # transparent; transparent pixels are black so that Windows' XOR leaves the screen alone.
    opaque = [[cover >= 0.5 for cover in row] for row in reversed(canvas.coverage)]
    colour = b"".join(bytes(v for pixel, shown in zip(row, shown_row)
                            for v in (reversed(pixel) if shown else (0, 0, 0)))
                      for row, shown_row in zip(reversed(canvas.rgb), opaque))
    mask_row_bytes = (GRID + 31) // 32 * 4
    mask = b""
    for row in opaque:
        bits = 0
        for shown in row:
            bits = (bits << 1) | (0 if shown else 1)
        mask += bits.to_bytes(GRID // 8, "big").ljust(mask_row_bytes, b"\0")
    header = struct.pack("<IiiHHIIiiII", 40, GRID, 2 * GRID, 1, 24, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    image = header + colour + mask
    return (struct.pack("<HHH", 0, 1, 1) +
            struct.pack("<BBBBHHII", GRID, GRID, 0, 0, 1, 24, len(image), 6 + 16) + image)


def files():
    for name, draw in ICONS.items():
        for size in SIZES:
            canvas = draw(lambda background: Canvas(background, size))
            yield f"{name}.png" if size == GRID else f"{name}-{size}.png", png(canvas)
            if size == GRID:
                yield f"{name}.ico", ico(canvas)
        yield f"{name}.svg", draw(Vectors).svg()


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        stale = [name for name, data in files()
                 if not (Path(argv[2]) / name).is_file() or (Path(argv[2]) / name).read_bytes() != data]
        for name in stale:
            print(f"{name} differs from what draw_icons.py draws; run it again", file=sys.stderr)
        return 1 if stale else 0
    if len(argv) == 2:
        for name, data in files():
            (Path(argv[1]) / name).write_bytes(data)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
