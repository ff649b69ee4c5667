#!/usr/bin/env bash
# Starts each calculator that builds on a virtual X display (Xvfb, with openbox drawing the
# captions), types a matrix, presses 计算 and saves PNG screenshots of the dialog and of the
# result box, then of the box with 显示步骤 checked, into docs/screenshots/. Each program must
# end with exit code 0 when its window is closed.
#   scripts/screenshots.sh [build-dir]    (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=${1:-build/release}
out=docs/screenshots
mkdir -p "$out"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
export LANG=C.UTF-8

display=90
while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
clipboard_pid=""
stop() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
  [[ -n "$clipboard_pid" ]] && kill "$clipboard_pid" 2>/dev/null
  [[ -n "${openbox_pid:-}" ]] && kill "$openbox_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
}
trap stop EXIT
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
openbox >/dev/null 2>&1 &
openbox_pid=$!
sleep 1

# The visible window of the running program whose caption matches the pattern.
window() {
  timeout 20 xdotool search --sync --all --onlyvisible --pid "$program_pid" --name "$1" | head -n 1
}
shoot() { # window, file name
  sleep 0.5
  import -frame -window "$1" "$out/$2"
  echo "  $out/$2"
}
dismiss() { # box window: a click on its OK button, at the bottom right
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$1" $((WIDTH - 50)) $((HEIGHT - 22)) click 1
  sleep 0.3
}

# Dialog units to pixels, with the dialog font's base units (see dialog/qt/dialog_font.h).
base_x=6
base_y=12
click() { # window, x, y in dialog units
  xdotool mousemove --window "$1" $((($2 * base_x + 2) / 4)) $((($3 * base_y + 4) / 8)) click 1
}
type_rows() { # window, x, y of the edit box in dialog units, rows...
  local dialog=$1
  click "$dialog" "$2" "$3"
  shift 3
  local first=1
  for row in "$@"; do
    ((first)) || xdotool key Return
    first=0
    xdotool type --delay 15 -- "$row"
  done
}

finish() { # dialog window, x, y of a bare spot of it in dialog units
  click "$1" "$2" "$3" # brings it to the front whether or not a window is active
  xdotool key alt+F4
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "still running 10 s after its window was closed" >&2
    return 1
  fi
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  if ((status != 0)); then
    echo "exit code $status after its window was closed" >&2
    return 1
  fi
}

# What the user types and chooses in each calculator's dialog (positions in dialog units).
fill_detcalc() { type_rows "$1" 77 68 "1/2 2 0" "3 -4 1" "2 1/3 5"; }
fill_invcalc() { type_rows "$1" 84 82 "1 2" "3 4"; }
fill_matops() {
  type_rows "$1" 80 88 "1 2" "3 4"
  type_rows "$1" 249 87 "1/2 1" "-1 1/3"
  click "$1" 153 96 # 乘法
}
fill_rankcalc() {
  type_rows "$1" 91 81 "1 2 3" "2 4 6" "1 0 1/2"
  click "$1" 210 93 # 秩
}
fill_solvecalc() {
  type_rows "$1" 80 88 "1 1 1 1" "1 2 3 4" "2 3 4 5"
  type_rows "$1" 249 87 "1" "2" "3"
}
fill_eigcalc() { type_rows "$1" 91 81 "1 2 2" "2 1 2" "2 2 1"; }

# The centre of each calculator's 显示步骤 check box, in dialog units.
declare -A working_option=([detcalc]="177 125" [invcalc]="190 135" [matops]="223 172"
  [rankcalc]="227 131" [solvecalc]="221 155" [eigcalc]="227 131")

