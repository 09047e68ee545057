#!/usr/bin/env bash
# Builds bench_opencv and prints the README's Performance table: every command on one thread each
# (one core), on two threads each (two cores) and on every core, with the machine's load (the
# one-minute figure of /proc/loadavg) before and after each of the three runs.
#   bench/opencv/run_table.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target bench_opencv >/dev/null
bench=build/default/bench/bench_opencv
cores=$(nproc)
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT
taskset -c 0 "$bench" --threads 1 >"$runs/1"
taskset -c 0,1 "$bench" --threads 2 >"$runs/2"
"$bench" --threads "$cores" >"$runs/all"

load() { # the load before and after one run
    echo "$(sed -n '1s/.*load \([^ ]*\).*/\1/p' "$1") to $(sed -n 's/^load \([^ ]*\).*/\1/p' "$1")"
}
opencv=$(sed -n '1s/.*OpenCV \([^ ]*\) .*/\1/p' "$runs/1")
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Made by \`bench/opencv/run_table.sh\` on $(date -u +%Y-%m-%d): $cpu, $cores cores, OpenCV $opencv;"
echo "times in ms, the best of up to nine runs. Load during the run on one core $(load "$runs/1"),"
echo "on two cores $(load "$runs/2"), on $cores cores $(load "$runs/all")."
echo
echo "| command | 1 thread: ours | OpenCV | 2 threads: ours | OpenCV | $cores threads: ours | OpenCV | OpenCV calls |"
echo "|---|---:|---:|---:|---:|---:|---:|---|"
# Rows of the three tables side by side: command, ours and OpenCV of each, then OpenCV's calls.
awk '
    FNR == 1 { file++ }
    /^\| / && !/^\| command / && !/^\|---/ {
        sub(/^\| /, ""); sub(/ \|$/, "")
        split($0, f, / \| /)
        if (file == 1) { order[++rows] = f[1]; calls[f[1]] = f[5] }
        cell[f[1], file] = f[2] " | " f[3]
    }
    END {
        for (r = 1; r <= rows; r++) {
            name = order[r]
            printf "| %s | %s | %s | %s | %s |\n", name, cell[name, 1], cell[name, 2], cell[name, 3], calls[name]
        }
    }' "$runs/1" "$runs/2" "$runs/all"
