#!/usr/bin/env python3
"""Prints, NUL-separated for xargs -0, a shell command for each file of a compile_commands.json that
compiles it as the build does, but writes nothing: the output file goes, the flags given after --
are added. Options choose the files, may swap the compiler and the precompiled header, and may keep
each file's assembly code instead of writing nothing; a choice that leaves no file fails."""
import argparse
import json
import os
import re
import shlex
import sys

parser = argparse.ArgumentParser()
parser.add_argument("commands")
parser.add_argument("--compiler", help="in place of the build's compiler")
parser.add_argument("--target", help="only the sources of this target (its objects' folder)")
parser.add_argument("--skip", help="leave out files whose path starts with this")
parser.add_argument("--unless", help="but keep those of them whose path holds this")
parser.add_argument("--skip-listed", help="leave out the files this file lists, one path a line")
parser.add_argument("--pch-dir", help="in place of the build's precompiled header, the one in this folder")
parser.add_argument("--make-pch", action="store_true", help="only the command that makes the one in --pch-dir")
parser.add_argument("--assembly-to", help="the assembly code of each file into this folder, named after its object")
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


def precompiled_header(words):
    """The header from which the build made the precompiled header that a command takes, or None."""
    for word, after in zip(words, words[1:]):
        if word == "-include" and after.endswith("cmake_pch.hxx"):
            return after
    return None


selected = 0
for entry in json.load(open(args.commands)):
    path = entry["file"]
    words = shlex.split(entry["command"])
    output = words[words.index("-o") + 1]
    # A target's objects are in its own folder of the build, CMakeFiles/<target>.dir.
    if args.target and f"/CMakeFiles/{args.target}.dir/" not in "/" + output:
        continue
    skipped = args.skip and path.startswith(args.skip) and not (args.unless and args.unless in path)
    if skipped or is_listed(path):
        continue
    selected += 1
    if args.compiler:
        words[0] = args.compiler
    header = precompiled_header(words)
    if args.pch_dir and header:
        # The same header and flags, so that every file of the target takes the new one.
        own = os.path.join(args.pch_dir, os.path.basename(header))
        words = [own if word == header else word for word in words]
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        else:
            kept.append(word)
    if args.make_pch:
        if not (args.pch_dir and header):
            continue
        # As CMake makes it: the header included into an empty file compiled as a header.
        at = kept.index("-c")
        kept[at : at + 2] = ["-x", "c++-header", "-c", header + ".cxx"]
        kept += args.flags + ["-o", own + ".gch"]
        sys.stdout.write(f"cp {shlex.quote(header)} {shlex.quote(args.pch_dir)} && cd {shlex.quote(entry['directory'])} && {shlex.join(kept)}\0")
        break
    if args.assembly_to:
        name = os.path.basename(output) + ".s"
        kept += args.flags + ["-S", "-o", os.path.join(os.path.abspath(args.assembly_to), name)]
    else:
        kept += args.flags + ["-o", "/dev/null"]
    sys.stdout.write("cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(kept) + "\0")
if not selected:
    sys.exit(f"{args.commands} lists no file to compile")
