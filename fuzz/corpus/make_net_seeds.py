#!/usr/bin/env python3
"""Writes one valid network message of every type into fuzz/corpus/fuzz_netmessage/ (<type>.bin):
a 4-byte big-endian length and a CBOR map, as the game sends them; start.bin carries a 5 x 5 board
and a short record, moves.bin three messages in a row. Then one row for each finding of a hostile
peer: a number below -2^63, a hello and an error of protocol version 1, control characters in a
name, heartbeats before the hello, a forged ready, an error with a reason this program does not
know."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_netmessage")


def head(major, n):
    if n < 24:
        return bytes([major << 5 | n])
    if n < 256:
        return bytes([major << 5 | 24, n])
    if n < 65536:
        return bytes([major << 5 | 25]) + struct.pack(">H", n)
    if n < 2 ** 32:
        return bytes([major << 5 | 26]) + struct.pack(">I", n)
    return bytes([major << 5 | 27]) + struct.pack(">Q", n)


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
    "hello": {"type": "hello", "version": 2, "code": "123456", "name": "Ann"},
    "start": {"type": "start", "version": 2, "name": "Bob", "side": 0, "position": POSITION,
              "record": [[0, 1, 10], [1, 3, -6]], "givenUp": -1},
    "ready": {"type": "ready", "record": [[0, 1, 10]], "givenUp": 1},
    "move": {"type": "move", "number": 2, "index": 4, "value": -3},
    "resign": {"type": "resign"},
    "offer": {"type": "offer", "size": 8},
    "answer": {"type": "answer", "accept": True},
    "heartbeat": {"type": "heartbeat"},
    "error": {"type": "error", "reason": 2, "version": 2},
    "bye": {"type": "bye"},
}

os.makedirs(HERE, exist_ok=True)
for name, message in SEEDS.items():
    with open(os.path.join(HERE, name + ".bin"), "wb") as f:
        f.write(frame(message))
with open(os.path.join(HERE, "moves.bin"), "wb") as f:
    f.write(frame(SEEDS["heartbeat"]) + frame(SEEDS["move"]) + frame(SEEDS["resign"]))

FINDINGS = {
    # -2^64 once read as 0: refused as a number that does not fit
    "move-minus-2p64": {"type": "move", "number": 2, "index": -2 ** 64, "value": -3},
    # an older peer: refused with reason Version, answered as version 1 reads it
    "hello-v1": {"type": "hello", "version": 1, "code": "123456", "name": "Ann"},
    # version 1's error: a text, read but never shown
    "error-v1": {"type": "error", "text": "game 1  score 99:0  moves 1  player 1  win\n\x1b[2J"},
    # a name that writes lines and escapes: read, shown with the control characters replaced
    "hello-control-name": {"type": "hello", "version": 2, "code": "123456", "name": "Mal\nlory\x1b[31m\u202e"},
    # a reason this program does not know, and a field a later version may add
    "error-unknown-reason": {"type": "error", "reason": 999, "version": 3, "detail": "x"},
    # a joiner's record ahead by the host's moves: read, refused by the rejoin rule
    "ready-forged": {"type": "ready", "record": [[0, 1, 10], [1, 3, -6], [0, 0, 3]], "givenUp": 0},
}
for name, message in FINDINGS.items():
    with open(os.path.join(HERE, name + ".bin"), "wb") as f:
        f.write(frame(message))
# heartbeats before the hello: the reader takes them, the host refuses the first
with open(os.path.join(HERE, "heartbeats-before-hello.bin"), "wb") as f:
    f.write(frame(SEEDS["heartbeat"]) * 3 + frame(SEEDS["hello"]))
