#!/usr/bin/env python3
"""Draws the two pictures of the About box as PNG files:

- the banner across its top, 411 x 77, 24-bit: white, with a blue band along its
  lower edge that darkens from right to left and fades into the white above it;
- the logo beside the web link, 16 x 16 in 16 colours: a small blue globe with
  green land, on a transparent background.

Each is also drawn at twice its size for high-density screens ("name@2x.png"):
the banner from the same gradients, the logo's pixels doubled by Scale2x, which
keeps its picture and its colours and smooths its diagonals.

    tools/draw_about_pictures.py resources/about
"""
import os
import struct
import sys
import zlib

BANNER_WIDTH, BANNER_HEIGHT = 411, 77
BAND_HEIGHT = 18  # the blue band at the foot of the banner
FADE_HEIGHT = 8   # rows above the band where the white turns into its blue
BAND_LEFT = (0, 40, 130)     # deep blue at the left end
BAND_RIGHT = (110, 170, 240)  # light blue at the right end

# The logo's 16-entry palette (red, green, blue); index 0 is transparent.
LOGO_PALETTE = [
    (0, 0, 0),        # . transparent
    (0, 0, 96),       # o outline
    (0, 64, 176),     # b sea
    (40, 110, 220),   # s sea, lit
    (120, 180, 255),  # h highlight
    (0, 112, 32),     # g land
    (64, 168, 64),    # l land, lit
    (255, 255, 255),  # w glint
] + [(0, 0, 0)] * 8
LOGO_KEYS = ".obshglw"
LOGO = [
    "................",
    ".....oooooo.....",
    "...oohhsslloo...",
    "..ohhsslllllgo..",
    "..ohsslllllgbo..",
    ".ohssslllggbbbo.",
    ".osssslllgbbbbo.",
    ".osssssllgbbbbo.",
    ".osslllssbbbgbo.",
    ".oslllllsbbgggo.",
    ".osllllgbbbgggo.",
    "..osllggbbbbgo..",
    "..oslggbbbbbbo..",
    "...oosgbbbbboo..",
    ".....oooooo.....",
    "................",
]


def png(width, height, colour_type, bit_depth, rows, palette=None, transparent=None):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0))
    if palette is not None:
        out += chunk(b"PLTE", b"".join(struct.pack("BBB", *c) for c in palette))
    if transparent is not None:
        out += chunk(b"tRNS", bytes(transparent))
    raw = b"".join(b"\x00" + row for row in rows)
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    return out


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def banner(scale=1):
    band_top = BANNER_HEIGHT - BAND_HEIGHT
    rows = []
    for y in range(BANNER_HEIGHT * scale):
        v = (y + 0.5) / scale - 0.5  # the row's place in the banner's own pixels
        row = bytearray()
        for x in range(BANNER_WIDTH * scale):
            u = min(max((x + 0.5) / scale - 0.5, 0), BANNER_WIDTH - 1)
            blue = mix(BAND_LEFT, BAND_RIGHT, u / (BANNER_WIDTH - 1))
            if y >= band_top * scale:
                # Slightly lighter towards the band's lower edge.
                colour = mix(blue, BAND_RIGHT, 0.35 * min(max(v - band_top, 0), BAND_HEIGHT - 1) / (BAND_HEIGHT - 1))
            elif y >= (band_top - FADE_HEIGHT) * scale:
                colour = mix((255, 255, 255), blue, min(v - (band_top - FADE_HEIGHT) + 1, FADE_HEIGHT) / (FADE_HEIGHT + 1))
            else:
                colour = (255, 255, 255)
            row += bytes(colour)
        rows.append(bytes(row))
    return png(BANNER_WIDTH * scale, BANNER_HEIGHT * scale, 2, 8, rows)


def scale2x(grid):
    """Scale2x (EPX): each pixel becomes four that take a neighbour's colour
    where two neighbours agree, so edges stay hard and diagonals get smoother."""
    height, width = len(grid), len(grid[0])
    out = [[0] * (2 * width) for _ in range(2 * height)]
    for y in range(height):
        for x in range(width):
            p = grid[y][x]
            a = grid[y - 1][x] if y > 0 else p
            b = grid[y][x + 1] if x + 1 < width else p
            c = grid[y][x - 1] if x > 0 else p
            d = grid[y + 1][x] if y + 1 < height else p
            out[2 * y][2 * x] = a if c == a and c != d and a != b else p
            out[2 * y][2 * x + 1] = b if a == b and a != c and b != d else p
            out[2 * y + 1][2 * x] = c if d == c and d != b and c != a else p
            out[2 * y + 1][2 * x + 1] = d if b == d and b != a and d != c else p
    return out


def logo(scale=1):
    grid = [[LOGO_KEYS.index(c) for c in line] for line in LOGO]
    if scale == 2:
        grid = scale2x(grid)
    size = len(grid)
    rows = [bytes((line[x] << 4) | line[x + 1] for x in range(0, size, 2)) for line in grid]
    return png(size, size, 3, 4, rows, LOGO_PALETTE, [0])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_about_pictures.py OUTPUT_DIRECTORY")
    os.makedirs(sys.argv[1], exist_ok=True)
    pictures = (("banner.png", banner()), ("logo.png", logo()),
                ("banner@2x.png", banner(2)), ("logo@2x.png", logo(2)))
    for name, data in pictures:
        with open(os.path.join(sys.argv[1], name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
