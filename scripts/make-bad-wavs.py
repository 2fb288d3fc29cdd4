#!/usr/bin/env python3
"""Writes the small valid WAV and the broken WAV files that the sound-loading tests load.

Run from the repository root: python3 scripts/make-bad-wavs.py
"""
import math
import os
import struct

OUT = os.path.join("tests", "fixtures", "sounds")
RATE = 8000


def chunk(kind, data, declared=None):
    size = len(data) if declared is None else declared
    return kind + struct.pack("<I", size) + data + (b"\x00" if len(data) % 2 else b"")


def fmt(channels=1, rate=RATE, bits=16, code=1):
    align = channels * bits // 8
    return struct.pack("<HHIIHH", code, channels, rate, rate * align, align, bits)


def wav(fmt_body, samples, fmt_declared=None, data_declared=None):
    body = b"WAVE" + chunk(b"fmt ", fmt_body, fmt_declared) + chunk(b"data", samples, data_declared)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def tone(milliseconds, hertz=440, channels=1):
    frames = RATE * milliseconds // 1000
    values = (int(12000 * math.sin(2 * math.pi * hertz * i / RATE)) for i in range(frames))
    return b"".join(struct.pack("<h", v) * channels for v in values)


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    good = wav(fmt(), tone(250))
    write("tone.wav", good)
    write("stereo-tone.wav", wav(fmt(channels=2), tone(100, channels=2)))
    write("empty.wav", b"")
    write("truncated-header.wav", good[:30])
    write("wrong-chunk-sizes.wav", wav(fmt(), tone(250), fmt_declared=8))
    write("zero-channels.wav", wav(fmt(channels=0), tone(250)))
    write("absurd-rate.wav", wav(struct.pack("<HHIIHH", 1, 1, 0xFFFFFFF0, 0xFFFFFFF0, 2, 16), tone(250)))
    write("data-past-end.wav", wav(fmt(), tone(250), data_declared=len(tone(250)) * 4))
    with open(os.path.join("tests", "fixtures", "images", "valid.png"), "rb") as f:
        write("png-renamed.wav", f.read())


if __name__ == "__main__":
    main()