# program, its font's base units, its caption, then in dialog units: the Calculate button, a
# bare spot of the dialog and, for a program with one, the help button.
shoot_calculator() {
  local program=$1 caption=$4 calculate_x=$5 calculate_y=$6 bare_x=$7 bare_y=$8
  base_x=$2 base_y=$3
  "$build/bin/$program" &
  program_pid=$!
  local warning dialog result help
  warning=$(window '^使用说明$')
  shoot "$warning" "$program-warning.png"
  dismiss "$warning"
  dialog=$(window "$caption")
  "fill_$program" "$dialog"
  shoot "$dialog" "$program.png"
  click "$dialog" "$calculate_x" "$calculate_y"
  result=$(window '^计算完毕$')
  shoot "$result" "$program-result.png"
  dismiss "$result"
  # The same press with 显示步骤 checked: the working before the result, in a fixed-pitch font.
  # shellcheck disable=SC2086 # its x and y
  click "$dialog" ${working_option[$program]}
  click "$dialog" "$calculate_x" "$calculate_y"
  result=$(window '^计算完毕$')
  shoot "$result" "$program-working.png"
  dismiss "$result"
  if (($# > 8)); then
    click "$dialog" "$9" "${10}"
    help=$(window '.使用说明$') # the help box's caption, not the warning's bare 使用说明
    shoot "$help" "$program-help.png"
    dismiss "$help"
  fi
  finish "$dialog" "$bare_x" "$bare_y"
}

mapfile -t programs <"$build/calculators.txt"
for program in "${programs[@]}"; do
  if ! cmake --build "$build" --target "$program" >/dev/null; then
    echo "$program does not build; no screenshots of it" >&2
    continue
  fi
  echo "$program"
  case $program in
  detcalc) shoot_calculator detcalc 7 14 '分数列式计算器' 176 44 100 130 176 109 ;;  # Arial 9 pt
  invcalc) shoot_calculator invcalc 7 13 '逆矩阵计算器' 186 44 100 152 187 118 ;;     # 宋体 10 pt
  matops) shoot_calculator matops 6 12 '矩阵基本运算器' 286 171 150 175 ;;          # 宋体 9 pt
  rankcalc) shoot_calculator rankcalc 6 12 '矩阵求秩' 225 39 100 154 ;;
  solvecalc) shoot_calculator solvecalc 6 12 '线性方程组求解器' 286 171 150 175 228 171 ;;
  eigcalc) shoot_calculator eigcalc 6 12 '特征值与特征向量计算器' 225 39 100 154 225 108 ;;
  *) echo "  no screenshots of $program: this script has no recipe for its window" >&2 ;;
  esac
done

# Daily use: a 20 x 20 inverse, whose box keeps to the screen and is scrolled to the middle of
# its text.
if cmake --build "$build" --target invcalc >/dev/null; then
  echo "a long result"
  rows=()
  for r in $(seq 0 19); do
    row=""
    for c in $(seq 0 19); do
      row+="$(((r * 7 + c * 3) % 10 - 4 + (r == c ? 100 : 0))) "
    done
    rows+=("${row% }")
  done
  base_x=7 base_y=13
  "$build/bin/invcalc" &
  program_pid=$!
  dismiss "$(window '^使用说明$')"
  dialog=$(window '逆矩阵计算器')
  type_rows "$dialog" 84 82 "${rows[@]}"
  click "$dialog" 186 44
  result=$(window '^计算完毕$')
  eval "$(xdotool getwindowgeometry --shell "$result" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$result" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  xdotool key Page_Down Down Down Down End Left Left Left Left Left Left Left Left Left Left
  shoot "$result" invcalc-long-result.png
  dismiss "$result"
  finish "$dialog" 100 152
fi

# Daily use: full-width input, as a Chinese input method types it in full-width mode. It is
# pasted, since xdotool cannot type these characters on the virtual display.
if cmake --build "$build" --target detcalc >/dev/null; then
  echo "full-width input"
  base_x=7 base_y=14
  "$build/bin/detcalc" &
  program_pid=$!
  dismiss "$(window '^使用说明$')"
  dialog=$(window '分数列式计算器')
  printf '１／２　２\n－３　４／３' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
  clipboard_pid=$!
  click "$dialog" 77 68
  xdotool key ctrl+v
  shoot "$dialog" detcalc-full-width.png
  click "$dialog" 176 44
  result=$(window '^计算完毕$')
  shoot "$result" detcalc-full-width-result.png
  dismiss "$result"
  finish "$dialog" 100 130
fi
