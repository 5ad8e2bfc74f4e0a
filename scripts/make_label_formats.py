#!/usr/bin/env python3
"""Writes host/data/Labels.Sys, the table of label formats that lies beside the host program."""

import struct
from pathlib import Path

MM = 1 / 25.4
PAPERS = {"Letter": (8.5, 11), "A4": (210 * MM, 297 * MM)}

# Bands are whole pixels high, so the last row of labels may end a little below its true edge.
ROUNDING_ROOM = 0.1

# Paper, size as shown, its unit, labels across and down, width, height, and the gaps across and down.
# The labels lie in the middle of the sheet.
FORMATS = [
    ("Letter", "2 5/8 x 1 in", 1, 3, 10, 2.625, 1, 0.125, 0),
    ("Letter", "4 x 1 in", 1, 2, 10, 4, 1, 0.1875, 0),
    ("Letter", "4 x 1 1/3 in", 1, 2, 7, 4, 4 / 3, 0.1875, 0),
    ("Letter", "4 x 2 in", 1, 2, 5, 4, 2, 0.1875, 0),
    ("Letter", "4 x 3 1/3 in", 1, 2, 3, 4, 10 / 3, 0.1875, 0),
    ("Letter", "1 3/4 x 1/2 in", 1, 4, 20, 1.75, 0.5, 0.3, 0),
    ("Letter", "3 1/2 x 2 in", 1, 2, 5, 3.5, 2, 0, 0),
    ("Letter", "3 3/8 x 2 1/3 in", 1, 2, 4, 3.375, 7 / 3, 0.375, 0.1875),
    ("A4", "63.5 x 38.1 mm", MM, 3, 7, 63.5, 38.1, 2.5, 0),
    ("A4", "63.5 x 33.9 mm", MM, 3, 8, 63.5, 33.9, 2.5, 0),
    ("A4", "63.5 x 46.6 mm", MM, 3, 6, 63.5, 46.6, 2.5, 0),
    ("A4", "70 x 36 mm", MM, 3, 8, 70, 36, 0, 0),
    ("A4", "99.1 x 33.9 mm", MM, 2, 8, 99.1, 33.9, 2.5, 0),
    ("A4", "99.1 x 38.1 mm", MM, 2, 7, 99.1, 38.1, 2.5, 0),
    ("A4", "99.1 x 67.7 mm", MM, 2, 4, 99.1, 67.7, 2.5, 0),
    ("A4", "99.1 x 139 mm", MM, 2, 2, 99.1, 139, 2.5, 0),
    ("A4", "38.1 x 21.2 mm", MM, 5, 13, 38.1, 21.2, 2.5, 0),
]

# Name, type, length and decimals.
FIELDS = [
    ("NAME", "C", 48, 0),
    *((name, "N", 8, 3) for name in "TOPMARGIN LEFTMARGIN BOTMARGIN RGTMARGIN WIDTH HEIGHT HGAP VGAP".split()),
    ("COLS", "N", 3, 0),
    ("PAPERWIDTH", "N", 8, 3),
    ("PAPERLENG", "N", 8, 3),
]


def values(paper, size, unit, across, down, *lengths):
    width, height, h_gap, v_gap = (length * unit for length in lengths)
    paper_width, paper_length = PAPERS[paper]
    left = max(0, (paper_width - across * (width + h_gap) + h_gap) / 2)
    top = (paper_length - down * (height + v_gap) + v_gap) / 2
    bottom = max(0, top - v_gap - ROUNDING_ROOM)
    name = f"{paper}, {across} across, {down} down: {size}"
    return name, top, left, bottom, left, width, height, h_gap, v_gap, across, paper_width, paper_length


def record(row):
    cells = (
        value.ljust(length) if kind == "C" else f"{value:{length}.{decimals}f}"
        for value, (_, kind, length, decimals) in zip(row, FIELDS)
    )
    return (" " + "".join(cells)).encode("ascii")


def table(records):
    header = struct.pack("<4BIHH20x", 3, 100, 1, 1, len(records), 32 * len(FIELDS) + 33, len(records[0]))
    fields = b"".join(
        struct.pack("<11sc4xBB14x", name.encode(), kind.encode(), length, decimals)
        for name, kind, length, decimals in FIELDS
    )
    return header + fields + b"\r" + b"".join(records) + b"\x1a"


if __name__ == "__main__":
    target = Path(__file__).resolve().parent.parent / "host" / "data" / "Labels.Sys"
    target.write_bytes(table([record(values(*row)) for row in FORMATS]))
