"""The seven filled-outline stroke fonts, made from the DejaVu faces (Debian's fonts-dejavu-core,
Bitstream Vera licence): their grids and the glyphs of their repertoires."""

import pathlib
import re

from . import outlines
from .truetype import TrueTypeFont

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SYMBOL_TABLE = ROOT / "platform" / "qt" / "symbol_encoding.cpp"

# Name, DejaVu face, baseline, cap height, x-height on the grid (the font table's).
FONTS = [
    ("swiss", "DejaVuSans.ttf", 11, 44, 35),
    ("swissbld", "DejaVuSans-Bold.ttf", 12, 45, 36),
    ("roman", "DejaVuSerif.ttf", 14, 44, 34),
    ("romanbld", "DejaVuSerif-Bold.ttf", 12, 44, 34),
    ("fixed", "DejaVuSansMono.ttf", 16, 42, 35),
    ("fixedbld", "DejaVuSansMono-Bold.ttf", 16, 42, 36),
    ("symbol", "DejaVuSerif.ttf", 14, 44, None),
]
# A grid unit across is narrower on the screen than one up (a cell of 36.3 x 55 units is about half
# as wide as high), so the proportional faces are widened by this much: the capital H then spans
# 29 units, as the swiss H given below does. The fixed faces fill 33 of the cell's 36.3 units (their
# glyphs span 11..44).
PROPORTIONAL_WIDENING = 1.16
FIXED_ADVANCE = 33.0
SYMBOL_FALLBACK_FACE = "DejaVuSans.ttf"

# Glyphs set here letter for letter rather than made from the face.
GIVEN = {
    ("swiss", 73): "PBUBUiPi",
    ("swiss", 72): "DBIBIQbQbBgBgibibUIUIiDi",
}

# Symbol-set characters that neither face has, and the nearest ones they have.
SUBSTITUTES = {0x23D0: 0x2502, 0x23AF: 0x2500, 0x2329: 0x27E8, 0x232A: 0x27E9}
EMPTY_SQUARE_CODES = (240, 255)


def symbol_characters():
    """Code -> code point of the symbol character set, read from the platform's table, which device
    text uses, so that stroke and device text agree."""
    source = SYMBOL_TABLE.read_text(encoding="utf-8")

    def table(name):
        body = re.search(name + r" = \{(.*?)\};", source, re.S).group(1)
        return [int(v, 16) for v in re.findall(r"0x[0-9A-Fa-f]+", body)]

    characters = {0x20 + k: c for k, c in enumerate(table("kLow"))}
    characters.update({0xA0 + k: c for k, c in enumerate(table("kHigh"))})
    return characters


def latin_characters():
    characters = {code: code for code in range(33, 127)}
    characters[127] = 0x20AC  # the euro sign, drawn for code 128
    characters.update({code: code for code in range(161, 256)})
    return characters


def empty_square():
    """A square frame: the outer square joined with its hole."""
    outer = [(10, 14), (45, 14), (45, 49), (10, 49)]
    hole = [(13, 17), (13, 46), (42, 46), (42, 17)]
    return [outlines.bridged(outer, [hole])]


class OutlineSource:
    """Glyph polygons from a face (and a second face for the characters the first lacks)."""

    def __init__(self, folder, face, baseline, cap, x_height, fixed, fallback=None):
        self.fonts = [TrueTypeFont(folder / face)] + ([TrueTypeFont(folder / fallback)] if fallback else [])
        main = self.fonts[0]
        font_cap = self._top(main, "H")
        font_x = self._top(main, "x")
        if fixed:
            x_scale = FIXED_ADVANCE / main.advance(main.cmap[ord("H")])
        else:
            x_scale = PROPORTIONAL_WIDENING * (cap - baseline) / font_cap
        self.mapping = outlines.GridMapping(baseline, cap, x_height, font_cap, font_x, x_scale)

    @staticmethod
    def _top(font, letter):
        return max(y for contour in font.contours(font.cmap[ord(letter)]) for _, y, _ in contour)

    def polygons(self, code_point):
        code_point = SUBSTITUTES.get(code_point, code_point)
        for font in self.fonts:
            glyph = font.cmap.get(code_point)
            if glyph is not None:
                return outlines.glyph_polygons(font.contours(glyph), font.advance(glyph), self.mapping)
        raise KeyError(f"no glyph for U+{code_point:04X}")


def build(folder, name, face, baseline, cap, x_height):
    """The glyphs of one font: code -> list of polygons (lists of grid points)."""
    symbol = name == "symbol"
    source = OutlineSource(folder, face, baseline, cap, x_height, name.startswith("fixed"),
                           SYMBOL_FALLBACK_FACE if symbol else None)
    characters = symbol_characters() if symbol else latin_characters()
    codes = list(range(33, 127)) + ([] if symbol else [127]) + list(range(161, 256))
    glyphs = {}
    for code in codes:
        if symbol and code in EMPTY_SQUARE_CODES:
            glyphs[code] = empty_square()
        else:
            glyphs[code] = source.polygons(characters[code])
    return glyphs
