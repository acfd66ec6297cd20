#!/usr/bin/env python3
"""Writes the zip packages of the extraction tests into OUTDIR, with the plain bytes of some
entries beside them (OUTDIR/plain) for exact comparison."""
import io
import os
import random
import struct
import sys
import warnings
import zipfile
import zlib

# Two entries of one name are on purpose.
warnings.filterwarnings("ignore", "Duplicate name")

out = sys.argv[1]
os.makedirs(os.path.join(out, "plain"), exist_ok=True)


def entry(name, data, method=zipfile.ZIP_DEFLATED, date=(2016, 4, 28, 9, 5, 6), mode=0o644):
    info = zipfile.ZipInfo(name, date_time=date)
    info.compress_type = method
    info.create_system = 3
    info.external_attr = mode << 16
    if name.endswith("/"):
        info.external_attr |= 0x10
    return info, data


def archive(entries):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as z:
        for info, data in entries:
            z.writestr(info, data)
    return bytearray(buffer.getvalue())


def save(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes(data))


def data_offset(data, header_at=0):
    name_length, extra_length = struct.unpack_from("<HH", data, header_at + 26)
    return header_at + 30 + name_length + extra_length


def central_records(data):
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        yield at
        at = data.find(b"PK\x01\x02", at + 4)


# More than one read block, so the walk over blocks is exercised.
core = random.Random(1).randbytes(200_000) + b"\0" * 100_000
xml = b'<?xml version="1.0"?>\r\n<a>\xd6\xd0\xce\xc4</a>\r\n'
save("plain/TQuilletCore.dll", core)
save("plain/a.xml", xml)
save("core.bin", archive([entry("TQuilletCore.dll", core),
                          entry("res/a.xml", xml, zipfile.ZIP_STORED, date=(2020, 12, 31, 23, 59, 58))]))

save("empty.bin", archive([]))
save("page.bin", b"<html><head><title>404 Not Found</title></head><body>Not Found</body></html>\r\n")

for tag, name in (("parent", "../../evil.dll"), ("drive", "C:\\evil.dll"), ("root", "\\evil.dll")):
    save("slip_%s.bin" % tag, archive([entry(name, tag.encode())]))

save("layout.bin", archive([entry("docs/", b""),
                            entry("docs/readonly.txt", b"kept read-only", mode=0o444),
                            entry("twice.txt", b"first"),
                            entry("twice.txt", b"second")]))

five = [entry(name, name.encode()) for name in
        ("one.txt", "two.txt", "sub/three.txt", "four.txt", "five.txt")]
save("five.bin", archive(five))
cut = archive(five)
third = list(central_records(cut))[2]
cut[third:third + 4] = b"PK\x09\x09"
save("cut_directory.bin", cut)

# A deflated entry whose first block has the reserved type: inflate fails on the first read.
bad_data = archive([entry("data.dll", core)])
bad_data[data_offset(bad_data)] = 0x07
save("damaged_data.bin", bad_data)
# A stored entry with one byte changed: it reads to its end and fails only at the CRC.
bad_crc = archive([entry("crc.dll", b"x" * 1000, zipfile.ZIP_STORED)])
bad_crc[data_offset(bad_crc) + 500] ^= 0xFF
save("damaged_crc.bin", bad_crc)
# Deflate data that ends early, with the declared size and CRC of the whole content: minizip reads
# such an entry to its end without an error. First the first block marked as the last one...
early = archive([entry("TQuilletCore.dll", core)])
early[data_offset(early)] |= 0x01
save("ends_early.bin", early)
# ...then a two-byte empty stream: the entry made from no bytes, its headers given the content's.
empty_stream = archive([entry("TQuilletCore.dll", b"")])
assert empty_stream[data_offset(empty_stream):data_offset(empty_stream) + 2] == b"\x03\x00"
content = struct.pack("<III", zlib.crc32(core), 2, len(core))
for crc_at in (14, next(central_records(empty_stream)) + 16):
    empty_stream[crc_at:crc_at + 12] = content
save("empty_stream.bin", empty_stream)
# The encryption flag set in both headers.
locked = archive([entry("locked.dll", b"y" * 100, zipfile.ZIP_STORED)])
for flag_at in (6, next(central_records(locked)) + 8):
    locked[flag_at] |= 1
save("encrypted.bin", locked)

# Names stored as GBK bytes, as the server's packages carry them: 0x9C 0x5C is one character whose
# trail byte is a backslash. zipfile writes ASCII names as they are; the stand-in pair "##" is then
# replaced in both headers.
gbk = archive([entry("res/##/a##.txt", b"gbk"), entry("##.dll", b"dll")])
save("gbk_name.bin", gbk.replace(b"##", b"\x9c\x5c"))

save("long_name.bin", archive([entry("L" * 300 + ".dll", b"long")]))
