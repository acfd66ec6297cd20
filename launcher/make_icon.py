#!/usr/bin/env python3
"""Writes Uplatch.ico: one 16x16 32-bit image, a white upward arrow on a blue disc."""
import struct
import sys

SIZE = 16


def pixel(x, y):
    """BGRA of the pixel at column x, row y (row 0 at the top)."""
    cx = cy = (SIZE - 1) / 2
    if (x - cx) ** 2 + (y - cy) ** 2 > (SIZE / 2) ** 2:
        return (0, 0, 0, 0)
    head = 3 <= y <= 8 and abs(x - cx) <= y - 2.5
    shaft = 8 <= y <= 12 and abs(x - cx) <= 1.5
    return (255, 255, 255, 255) if head or shaft else (200, 110, 30, 255)


def icon():
    rows = [b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in reversed(range(SIZE))]
    mask = bytes(4 * SIZE)  # the alpha channel decides; the AND mask stays clear
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0, 0, 0, 0, 0, 0)
    image = header + b"".join(rows) + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(icon())
