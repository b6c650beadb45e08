#!/usr/bin/env bash
# scripts/deps.sh against stand-ins for apt-get, dpkg-query, sudo and sleep (first on PATH): quiet
# when all is there; waits, saying so, while another program holds the package manager's lock in
# its update and its install, whatever the machine's language; gives up when the lock outlasts the
# wait; stops at once on any other failure. Usage: deps_test.sh <deps.sh>
set -uo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

# apt-get: refuses the first LOCKED_<command> attempts of each command as apt does when a lock is
# taken (in French when TRANSLATED is set, unless LC_ALL=C), then fails with FAIL's words if set.
cat > "$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
cmd=""
for a in "$@"; do case $a in -*) ;; *) cmd=$a; break ;; esac; done
n=$(( $(cat "$STATE/$cmd" 2>/dev/null || echo 0) + 1 ))
echo $n > "$STATE/$cmd"
locked=LOCKED_$cmd
if [ "$n" -le "${!locked:-0}" ]; then
  # apt in another language, unless told to speak English
  if [ -n "${TRANSLATED:-}" ] && [ "${LC_ALL:-}" != C ]; then
    echo "E: Impossible d'obtenir le verrou /var/lib/dpkg/lock-frontend. Il est tenu par le processus 4242 (unattended-upgr)" >&2
    exit 100
  fi
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
if [ -n "${FAIL:-}" ] && [ "$cmd" = install ]; then echo "E: $FAIL" >&2; exit 100; fi
EOF
# dpkg-query: every package installed but those in MISSING.
cat > "$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
for p in $MISSING; do [ "$p" = "${!#}" ] && exit 1; done
printf 'install ok installed'
EOF
printf '#!/usr/bin/env bash\nexec "$@"\n' > "$work/bin/sudo"
printf '#!/usr/bin/env bash\n' > "$work/bin/sleep"
chmod +x "$work/bin/"*

failed=0
last_out=""
# run NAME EXPECTED_STATUS EXPECTED_UPDATES EXPECTED_INSTALLS PATTERN... -- VAR=VALUE...
run() {
  local name=$1 status=$2 updates=$3 installs=$4; shift 4
  local patterns=()
  while [ "$1" != -- ]; do patterns+=("$1"); shift; done; shift
  local state="$work/$name"; mkdir -p "$state"
  local out rc
  out=$(env -u TB_APT_LOCK_WAIT -u TB_WITH_FUZZ -u LC_ALL PATH="$work/bin:$PATH" STATE="$state" MISSING="" "$@" bash "$deps" 2>&1); rc=$?
  last_out=$out
  local got_updates got_installs
  got_updates=$(cat "$state/update" 2>/dev/null || echo 0)
  got_installs=$(cat "$state/install" 2>/dev/null || echo 0)
  local ok=1
  { [ "$status" = 0 ] && [ $rc = 0 ]; } || { [ "$status" != 0 ] && [ $rc != 0 ]; } || ok=0
  [ "$got_updates" = "$updates" ] && [ "$got_installs" = "$installs" ] || ok=0
  for p in "${patterns[@]}"; do
    if [ "$p" = "<quiet>" ]; then [ -z "$out" ] || ok=0; else grep -qxF -- "$p" <<< "$out" || ok=0; fi
  done
  if [ $ok = 1 ]; then
    echo "ok: $name"
  else
    failed=1
    echo "FAILED: $name (exit $rc, $got_updates updates, $got_installs installs; expected exit $status," \
      "$updates updates, $installs installs and: ${patterns[*]})"
    echo "$out" | sed 's/^/  | /'
  fi
}

run all-there 0 0 0 "<quiet>" -- TB_WITH_FUZZ=1
waiting="Waiting for the package manager's lock, held by process 4242 (unattended-upgr) (up to 300s)..."
run lock-held-in-both 0 4 3 "Installing: ninja-build" "$waiting" -- MISSING=ninja-build LOCKED_update=3 LOCKED_install=2
# Said once for each call that waits, not at each attempt.
[ "$(grep -cxF -- "$waiting" <<< "$last_out")" = 2 ] || { failed=1; echo "FAILED: not one waiting line per call"; }
# On a machine set to another language the lock is still known, and its holder named.
run lock-held-in-another-language 0 2 1 "Installing: ninja-build" "$waiting" -- \
  MISSING=ninja-build LOCKED_update=1 TRANSLATED=1 LANGUAGE=fr
run lock-outlasts-the-wait 1 1 0 "Gave up after waiting 0s for the package manager's lock." -- \
  MISSING=ninja-build LOCKED_update=9 TB_APT_LOCK_WAIT=0
run other-failure 1 1 1 "E: Unable to locate package ninja-build" -- MISSING=ninja-build "FAIL=Unable to locate package ninja-build"
exit $failed
