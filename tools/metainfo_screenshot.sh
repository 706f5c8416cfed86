#!/usr/bin/env bash
# Takes the picture of the schematic that the package's AppStream metainfo shows: the worked
# example's plant at 8 m/s as the X server shows it (bench/screenshots.sh), saved as PNG in
# desktop/screenshots/schematic.png. Not part of the build; run it after a build into build/
# when the schematic's drawing changes, look at the picture, and commit it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$here/bench/screenshots.sh" "$shots" >/dev/null
# The screenshots come as binary PPM; AppStream asks for PNG. The standard library's zlib is all
# a PNG of plain RGB rows needs.
python3 - "$shots/plant-8.ppm" "$here/desktop/screenshots/schematic.png" <<'PY'
import struct, sys, zlib

data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:  # magic, width, height, maximum value, separated by blanks or comments
    while data[pos:pos + 1].isspace():
        pos += 1
    if data[pos:pos + 1] == b"#":
        pos = data.index(b"\n", pos)
        continue
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
if magic != b"P6" or maxval != 255:
    sys.exit(f"{sys.argv[1]}: not an 8-bit binary PPM")
pixels = data[pos + 1:pos + 1 + width * height * 3]
row = width * 3
raw = b"".join(b"\0" + pixels[y * row:(y + 1) * row] for y in range(height))

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
open(sys.argv[2], "wb").write(png)
PY
echo "$here/desktop/screenshots/schematic.png"
