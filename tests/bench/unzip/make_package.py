#!/usr/bin/env python3
"""make_package.py SOURCE_FOLDER: about 100 MiB in many files of mixed content, to be zipped."""
import os
import random
import sys

root = sys.argv[1]
rng = random.Random(7)
words = [b"print", b"template", b"bill", b"\xd6\xd0\xce\xc4", b"core", b"layout", b"0123456789"]
total = 0
index = 0
while total < 100 * 1024 * 1024:
    folder = os.path.join(root, "part%02d" % (index % 24), "sub%d" % (index % 3))
    os.makedirs(folder, exist_ok=True)
    size = rng.randint(4 * 1024, 512 * 1024)
    if index % 4 == 0:  # text that deflates well
        data = b" ".join(rng.choice(words) for _ in range(size // 6))[:size]
    else:  # binary that hardly deflates
        data = rng.randbytes(size)
    with open(os.path.join(folder, "file%04d.dat" % index), "wb") as f:
        f.write(data)
    total += size
    index += 1
print("%d files, %d bytes" % (index, total))
