#!/usr/bin/env bash
# Builds the game, prepares a game folder from assets/ and starts the game in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The test command makes warnings errors in the same build folder; the game's build never does.
cmake --preset default -DTB_BUILD_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF >/dev/null
cmake --build --preset default --target turnbrawl
game="${TB_GAME_DIR:-$PWD/game}"
mkdir -p "$game"
# Our shipped files are refreshed; the player's saves and choices are left alone. The game-state
# lists (maindata.tb1) hold the options chosen on the start screen, so they are copied only once.
(cd assets && find . -type f) | while IFS= read -r f; do
  if [ "${f##*/}" = maindata.tb1 ] && [ -e "$game/$f" ]; then continue; fi
  mkdir -p "$game/${f%/*}"
  cp "assets/$f" "$game/$f"
done
cd "$game"
exec "$OLDPWD/build/default/turnbrawl" "$@"
