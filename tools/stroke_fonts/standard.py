"""The standard stroke font "standard.chr" from the Simplex Roman glyphs of the Hershey fonts
(futural.jhf of Debian's hershey-fonts-data): codes 33..126 scaled to the grid (x 0..6, y 0..11
upward, the baseline at y = 2, capitals up to 11, descenders down to 0), the euro sign under 127,
and 161..255 of Windows-1252 composed from those glyphs, accents and a few strokes drawn here.
Thirteen glyphs are set here letter for letter (GIVEN); runs have at most 15 points."""

from .hershey import read_hershey

SOURCE = "futural.jhf"

# Glyphs set here letter for letter rather than made from the Hershey glyphs (the euro sign is
# stored under 127).
GIVEN = {
    33: "3233u363B",                               # !
    34: "1B19u4B49",                               # double quote
    43: "3339u0666",                               # +
    45: "0666",                                    # -
    48: "1204091B5B696452125B",                    # 0
    49: "323B19",                                  # 1
    65: "023B62u1555",                             # A
    67: "64521204091B5B69",                        # C
    97: "5852u5422120406183856",                   # a
    103: "00405158u5748180605134354",              # g
    127: "63522214192B5B6Au0656u0767",             # euro
    176: "2B4B49292B",                             # degree
    252: "0803123254u5852u1A2A29191Au4A5A59494A",  # u with diaeresis
}

# The points of one run at the most: a longer Hershey stroke goes on in a new run from its last point.
MOST_RUN_POINTS = 15

# Hershey coordinates: letters 'R' = 0, y downward; Simplex capitals stand from -12 to the baseline 9.
HERSHEY_BASELINE = 9
HERSHEY_CAP = -12
X_SCALE = 6.0 / 16.0  # a capital A spans -8..8


def clamp(value, low, high):
    return max(low, min(high, value))


def to_grid(runs, top=11):
    """Hershey runs scaled to the grid, capitals reaching `top`; points rounded and limited to the grid."""
    y_scale = (top - 2) / (HERSHEY_BASELINE - HERSHEY_CAP)
    return [[(clamp(round(3 + x * X_SCALE), 0, 6), clamp(round(2 + (HERSHEY_BASELINE - y) * y_scale), 0, 11))
             for x, y in run] for run in runs]


def tidy(runs):
    """Runs without repeated points and without points on a straight line between their neighbours;
    a run that shrank to one point becomes a short vertical tick, so that every run keeps two points;
    a run longer than MOST_RUN_POINTS is split."""
    result = []
    for run in runs:
        points = []
        for p in run:
            if not points or points[-1] != p:
                points.append(p)
        k = 1
        while k < len(points) - 1:
            (ax, ay), (bx, by), (cx, cy) = points[k - 1], points[k], points[k + 1]
            same_line = (bx - ax) * (cy - by) == (by - ay) * (cx - bx)
            same_way = (bx - ax) * (cx - bx) >= 0 and (by - ay) * (cy - by) >= 0
            if same_line and same_way:
                del points[k]
            else:
                k += 1
        if len(points) == 1:
            x, y = points[0]
            points.append((x, y + 1) if y < 11 else (x, y - 1))
        result.append(points)
    return split_long_runs(result)


def split_long_runs(runs):
    """Runs of at most MOST_RUN_POINTS points, each piece of a longer run starting where the last ended."""
    result = []
    for run in runs:
        while len(run) > MOST_RUN_POINTS:
            result.append(run[:MOST_RUN_POINTS])
            run = run[MOST_RUN_POINTS - 1:]
        result.append(run)
    return result


def shifted(runs, dx=0, dy=0):
    return [[(x + dx, y + dy) for x, y in run] for run in runs]


def flipped(runs):
    """Turned half round about the cell's centre (x 3, y 6.5 between the baseline and the top)."""
    return [[(6 - x, clamp(13 - y, 0, 11)) for x, y in run] for run in runs]


