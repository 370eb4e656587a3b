#!/usr/bin/env python3
"""Writes one valid network message of every type into fuzz/corpus/fuzz_netmessage/ (<type>.bin):
a 4-byte big-endian length and a CBOR map, as the game sends them; start.bin carries a 5 x 5 board
and a short record, moves.bin three messages in a row."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_netmessage")


def head(major, n):
    if n < 24:
        return bytes([major << 5 | n])
    if n < 256:
        return bytes([major << 5 | 24, n])
    return bytes([major << 5 | 25]) + struct.pack(">H", n)


def cbor(v):
    if v is None:
        return b"\xf6"
    if v is True:
        return b"\xf5"
    if v is False:
        return b"\xf4"
    if isinstance(v, int):
        return head(0, v) if v >= 0 else head(1, -1 - v)
    if isinstance(v, str):
        raw = v.encode()
        return head(3, len(raw)) + raw
    if isinstance(v, list):
        return head(4, len(v)) + b"".join(cbor(x) for x in v)
    if isinstance(v, dict):
        return head(5, len(v)) + b"".join(cbor(k) + cbor(x) for k, x in v.items())
    raise TypeError(v)


def frame(message):
    body = cbor(message)
    return struct.pack(">I", len(body)) + body


# A 5 x 5 board, the marker at (2, 1): row by row, the marker's cell as null.
CELLS = [3, -4, 15, 0, 7,
         -9, 10, None, 2, -1,
         5, 6, -2, 8, -3,
         1, -5, 4, -6, 9,
         -7, 2, 3, -8, 1]
POSITION = {"side": 5, "cells": CELLS, "markerCol": 2, "markerRow": 1, "mover": 0,
            "scores": [0, 0], "last": 0, "moves": 0}

SEEDS = {
    "hello": {"type": "hello", "version": 1, "code": "123456", "name": "Ann"},
    "start": {"type": "start", "version": 1, "name": "Bob", "side": 0, "position": POSITION,
              "record": [[0, 1, 10], [1, 3, -6]], "givenUp": -1},
    "ready": {"type": "ready", "record": [[0, 1, 10]], "givenUp": 1},
    "move": {"type": "move", "number": 2, "index": 4, "value": -3},
    "resign": {"type": "resign"},
    "offer": {"type": "offer", "size": 8},
    "answer": {"type": "answer", "accept": True},
    "heartbeat": {"type": "heartbeat"},
    "error": {"type": "error", "text": "The join code is wrong"},
    "bye": {"type": "bye"},
}

os.makedirs(HERE, exist_ok=True)
for name, message in SEEDS.items():
    with open(os.path.join(HERE, name + ".bin"), "wb") as f:
        f.write(frame(message))
with open(os.path.join(HERE, "moves.bin"), "wb") as f:
    f.write(frame(SEEDS["heartbeat"]) + frame(SEEDS["move"]) + frame(SEEDS["resign"]))
