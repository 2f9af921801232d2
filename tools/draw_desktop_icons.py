#!/usr/bin/env python3
"""Draws the program's desktop icons from the design of its 32 x 32 icon
(tools/draw_program_icon.py): a resistor with brown, black, black and gold
bands on a beige body between two wire leads. The design is laid out on the
same 32-unit grid, as shapes that are both rasterised (8 x 8 supersampling, as
the status icons) and written as SVG, so every size shows the same picture:

    resources/icons/varolis-16.png .. varolis-256.png   (16 22 24 32 48 64 128 256)
    resources/icons/varolis.svg

    python3 tools/draw_desktop_icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_status_icons import render, scaled, write_png  # noqa: E402

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
GRID = 32  # the design's units: one unit is one pixel of the 32 x 32 icon

# The colours of the 32 x 32 icon's palette.
OUTLINE = (0, 0, 0)
BODY = (255, 230, 170)
BODY_LIGHT = (255, 246, 222)
BODY_SHADE = (214, 184, 120)
WIRE = (160, 160, 160)
WIRE_SHADE = (96, 96, 96)
WIRE_LIGHT = (220, 220, 220)
BANDS = [(9, (128, 0, 0)), (13, (0, 0, 0)), (17, (0, 0, 0)), (22, (241, 205, 1))]  # left edge, 2 units wide

BODY_BOX = (5, 8, 27, 24)  # left, top, right, bottom: the body with its outline
CORNER = 1.5               # the body's rounded corners (the 32 x 32 icon cuts one pixel)


def shapes(line):
    """The design as (box, corner radius, colour, clipped to the body's inside), painted in order.
    `line` is the outline's width in units."""
    left, top, right, bottom = BODY_BOX
    inside = (left + line, top + line, right - line, bottom - line)
    result = [
        ((0, 14, GRID, 18), 0, WIRE, False),
        ((0, 14, GRID, 15), 0, WIRE_LIGHT, False),
        ((0, 17, GRID, 18), 0, WIRE_SHADE, False),
        (BODY_BOX, CORNER, OUTLINE, False),
        (inside, max(0.0, CORNER - line), BODY, False),
        ((inside[0], inside[1], inside[2], inside[1] + 1), 0, BODY_LIGHT, True),
        ((inside[0], inside[3] - 2, inside[2], inside[3]), 0, BODY_SHADE, True),
    ]
    result += [((x, inside[1], x + 2, inside[3]), 0, colour, True) for x, colour in BANDS]
    return result, inside


def rounded_box(box, radius):
    x0, y0, x1, y1 = box

    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + radius - x, 0, x - (x1 - radius))
        dy = max(y0 + radius - y, 0, y - (y1 - radius))
        return dx * dx + dy * dy <= radius * radius
    return inside


def outline_width(size):
    # One unit of the design, but never thinner than a pixel at small sizes.
    return max(1.0, GRID / size)


def layers(size):
    design, inside_box = shapes(outline_width(size))
    body = rounded_box(inside_box, max(0.0, CORNER - outline_width(size)))
    result = []
    for box, radius, colour, clipped in design:
        test = rounded_box(box, radius)
        if clipped:
            test = (lambda t: lambda x, y: t(x, y) and body(x, y))(test)
        result.append((test, colour))
    return scaled(result, size / GRID)


def svg():
    line = 1.0
    design, inside_box = shapes(line)
    x0, y0, x1, y1 = inside_box
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" viewBox="0 0 {GRID} {GRID}">',
           '  <title>Varolis</title>',
           '  <defs>',
           f'    <clipPath id="body"><rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}"'
           f' rx="{max(0.0, CORNER - line)}"/></clipPath>',
           '  </defs>']
    for (bx0, by0, bx1, by1), radius, colour, clipped in design:
        attributes = f'x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}"'
        if radius:
            attributes += f' rx="{radius}"'
        if clipped:
            attributes += ' clip-path="url(#body)"'
        out.append(f'  <rect {attributes} fill="#{colour[0]:02x}{colour[1]:02x}{colour[2]:02x}"/>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons")
    os.makedirs(folder, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(folder, f"varolis-{size}.png"), size, render(size, layers(size)))
    with open(os.path.join(folder, "varolis.svg"), "w", encoding="utf-8") as out:
        out.write(svg())


if __name__ == "__main__":
    main()
