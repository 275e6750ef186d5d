#!/usr/bin/env python3
"""Writes the seed corpus of the server-frame fuzz target.

Each file is a byte stream as a server would write it on the game
connection. The name starts with what the connection does with it:
"ok-" every frame is read, "partial-" the stream stops inside a frame,
"close-" the connection closes.
"""
import json
import os
import struct
import sys
import zlib

MAX_TEXT = 102400


def raw(msg_id, length, crc, seqno, body=b""):
    return struct.pack("<IIII", msg_id & 0xFFFFFFFF, length, crc, seqno) + body


def frame(msg_id, seqno, text):
    """A well-formed server frame: ids of 1 or more carry a zlib body."""
    plain = text.encode() if isinstance(text, str) else text
    crc = zlib.crc32(plain)
    signed = msg_id - (1 << 32) if msg_id >= (1 << 31) else msg_id
    if signed < 1:
        return raw(msg_id, len(plain), crc, seqno, plain)
    packed = zlib.compress(plain)
    return raw(msg_id, len(packed), crc, seqno, packed)


def js(value):
    return json.dumps(value, separators=(",", ":"))


SEEDS = {
    "ok-empty-stream": b"",
    "ok-login-reply": frame(2002, 100, js({"uid": "u1", "gold": 5})),
    "ok-login-reply-null": frame(2002, 100, "null\n"),
    "ok-login-reply-errno-zero": frame(2002, 100, js({"errno": 0})),
    "ok-thirdparty-bound": frame(2020, 101, js({"isbind": 1, "token": "t0k"})),
    "ok-thirdparty-unbound": frame(2012, 101, js({"isbind": 0})),
    "ok-thirdparty-isbind-text": frame(2020, 101, js({"isbind": "1"})),
    "ok-pushes-kept-and-dropped": frame(3008, 0, js({"mailid": 1}))
    + frame(3009, 0, "{}")
    + frame(2006, 0, "{}")
    + frame(2002, 0, js({"errno": 307})),
    "ok-relogin-reply": frame(2002, 0, "{}"),
    "ok-plain-id-zero": frame(0, 0, js({"a": [1, 2, {"b": None}]})),
    "ok-plain-negative-id": frame(0xFFFFFFFF, 7, "{}"),
    "ok-keepalives-ignored": frame(1001, 0, "{}") + frame(5024, 0, "{}"),
    "ok-two-replies-one-id": frame(2008, 102, js({"n": 1})) + frame(2008, 103, js({"n": 2})),
    "ok-unmatched-reply": frame(2008, 999, js({"lost": True})),
    "ok-not-json": frame(2008, 101, "not json {"),
    "ok-deep-nesting": frame(2008, 101, "[" * 2000 + "]" * 2000),
    "ok-big-numbers": frame(2008, 101, '{"a":1e400,"b":-99999999999999999999,"c":18446744073709551616}'),
    "ok-credentials": frame(2008, 101, js({"pwd": "x", "token": "y", "n": {"password": "z", "receipt": [1]}})),
    "ok-odd-bytes": frame(2008, 101, b'{"s":"\xff\xfe\x00tail","k":"\\ud800"}'),
    "ok-text-at-limit": frame(2008, 101, "a" * MAX_TEXT),
    "partial-short-header": raw(2008, 10, 0, 101)[:10],
    "partial-body-cut": frame(2008, 101, js({"cut": bytes(range(256)).hex()}))[:40],
    "partial-after-good-frame": frame(3008, 0, "{}") + raw(2008, 500, 0, 101, b"x" * 20),
    "close-length-over-limit": raw(2008, 102402, 0, 101),
    "close-plain-length-over-limit": raw(0, 102401, 0, 0, b"y" * 102401),
    "close-crc-mismatch": raw(2008, len(zlib.compress(b"{}")), 1, 101, zlib.compress(b"{}")),
    "close-plain-crc-mismatch": raw(0, 2, 1, 0, b"{}"),
    "close-empty-compressed-body": raw(2008, 0, 0, 101),
    "close-body-not-zlib": raw(2008, 7, 0, 101, b"garbage"),
    "close-inflated-over-limit": frame(2008, 101, "a" * (MAX_TEXT + 1)),
    "close-inflates-far-over-limit": frame(2008, 101, "b" * (4 * MAX_TEXT)),
    "close-account-lookup-reply": frame(104, 5, js({"list": []})) + frame(3008, 0, "{}"),
    "close-after-good-frame": frame(2002, 100, js({"uid": "u"})) + raw(2008, 2, 0, 101, b"{}"),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "server_frame")
    os.makedirs(out, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
