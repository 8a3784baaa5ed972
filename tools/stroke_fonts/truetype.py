"""A reader of TrueType outline fonts (the glyf flavour, as Debian's fonts-dejavu-core ships them):
the character map, the advance widths and each glyph's contours as lists of (x, y, on_curve)
points in font units, composite glyphs resolved. Only what the stroke-font generator needs."""

import struct


class TrueTypeFont:
    def __init__(self, path):
        self.data = path.read_bytes()
        count = struct.unpack_from(">H", self.data, 4)[0]
        self.tables = {}
        for k in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * k)
            self.tables[tag.decode("ascii")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        long_offsets = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        glyph_count = struct.unpack_from(">H", self.data, self.tables["maxp"][0] + 4)[0]
        loca = self.tables["loca"][0]
        if long_offsets:
            self.loca = list(struct.unpack_from(f">{glyph_count + 1}I", self.data, loca))
        else:
            self.loca = [2 * v for v in struct.unpack_from(f">{glyph_count + 1}H", self.data, loca)]
        metrics = struct.unpack_from(">H", self.data, self.tables["hhea"][0] + 34)[0]
        hmtx = self.tables["hmtx"][0]
        self.advances = [struct.unpack_from(">H", self.data, hmtx + 4 * k)[0] for k in range(metrics)]
        self.cmap = self._read_cmap()

    def _read_cmap(self):
        """Code point -> glyph index, from the Unicode subtable of format 4."""
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for k in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * k)
            table = base + offset
            if (platform, encoding) == (3, 1) and struct.unpack_from(">H", self.data, table)[0] == 4:
                return self._read_format4(table)
        raise ValueError("no Unicode character map of format 4")

    def _read_format4(self, table):
        segments = struct.unpack_from(">H", self.data, table + 6)[0] // 2
        ends = struct.unpack_from(f">{segments}H", self.data, table + 14)
        starts = struct.unpack_from(f">{segments}H", self.data, table + 16 + 2 * segments)
        deltas = struct.unpack_from(f">{segments}h", self.data, table + 16 + 4 * segments)
        range_at = table + 16 + 6 * segments
        ranges = struct.unpack_from(f">{segments}H", self.data, range_at)
        mapping = {}
        for k in range(segments):
            for code in range(starts[k], ends[k] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[k] == 0:
                    glyph = (code + deltas[k]) & 0xFFFF
                else:
                    at = range_at + 2 * k + ranges[k] + 2 * (code - starts[k])
                    glyph = struct.unpack_from(">H", self.data, at)[0]
                    if glyph:
                        glyph = (glyph + deltas[k]) & 0xFFFF
                if glyph:
                    mapping[code] = glyph
        return mapping

    def advance(self, glyph):
        return self.advances[min(glyph, len(self.advances) - 1)]

    def contours(self, glyph):
        """The glyph's contours: lists of (x, y, on_curve) in font units."""
        start, end = self.loca[glyph], self.loca[glyph + 1]
        if start == end:
            return []
        at = self.tables["glyf"][0] + start
        count = struct.unpack_from(">h", self.data, at)[0]
        return self._simple(at, count) if count >= 0 else self._composite(at)

    def _simple(self, at, count):
        ends = struct.unpack_from(f">{count}H", self.data, at + 10)
        points = ends[-1] + 1 if count else 0
        at += 10 + 2 * count
        at += 2 + struct.unpack_from(">H", self.data, at)[0]  # the instructions
        flags = []
        while len(flags) < points:
            flag = self.data[at]
            at += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * self.data[at])
                at += 1
        xs, at = self._coordinates(at, flags, 2, 16)
        ys, at = self._coordinates(at, flags, 4, 32)
        result, first = [], 0
        for end in ends:
            result.append([(xs[k], ys[k], bool(flags[k] & 1)) for k in range(first, end + 1)])
            first = end + 1
        return result

    def _coordinates(self, at, flags, short_bit, same_bit):
        values, value = [], 0
        for flag in flags:
            if flag & short_bit:
                delta = self.data[at]
                at += 1
                value += delta if flag & same_bit else -delta
            elif not flag & same_bit:
                value += struct.unpack_from(">h", self.data, at)[0]
                at += 2
            values.append(value)
        return values, at

    def _composite(self, at):
        at += 10
        result = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, at)
            at += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, at)
                at += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, at)
                at += 2
            if not flags & 2:  # points matched, not offsets: placed as they are
                dx = dy = 0
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack_from(">h", self.data, at)[0] / 16384
                at += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack_from(">hh", self.data, at))
                at += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack_from(">hhhh", self.data, at))
                at += 8
            for contour in self.contours(glyph):
                result.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return result
