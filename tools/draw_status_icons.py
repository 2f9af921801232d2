#!/usr/bin/env python3
"""Draws the update dialog's pictures into resources/update/ as PNG files.

The three 16 x 16 status icons of the dialog's list (a globe: under way; a page
with a green tick: done; a red disc with a white cross: failed) and the
dialog's 32 x 32 window icon (a globe with a green arrow pointing down).
Each picture is a stack of simple shapes, rasterised with 8 x 8 supersampling,
once at its size and once at twice its size for high-density screens
("name@2x.png", which Qt picks by itself); only the standard library is used.
Run it from anywhere:

    python3 tools/draw_status_icons.py
"""
import math
import os
import struct
import zlib

SUPERSAMPLE = 8


def write_png(path, size, pixels):
    """pixels: rows of (r, g, b, a) tuples, 0..255."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(size, layers):
    """layers: (inside(x, y) -> bool, (r, g, b)) painted in order; x, y in pixels."""
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    x = px + (sx + 0.5) / n
                    y = py + (sy + 0.5) / n
                    colour = None
                    for inside, rgb in layers:
                        if inside(x, y):
                            colour = rgb
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            acc[i] += colour[i]
            if covered:
                row.append(tuple(round(c / covered) for c in acc) + (round(255 * covered / (n * n)),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def scaled(layers, factor):
    """The same layers drawn `factor` times larger."""
    return [((lambda t: lambda x, y: t(x / factor, y / factor))(inside), rgb) for inside, rgb in layers]


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def globe(cx, cy, r, line):
    """A blue globe with green land, pale parallels and meridians, a dark rim."""
    body = disc(cx, cy, r)
    ocean, land, grid, rim = (40, 110, 210), (60, 160, 70), (200, 225, 255), (20, 50, 120)

    def meridian(x, y):
        rx = r * 0.45
        return abs(((x - cx) / rx) ** 2 + ((y - cy) / r) ** 2 - 1) * rx <= line / 2 or abs(x - cx) <= line / 2

    def parallel(x, y):
        return any(abs(y - (cy + k * r * 0.5)) <= line / 2 for k in (-1, 0, 1))

    continent_a = polygon([(cx - 0.75 * r, cy - 0.35 * r), (cx - 0.2 * r, cy - 0.8 * r), (cx + 0.05 * r, cy - 0.3 * r),
                           (cx - 0.25 * r, cy + 0.15 * r), (cx - 0.6 * r, cy + 0.05 * r)])
    continent_b = polygon([(cx + 0.2 * r, cy + 0.1 * r), (cx + 0.8 * r, cy - 0.1 * r), (cx + 0.7 * r, cy + 0.5 * r),
                           (cx + 0.35 * r, cy + 0.8 * r)])
    return [
        (body, ocean),
        (both(body, continent_a), land),
        (both(body, continent_b), land),
        (both(body, meridian), grid),
        (both(body, parallel), grid),
        (ring(cx, cy, r, line), rim),
    ]


def tick_page():
    paper, edge, fold, green = (255, 255, 255), (110, 110, 110), (205, 205, 205), (30, 150, 40)
    outline = polygon([(2.5, 0.5), (10.5, 0.5), (13.5, 3.5), (13.5, 15.5), (2.5, 15.5)])
    inner = polygon([(3.5, 1.5), (10.0, 1.5), (12.5, 4.0), (12.5, 14.5), (3.5, 14.5)])
    corner = polygon([(10.0, 1.0), (10.0, 4.0), (13.0, 4.0)])
    lines = [(rect(5, 4 + 2 * k, 9 if k == 0 else 11, 4.6 + 2 * k), (160, 170, 190)) for k in range(3)]
    tick = [segment(4.5, 10.5, 7.0, 13.5, 2.6), segment(7.0, 13.5, 14.5, 5.5, 2.6)]
    return [(outline, edge), (inner, paper), (corner, fold)] + lines + [(t, green) for t in tick]


def red_cross():
    red, dark, white = (215, 35, 35), (140, 15, 15), (255, 255, 255)
    return [
        (disc(8, 8, 7.5), dark),
        (disc(8, 8, 6.5), red),
        (segment(5, 5, 11, 11, 2.2), white),
        (segment(11, 5, 5, 11, 2.2), white),
    ]


def window_icon():
    green, dark = (40, 170, 60), (15, 90, 25)
    arrow = [(21, 15), (27, 15), (27, 23), (31, 23), (24, 31), (17, 23), (21, 23)]
    inner = [(22, 16), (26, 16), (26, 24), (29, 24), (24, 29.5), (19, 24), (22, 24)]
    return globe(14, 14, 13, 1.4) + [(polygon(arrow), dark), (polygon(inner), green)]


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "update")
    os.makedirs(folder, exist_ok=True)
    pictures = [
        ("status-under-way.png", 16, globe(8, 8, 7.5, 1.0)),
        ("status-done.png", 16, tick_page()),
        ("status-failed.png", 16, red_cross()),
        ("update-window.png", 32, window_icon()),
    ]
    for name, size, layers in pictures:
        write_png(os.path.join(folder, name), size, render(size, layers))
        stem, extension = os.path.splitext(name)
        write_png(os.path.join(folder, stem + "@2x" + extension), 2 * size, render(2 * size, scaled(layers, 2)))


if __name__ == "__main__":
    main()
