"""Reads the 8-bit RGB and RGBA PNGs the game writes, and compares two of them pixel by pixel."""

import struct
import zlib

_CHANNELS = {2: 3, 6: 4}  # colour type: RGB, RGBA


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read(data):
    """Returns (width, height, rows of RGB tuples) of a non-interlaced 8-bit PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in _CHANNELS or interlace:
        raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour}")
    n = _CHANNELS[colour]
    raw = zlib.decompress(idat)
    stride = width * n
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - n] if i >= n else 0
            up = previous[i]
            corner = previous[i - n] if i >= n else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, corner)) & 0xFF
        rows.append([tuple(line[x * n:x * n + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def _close(pa, pb, tolerance):
    return (abs(pa[0] - pb[0]) <= tolerance and abs(pa[1] - pb[1]) <= tolerance and
            abs(pa[2] - pb[2]) <= tolerance)


def differing_pixels(a, b, tolerance, reach=0):
    """Counts the pixels of `a` with no pixel of `b` within `reach` pixels (in x and y) whose
    every channel is within `tolerance` (0-255). A reach of 1 forgives edges drawn a pixel
    apart, as two renderers round sub-pixel positions differently."""
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        raise ValueError(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
    count = 0
    for y in range(ha):
        for x in range(wa):
            pa = ra[y][x]
            if _close(pa, rb[y][x], tolerance):
                continue
            near = any(_close(pa, rb[ny][nx], tolerance)
                       for ny in range(max(0, y - reach), min(hb, y + reach + 1))
                       for nx in range(max(0, x - reach), min(wb, x + reach + 1)))
            if not near:
                count += 1
    return count
