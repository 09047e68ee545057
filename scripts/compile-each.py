#!/usr/bin/env python3
"""Prints, NUL-separated for xargs -0, a shell command for each file of a compile_commands.json that
compiles it as the build does, but writes nothing: the output file goes, the flags given after --
are added. Options choose the files, may swap the compiler and drop the precompiled header, and
may keep each file's assembly code instead of writing nothing."""
import argparse
import json
import os
import re
import shlex
import sys

parser = argparse.ArgumentParser()
parser.add_argument("commands")
parser.add_argument("--compiler", help="in place of the build's compiler")
parser.add_argument("--only", action="append", help="only files whose path holds this (or any such)")
parser.add_argument("--skip", help="leave out files whose path starts with this")
parser.add_argument("--unless", help="but keep those of them whose path holds this")
parser.add_argument("--skip-listed", help="leave out the files this file lists, one path a line")
parser.add_argument("--no-pch", action="store_true", help="without the precompiled header")
parser.add_argument("--assembly-to", help="the assembly code of each file into this folder, as <name>.s")
cut = sys.argv.index("--") if "--" in sys.argv else len(sys.argv)
args = parser.parse_args(sys.argv[1:cut])
args.flags = sys.argv[cut + 1 :]


def gathered(path):
    """The sources a unity file of a build includes; nothing for any other file."""
    if "/Unity/" not in path:
        return []
    return re.findall(r'^#include "([^"]+)"', open(path).read(), re.MULTILINE)


# The listed files, and the sources of those that gather others.
listed = set()
for path in open(args.skip_listed).read().split("\n") if args.skip_listed else []:
    listed.add(path)
    listed.update(gathered(path))


def is_listed(path):
    """Listed itself, or a unity file all of whose sources are listed."""
    sources = gathered(path)
    return path in listed or (sources and all(source in listed for source in sources))


for entry in json.load(open(args.commands)):
    path = entry["file"]
    if args.only and not any(part in path for part in args.only):
        continue
    skipped = args.skip and path.startswith(args.skip) and not (args.unless and args.unless in path)
    if skipped or is_listed(path):
        continue
    words = shlex.split(entry["command"])
    if args.compiler:
        words[0] = args.compiler
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word == "-o" or (args.no_pch and word == "-include"):
            skip = True
        elif not (args.no_pch and word == "-Winvalid-pch"):
            kept.append(word)
    if args.assembly_to:
        name = os.path.splitext(os.path.basename(path))[0] + ".s"
        kept += args.flags + ["-S", "-o", os.path.join(os.path.abspath(args.assembly_to), name)]
    else:
        kept += args.flags + ["-o", "/dev/null"]
    sys.stdout.write("cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(kept) + "\0")
