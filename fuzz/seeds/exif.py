#!/usr/bin/env python3
"""Writes the EXIF seeds of fuzz/corpus/exif: JPEG files whose APP1 segment holds the tags the
program reads (date, camera, pixel size, flash, focal length, exposure, subject distance, the
focal-plane resolution behind the CCD width, a Unicode comment, a thumbnail directory), in both
byte orders, and the same block on its own. Usage: fuzz/seeds/exif.py OUTDIR"""
import struct
import sys

ASCII, SHORT, LONG, RATIONAL, UNDEFINED = 2, 3, 4, 5, 7
SIZES = {ASCII: 1, SHORT: 2, LONG: 4, RATIONAL: 8, UNDEFINED: 1}


def ifd(order, entries, start, next_ifd=0):
    """One directory at offset `start`; values longer than 4 bytes follow it. Returns bytes."""
    entries = sorted(entries)
    head = struct.pack(order + 'H', len(entries))
    extra_at = start + 2 + 12 * len(entries) + 4
    body, extra = b'', b''
    for tag, kind, value in entries:
        if kind == ASCII:
            raw, count = value.encode() + b'\0', len(value) + 1
        elif kind == UNDEFINED:
            raw, count = value, len(value)
        elif kind == RATIONAL:
            raw, count = struct.pack(order + 'II', *value), 1
        else:
            raw, count = struct.pack(order + ('H' if kind == SHORT else 'I'), value), 1
        if len(raw) <= 4:
            body += struct.pack(order + 'HHI', tag, kind, count) + raw.ljust(4, b'\0')
        else:
            body += struct.pack(order + 'HHII', tag, kind, count, extra_at + len(extra))
            extra += raw + (b'\0' if len(raw) % 2 else b'')
    return head + body + struct.pack(order + 'I', next_ifd) + extra


def exif_block(order, maker='Maker'):
    bo = b'II' if order == '<' else b'MM'
    comment = b'UNICODE\0' + '相册 photo'.encode('utf-16-le' if order == '<' else 'utf-16-be')
    exif_entries = [(0x829A, RATIONAL, (1, 125)), (0x920A, RATIONAL, (3500, 100)), (0x9209, SHORT, 1),
                    (0x9206, RATIONAL, (15, 10)), (0x9286, UNDEFINED, comment), (0xA002, LONG, 640),
                    (0xA003, LONG, 480), (0xA20E, RATIONAL, (3072000, 1000)), (0xA210, SHORT, 2)]
    if maker == 'Canon':
        # A maker's own directory with one entry whose value fits in the entry itself.
        note = struct.pack(order + 'HHHI', 1, 0x0006, ASCII, 4) + b'IMG\0' + struct.pack(order + 'I', 0)
        exif_entries.append((0x927C, UNDEFINED, note))
    ifd0_entries = [(0x010F, ASCII, maker), (0x0110, ASCII, 'Model 1'), (0x0112, SHORT, 6),
                    (0x0132, ASCII, '2026:12:13 10:11:12'), (0x8769, LONG, 0)]
    # Lay out IFD0 once to learn where the EXIF directory and IFD1 go.
    size0 = len(ifd(order, ifd0_entries, 8, 1))
    exif_at = 8 + size0
    ifd0_entries[-1] = (0x8769, LONG, exif_at)
    exif_dir = ifd(order, exif_entries, exif_at)
    ifd1_at = exif_at + len(exif_dir)
    thumb = b'\xFF\xD8\xFF\xD9'
    ifd1_entries = [(0x0103, SHORT, 6), (0x0201, LONG, 0), (0x0202, LONG, len(thumb))]
    size1 = len(ifd(order, ifd1_entries, ifd1_at))
    ifd1_entries[1] = (0x0201, LONG, ifd1_at + size1)
    tiff = bo + struct.pack(order + 'HI', 42, 8) + ifd(order, ifd0_entries, 8, ifd1_at) + exif_dir \
        + ifd(order, ifd1_entries, ifd1_at) + thumb
    return b'Exif\0\0' + tiff


def jpeg(block):
    return b'\xFF\xD8' + b'\xFF\xE1' + struct.pack('>H', len(block) + 2) + block + b'\xFF\xD9'


out = sys.argv[1]
for name, order in (('intel', '<'), ('motorola', '>')):
    block = exif_block(order)
    open(f'{out}/{name}.jpg', 'wb').write(jpeg(block))
open(f'{out}/canon.jpg', 'wb').write(jpeg(exif_block('<', 'Canon')))
open(f'{out}/block.exif', 'wb').write(exif_block('<'))
