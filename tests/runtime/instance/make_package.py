"""Writes a zip archive holding one small text entry: a core package without the core."""
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1], "w") as package:
    package.writestr("readme.txt", "no core here")
