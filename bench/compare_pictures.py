#!/usr/bin/env python3
"""Compares the PPM pictures of two folders written by bench/screenshots.sh: for each picture
the number of differing pixels and their bounding box, outside the rotors' corner when
--outside-rotors is given (turning rotors are at a different angle in every picture).
With --png FOLDER it also writes each picture as a PNG there, for looking at."""
import argparse
import os
import struct
import sys
import zlib

ROTORS = (0, 0, 120, 160)  # x0, y0, x1, y1: both rotors with their towers


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    return width, height, parts[3]


def write_png(path, width, height, pixels):
    rows = b"".join(b"\0" + pixels[y * width * 3:(y + 1) * width * 3] for y in range(height))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--outside-rotors", action="store_true")
    parser.add_argument("--png")
    args = parser.parse_args()
    same = True
    for name in sorted(os.listdir(args.before)):
        if not name.endswith(".ppm"):
            continue
        w1, h1, a = read_ppm(os.path.join(args.before, name))
        w2, h2, b = read_ppm(os.path.join(args.after, name))
        if args.png:
            os.makedirs(args.png, exist_ok=True)
            write_png(os.path.join(args.png, "before-" + name[:-4] + ".png"), w1, h1, a)
            write_png(os.path.join(args.png, "after-" + name[:-4] + ".png"), w2, h2, b)
        if (w1, h1) != (w2, h2):
            print(f"{name}: size {w1}x{h1} against {w2}x{h2}")
            same = False
            continue
        count, box = 0, None
        for y in range(h1):
            for x in range(w1):
                i = 3 * (y * w1 + x)
                if a[i:i + 3] == b[i:i + 3]:
                    continue
                if args.outside_rotors and ROTORS[0] <= x < ROTORS[2] and ROTORS[1] <= y < ROTORS[3]:
                    continue
                count += 1
                box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                        max(box[2], x), max(box[3], y))
        print(f"{name}: {w1}x{h1}, {count} pixels differ" + (f" within {box}" if box else ""))
        same = same and count == 0
    sys.exit(0 if same else 1)


main()
