#!/usr/bin/env python3
"""Writes test PNG files with every row filtered by one chosen filter (0 none .. 4 Paeth), or
with the filters in turn (filter 5), at any colour type and bit depth.

usage: png_writer.py OUT COLOUR_TYPE DEPTH FILTER WIDTH HEIGHT [PALETTE_ENTRIES [INTERLACE]] [+ OUT ...]

Several files in one run: their argument lists joined by "+".

The samples are a fixed pattern of the position; palette entries are distinct colours."""
import struct
import sys
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered(kind, row, above, bpp):
    out = bytearray()
    for i, x in enumerate(row):
        a = row[i - bpp] if i >= bpp else 0
        b = above[i]
        c = above[i - bpp] if i >= bpp else 0
        predictor = [0, a, b, (a + b) // 2, paeth(a, b, c)][kind]
        out.append((x - predictor) & 0xFF)
    return bytes(out)


def samples_per_pixel(colour_type):
    return {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]


def write_png(args):
    out, colour_type, depth, filter_kind, width, height = args[0], *map(int, args[1:6])
    entries = int(args[6]) if len(args) > 6 else 1 << min(depth, 8)
    interlace = int(args[7]) if len(args) > 7 else 0
    samples = samples_per_pixel(colour_type)
    maximum = (1 << depth) - 1
    index_limit = min(entries, maximum + 1) if colour_type == 3 else maximum + 1
    rows = []
    for y in range(height):
        values = []
        for x in range(width):
            for s in range(samples):
                values.append(((x * 37 + y * 101 + s * 53) * 2654435761 >> 7) % index_limit)
        bits = "".join(format(v, "0%db" % depth) for v in values)
        bits += "0" * (-len(bits) % 8)
        rows.append(bytes(int(bits[k:k + 8], 2) for k in range(0, len(bits), 8)))
    bpp = max(1, samples * depth // 8)
    raw = bytearray()
    above = bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind = y % 5 if filter_kind == 5 else filter_kind
        raw.append(kind)
        raw += filtered(kind, row, above, bpp)
        above = row
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, interlace))
    if colour_type == 3:
        palette = bytearray()
        for k in range(entries):
            palette += bytes(((k * 71 + 13) % 256, (k * 29 + 200) % 256, (k * 151 + 7) % 256))
        png += chunk(b"PLTE", bytes(palette))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


def main():
    args = []
    for word in sys.argv[1:] + ["+"]:
        if word == "+":
            write_png(args)
            args = []
        else:
            args.append(word)


if __name__ == "__main__":
    main()
