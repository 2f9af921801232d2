#!/usr/bin/env python3
"""Draws the program's icon, a resistor with brown, black, black and gold bands
on a beige body between two wire leads, as a 32 x 32, 16-colour Windows icon.

    tools/draw_program_icon.py resources/varolis.ico
"""
import struct
import sys

SIZE = 32

# The 16-entry palette (red, green, blue); index 0 is the transparent background.
PALETTE = [
    (0, 0, 0),        # 0 background (masked)
    (0, 0, 0),        # 1 outline, black band
    (255, 230, 170),  # 2 body
    (255, 246, 222),  # 3 body highlight
    (214, 184, 120),  # 4 body shade
    (128, 0, 0),      # 5 brown band
    (241, 205, 1),    # 6 gold band
    (160, 160, 160),  # 7 wire
    (96, 96, 96),     # 8 wire shade
    (220, 220, 220),  # 9 wire highlight
] + [(0, 0, 0)] * 6

BANDS = [(9, 5), (13, 1), (17, 1), (22, 6)]  # (left column, palette index), 2 columns wide


def draw():
    pixels = [[0] * SIZE for _ in range(SIZE)]
    # Leads: a wire through the middle, lighter on top, darker below.
    for x in range(SIZE):
        pixels[14][x] = 9
        pixels[15][x] = 7
        pixels[16][x] = 7
        pixels[17][x] = 8
    # Body: rows 8..23, columns 5..26, corners cut by one pixel, outlined.
    top, bottom, left, right = 8, 23, 5, 26
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            corner = (y in (top, bottom)) and (x in (left, right))
            if corner:
                continue
            edge = y in (top, bottom) or x in (left, right)
            if edge:
                pixels[y][x] = 1
            elif y == top + 1:
                pixels[y][x] = 3
            elif y >= bottom - 2:
                pixels[y][x] = 4
            else:
                pixels[y][x] = 2
    for column, colour in BANDS:
        for x in (column, column + 1):
            for y in range(top + 1, bottom):
                pixels[y][x] = colour
    return pixels


def ico(pixels):
    # XOR image, 4 bits a pixel, rows bottom-up (16 bytes a row, already aligned).
    xor = bytearray()
    for row in reversed(pixels):
        for x in range(0, SIZE, 2):
            xor.append((row[x] << 4) | row[x + 1])
    # AND mask, 1 bit a pixel, set where the background shows (4 bytes a row).
    mask = bytearray()
    for row in reversed(pixels):
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (1 if row[x] == 0 else 0)
        mask += struct.pack(">I", bits)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_program_icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as out:
        out.write(ico(draw()))


if __name__ == "__main__":
    main()
