#!/usr/bin/env python3
"""Writes the colour emoji font cut down to the pictures the game draws.

Usage: emoji_subset.py FONT OUT SOURCE_DIR

Every character above U+2000 in the C++ sources (the art code names its emoji as text) is kept,
with the zero-width joiner and the emoji variation selector, so joined emoji still draw as one.
"""
import pathlib
import sys

from fontTools import subset


def code_points(source_dir):
    points = {0x200D, 0xFE0F}
    for path in pathlib.Path(source_dir).rglob("*"):
        if path.suffix in (".cpp", ".h"):
            points.update(ord(c) for c in path.read_text(encoding="utf-8") if ord(c) >= 0x2000)
    return sorted(points)


def main():
    font, out, source_dir = sys.argv[1:4]
    unicodes = ",".join(f"U+{p:04X}" for p in code_points(source_dir))
    subset.main([font, f"--unicodes={unicodes}", "--layout-features=*", f"--output-file={out}"])


if __name__ == "__main__":
    main()
