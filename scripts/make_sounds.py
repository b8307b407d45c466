#!/usr/bin/env python3
"""Writes the menu's sounds to assets/audio/ as 16-bit mono WAV files.

The sounds are made here from simple synthesis so that every byte of them is our own; run it
again after changing a recipe and commit the files it writes.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "audio")


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32000)) for s in samples))
    print(path, len(samples) / RATE, "s")


def note(freq, t):
    # A soft electric-piano voice: a sine with a little second harmonic.
    return math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(4 * math.pi * freq * t)


def menu_theme():
    # Four bars of I-vi-IV-V in C at 96 bpm, a loop that ends where it starts.
    chords = [(261.63, 329.63, 392.00), (220.00, 261.63, 329.63), (174.61, 220.00, 261.63), (196.00, 246.94, 293.66)]
    bar = 60.0 / 96 * 4 / 2  # two beats per chord
    out = []
    for chord in chords * 2:
        n = int(bar * RATE)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t * 20) * math.exp(-1.8 * t)
            bass = 0.5 * math.sin(2 * math.pi * chord[0] / 2 * t)
            arp = note(chord[int(t / (bar / 4)) % 3] * 2, t) * 0.3 * math.exp(-6 * (t % (bar / 4)))
            out.append(0.22 * (sum(note(f, t) for f in chord) / 3 * env + bass * env + arp))
    return out


def ambience():
    # Wind over the road: low-passed noise with a slow swell; starts and ends quiet so it loops.
    rnd = random.Random(7)
    out, y = [], 0.0
    n = 4 * RATE
    for i in range(n):
        y += 0.03 * (rnd.uniform(-1, 1) - y)
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * i / n)
        out.append(2.2 * y * swell)
    return out


def click():
    n = int(0.04 * RATE)
    return [0.8 * math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (0.006 * RATE)) for i in range(n)]


def key_tap():
    rnd = random.Random(3)
    n = int(0.025 * RATE)
    return [0.5 * rnd.uniform(-1, 1) * math.exp(-i / (0.003 * RATE)) for i in range(n)]


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("menu_theme.wav", menu_theme())
    write("road_ambience.wav", ambience())
    write("button_click.wav", click())
    write("key_tap.wav", key_tap())
