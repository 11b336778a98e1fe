#!/bin/sh
# Builds the fuzz preset and runs every fuzz target for the given seconds,
# all at once. Fails when any target finds a fault.
set -u
seconds=${1:-30}
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)" || exit 1
# The targets write the file of every input to the temporary folder: on a
# tmpfs when there is one, since a disk's file system costs more per input
# than the parse itself.
if [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=$(mktemp -d /dev/shm/qv_fuzz.XXXXXX); then
  export TMPDIR="$scratch"
  trap 'rm -rf "$scratch"' EXIT
  trap 'exit 130' INT TERM
fi
status=0
pids=""
# Absolute paths: a target may make a folder of its own the current directory.
out=$(pwd)/build/fuzz
for bin in build/fuzz/bin/fuzz_*; do
  [ -x "$bin" ] || continue
  name=$(basename "$bin")
  corpus=$out/corpus/$name
  mkdir -p "$corpus"
  # Seeds from the sample set (build/fuzz/seeds/, written by the build) are
  # read, never written: new inputs go to the corpus.
  set -- "$corpus"
  [ -d "$out/seeds/$name" ] && set -- "$corpus" "$out/seeds/$name"
  "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$out/" "$@" \
    >"build/fuzz/$name.log" 2>&1 &
  pids="$pids $!:$name"
done
for entry in $pids; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then
    echo "$name: $(grep -E '^Done|#[0-9]+.*DONE' "build/fuzz/$name.log" | tail -1)"
  else
    echo "$name FOUND A FAULT:"; tail -40 "build/fuzz/$name.log"; status=1
  fi
done
exit $status
