"""damage.py altered|cut IN OUT: a signed PE file damaged after signing.
altered: one byte of the first section's data flipped, the signature left as it was.
cut: the file ends halfway through its signature block."""
import struct
import sys

mode, source, target = sys.argv[1:4]
data = bytearray(open(source, "rb").read())
pe = struct.unpack_from("<I", data, 0x3C)[0]
optional_size = struct.unpack_from("<H", data, pe + 20)[0]
optional = pe + 24
if mode == "altered":
    first_section = optional + optional_size
    raw_pointer = struct.unpack_from("<I", data, first_section + 20)[0]
    data[raw_pointer + 16] ^= 0xFF
elif mode == "cut":
    # PE32: the data directories start at 96; the security directory is the fifth.
    offset, size = struct.unpack_from("<II", data, optional + 96 + 4 * 8)
    if not size:
        sys.exit("no signature in " + source)
    data = data[: offset + size // 2]
else:
    sys.exit("unknown mode " + mode)
open(target, "wb").write(data)