# Accents above a small letter (x-height 8) and above a capital drawn up to 9.
ACCENTS = {
    "grave": ([[(2, 11), (3, 9)]], [[(2, 11), (3, 10)]]),
    "acute": ([[(3, 9), (4, 11)]], [[(3, 10), (4, 11)]]),
    "circumflex": ([[(1, 9), (3, 11), (5, 9)]], [[(1, 10), (3, 11), (5, 10)]]),
    "tilde": ([[(1, 10), (2, 11), (4, 10), (5, 11)]], [[(1, 10), (2, 11), (4, 10), (5, 11)]]),
    "diaeresis": ([[(1, 10), (1, 11)], [(5, 10), (5, 11)]], [[(1, 10), (1, 11)], [(5, 10), (5, 11)]]),
    "ring": ([[(3, 9), (2, 10), (3, 11), (4, 10), (3, 9)]], [[(3, 10), (2, 11), (4, 11), (3, 10)]]),
}
CEDILLA = [[(3, 2), (3, 1), (2, 0)]]

# Windows-1252 codes 192..255: the letter and its accent.
ACCENTED = {
    "ÀÁÂÃÄÅ": "A", "ÈÉÊË": "E", "ÌÍÎÏ": "I", "ÒÓÔÕÖ": "O", "ÙÚÛÜ": "U", "Ý": "Y", "Ñ": "N",
    "àáâãäå": "a", "èéêë": "e", "ìíîï": "i", "òóôõö": "o", "ùúûü": "u", "ýÿ": "y", "ñ": "n",
}
ACCENT_OF = {
    "ÀÈÌÒÙàèìòù": "grave", "ÁÉÍÓÚÝáéíóúý": "acute", "ÂÊÎÔÛâêîôû": "circumflex", "ÃÕÑãõñ": "tilde",
    "ÄËÏÖÜäëïöüÿ": "diaeresis", "Åå": "ring",
}

# Strokes drawn here for the signs and letters the Hershey glyphs do not give.
DRAWN = {
    "¤": [[(1, 4), (5, 4), (5, 8), (1, 8), (1, 4)], [(0, 3), (1, 4)], [(6, 3), (5, 4)], [(0, 9), (1, 8)], [(6, 9), (5, 8)]],
    "¦": [[(3, 0), (3, 5)], [(3, 7), (3, 11)]],
    "§": [[(5, 10), (4, 11), (2, 11), (1, 10), (1, 8), (5, 6), (5, 4), (4, 3)],
          [(2, 9), (1, 8), (1, 6), (5, 4), (5, 2), (4, 1), (2, 1), (1, 2)]],
    "©": [[(0, 3), (0, 10), (6, 10), (6, 3), (0, 3)], [(4, 5), (2, 5), (2, 8), (4, 8)]],
    "ª": [[(2, 11), (4, 11), (4, 8), (2, 8), (2, 9), (4, 10)], [(2, 7), (4, 7)]],
    "«": [[(3, 8), (1, 6), (3, 4)], [(6, 8), (4, 6), (6, 4)]],
    "¬": [[(0, 7), (6, 7), (6, 5)]],
    "®": [[(0, 3), (0, 10), (6, 10), (6, 3), (0, 3)], [(2, 4), (2, 9), (4, 9), (4, 7), (2, 7)], [(3, 7), (4, 4)]],
    "¯": [[(0, 11), (6, 11)]],
    "°": [[(2, 11), (4, 11), (4, 9), (2, 9), (2, 11)]],
    "±": [[(3, 5), (3, 11)], [(0, 8), (6, 8)], [(0, 3), (6, 3)]],
    "²": [[(2, 10), (3, 11), (4, 10), (2, 7), (4, 7)]],
    "³": [[(2, 11), (4, 11), (3, 9), (4, 8), (3, 7), (2, 7)]],
    "µ": [[(1, 0), (1, 8)], [(1, 4), (2, 2), (4, 2), (5, 4)], [(5, 8), (5, 2)]],
    "¶": [[(4, 2), (4, 11), (2, 11), (1, 10), (1, 8), (2, 7), (4, 7)], [(5, 2), (5, 11), (4, 11)]],
    "·": [[(3, 6), (3, 7)]],
    "¹": [[(2, 10), (3, 11), (3, 7)]],
    "º": [[(2, 11), (4, 11), (4, 8), (2, 8), (2, 11)], [(2, 7), (4, 7)]],
    "»": [[(0, 8), (2, 6), (0, 4)], [(3, 8), (5, 6), (3, 4)]],
    "¼": [[(1, 10), (2, 11), (2, 7)], [(0, 2), (6, 11)], [(5, 2), (5, 6), (3, 4), (6, 4)]],
    "½": [[(1, 10), (2, 11), (2, 7)], [(0, 2), (6, 11)], [(4, 6), (5, 6), (6, 5), (4, 2), (6, 2)]],
    "¾": [[(0, 11), (2, 11), (1, 9), (2, 8), (0, 7)], [(0, 2), (6, 11)], [(5, 2), (5, 6), (3, 4), (6, 4)]],
    "Æ": [[(0, 2), (3, 11), (6, 11)], [(3, 11), (3, 2), (6, 2)], [(1, 6), (5, 6)]],
    "æ": [[(0, 7), (2, 8), (3, 7), (3, 3), (2, 2), (1, 2), (0, 3), (1, 5), (3, 5)],
          [(3, 5), (6, 5), (6, 7), (5, 8), (4, 8), (3, 7)], [(3, 3), (4, 2), (6, 2)]],
    "Ð": [[(1, 2), (1, 11), (4, 11), (6, 9), (6, 4), (4, 2), (1, 2)], [(0, 6), (3, 6)]],
    "ð": [[(1, 10), (5, 8)], [(2, 11), (5, 8), (5, 3), (4, 2), (2, 2), (1, 3), (1, 5), (2, 6), (5, 6)]],
    "×": [[(1, 4), (5, 8)], [(1, 8), (5, 4)]],
    "Þ": [[(1, 2), (1, 11)], [(1, 9), (5, 9), (6, 8), (6, 6), (5, 5), (1, 5)]],
    "þ": [[(1, 0), (1, 11)], [(1, 7), (2, 8), (5, 8), (6, 7), (6, 3), (5, 2), (2, 2), (1, 3)]],
    "ß": [[(1, 2), (1, 10), (2, 11), (4, 11), (5, 10), (5, 8), (3, 7), (5, 6), (6, 5), (6, 3), (5, 2), (3, 2)]],
    "÷": [[(0, 6), (6, 6)], [(3, 8), (3, 9)], [(3, 3), (3, 4)]],
}


