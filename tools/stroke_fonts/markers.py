"""The marker font "symbols.chr": 189 line-stroke pictograms and markers on a 35 x 35 grid (x and y
0..35 upward, centred on (17.5, 17.5)). Signs that the Hershey fonts have (plot markers, symbols,
music, astronomy and the zodiac, mathematical signs and digits) are taken from them and fitted to
the grid; the others are drawn here with a few lines each."""

import math

from .hershey import read_hershey

GRID = 35
CENTRE = GRID / 2

# Glyphs set here letter for letter rather than fitted from the Hershey sets: the plus and the
# square marker.
GIVEN = {206: "H3HWu3HWH", 223: "44V4VV4V44"}


# --- drawing on the grid -------------------------------------------------------------------------

def line(x1, y1, x2, y2):
    return [[(x1, y1), (x2, y2)]]


def poly(*points):
    return [list(points)]


def closed(*points):
    return [list(points) + [points[0]]]


def rect(x0, y0, x1, y1):
    return closed((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def arc(cx, cy, rx, ry, start, end, pieces=16):
    """Points on an ellipse from `start` to `end` degrees (anticlockwise)."""
    return [[(cx + rx * math.cos(math.radians(start + (end - start) * k / pieces)),
              cy + ry * math.sin(math.radians(start + (end - start) * k / pieces))) for k in range(pieces + 1)]]


def circle(cx, cy, r, pieces=20):
    return arc(cx, cy, r, r, 0, 360, pieces)


def turned(runs, quarters):
    """Turned by quarter turns anticlockwise about the centre."""
    result = runs
    for _ in range(quarters % 4):
        result = [[(CENTRE - (y - CENTRE), CENTRE + (x - CENTRE)) for x, y in run] for run in result]
    return result


def mirrored(runs):
    return [[(GRID - x, y) for x, y in run] for run in runs]


def scaled(runs, factor, cx=CENTRE, cy=CENTRE):
    return [[(cx + (x - CENTRE) * factor, cy + (y - CENTRE) * factor) for x, y in run] for run in runs]


def moved(runs, dx, dy):
    return [[(x + dx, y + dy) for x, y in run] for run in runs]


def join(*parts):
    return [run for part in parts for run in part]


class Hershey:
    """Glyphs of the Hershey fonts, fitted into a square of the grid."""

    def __init__(self, folder):
        self.fonts = {name: read_hershey(folder / f"{name}.jhf")
                      for name in ("markers", "symbolic", "music", "astrology", "mathupp")}

    def glyph(self, font, index, low=3, high=32):
        """Glyph `index` of the font, its larger side spanning low..high, centred; y turned upward."""
        runs = self.fonts[font][index]
        xs = [x for run in runs for x, _ in run]
        ys = [y for run in runs for _, y in run]
        span = max(max(xs) - min(xs), max(ys) - min(ys), 1)
        factor = (high - low) / span
        mx, my = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
        middle = (low + high) / 2
        return [[(middle + (x - mx) * factor, middle - (y - my) * factor) for x, y in run] for run in runs]

    def digit(self, value, x, y, size):
        """A digit of the Hershey digits with its lower left corner at (x, y), `size` high."""
        return self.text(str(value), x, y, size)

    def text(self, characters, x, y, size):
        result = []
        for k, character in enumerate(characters):
            index = {"/": 15}.get(character, 16 + int(character) if character.isdigit() else None)
            runs = self.fonts["mathupp"][index]
            factor = size / 21  # Hershey digits stand 21 units high
            result += [[(x + k * 0.62 * size + (px + 10) * factor * 0.55, y + (9 - py) * factor) for px, py in run]
                       for run in runs]
        return result


# --- the repertoire ------------------------------------------------------------------------------

def arrow(quarters, diagonal=False):
    """A thin arrow pointing up, turned by quarter turns (or half a quarter more)."""
    runs = join(line(17.5, 3, 17.5, 32), poly((10, 24), (17.5, 32), (25, 24)))
    if diagonal:
        runs = [[(CENTRE + (x - CENTRE - (y - CENTRE)) * 0.7071, CENTRE + (x - CENTRE + y - CENTRE) * 0.7071)
                 for x, y in run] for run in runs]
        runs = scaled(runs, 0.95)
    return turned(runs, quarters)


def block_arrow(quarters, diagonal=False):
    runs = closed((13, 3), (22, 3), (22, 20), (29, 20), (17.5, 32), (6, 20), (13, 20))
    if diagonal:
        runs = [[(CENTRE + (x - CENTRE - (y - CENTRE)) * 0.7071, CENTRE + (x - CENTRE + y - CENTRE) * 0.7071)
                 for x, y in run] for run in runs]
        runs = scaled(runs, 0.9)
    return turned(runs, quarters)


def hand(quarters, style):
    """A hand pointing right (a fist with the index finger), turned."""
    if style == 0:
        runs = join(poly((3, 12), (3, 24), (10, 26), (30, 26), (32, 24), (30, 22), (17, 22)),
                    poly((17, 22), (19, 20), (17, 18), (19, 16), (17, 14), (18, 12), (16, 10), (3, 12)),
                    line(10, 26, 13, 22))
    else:
        runs = join(poly((4, 10), (4, 24), (14, 24), (32, 24), (32, 20), (18, 20)),
                    poly((18, 20), (18, 10), (4, 10)), line(14, 20, 14, 10), line(10, 20, 10, 10))
    return turned(runs, quarters)


def star(points, outer, inner, cx=CENTRE, cy=CENTRE, turn=90):
    corners = []
    for k in range(2 * points):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + 180 * k / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return closed(*corners)


def polygon_marker(sides, radius=14, turn=90):
    corners = [(CENTRE + radius * math.cos(math.radians(turn + 360 * k / sides)),
                CENTRE + radius * math.sin(math.radians(turn + 360 * k / sides))) for k in range(sides)]
    return closed(*corners)


def from_centre(*ends):
    """Rays from the centre to each end (plot markers are drawn from the centre outwards)."""
    return [[(CENTRE, CENTRE), end] for end in ends]


def circled_letter(letter_runs):
    return join(circle(CENTRE, CENTRE, 15), scaled(letter_runs, 0.6))


def build(hershey_folder):
    h = Hershey(hershey_folder)
    g = {}
    # 33..40 thin arrows: up, down, right, left, up-right, down-left, down-right, up-left.
    for code, (quarters, diagonal) in zip(range(33, 41), [(0, False), (2, False), (3, False), (1, False),
                                                          (3, True), (1, True), (2, True), (0, True)]):
        g[code] = arrow(quarters, diagonal)
    # 41..48 outlined block arrows in the same directions.
    for code, (quarters, diagonal) in zip(range(41, 49), [(0, False), (2, False), (3, False), (1, False),
                                                          (3, True), (1, True), (2, True), (0, True)]):
        g[code] = block_arrow(quarters, diagonal)
    # 49..52 pointing hands: right, left, up, down.
    for code, quarters in zip(range(49, 53), (0, 2, 1, 3)):
        g[code] = hand(quarters, 0)
    # 53..63 crossed boxes, four-way arrow, stars, cross, crescent, flag, fir tree.
    g[53] = join(rect(4, 4, 31, 31), line(4, 4, 31, 31), line(4, 31, 31, 4))
    g[54] = join(rect(4, 4, 31, 31), line(17.5, 4, 17.5, 31), line(4, 17.5, 31, 17.5))
    g[55] = join(rect(4, 4, 31, 31), line(4, 4, 31, 31), line(4, 31, 31, 4), line(17.5, 4, 17.5, 31), line(4, 17.5, 31, 17.5))
    g[56] = join(rect(4, 4, 31, 31), rect(8, 8, 27, 27), line(8, 8, 27, 27), line(8, 27, 27, 8))
    g[57] = join(line(17.5, 3, 17.5, 32), line(3, 17.5, 32, 17.5), *[turned(poly((13, 27), (17.5, 32), (22, 27)), q) for q in range(4)])
    g[58] = star(5, 15, 6)
    g[59] = h.glyph("symbolic", 64)
    g[60] = join(line(17.5, 2, 17.5, 33), line(8, 24, 27, 24))
    g[61] = h.glyph("astrology", 27)
    g[62] = h.glyph("symbolic", 54)
    g[63] = h.glyph("symbolic", 67)
    # 64..79.
    g[64] = from_centre(*[(CENTRE + 15 * math.cos(math.radians(a)), CENTRE + 15 * math.sin(math.radians(a)))
                          for a in range(0, 360, 30)])
    g[65] = join(poly((24, 28), (21, 31), (17, 31), (14, 28), (14, 12), (11, 6), (7, 5)), poly((7, 5), (26, 5), (28, 8)),
                 line(9, 18, 22, 18))
    g[66] = circled_letter(join(poly((12, 8), (12, 27), (20, 27), (23, 24), (23, 20), (20, 17), (12, 17)), line(18, 17, 24, 8)))
    g[67] = circled_letter(arc(CENTRE, CENTRE, 9, 10, 40, 320))
    g[68] = h.glyph("symbolic", 77)
    g[69] = h.glyph("symbolic", 78)
    g[70] = h.glyph("symbolic", 79)
    g[71] = h.glyph("symbolic", 80)
    g[72] = h.glyph("symbolic", 72)
    g[73] = join(line(17.5, 3, 17.5, 32), poly((17.5, 32), (11, 24), (13, 17), (17.5, 14)),
                 poly((17.5, 32), (24, 24), (22, 17), (17.5, 14)), poly((17.5, 18), (8, 20), (4, 16), (7, 12), (12, 14)),
                 poly((17.5, 18), (27, 20), (31, 16), (28, 12), (23, 14)), line(10, 10, 25, 10))
    g[74] = h.glyph("astrology", 5)
    g[75] = h.glyph("astrology", 7)
    g[76] = h.glyph("symbolic", 58)
    g[77] = h.glyph("symbolic", 73)
    g[78] = join(*[moved(arc(0, 0, 4, 3, 180, 360, 8) + arc(8, 0, 4, 3, 0, 180, 8) + arc(16, 0, 4, 3, 180, 360, 8) +
                         arc(24, 0, 4, 3, 0, 180, 8), 5.5, y) for y in (10, 17.5, 25)])
    g[79] = join(line(4, 21, 31, 21), poly((25, 26), (31, 21)), line(4, 14, 31, 14), poly((10, 9), (4, 14)))
    # 80..96: triangle, ornamental crosses, office and computer pictograms.
    g[80] = h.glyph("markers", 48)
    g[81] = h.glyph("symbolic", 74)
    g[82] = h.glyph("symbolic", 75)
    g[83] = join(rect(5, 12, 30, 31), rect(8, 16, 27, 28), poly((14, 12), (12, 6), (23, 6), (21, 12)))
    g[84] = join(rect(7, 15, 28, 31), rect(10, 18, 25, 28), rect(4, 4, 31, 11), line(8, 7, 20, 7), line(24, 7, 27, 7))
    g[85] = join(rect(3, 10, 32, 22), poly((9, 22), (9, 31), (26, 31), (26, 22)), poly((9, 10), (9, 4), (26, 4), (26, 10)),
                 line(12, 27, 23, 27), line(26, 16, 29, 16))
    g[86] = join(rect(3, 10, 32, 25), line(7, 17.5, 20, 17.5), rect(24, 15, 28, 20))
    g[87] = join(rect(2, 9, 33, 25), *[line(x, 21, x + 2, 21) for x in range(5, 30, 4)],
                 *[line(x, 17, x + 2, 17) for x in range(6, 30, 4)], line(9, 13, 26, 13))
    g[88] = h.glyph("symbolic", 65)
    g[89] = join(poly((4, 4), (4, 31), (27, 31), (31, 27), (31, 4), (4, 4)), rect(10, 20, 25, 31), rect(9, 4, 26, 14))
    g[90] = join(*[moved(join(poly((4, 4), (4, 14), (25, 14), (27, 12), (27, 4), (4, 4)), rect(9, 9, 20, 14)), 2 * k, 9 * k)
                   for k in range(3)])
    g[91] = join(rect(4, 4, 31, 31), circle(11, 22, 5, 12), circle(24, 22, 5, 12), line(8, 9, 27, 9))
    g[92] = poly((22, 33), (10, 17), (19, 17), (11, 3), (27, 21), (18, 21), (26, 33))
    g[93] = join(rect(3, 5, 32, 30), line(3, 25, 32, 25), line(17.5, 5, 17.5, 25), line(3, 15, 32, 15))
    g[94] = join(poly((6, 3), (6, 32), (22, 32), (29, 25), (29, 3), (6, 3)), poly((22, 32), (22, 25), (29, 25)),
                 *[line(10, y, 25, y) for y in (20, 15, 10)])
    g[95] = join(rect(4, 3, 24, 27), poly((8, 27), (8, 31), (28, 31), (28, 7), (24, 7)), poly((12, 31), (12, 34), (32, 34), (32, 11), (28, 11)))
    g[96] = join(rect(3, 8, 32, 27), poly((3, 27), (17.5, 16), (32, 27)))
    # 97..111: hands of a second style, charts, folders, documents, dot.
    for code, quarters in zip(range(97, 101), (0, 2, 1, 3)):
        g[code] = hand(quarters, 1)
    g[101] = join(poly((3, 32), (3, 3), (32, 3)), rect(7, 3, 11, 15), rect(14, 3, 18, 26), rect(21, 3, 25, 20), rect(28, 3, 32, 10))
    g[102] = join(poly((3, 32), (3, 3), (32, 3)), rect(3, 24, 20, 28), rect(3, 17, 29, 21), rect(3, 10, 14, 14))
    g[103] = join(poly((3, 32), (3, 3), (32, 3)), poly(*[(4 + 28 * t / 10, 4 + 26 * math.exp(-3 * t / 10)) for t in range(11)]))
    g[104] = join(poly((3, 32), (3, 3), (32, 3)), poly((4, 8), (10, 16), (16, 12), (22, 24), (28, 20), (32, 29)))
    g[105] = join(poly((3, 32), (3, 3), (32, 3)),
                  *[join(line(x - 1, y, x + 1, y), line(x, y - 1, x, y + 1)) for x, y in ((8, 9), (12, 15), (15, 11), (20, 20), (24, 17), (28, 26))])
    g[106] = join(poly((3, 32), (3, 3), (32, 3)), poly((4, 4), (11, 20), (18, 4)), poly((15, 4), (23, 28), (31, 4)))
    g[107] = join(circle(CENTRE, CENTRE, 14, 24), line(CENTRE, CENTRE, CENTRE, 31.5), line(CENTRE, CENTRE, 29, 9.5),
                  line(CENTRE, CENTRE, 4, 13))
    g[108] = join(poly((3, 5), (3, 28), (13, 28), (16, 25), (32, 25), (32, 5), (3, 5)), line(3, 21, 32, 21))
    g[109] = join(poly((3, 5), (3, 28), (13, 28), (16, 25), (28, 25), (28, 19)), poly((3, 5), (9, 19), (34, 19), (28, 5), (3, 5)))
    g[110] = join(*[rect(4 + 4 * k, 4 + 4 * k, 22 + 4 * k, 26 + 4 * k) for k in range(3)])
    g[111] = join(circle(CENTRE, CENTRE, 3, 8), circle(CENTRE, CENTRE, 1.5, 6))
    # 112..126 music.
    whole = h.glyph("music", 4, 12, 23)
    half = h.glyph("music", 5, 12, 23)
    filled = h.glyph("music", 6, 12, 23)
    stem = [[(22, 18), (22, 33)]]
    g[112] = whole
    g[113] = join(half, stem)
    g[114] = join(filled, stem)
    g[115] = join(filled, stem, poly((22, 33), (28, 26), (27, 20)))
    g[116] = join(filled, stem, poly((22, 33), (28, 26), (27, 20)), poly((22, 28), (28, 21), (27, 16)))
    g[117] = h.glyph("music", 7)
    g[118] = h.glyph("music", 8)
    g[119] = h.glyph("music", 9)
    g[120] = h.glyph("music", 10, 8, 27)
    g[121] = h.glyph("music", 11, 8, 27)
    g[122] = h.glyph("music", 12)
    g[123] = h.glyph("music", 13)
    g[124] = h.glyph("music", 27, 1, 34)
    g[125] = h.glyph("music", 29, 3, 32)
    g[126] = h.glyph("music", 31, 3, 32)
    # 161..191 mathematical signs.
    math_signs = {161: 13, 162: 11, 163: 1, 164: 2, 165: 3, 167: 88, 168: 29, 169: 31, 170: 32, 174: 89,
                  175: 28, 176: 30, 177: 6, 178: 7, 179: 62, 180: 72, 181: 26, 182: 27, 183: 66, 184: 80, 185: 63,
                  186: 68, 187: 69, 188: 70, 189: 71, 190: 77}
    for code, index in math_signs.items():
        g[code] = h.glyph("mathupp", index, 6, 29)
    g[166] = circle(CENTRE, CENTRE, 1.5, 6)  # the centred dot, at the size of a dot
    g[171] = join(h.glyph("mathupp", 32, 6, 29), line(12, 6, 23, 29))
    g[172] = join(circle(17.5, 25, 2, 6), circle(11, 11, 2, 6), circle(24, 11, 2, 6))
    g[173] = join(arc(12, 24, 4.5, 3, 0, 180, 8), arc(21, 24, 4.5, 3, 180, 360, 8), line(7, 17, 28, 17), line(7, 11, 28, 11))
    g[191] = join(h.glyph("mathupp", 80, 3, 32), circle(CENTRE, CENTRE, 4, 10))
    # 192..202 fractions.
    fractions = {192: "12", 193: "13", 194: "16", 195: "18", 196: "23", 197: "38", 198: "58", 199: "78", 200: "56",
                 201: "14", 202: "34"}
    for code, (top, bottom) in fractions.items():
        g[code] = join(h.digit(top, 4, 19, 12), line(7, 5, 28, 30), h.digit(bottom, 20, 3, 12))
    # 203..229 plot markers, most from the centre outwards.
    g[203] = rect(5, 5, 30, 30)
    g[204] = polygon_marker(8, 14, 22.5)
    g[205] = polygon_marker(3, 15)
    g[207] = from_centre((4, 4), (31, 31), (4, 31), (31, 4))
    g[208] = polygon_marker(4, 15)
    g[209] = from_centre((17.5, 3), (17.5, 32), (3, 17.5), (32, 17.5), (7, 7), (28, 28), (7, 28), (28, 7))
    g[210] = from_centre(*[(CENTRE + 15 * math.cos(math.radians(a)), CENTRE + 15 * math.sin(math.radians(a)))
                           for a in (90, 210, 330)])
    g[211] = star(5, 15, 6)
    g[212] = join(polygon_marker(3, 15), polygon_marker(3, 15, 270))
    g[213] = closed((5, 5), (30, 5), (5, 30), (30, 30))
    g[214] = closed((5, 5), (5, 30), (30, 5), (30, 30))
    g[215] = circle(CENTRE, CENTRE, 14, 24)
    g[216] = from_centre((17.5, 9), (17.5, 26), (9, 17.5), (26, 17.5))
    g[217] = join(polygon_marker(4, 15), polygon_marker(4, 9))
    g[218] = join(rect(5, 5, 30, 30), rect(11, 11, 24, 24))
    g[219] = join(rect(5, 5, 30, 30), rect(16.5, 16.5, 18.5, 18.5))
    g[220] = polygon_marker(3, 15, 270)
    g[221] = join(circle(CENTRE, CENTRE, 14, 24), circle(CENTRE, CENTRE, 2, 6))
    g[222] = join(polygon_marker(4, 15), from_centre((17.5, 2.5), (17.5, 32.5), (2.5, 17.5), (32.5, 17.5)))
    g[224] = join(polygon_marker(8, 14, 22.5), from_centre((7, 7), (28, 28), (7, 28), (28, 7)))
    g[225] = star(6, 15, 7)
    g[226] = join(from_centre((17.5, 3), (17.5, 32), (3, 17.5), (32, 17.5)), circle(CENTRE, CENTRE, 9, 16))
    g[227] = join(from_centre((4, 4), (31, 31), (4, 31), (31, 4)), circle(CENTRE, CENTRE, 9, 16))
    g[228] = join(polygon_marker(4, 15), polygon_marker(4, 10), polygon_marker(4, 5))
    g[229] = join(rect(5, 5, 30, 30), rect(10, 10, 25, 25), rect(15, 15, 20, 20))
    # 230..246 sun, earth, Neptune, comet, ascending node, the zodiac from Aries to Pisces.
    astronomy = {230: 3, 231: 6, 232: 15, 233: 28, 234: 30, 235: 32, 236: 59, 237: 61, 238: 62, 239: 63, 240: 64,
                 242: 91, 243: 92, 244: 93, 245: 94, 246: 1}
    for code, index in astronomy.items():
        g[code] = h.glyph("astrology", index)
    g[241] = join(line(5, 8, 30, 8), poly((5, 14), (11, 14), *arc(17.5, 19, 7, 7, 220, -40, 12)[0], (24, 14), (30, 14)))
    # 247..255 circuit symbols.
    g[247] = join(line(3, 17.5, 14, 17.5), line(14, 8, 14, 27), line(21, 12, 21, 23), line(21, 17.5, 32, 17.5),
                  line(7, 24, 11, 24), line(9, 22, 9, 26))
    g[248] = join(line(3, 17.5, 32, 17.5), closed((12, 9), (12, 26), (23, 17.5)), line(23, 9, 23, 26))
    g[249] = join(g[248], line(20, 25, 26, 31), poly((23, 31), (26, 31), (26, 28)), line(24, 23, 30, 29))
    g[250] = join(circle(19, 17.5, 12, 20), line(3, 17.5, 15, 17.5), line(15, 10, 15, 25), line(15, 14, 23, 7),
                  line(15, 21, 23, 28), poly((20, 27), (23, 28), (22, 25)))
    g[251] = join(circle(CENTRE, CENTRE, 11, 20), line(9.7, 9.7, 25.3, 25.3), line(9.7, 25.3, 25.3, 9.7),
                  line(2, 17.5, 6.5, 17.5), line(28.5, 17.5, 33, 17.5))
    g[252] = join(line(2, 17.5, 8, 17.5), rect(8, 13, 27, 22), line(27, 17.5, 33, 17.5))
    g[253] = join(g[252], line(9, 7, 26, 28), poly((22, 28), (26, 28), (26, 24)))
    g[254] = join(line(3, 17.5, 15, 17.5), line(15, 8, 15, 27), line(20, 8, 20, 27), line(20, 17.5, 32, 17.5))
    g[255] = join(closed((8, 5), (8, 30), (29, 17.5)), line(2, 11, 8, 11), line(2, 24, 8, 24), line(29, 17.5, 34, 17.5))
    return {code: tidy(runs) for code, runs in g.items()}


def tidy(runs):
    """Runs on whole grid units within the grid, without repeated points; a run that shrank to one
    point becomes a dot of two points; runs longer than 100 points are cut."""
    result = []
    for run in runs:
        points = []
        for x, y in run:
            p = (min(GRID, max(0, round(x))), min(GRID, max(0, round(y))))
            if not points or points[-1] != p:
                points.append(p)
        if len(points) == 1:
            x, y = points[0]
            points.append((x, y + 1) if y < GRID else (x, y - 1))
        while len(points) > 100:
            result.append(points[:100])
            points = points[99:]
        result.append(points)
    return result
