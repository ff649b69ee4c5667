# shellcheck shell=bash
# Sourced by the scripts that run fracmat as a script runs it: $fracmat, a scratch folder $dir
# (standard input comes from $dir/stdin) and the count of failed checks.
fracmat=${fracmat:?the script sets fracmat before it sources this}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
: >"$dir/stdin"
failures=0

# expect NAME STATUS STDOUT STDERR -- ARGUMENTS...
expect() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  local got_status=0
  "$fracmat" "$@" <"$dir/stdin" >"$dir/out" 2>"$dir/err" || got_status=$?
  if [[ $got_status != "$status" || $(<"$dir/out") != "$out" || $(<"$dir/err") != "$err" ]]; then
    echo "FAIL $name: status $got_status, stdout [$(<"$dir/out")], stderr [$(<"$dir/err")]"
    failures=$((failures + 1))
  fi
}

# The end of a script: its verdict and exit status.
report() { # what the checks were
  if ((failures > 0)); then
    echo "$failures $1 checks failed"
    exit 1
  fi
  echo "$1 checks passed"
}
