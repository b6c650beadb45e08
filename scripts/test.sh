#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build, then a short run of each
# fuzz target (a bounded number of inputs from seeds made of the shipped content).
set -euo pipefail
cd "$(dirname "$0")/.."
TB_WITH_FUZZ=1 bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DTB_BUILD_TESTS=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
echo "== fuzz runs"
corpus=build/fuzz/corpus
rm -rf "$corpus"
bash fuzz/seeds.sh "$corpus"
for target in build/fuzz/fuzz/*_fuzz; do
  name=$(basename "$target")
  # -runs bounds the work; the seeds stay as they are (new inputs go to a scratch folder).
  mkdir -p "$corpus/$name.new"
  log="$corpus/$name.log"
  if ! "$target" -runs=2000 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      "$corpus/$name.new" "$corpus/$name" >"$log" 2>&1; then
    tail -n 40 "$log"; echo "fuzz target $name failed (inputs in $corpus/$name.new, log $log)"; exit 1
  fi
  echo "$name: $(grep -m1 '^stat::number_of_executed_units' "$log") in $(grep -m1 '^Done' "$log" | sed 's/.* in //')"
done
