#!/usr/bin/env python3
"""Writes one valid game file of every board size into fuzz/corpus/fuzz_gamefile/ (seed_<n>x<n>.lgf):
a fresh board with the game's value mix, player 1 to move, as the program saves it."""
import os
import random
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_gamefile")
SILVER, YELLOW, GRAY, GREEN = 0xC0C0C0, 0x00FFFF, 0x808080, 0x008000


def s(text):
    raw = text.encode() + b"\0"
    return b"S" + struct.pack("<i", len(raw)) + raw


def i(value):
    return b"I" + struct.pack("<i", value)


def value_colour(text):
    if text == "--":
        return GRAY
    try:
        v = int(text)
    except ValueError:
        return 0
    return 0x808000 if v < 0 else {10: 0x000080, 15: 0xFF00FF, 0: GREEN}.get(v, 0xFF0000)


def board(n, rng):
    fifteens, tens = n // 5, n // 4
    rest = n * n - (tens + fifteens)
    neg = (rest // 9) // 2
    pos = neg + 1 if rest - 9 * (2 * neg + 1) >= 2 else neg
    texts = ["15"] * fifteens + ["10"] * tens + ["<?>"]
    texts += [f"-0{d}" for d in range(9, 0, -1) for _ in range(neg)]
    texts += [f"0{d}" for d in range(1, 10) for _ in range(pos)]
    texts += ["00"] * (n * n - len(texts))
    rng.shuffle(texts)
    return texts  # row by row


def game_file(n, rng):
    texts = board(n, rng)
    marker = texts.index("<?>")
    mcol, mrow = marker % n, marker // n
    out = s("LUDRIM") + s("11") + b"D" + struct.pack("<d", 46371.5)
    out += i(0) + i(0) + i(n) + i(0) + i(0) + i(mcol) + i(mrow)
    for c in range(n):
        for r in range(n):
            t = texts[r * n + c]
            fill = 0x008000 if t == "<?>" else (YELLOW if r == mrow else SILVER)
            out += s(t) + i(-1) + i(value_colour(t)) + i(fill)
    return out


if __name__ == "__main__":
    rng = random.Random(1)
    for n in range(5, 13):
        with open(os.path.join(HERE, f"seed_{n}x{n}.lgf"), "wb") as f:
            f.write(game_file(n, rng))
