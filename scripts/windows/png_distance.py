#!/usr/bin/env python3
"""Prints how far apart two PNG pictures of the same size are: the mean difference of their
colour channels (0 the same, 1 black against white) and the share of pixels that differ.

Usage: png_distance.py A.png B.png

Reads the 8-bit, non-interlaced RGB and RGBA pictures the game writes, with nothing beyond
Python's own zlib.
"""
import struct
import sys
import zlib


def pixels(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG picture"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, f"{path}: unsupported form"
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def main():
    wa, ha, ca, a = pixels(sys.argv[1])
    wb, hb, cb, b = pixels(sys.argv[2])
    if (wa, ha) != (wb, hb):
        print(f"1 1 (sizes {wa}x{ha} and {wb}x{hb})")
        return
    total = differing = 0
    for ra, rb in zip(a, b):
        for x in range(wa):
            pa, pb = ra[x * ca:x * ca + 3], rb[x * cb:x * cb + 3]
            step = sum(abs(p - q) for p, q in zip(pa, pb))
            total += step
            differing += step > 0
    print(f"{total / (wa * ha * 3 * 255):.5f} {differing / (wa * ha):.5f}")


if __name__ == "__main__":
    main()
