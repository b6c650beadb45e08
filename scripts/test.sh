#!/usr/bin/env bash
# Builds and runs every test: the sanitizer build (clang, which also builds the fuzz targets and
# compiles file by file, so every file is also compiled alone) and its tests, a short run of each
# fuzz target (a bounded number of inputs from seeds made of the shipped content), then the normal
# build (its sources in batches) and its tests. Ends with each phase's time.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The processor time of the finished child processes, in hundredths of a second: with the wall
# time it shows whether a slow phase did more work or waited for a busy machine.
cpu() { local f; read -r -a f < /proc/$$/stat; echo $((f[15] + f[16])); }
phases=() seconds=() cpus=() started=$SECONDS
phase() { # phase NAME COMMAND...: runs the command and notes its time
  local name=$1 t0=$SECONDS c0; c0=$(cpu); shift
  echo "== $name"
  "$@"
  phases+=("$name") seconds+=($((SECONDS - t0))) cpus+=($(( ($(cpu) - c0) / 100 )))
}
report() {
  local status=$? i
  echo
  printf '%-22s %7s %12s\n' phase seconds "cpu seconds"
  for i in "${!phases[@]}"; do printf '%-22s %7d %12d\n' "${phases[$i]}" "${seconds[$i]}" "${cpus[$i]}"; done
  [ $status = 0 ] || printf '%-22s %7s\n' "(failed in the next)" -
  printf '%-22s %7d %12d\n' total $((SECONDS - started)) $(( $(cpu) / 100 ))
}
trap report EXIT

# A warning fails the build here, so none creeps in; the game's own build (scripts/play.sh) leaves
# it a warning, so that a newer compiler on a player's machine cannot stop the game from building.
build() {
  cmake --preset "$1" -DTB_BUILD_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null &&
    cmake --build --preset "$1" -j "$jobs"
}
# In a random order, so that no test can come to rely on another's files or on running after it.
tests() { ctest --preset "$1" -j "$jobs" --schedule-random; }

fuzz_runs() {
  local corpus=build/asan/corpus target name log
  rm -rf "$corpus"
  bash fuzz/seeds.sh "$corpus"
  for target in build/asan/fuzz/*_fuzz; do
    name=$(basename "$target")
    # -runs bounds the work; the seeds stay as they are (new inputs go to a scratch folder).
    mkdir -p "$corpus/$name.new"
    log="$corpus/$name.log"
    if ! "$target" -runs=2000 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$corpus/$name.new" "$corpus/$name" >"$log" 2>&1; then
      tail -n 40 "$log"; echo "fuzz target $name failed (inputs in $corpus/$name.new, log $log)"
      return 1
    fi
    echo "$name: $(grep -m1 '^stat::number_of_executed_units' "$log") in $(grep -m1 '^Done' "$log" | sed 's/.* in //')"
  done
}

phase "packages" env TB_WITH_FUZZ=1 bash scripts/deps.sh
phase "asan+fuzz build" build asan
phase "asan tests" tests asan
phase "fuzz runs" fuzz_runs
phase "default build" build default
phase "default tests" tests default