def build_glyphs(hershey):
    def simplex(c, top=11):
        return to_grid(hershey[ord(c) - 32], top)

    glyphs = {code: tidy(simplex(chr(code))) for code in range(33, 127)}
    glyphs[127] = tidy(simplex("C") + [[(0, 6), (5, 6)], [(0, 7), (6, 7)]])  # the euro sign
    latin = {}
    for letters, base in ACCENTED.items():
        for letter in letters:
            accent = next(name for group, name in ACCENT_OF.items() if letter in group)
            small, capital = ACCENTS[accent]
            if base.isupper():
                latin[letter] = simplex(base, top=9) + capital
            elif base == "i":
                latin[letter] = simplex(base)[1:] + small  # the stem without its dot
            else:
                latin[letter] = simplex(base) + small
    latin.update(DRAWN)
    latin["¡"] = flipped(simplex("!"))
    latin["¿"] = flipped(simplex("?"))
    latin["¢"] = simplex("c") + [[(3, 1), (3, 9)]]
    latin["£"] = [[(5, 10), (4, 11), (3, 11), (2, 10), (2, 2)], [(0, 6), (4, 6)], [(0, 2), (6, 2)]]
    latin["¥"] = simplex("Y") + [[(1, 5), (5, 5)], [(1, 3), (5, 3)]]
    latin["¨"] = ACCENTS["diaeresis"][1]
    latin["\xad"] = simplex("-")  # the soft hyphen
    latin["´"] = ACCENTS["acute"][0]
    latin["¸"] = CEDILLA
    latin["Ç"] = simplex("C") + CEDILLA
    latin["ç"] = simplex("c") + CEDILLA
    latin["Ø"] = simplex("O") + [[(0, 1), (6, 11)]]
    latin["ø"] = simplex("o") + [[(0, 1), (6, 9)]]
    for code in range(161, 256):
        glyphs[code] = tidy(latin[bytes([code]).decode("cp1252")])
    return glyphs




def build(folder):
    """The glyphs: code -> runs of grid points."""
    return build_glyphs(read_hershey(folder / SOURCE))
