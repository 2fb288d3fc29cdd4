#!/usr/bin/env python3
"""Writes the small PNG and broken PNG/JPEG files that the image-decoding tests load.

valid.jpg (16 by 12, committed) is the one file this script does not make; every broken JPEG is
derived from it. Run from the repository root: python3 scripts/make-broken-images.py
"""
import os
import struct
import zlib

OUT = os.path.join("tests", "fixtures", "images")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, rows, declared=None):
    w, h = declared or (width, height)
    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def jpeg_segments(data):
    """Splits a JPEG into (marker, whole segment bytes) up to the start of scan, then the rest."""
    at, out = 2, []
    while True:
        marker = data[at + 1]
        length = struct.unpack(">H", data[at + 2:at + 4])[0]
        out.append((marker, data[at:at + 2 + length]))
        at += 2 + length
        if marker == 0xDA:
            return out, data[at:]


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    # 4 by 3 pixels, RGBA: red, green, blue, half-transparent white, then repeats.
    colours = [b"\xff\x00\x00\xff", b"\x00\xff\x00\xff", b"\x00\x00\xff\xff", b"\xff\xff\xff\x80"]
    rows = [b"".join(colours[(x + y) % 4] for x in range(4)) for y in range(3)]
    good = png(4, 3, rows)
    write("valid.png", good)
    write("zero-length.png", b"")
    write("not-an-image.png", b"this is text, not a picture\n")
    write("truncated.png", good[:len(good) // 2])
    idat = good.index(b"IDAT")
    bad_crc = bytearray(good)
    bad_crc[idat + 6] ^= 0xFF
    write("bad-crc.png", bytes(bad_crc))
    write("absurd-size.png", png(4, 3, rows, declared=(0x7FFFFFFF, 0x7FFFFFFF)))
    write("huge-size.png", png(4, 3, rows, declared=(60000, 60000)))
    # The image data ends early although every chunk is well formed.
    short = png(4, 3, rows[:1], declared=(4, 3))
    write("short-data.png", short)
    # Bytes after the closing chunk are not part of the image and do not spoil it.
    write("trailing-bytes.png", good + b"\x00\xffIEND trailing bytes " * 4)
    write("no-end-chunk.png", good[:-12])

    with open(os.path.join(OUT, "valid.jpg"), "rb") as f:
        jpg = f.read()
    write("zero-length.jpg", b"")
    write("truncated.jpg", jpg[:len(jpg) // 2])
    write("trailing-bytes.jpg", jpg + b"\xff\xd8 trailing bytes, not part of the image " * 4)
    write("no-end-marker.jpg", jpg[:-2])
    write("short-scan.jpg", jpg[:-12])
    segments, rest = jpeg_segments(jpg)
    write("no-quant-table.jpg", b"\xff\xd8" + b"".join(s for m, s in segments if m != 0xDB) + rest)
    sof = bytearray(b"".join(s for m, s in segments))
    at = next(i for i in range(len(sof) - 1) if sof[i] == 0xFF and sof[i + 1] == 0xC0)
    sof[at + 5:at + 9] = struct.pack(">HH", 65000, 65000)
    write("absurd-size.jpg", b"\xff\xd8" + bytes(sof) + rest)


if __name__ == "__main__":
    main()
