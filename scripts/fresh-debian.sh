#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a minimal Debian 12 root made from
# Debian's packages alone (mmdebstrap: apt, git, sudo and the certificate authorities):
# scripts/run.sh with the calculator started on a virtual display for a few seconds, then
# scripts/test.sh. CI runs exactly this, so that every run is a newcomer's first.
#   scripts/fresh-debian.sh [FOLDER]     (default build/fresh-debian; as root, needs network)
# The root takes this machine's apt sources and apt network settings (its proxy among them),
# resolver, certificate authorities and proxy variables, and a clone of this repository's
# committed HEAD; the commands in it keep the caller's language settings (LANG, LANGUAGE,
# LC_*), as a newcomer's shell has them, and nothing else of the caller's environment.
# Each step prints its time; the first that fails ends the run with its status. Whatever ends
# the run, what still runs in the root is ended and what was mounted in it is unmounted. The
# root stays in FOLDER/root for a look afterwards, and goes at the next run.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
source=$PWD
folder=$(realpath -m "${1:-build/fresh-debian}")
root=$folder/root

if [[ $(id -u) -ne 0 ]]; then
  echo "$0: mmdebstrap and chroot need root" >&2
  exit 2
fi

declare -a times=()
step() { # name, command...
  local name=$1 start status=0
  shift
  echo "== $name"
  start=$(date +%s)
  set +e
  ("$@") # a subshell of its own, so that its first failing command ends it
  status=$?
  set -e
  times+=("$(printf '%6d s  %s' $(($(date +%s) - start)) "$name")")
  echo "-- $name: $(($(date +%s) - start)) s, status $status"
  if ((status != 0)); then
    summary
    echo "FAILED: $name (status $status)" >&2
    exit "$status"
  fi
}
summary() {
  echo "== step times"
  printf '%s\n' "${times[@]}"
}

mounted_below() { # path: the mount points at or below it, deepest first
  awk -v top="$1" '$2 == top || index($2, top "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}
processes_in_root() { # the ids of the processes that run inside the root
  local process
  for process in /proc/[0-9]*; do
    [[ "$(readlink "$process/root" 2>/dev/null)" == "$root" ]] && echo "${process#/proc/}"
  done
  return 0
}
# Ends what still runs inside the root (by process id), then unmounts what was mounted in it.
release_root() {
  local pid
  for pid in $(processes_in_root); do
    kill -9 "$pid" 2>/dev/null || true
  done
  sleep 1
  local point
  for point in $(mounted_below "$root"); do
    umount --recursive "$point" 2>/dev/null || umount --lazy "$point"
  done
}
xvfb=""
cleanup() {
  [[ -z "$xvfb" ]] || kill "$xvfb" 2>/dev/null || true
  release_root
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

host_tools() {
  local missing=()
  command -v mmdebstrap >/dev/null || missing+=(mmdebstrap)
  command -v Xvfb >/dev/null || missing+=(xvfb)
  [[ ${#missing[@]} -eq 0 ]] && return
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

make_root() {
  release_root
  if [[ -n "$(mounted_below "$root")" ]]; then
    echo "still mounted below $root" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
  mkdir -p "$folder"
  local sources=() settings=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources; do
    [[ -s "$file" ]] && sources+=("$file")
  done
  # The host's settings for reaching its sources (proxy, validity of snapshots, ...).
  for file in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [[ -f "$file" ]] && grep -q '^[[:space:]]*Acquire' "$file" && settings+=("--aptopt=$file")
  done
  mmdebstrap --variant=apt --include=git,sudo,ca-certificates "${settings[@]}" bookworm \
    "$root" "${sources[@]}" </dev/null
}

# The host's resolver, its own certificate authorities (those it adds to Debian's), and the
# file systems a running Debian has.
network_and_mounts() {
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  if compgen -G '/usr/local/share/ca-certificates/*' >/dev/null; then
    cp -rL /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  chroot "$root" update-ca-certificates
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}

clone() {
  git clone -q "$source" "$root/root/fracmat"
  git -C "$root/root/fracmat" log -1 --format='%h %s'
}

# A login's environment in the root, with the caller's language, proxy and certificate
# settings.
in_root() { # command...
  local variables=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME=/root TERM="${TERM:-dumb}" "${display[@]}")
  local name
  for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY \
    NODE_EXTRA_CA_CERTS SSL_CERT_FILE SSL_CERT_DIR LANG LANGUAGE $(compgen -v LC_); do
    [[ -n "${!name:-}" ]] && variables+=("$name=${!name}")
  done
  chroot "$root" /usr/bin/env -i "${variables[@]}" bash -c 'cd /root/fracmat && exec "$@"' bash "$@"
}

# The host's virtual display, its socket shared with the root while scripts/run.sh runs: the
# desktop a user would have.
display=()
start_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb=$!
  timeout 30 bash -c "until [[ -s '$display_file' ]]; do sleep 0.2; done"
  display=(DISPLAY=":$(cat "$display_file")")
  rm -f "$display_file"
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
}

calculator_pid() { # program: the id of its process in the root, if one runs
  local pid program=$root/root/fracmat/build/release/bin/$1
  for pid in $(processes_in_root); do
    [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$program" ]] && echo "$pid"
  done
  return 0
}
# scripts/run.sh builds invcalc and becomes it; the calculator must still run 5 s after it
# started (its start-up warning waits for a click), and is then closed.
run_calculator() {
  in_root scripts/run.sh invcalc &
  local runner=$! calculator=""
  while [[ -z "$calculator" ]]; do
    if ! kill -0 "$runner" 2>/dev/null; then
      wait "$runner" && echo "scripts/run.sh ended without starting invcalc" >&2
      return 1
    fi
    sleep 0.5
    calculator=$(calculator_pid invcalc)
  done
  sleep 5
  if ! kill -0 "$calculator" 2>/dev/null; then
    echo "invcalc ended within 5 s of its start" >&2
    return 1
  fi
  echo "invcalc still runs on the display after 5 s"
  kill "$calculator"
  wait "$runner" 2>/dev/null || true
}

step "host tools (mmdebstrap, Xvfb)" host_tools
step "minimal Debian 12 root" make_root
step "network settings and mounts" network_and_mounts
step "clone" clone
start_display
step "scripts/run.sh invcalc" run_calculator
umount "$root/tmp/.X11-unix"
display=()
step "scripts/test.sh" in_root scripts/test.sh
summary
echo "== both commands passed on a fresh Debian 12"
