#!/usr/bin/env bash
# Compiles the picture library, the one place with code for one processor's vector instructions,
# for arm64 with the cross compiler: object files thrown away, nothing linked, so no Qt for arm64
# is needed. This machine's Qt headers serve, as the few that differ by processor tell it apart
# while compiling. The flags of each file are build/default's, without its precompiled header,
# which the x86 compiler made.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
# libjpeg's configuration header lives in this machine's multiarch folder; searched last, it
# cannot stand in for a header of the arm64 C library. Code is generated and optimised as in the
# build: some vector intrinsics are checked only then, and gcc warns of more while optimising.
python3 scripts/compile-each.py build/default/compile_commands.json --compiler aarch64-linux-gnu-g++ \
  --only /src/platform/picture/ --no-pch -- -idirafter /usr/include/x86_64-linux-gnu -Werror |
  xargs -0 -n 1 -P "$(nproc)" bash -c
echo "The picture library compiles for arm64"
