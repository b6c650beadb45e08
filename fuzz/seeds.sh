#!/usr/bin/env bash
# Writes small seed corpora for the fuzz targets from the shipped content into $1/<target>/.
# Pieces of one input are joined with NUL bytes, in the order each target cuts them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
pack="assets/Data Packs/Zenthar Circuit"
mkdir -p "$out/listfile_fuzz" "$out/datapack_fuzz" "$out/save_fuzz" "$out/scripts_fuzz"
for f in assets/Data/maindata.tb1 assets/Data/stipulations.tb1 "$pack/ARC.titles"; do
  head -c 4096 "$f" > "$out/listfile_fuzz/$(basename "$f")"
done
join() { local first=1; for f in "$@"; do [ $first = 1 ] || printf '\0'; first=0; cat "$f"; done; }
join "$pack/maindata.tb1" "$pack/wrestlers.tb1" "$pack/ARC.fed" "$pack/DGC.fed" > "$out/datapack_fuzz/sample"
# A slot: empty header, the pack's game state, its promotions, titles and workers, a calendar.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
: > "$tmp/empty"
cat "$pack"/*.fed > "$tmp/promotions"
cat "$pack"/*.titles > "$tmp/titles"
printf 'Monday 1 January 2024\r\n-\r\n-\r\n' > "$tmp/calendar"
join "$tmp/empty" "$pack/maindata.tb1" "$tmp/promotions" "$tmp/titles" "$pack/wrestlers.tb1" "$tmp/calendar" > "$out/save_fuzz/sample"
for f in assets/Data/normreports.tb1 assets/Data/turnreports.tb1 assets/Data/feudreports.tb1 assets/Data/talkshow.tb1 assets/Data/interviews.tb1; do
  head -c 8192 "$f" > "$out/scripts_fuzz/$(basename "$f")"
done
