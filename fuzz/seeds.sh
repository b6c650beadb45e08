#!/usr/bin/env bash
# Writes small seed corpora for the fuzz targets from the shipped content into $1/<target>/.
# Pieces of one input are joined with NUL bytes, in the order each target cuts them. The save
# target's slots of this version are written by the save itself (fuzz/save_seeds.cpp), taken from
# the fuzz build that holds the corpus (build/asan/corpus -> build/asan), else build/fuzz or
# build/asan: run this after building the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
seeder=
for build in "$(dirname "$out")" build/fuzz build/asan; do
  if [ -x "$build/fuzz/save_seeds" ]; then seeder=$build/fuzz/save_seeds; break; fi
done
if [ -z "$seeder" ]; then
  echo "fuzz/seeds.sh: no fuzz/save_seeds in $(dirname "$out"), build/fuzz or build/asan: build the fuzz targets first" >&2
  exit 1
fi
pack="assets/Data Packs/Zenthar Circuit"
mkdir -p "$out/listfile_fuzz" "$out/datapack_fuzz" "$out/save_fuzz" "$out/scripts_fuzz"
for f in assets/Data/maindata.tb1 assets/Data/stipulations.tb1 "$pack/ARC.titles"; do
  head -c 4096 "$f" > "$out/listfile_fuzz/$(basename "$f")"
done
join() { local first=1; for f in "$@"; do [ $first = 1 ] || printf '\0'; first=0; cat "$f"; done; }
join "$pack/maindata.tb1" "$pack/wrestlers.tb1" "$pack/ARC.fed" "$pack/DGC.fed" > "$out/datapack_fuzz/sample"
"$seeder" "$out/save_fuzz"
# A hand-made slot of six files: empty header, the pack's game state, its promotions, titles and
# workers, a calendar.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
: > "$tmp/empty"
cat "$pack"/*.fed > "$tmp/promotions"
cat "$pack"/*.titles > "$tmp/titles"
printf 'Monday 1 January 2024\r\n-\r\n-\r\n' > "$tmp/calendar"
join "$tmp/empty" "$pack/maindata.tb1" "$tmp/promotions" "$tmp/titles" "$pack/wrestlers.tb1" "$tmp/calendar" > "$out/save_fuzz/sample"
for f in assets/Data/normreports.tb1 assets/Data/turnreports.tb1 assets/Data/feudreports.tb1 assets/Data/talkshow.tb1 assets/Data/interviews.tb1; do
  head -c 8192 "$f" > "$out/scripts_fuzz/$(basename "$f")"
done
