#!/usr/bin/env bash
# fracmat add|sub|mul|scale: two matrix files, or "-" for standard input once; the result box's
# text on standard output, a refusal on standard error with status 1.
set -euo pipefail
fracmat=$1
# shellcheck source=tests/support/fracmat_expect.sh
source "$(dirname "$0")/../support/fracmat_expect.sh"

printf '1/2 2\n3 -4/6\n' >"$dir/left"
printf '1/3 1\n0 2/3\n' >"$dir/right"
printf '2/3' >"$dir/factor"
printf '1 2 3\r\n4 5 6\r\n' >"$dir/wide"
printf '1 2\n3 4\n5 6' >"$dir/tall"
printf '1/0 2\n3 4' >"$dir/zero"

expect sum 0 $'5/6 3 \n3 0 ' '' -- add "$dir/left" "$dir/right"
expect difference 0 $'1/6 1 \n3 -4/3 ' '' -- sub "$dir/left" "$dir/right"
expect product 0 $'22 28 \n49 64 ' '' -- mul "$dir/wide" "$dir/tall"
expect scalar-multiple 0 $'1/3 4/3 \n2 -4/9 ' '' -- scale "$dir/left" "$dir/factor"
expect sizes-refused 1 '' \
  "fracmat: $dir/left is 2 x 2, $dir/wide is 2 x 3 (rows x columns)"$'\n''fracmat: 矩阵有误' \
  -- add "$dir/left" "$dir/wide"
expect zero-denominator-refused 1 '' 'fracmat: 分母不能为0' -- sub "$dir/zero" "$dir/left"
expect one-file-only 2 '' "fracmat: 'add' takes LEFT RIGHT"$'\n'"Try 'fracmat --help'." -- add "$dir/left"

printf '2/3' >"$dir/stdin"
expect right-from-standard-input 0 $'1/3 4/3 \n2 -4/9 ' '' -- scale "$dir/left" -
printf '1 2 3\n4 5 6\n' >"$dir/stdin"
expect left-from-standard-input 0 $'22 28 \n49 64 ' '' -- mul - "$dir/tall"
expect standard-input-once 2 '' "fracmat: standard input can be read only once"$'\n'"Try 'fracmat --help'." -- add - -

report "fracmat operation"
