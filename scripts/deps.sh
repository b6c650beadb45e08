#!/usr/bin/env bash
# Installs what the game needs from Debian's packages, once. Quiet when all is there.
set -euo pipefail
need=(g++ cmake ninja-build ccache qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev)
[ "${TB_WITH_FUZZ:-0}" = 1 ] && need+=(clang libclang-rt-14-dev)
# How long to wait for another program (a first boot's own updates, say) to let go of the package
# manager's locks before giving up.
lock_wait=${TB_APT_LOCK_WAIT:-300}
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

# Runs apt-get quietly (its errors shown), trying again while another program holds one of its
# locks: the lists' for an update, dpkg's and the archives' for an install (apt's own lock timeout
# covers only dpkg's). An attempt that finds a lock taken changes nothing; any other failure ends
# the script at once. The lock and its holder are known by apt's own words, so apt speaks English
# here whatever the machine's language.
apt_get() {
  local errors deadline=$((SECONDS + lock_wait)) holder said=""
  errors=$(mktemp)
  until $SUDO env LC_ALL=C apt-get "$@" >/dev/null 2>"$errors"; do
    if ! grep -q "Could not get lock" "$errors"; then
      cat "$errors" >&2; rm -f "$errors"; return 1
    fi
    if [ $SECONDS -ge $deadline ]; then
      cat "$errors" >&2; rm -f "$errors"
      echo "Gave up after waiting ${lock_wait}s for the package manager's lock." >&2
      return 1
    fi
    holder=$(sed -n 's/.*It is held by \(process [0-9]* ([^)]*)\).*/\1/p' "$errors" | head -n 1)
    holder=${holder:-another program}
    if [ "$holder" != "$said" ]; then
      echo "Waiting for the package manager's lock, held by $holder (up to ${lock_wait}s)..."
      said=$holder
    fi
    sleep 5
  done
  cat "$errors" >&2; rm -f "$errors"  # the warnings of an attempt that went through
}

echo "Installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" = 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
