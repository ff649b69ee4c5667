# shellcheck shell=bash
# Sourced by the build scripts and the Wine try-out: `step SECONDS COMMAND...` runs the command
# with a time limit (and kills it 10 s after the limit if it ignores the signal), so that a
# hang fails its step instead of holding the whole run until CI's own limit.
step() { # seconds, command...
  local limit=$1
  shift
  timeout --kill-after=10 "$limit" "$@"
}
