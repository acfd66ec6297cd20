"""Zip packages served by the update tests: plain files at the top level."""
import os
import sys
import zipfile

PACKAGES = {
    "core.bin": [("TQuilletCore.dll", b"core library 2\r\n"), ("core.cfg", b"[core]\r\nmode=1\r\n")],
    "xls.bin": [("xls.txt", b"sheet helper\r\n")],
}

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
for name, entries in PACKAGES.items():
    with zipfile.ZipFile(os.path.join(out, name), "w", zipfile.ZIP_DEFLATED) as archive:
        for entry, data in entries:
            archive.writestr(entry, data)
