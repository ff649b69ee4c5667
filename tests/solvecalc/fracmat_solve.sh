#!/usr/bin/env bash
# fracmat solve A [B]: the system's answer on standard output; without B the homogeneous
# system; a refusal on standard error with status 1.
set -euo pipefail
fracmat=$1
# shellcheck source=tests/support/fracmat_expect.sh
source "$(dirname "$0")/../support/fracmat_expect.sh"

printf '1 2\r\n3 4\r\n' >"$dir/a"
printf '5\n6\n' >"$dir/b"
printf '1\n2\n3' >"$dir/tall"

expect unique 0 $'R(A) = R(A|b) = 2 = n, 方程组有唯一解\nx1 = -4\nx2 = 9/2' '' -- solve "$dir/a" "$dir/b"
expect homogeneous 0 'R(A) = 2 = n, 方程组只有零解' '' -- solve "$dir/a"
expect sizes-refused 1 '' \
  "fracmat: $dir/a is 2 x 2, $dir/tall is 3 x 1 (rows x columns)"$'\n''fracmat: 矩阵有误' \
  -- solve "$dir/a" "$dir/tall"
expect no-file 2 '' "fracmat: 'solve' takes A [B]"$'\n'"Try 'fracmat --help'." -- solve
expect three-files 2 '' "fracmat: 'solve' takes A [B]"$'\n'"Try 'fracmat --help'." \
  -- solve "$dir/a" "$dir/b" "$dir/b"

report "fracmat solve"
