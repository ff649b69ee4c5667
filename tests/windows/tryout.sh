#!/usr/bin/env bash
# Tries the Windows programs out under Wine (64-bit) on a virtual X display:
#   tests/windows/tryout.sh
# 1. builds them and their zip (windows/build.sh), and unpacks the zip;
# 2. runs the core tests and the engine's agreement with the reference, cross-built, through CTest
#    with Wine as the emulator;
# 3. starts each program, dismisses the start-up warning, types a matrix, presses Calculate,
#    reads the result box back through Windows (window_texts.exe) and compares it with what
#    the Linux build's fracmat says the box shows, then closes the program and expects exit
#    code 0. A screenshot of each result goes to build/windows/screenshots.
# Every step has a time limit, so that a hang fails the step.
set -Eeuo pipefail
cd "$(dirname "$0")/../.."
source=$PWD
work=${FRACMAT_WINDOWS_WORK:-$source/build/windows}
shots=$work/screenshots

# shellcheck source=scripts/lib/step.sh
source scripts/lib/step.sh

# The system languages the try-out gives Wine: Chinese (PRC), so that the ANSI code page is 936,
# then two whose code pages are not. All are made here, first, in one step: glibc reads its
# locale archive once a process, so a locale made after a process started may stay unknown to
# it. Each is named for a child alone (env LC_ALL=...), never set in this shell, whose own
# warnings would otherwise reach the output that is compared.
wine_locales=(zh_CN.UTF-8 en_US.UTF-8 ja_JP.UTF-8)
available_locales=$(locale -a)
for locale in "${wine_locales[@]}"; do
  grep -qix "${locale%%.*}.utf8" <<<"$available_locales" ||
    step 300 localedef -i "${locale%%.*}" -f UTF-8 "$locale"
done

windows/build.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/host/CMakeCache.txt")
name=fracmat-calculators-$version-windows-x86_64
unpacked=$work/unpacked
rm -rf "$unpacked"
step 60 unzip -q "$work/$name.zip" -d "$unpacked"
for file in README.txt LICENSE.txt; do
  [[ -s "$unpacked/$name/$file" ]] || { echo "the zip lacks $file" >&2; exit 1; }
done

display_file=$(mktemp)
screen_width=1024 screen_height=768
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
  3>"$display_file" 2>/dev/null &
xvfb=$!
export WINEPREFIX=$work/wine
# Ends the Wine server of the prefix, then any process of the prefix that outlived it (found
# by its environment, ended by its id): none may hold the caller's output open.
stop_wine() {
  timeout 60 wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w 2>/dev/null || true
  local pid
  for pid in $(pgrep -f 'wine|\.exe' || true); do
    [[ $pid == "$$" ]] && continue
    if grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
    fi
  done
}
cleanup() {
  stop_wine
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
step 30 bash -c "until [[ -s '$display_file' ]]; do sleep 0.2; done"
DISPLAY=:$(cat "$display_file")
export DISPLAY

echo "== Wine prefix"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# A persistent server, started first and warmed by wineboot: the Wine helper processes that
# the tests start then find it running and do not hold CTest's output pipes open.
wineserver -p
step 300 tests/windows/wine-run.sh wineboot --init
# Wine draws the caption buttons with its Marlett font (fonts-wine), which this Wine does not
# look for where Debian puts it: without it in the prefix the buttons show letters.
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
settings="$work/wine-settings.reg"
{
  printf '\xff\xfe'
  iconv -f UTF-8 -t UTF-16LE tests/windows/wine-settings.reg
} >"$settings"
step 60 tests/windows/wine-run.sh regedit /S \
  "$(step 30 tests/windows/wine-run.sh winepath -w "$settings")"

echo "== core and agreement tests under Wine"
step 1800 ctest --test-dir "$work/x86_64" --output-on-failure --timeout 120 -j 2

fracmat=$work/host/bin/fracmat
window_texts=$work/x86_64/tests/windows/window_texts.exe
program_dialog=$work/host/windows/resource_tools/program_dialog
mkdir -p "$shots"

escaped() { # the text as window_texts writes it
  local text=$1
  text=${text//$'\r'/\\r}
  text=${text//$'\n'/\\n}
  printf '%s' "${text//$'\t'/\\t}"
}

xdo() { # xdotool with a time limit: --sync waits forever for a window that never comes
  step 60 xdotool "$@"
}

wait_for_window() { # name pattern
  xdo search --sync --onlyvisible --name "$1" | head -n 1
}

# The caption of a program's main dialog and its width and height in dialog units, as the
# program's resources hold them, into the caller's caption, dialog_width and dialog_height.
read_main_dialog() { # program
  IFS=$'\t' read -r caption dialog_width dialog_height \
    < <(step 30 "$program_dialog" "$unpacked/$name/$1.exe")
}

# Clicks the middle of a control given in dialog units, scaled by the window's size; the
# frame Wine draws is 3 pixels wide and the caption 19 pixels high.
click_control() { # window, dialog width, dialog height, x, y, width, height
  local window=$1 geometry left top width height
  geometry=$(xdo getwindowgeometry --shell "$window")
  left=$(sed -n 's/^X=//p' <<<"$geometry")
  top=$(sed -n 's/^Y=//p' <<<"$geometry")
  width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  local x=$((left + 3 + ($4 + $6 / 2) * (width - 6) / $2))
  local y=$((top + 22 + ($5 + $7 / 2) * (height - 25) / $3))
  xdo mousemove "$x" "$y" click 1
}

expect_clipboard() { # what, expected text as window_texts writes it
  local clipboard
  clipboard=$(step 60 tests/windows/wine-run.sh "$window_texts" clipboard | tr -d '\r')
  if [[ "$clipboard" != "$2" ]]; then
    printf '%s: the clipboard holds "%s", not "%s"\n' "$1" "$clipboard" "$2" >&2
    return 1
  fi
}

# Ctrl+C in the long box copies what it would in MessageBoxA's box: with nothing selected, the
# caption, the text as the program gave it and the button, each after a dashed line; a
# selection in the text is copied as it stands.
check_long_box_copy() { # box, its text with CR LF line breaks but not the last one
  local box=$1 text=${2//$'\r'/}$'\n' dashes='---------------------------\r\n'
  xdo windowfocus --sync "$box" key ctrl+c
  expect_clipboard "Ctrl+C in the long box" \
    "$dashes计算完毕\\r\\n$dashes$(escaped "$text")\\r\\n$dashes确定   \\r\\n$dashes"
  local X Y
  eval "$(xdo getwindowgeometry --shell "$box" | grep -E '^(X|Y)=')"
  xdo mousemove $((X + 40)) $((Y + 40)) click 1
  xdo key --delay 50 ctrl+Home shift+End ctrl+c
  expect_clipboard "Ctrl+C on the long box's first line" "$(escaped "${text%%$'\n'*}")"
}

# Steps in a dialog: "key ...", "type TEXT", "click X Y W H" (a control, in dialog units),
# "paste TEXT" (through the clipboard, with Ctrl+V) or "run COMMAND ARGUMENTS...".
do_actions() { # dialog, dialog width, dialog height, steps...
  local dialog=$1 dialog_width=$2 dialog_height=$3 action words
  shift 3
  for action in "$@"; do
    read -ra words <<<"$action"
    case ${words[0]} in
    key) xdo key --delay 50 "${words[@]:1}" ;;
    type) xdo type --delay 30 "${action#type }" ;;
    click) click_control "$dialog" "$dialog_width" "$dialog_height" "${words[@]:1}" ;;
    paste) paste_text "${action#paste }" ;;
    run) "${words[@]:1}" ;;
    esac
  done
}

# Puts the text on the X clipboard, which Wine hands to the program, and presses Ctrl+V.
paste_text() { # text
  printf '%s' "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  local xclip=$!
  sleep 0.5
  xdo key --delay 50 ctrl+v
  sleep 0.5
  kill "$xclip" 2>/dev/null || true
}

# Runs one program: "$@" are steps for the dialog (do_actions), then the expected text of the
# result box.
try_program() { # program, expected box text, steps...
  local program=$1 expected=$2 caption dialog_width dialog_height
  shift 2
  read_main_dialog "$program"
  echo "== $program under Wine"
  local status_file="$work/$program.status"
  rm -f "$status_file"
  (
    tests/windows/wine-run.sh "$unpacked/$name/$program.exe" >/dev/null 2>&1
    echo $? >"$status_file"
  ) &
  local runner=$!
  local warning dialog box
  warning=$(wait_for_window '^使用说明$')
  xdo windowfocus --sync "$warning" key Return
  dialog=$(wait_for_window "^$caption\$")
  xdo windowfocus --sync "$dialog"
  do_actions "$dialog" "$dialog_width" "$dialog_height" "$@"
  box=$(wait_for_window '^计算完毕$')
  sleep 1 # let the box paint before the screenshot
  local X Y WIDTH HEIGHT
  eval "$(xdo getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  if ((X < 0 || Y < 0 || X + WIDTH > screen_width || Y + HEIGHT > screen_height)); then
    echo "$program: the result box (${WIDTH}x$HEIGHT at $X,$Y) leaves the screen" >&2
    return 1
  fi
  local texts
  texts=$(step 60 tests/windows/wine-run.sh "$window_texts" | tr -d '\r')
  # The expected text goes to grep as a file: a megabyte is too long for an argument.
  if ! grep $'^计算完毕\t' <<<"$texts" |
    grep -qF -f <(printf '\t%s\n' "$(escaped "$expected")"); then
    echo "$program: the result box does not show \"$(escaped "$expected")\"; on screen:" >&2
    echo "$texts" >&2
    return 1
  fi
  step 60 import -window root "$shots/$program.png"
  step 60 import -window "$box" "$shots/$program-box.png"
  eval "$(xdo getwindowgeometry --shell "$dialog" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  step 60 convert "$shots/$program.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage \
    "$shots/$program-dialog.png"
  if [[ -n "${check_box:-}" ]]; then
    "$check_box" "$box" "$expected"
  fi
  xdo windowfocus --sync "$box" key Return
  xdo windowfocus --sync "$dialog" key alt+F4
  step 60 bash -c "while kill -0 $runner 2>/dev/null; do sleep 0.2; done"
  local status
  status=$(cat "$status_file")
  if [[ "$status" != 0 ]]; then
    echo "$program: exit code $status after closing its dialog" >&2
    return 1
  fi
  echo "$program: $(escaped "$expected")"
}

# From the keyboard alone: the dialog opens with the focus in its (first) matrix box, and Tab
# goes as the controls are read, the options one stop whose button the arrow keys choose.
matrix=$'1/2 2 0\n3 -4 1\n2 1/3 5'
try_program detcalc "$("$fracmat" det <<<"$matrix")" \
  "type $matrix" "key ctrl+Return"

matrix=$'2 1 0\n1 3 1\n0 1 4'
try_program invcalc "$("$fracmat" inv <<<"$matrix")" \
  "type $matrix" "key Tab space"

# Ctrl+Enter presses the default button 计算 from a push button too: from 使用说明, two Tabs
# from the matrix, which Enter alone would press.
mkdir -p "$shots/ctrl-enter"
shots=$shots/ctrl-enter try_program invcalc "$("$fracmat" inv <<<"$matrix")" \
  "type $matrix" "key Tab Tab ctrl+Return"

left=$'1 2\n3 4' right=$'1/2 0\n0 -1'
try_program matops \
  "$("$fracmat" mul <(printf '%s' "$left") <(printf '%s' "$right"))" \
  "type $left" "key Tab Down Down Tab" "type $right" "key Tab space"

matrix=$'1 2 3\n2 4 6\n1 0 1'
try_program rankcalc "$("$fracmat" rank <<<"$matrix")" \
  "type $matrix" "key Tab Tab space shift+Tab space"

# A system with two free unknowns: A, Tab to B, then past 显示步骤 and 使用说明 to 计算.
system_a=$'1 1 1 1\n1 2 3 4\n2 3 4 5' system_b=$'1\n2\n3'
try_program solvecalc \
  "$("$fracmat" solve <(printf '%s' "$system_a") <(printf '%s' "$system_b"))" \
  "type $system_a" "key Tab" "type $system_b" "key Tab Tab Tab space"

# The inverse of the 10 x 10 Hilbert matrix is too wide for MessageBoxA's box: it comes in the
# long box, whose text has CR LF line breaks as an edit box's, which must stay on the screen.
matrix=$(for r in $(seq 10); do
  for c in $(seq 10); do printf '1/%d ' $((r + c - 1)); done
  echo
done | sed 's/ $//')
check_box=check_long_box_copy try_program invcalc \
  "$("$fracmat" inv <<<"$matrix" | sed 's/$/\r/')" "type $matrix" "key Tab space"
mv "$shots/invcalc-box.png" "$shots/invcalc-long-box.png"

# The long box's text as the Qt view's: a double click selects the number under the pointer,
# Shift with an arrow extends the selection, and the arrows move a caret (one line down here).
check_long_box_selection() { # box, its text with CR LF line breaks but not the last one
  local box=$1 text=${2//$'\r'/} start x y
  start=$(step 60 tests/windows/wine-run.sh "$window_texts" text-start | tr -d '\r')
  read -r x y <<<"$start"
  xdo windowfocus --sync "$box" mousemove "$x" "$y" click --repeat 2 --delay 100 1
  xdo key ctrl+c
  expect_clipboard "A double click on the long box's first number" "${text%% *}"
  xdo key --delay 50 shift+Right ctrl+c
  expect_clipboard "Shift+Right after the double click" "${text%% *} "
  xdo key --delay 50 ctrl+Home Down shift+End ctrl+c
  expect_clipboard "Down, then Shift+End" "$(sed -n 2p <<<"$text")"
}
try_long_box_selection() {
  local hilbert # the 10 x 10 Hilbert matrix, whose inverse comes in the long box
  hilbert=$(seq 10 | awk '{ for (c = 1; c <= 10; ++c) printf "1/%d%s", $1 + c - 1, c < 10 ? " " : "\n" }')
  shots=$shots/selection check_box=check_long_box_selection try_program invcalc \
    "$("$fracmat" inv <<<"$hilbert" | sed 's/$/\r/')" \
    "type $hilbert" "key Tab space"
}
mkdir -p "$shots/selection"
try_long_box_selection

# 显示步骤, reached with Tab and checked with Space, gives the long box with the working before
# the result, as fracmat --steps prints it, its text drawn in a fixed-pitch font (the digits,
# '/', '-' and the blank as wide, a Chinese character twice as wide), as window_texts.exe
# measures it inside the program.
check_fixed_pitch() { # box, its text
  local report status=0
  report=$(step 60 tests/windows/wine-run.sh "$window_texts" fixed-pitch | tr -d '\r') || status=$?
  # shellcheck disable=SC2001 # every line
  sed 's/^/  /' <<<"$report"
  return "$status"
}
with_cr_lf() { sed '$!s/$/\r/'; } # the long box's line breaks, none after the last line
try_working() {
  local matrix=$'1/2 2 0\n3 -4 1\n2 1/3 5' left=$'1 2\n3 4' right=$'1/2 0\n0 -1'
  local rank_matrix=$'1 2 3\n2 4 6\n1 0 1'
  mkdir -p "$shots/working"
  shots=$shots/working check_box=check_fixed_pitch try_program detcalc \
    "$("$fracmat" det --steps <<<"$matrix" | with_cr_lf)" \
    "type $matrix" "key Tab Tab Tab space shift+Tab shift+Tab space"
  shots=$shots/working check_box=check_fixed_pitch try_program invcalc \
    "$("$fracmat" inv --steps <<<"$matrix" | with_cr_lf)" \
    "type $matrix" "key Tab Tab Tab space shift+Tab shift+Tab space"
  shots=$shots/working check_box=check_fixed_pitch try_program matops \
    "$("$fracmat" mul --steps <(printf '%s' "$left") <(printf '%s' "$right") | with_cr_lf)" \
    "type $left" "key Tab Down Down Tab" "type $right" "key Tab Tab space shift+Tab space"
  shots=$shots/working check_box=check_fixed_pitch try_program rankcalc \
    "$("$fracmat" rank --steps <<<"$rank_matrix" | with_cr_lf)" \
    "type $rank_matrix" "key Tab Tab space Tab space shift+Tab shift+Tab space"
  shots=$shots/working check_box=check_fixed_pitch try_program solvecalc \
    "$("$fracmat" solve --steps <(printf '%s' "$system_a") <(printf '%s' "$system_b") |
      with_cr_lf)" "type $system_a" "key Tab" "type $system_b" "key Tab space Tab Tab space"
}
try_working

# eigcalc: a matrix whose double root has a single eigenvector, from the matrix box by Tab to
# 计算, then with 显示步骤 its working in the fixed-pitch box; and rankcalc's 特征值, chosen by
# the arrow key in the options' group, whose box ends with the eigenvalues of the matrix typed.
try_eigen() {
  local matrix=$'2 0 1\n0 3 -4\n0 1 -1' rank_matrix=$'1 2\n2 1'
  try_program eigcalc "$("$fracmat" eig <<<"$matrix")" \
    "type $matrix" "key Tab space"
  shots=$shots/working check_box=check_fixed_pitch try_program eigcalc \
    "$("$fracmat" eig --steps <<<"$matrix" | with_cr_lf)" \
    "type $matrix" "key Tab Tab Tab space shift+Tab shift+Tab space"
  mkdir -p "$shots/eigenvalues"
  shots=$shots/eigenvalues try_program rankcalc \
    "$("$fracmat" rank --matrix <<<"$rank_matrix")"$'\n\n特征值为 3 -1 ' \
    "type $rank_matrix" "key Tab Tab Down shift+Tab space"
}
try_eigen

# fracmat.exe from the zip, under a system language whose code page is not 936. Redirected,
# its output, messages and exit status are byte for byte those of the Linux build's fracmat on
# the same files (UTF-8, UTF-16, GBK, a Chinese file name, standard input, a note, a refusal,
# errors); in a console (a terminal), the same texts show through WriteConsoleW, where UTF-8
# bytes would come out in the console's code page.
try_fracmat() {
  echo "== fracmat.exe under Wine"
  local folder=$work/fracmat-files exe=$unpacked/$name/fracmat.exe
  rm -rf "$folder"
  mkdir -p "$folder"
  local matrix=$'1/2 2 0 行\n3 -4 1\n2 1/3 5\n'
  printf '%s' "$matrix" >"$folder/utf8.txt"
  printf '%s' "$matrix" >"$folder/矩阵.txt"
  { printf '\xff\xfe' && iconv -f UTF-8 -t UTF-16LE <<<"${matrix%$'\n'}"; } >"$folder/utf16.txt"
  iconv -f UTF-8 -t GBK <"$folder/utf8.txt" >"$folder/gbk.txt"
  printf '1.5 2\n3 4\n\n' >"$folder/decimal.txt"
  printf '5/0\n' >"$folder/zero.txt"
  printf '1 2 3\n' >"$folder/wide.txt"
  in_english() { # command... (Wine's code pages 1252 and 437)
    step 60 env LC_ALL=en_US.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" "$@"
  }
  local runs=("det utf8.txt" "inv utf16.txt" "rank gbk.txt" "rank --matrix 矩阵.txt"
    "det decimal.txt" "det zero.txt" "add utf8.txt wide.txt" "det absent.txt" "frobnicate"
    "det -")
  local run status linux windows
  for run in "${runs[@]}"; do
    # shellcheck disable=SC2086 # each run is its words
    (
      cd "$folder"
      status=0
      "$fracmat" $run <utf8.txt >linux.out 2>linux.err || status=$?
      echo "$status" >linux.status
      status=0
      in_english wine "$exe" $run <utf8.txt >windows.out 2>windows.err || status=$?
      echo "$status" >windows.status
    )
    for stream in out err status; do
      if ! cmp -s "$folder/linux.$stream" "$folder/windows.$stream"; then
        echo "fracmat.exe $run, redirected: its $stream differs from Linux's fracmat:" >&2
        diff "$folder/linux.$stream" "$folder/windows.$stream" >&2 || true
        return 1
      fi
    done
    echo "fracmat.exe $run (redirected): status $(cat "$folder/windows.status")"
    sed 's/^/  out: /' "$folder/windows.out"
    sed 's/^/  err: /' "$folder/windows.err"
  done
  # In a terminal the program has a console; its texts, cleared of the terminal's control
  # sequences, must read as Linux's.
  local linux_status
  for run in "inv utf16.txt" "det zero.txt" "rank 矩阵.txt"; do
    linux_status=0
    # shellcheck disable=SC2086 # each run is its words
    linux=$(cd "$folder" && "$fracmat" $run 2>&1 | sed 's/ *$//') || linux_status=$?
    status=0
    # Wine's console leaves out the blanks that end a line, as a screen shows them anyway.
    windows=$(cd "$folder" && in_english script -qefc "wine '$exe' $run" /dev/null |
      tr -d '\r' | sed -E 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g; s/ *$//') ||
      status=$?
    if [[ "$windows" != "$linux" || "$status" != "$linux_status" ]]; then
      printf 'fracmat.exe %s in a console shows (status %s)\n%s\nnot (status %s)\n%s\n' \
        "$run" "$status" "$windows" "$linux_status" "$linux" >&2
      return 1
    fi
    echo "fracmat.exe $run (console): status $status"
    # shellcheck disable=SC2001 # every line
    sed 's/^/  shown: /' <<<"$windows"
  done
}
try_fracmat

# How fast a long result comes: the inverse of a 20 x 20 matrix of 5-digit fractions, about a
# megabyte of text, in the long box. window_texts.exe presses Ctrl+Enter and times the box until
# it is drawn, then WM_GETTEXT of its whole text and Ctrl+C in it. Printed, not checked.
time_long_box() {
  step 300 tests/windows/wine-run.sh "$window_texts" time-long-box | tr -d '\r' | sed 's/^/  /'
}
long_matrix() { # a 20 x 20 matrix of 5-digit fractions
  awk 'BEGIN { srand(7); for (r = 0; r < 20; ++r) { line = "";
    for (c = 0; c < 20; ++c) line = line sprintf("%s%d/%d", c ? " " : "",
      10000 + int(rand() * 90000), 10000 + int(rand() * 90000)); print line } }'
}
try_long_box_times() {
  local matrix bytes
  matrix=$(long_matrix)
  bytes=$("$fracmat" inv <<<"$matrix" | wc -c)
  echo "== a long box's times: the inverse of a 20 x 20 matrix of 5-digit fractions, $bytes bytes"
  mkdir -p "$shots/long"
  shots=$shots/long try_program invcalc \
    "$("$fracmat" inv <<<"$matrix" | sed 's/$/\r/')" "paste $matrix" "run time_long_box"
}
try_long_box_times

# A copied result pastes as a matrix: invcalc's inverse, copied from its box and pasted into
# detcalc, gives the determinant of the inverse. Wine's own message box copies nothing on
# Ctrl+C, so the clipboard gets what Windows' box copies: caption, text and button, each after
# a dashed line, and a line break at the end (Wine turns the line feeds into CR LF).
copied_box() { # the box's text: what Windows' box copies of it, but its last line break
  local dashes='---------------------------'
  printf '%s\n计算完毕\n%s\n%s\n%s\n确定   \n%s\n' "$dashes" "$dashes" "$1" "$dashes" "$dashes"
}
try_paste_of_a_copied_box() {
  local matrix=$'1/2 2 0\n3 -4 1\n2 1/3 5' inverse
  inverse=$("$fracmat" inv <<<"$matrix")
  mkdir -p "$shots/paste"
  shots=$shots/paste try_program invcalc "$inverse" \
    "type $matrix" "key Tab space"
  local copy
  copy=$(copied_box "$inverse")$'\n'
  shots=$shots/paste try_program detcalc '行列式的值为 -6/217' \
    "paste $copy" "key ctrl+Return"
}
try_paste_of_a_copied_box

# A long paste: the copy of the 20 x 20 inverse's long box (1.2 MB) pasted into detcalc. Once the
# program has taken the paste (Wine's edit control takes its time to lay out and draw a
# megabyte), 计算 must bring the box within 2 s: the edit box is read once, whatever its length.
paste_and_time_the_press() {
  printf '%s' "$long_paste" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  local xclip=$!
  sleep 0.5
  xdo key --delay 50 ctrl+v
  local status=0
  step 300 tests/windows/wine-run.sh "$window_texts" time-press 2 | tr -d '\r' | sed 's/^/  /' ||
    status=$?
  kill "$xclip" 2>/dev/null || true
  return "$status"
}
try_long_paste() {
  local inverse long_paste
  inverse=$("$fracmat" inv <<<"$(long_matrix)")
  long_paste=$(copied_box "$inverse")$'\n'
  echo "== a long paste: the copy of a 20 x 20 inverse, $(wc -c <<<"$long_paste") bytes, into detcalc"
  mkdir -p "$shots/long-paste"
  shots=$shots/long-paste try_program detcalc \
    "$("$fracmat" det <<<"$inverse")" "run paste_and_time_the_press"
}
try_long_paste

# The whole text of an edit box is read, however long: a 20 x 20 matrix written with 150
# leading zeros to each entry (about 60,000 characters, twice an edit control's default limit)
# keeps its last row, whose 2 makes the determinant 2.
try_long_input() {
  local matrix
  matrix=$(awk 'BEGIN { zeros = sprintf("%0150d", 0); for (r = 1; r <= 20; ++r) { line = "";
    for (c = 1; c <= 20; ++c) line = line (c > 1 ? " " : "") zeros (r != c ? 0 : r < 20 ? 1 : 2);
    print line } }')
  mkdir -p "$shots/long-input"
  shots=$shots/long-input try_program detcalc '行列式的值为 2' \
    "paste $matrix" "key ctrl+Return"
}
try_long_input

# The texts under system languages other than Chinese, whose ANSI code page is not 936: each
# program's warning box, dialog labels, a refusal box and a result box, read back as UTF-16
# through window_texts.exe and compared with the programs' texts. Windows are found as the
# newest on screen, not by their names, so that wrong texts are reported, not waited for.
visible_windows() {
  xdotool search --onlyvisible --name '' 2>/dev/null | sort || true
}

new_window() { # the windows on screen before
  local window
  for _ in $(seq 300); do
    window=$(comm -13 <(echo "$1") <(visible_windows) | tail -n 1)
    [[ -n "$window" ]] && { echo "$window"; return 0; }
    sleep 0.2
  done
  return 1
}

locale_faults=0
# What the windows on screen draw, under the locales that ask for it: the font each control
# draws in has a glyph for every character of its text.
expect_glyphs() { # what
  [[ -n "${check_glyphs:-}" ]] || return 0
  local report status=0
  report=$(step 60 tests/windows/wine-run.sh "$window_texts" glyphs | tr -d '\r') || status=$?
  if ((status == 0)); then
    echo "  $1: every character has its glyph"
  else
    printf '  %s: characters without a glyph in their font:\n%s\n' "$1" "$report"
    locale_faults=$((locale_faults + 1))
  fi
}
expect_window() { # what, caption, text of its children as window_texts writes them
  local texts
  texts=$(step 60 tests/windows/wine-run.sh "$window_texts" | tr -d '\r')
  if grep "^$2"$'\t' <<<"$texts" | grep -qF -- $'\t'"$3"; then
    echo "  $1: right"
  else
    printf '  %s: wrong; expected "%s" with "%s", on screen:\n%s\n' "$1" "$2" "$3" "$texts"
    locale_faults=$((locale_faults + 1))
  fi
}

# One program in one locale. The steps (do_actions) that bring the refusal box come first, then
# "then" and the steps that bring the result box.
try_texts() { # program, warning text, the dialog's texts, refusal caption, refusal text,
  #             result text, steps..., then, steps...
  local program=$1 status_file="$work/$1.status"
  local warning_text=$2 labels=$3 refusal_caption=$4 refusal=$5 result=$6
  local caption dialog_width dialog_height
  shift 6
  read_main_dialog "$program"
  local refusal_steps=() result_steps=()
  while (($# > 0)) && [[ "$1" != "then" ]]; do
    refusal_steps+=("$1")
    shift
  done
  result_steps=("${@:2}")
  echo " $program"
  rm -f "$status_file"
  local before
  before=$(visible_windows)
  (
    tests/windows/wine-run.sh "$unpacked/$name/$program.exe" >/dev/null 2>&1
    echo $? >"$status_file"
  ) &
  local runner=$! warning dialog box
  warning=$(new_window "$before") || { echo "  no warning box" && return 1; }
  sleep 0.5
  expect_window "warning box" 使用说明 "$warning_text"
  expect_glyphs "warning box"
  xdo windowfocus --sync "$warning" key Return
  dialog=$(new_window "$(sort <<<"$before"$'\n'"$warning")") || { echo "  no dialog" && return 1; }
  sleep 0.5
  expect_window "dialog" "$caption" "$labels"
  expect_glyphs "dialog"
  xdo windowfocus --sync "$dialog"
  before=$(visible_windows)
  do_actions "$dialog" "$dialog_width" "$dialog_height" "${refusal_steps[@]}"
  box=$(new_window "$before") || { echo "  no refusal box" && return 1; }
  sleep 0.5
  expect_window "refusal box" "$refusal_caption" "$refusal"
  expect_glyphs "refusal box"
  xdo windowfocus --sync "$box" key Return
  xdo windowfocus --sync "$dialog"
  before=$(visible_windows)
  do_actions "$dialog" "$dialog_width" "$dialog_height" "${result_steps[@]}"
  box=$(new_window "$before") || { echo "  no result box" && return 1; }
  sleep 0.5
  expect_window "result box" 计算完毕 "$(escaped "$result")"
  expect_glyphs "result box"
  step 60 import -window root "$shots/$program-${FRACMAT_WINE_LOCALE%%.*}.png"
  xdo windowfocus --sync "$box" key Return
  xdo windowfocus --sync "$dialog" key alt+F4
  step 60 bash -c "while kill -0 $runner 2>/dev/null; do sleep 0.2; done"
  [[ "$(cat "$status_file")" == 0 ]] || { echo "  exit code $(cat "$status_file")" && return 1; }
}

try_texts_in_locale() { # locale, as LC_ALL names it; "glyphs" to check what is drawn too
  echo "== the programs' texts under Wine with LC_ALL=$1"
  local FRACMAT_WINE_LOCALE=$1 check_glyphs=${2:-}
  export FRACMAT_WINE_LOCALE
  local warning='输入完最后一行后请不要换行，否则会计算错误!!' all='key ctrl+Home ctrl+shift+End'
  local matrix=$'1/2 2 0\n3 -4 1\n2 1/3 5' left=$'1 2\n3 4' right=$'1/2 0\n0 -1'
  local full_width=$'１ ２\n３ ４' rank_matrix=$'1 2 3\n2 4 6\n1 0 1'
  # The controls come in tab order, the group boxes no key reaches last; 显示步骤 among them.
  try_texts detcalc "$warning" $'\t计算\t使用说明\t显示步骤\t输入行列式' \
    Error 分母不能为0 "$("$fracmat" det <<<"$full_width")" \
    "type 1/0" "key ctrl+Return" "then" "$all" "paste $full_width" "key ctrl+Return" ||
    locale_faults=$((locale_faults + 1))
  try_texts invcalc "$warning" $'\t计算\t使用说明\t显示步骤\t输入原矩阵' \
    'False !' '该矩阵的值为0,不存在逆矩阵!' "$("$fracmat" inv <<<"$matrix")" \
    "type "$'1 2\n2 4' "key ctrl+Return" "then" "$all" "type $matrix" "key ctrl+Return" ||
    locale_faults=$((locale_faults + 1))
  try_texts matops "$warning" \
    $'\t加法\t减法\t乘法\t数乘\t\t计算\t显示步骤\t矩阵2\t矩阵1' Error 请选择计算方式 \
    "$("$fracmat" mul <(printf '%s' "$left") <(printf '%s' "$right"))" \
    "type $left" "key Tab Tab" "type $right" "key ctrl+Return" \
    "then" "click 149 92 29 8" "click 25 36 110 105" "key ctrl+Return" ||
    locale_faults=$((locale_faults + 1))
  try_texts rankcalc '输完最后一行请不要换行，否则会计算错误!!' \
    $'\t计算\t秩\t特征值\t显示步骤\t输入矩阵' Error 请选择计算方式 "$("$fracmat" rank <<<"$rank_matrix")" \
    "type $rank_matrix" "key ctrl+Return" \
    "then" "click 206 88 34 11" "click 23 22 137 119" "key ctrl+Return" ||
    locale_faults=$((locale_faults + 1))
  local system_a=$'1 2\n3 4' system_b=$'5\n6'
  try_texts solvecalc "$warning" \
    $'\t\t显示步骤\t使用说明\t计算\t系数矩阵\t常数项' Error 矩阵有误 \
    "$("$fracmat" solve <(printf '%s' "$system_a") <(printf '%s' "$system_b"))" \
    "key ctrl+Return" "then" "click 25 36 108 103" "type $system_a" "key Tab" \
    "type $system_b" "key ctrl+Return" ||
    locale_faults=$((locale_faults + 1))
  try_texts eigcalc "$warning" \
    $'\t计算\t使用说明\t显示步骤\t输入方阵' Error 矩阵有误 "$("$fracmat" eig <<<"$left")" \
    "type 1 2 3" "key ctrl+Return" "then" "$all" "type $left" "key ctrl+Return" ||
    locale_faults=$((locale_faults + 1))
}
# On English Windows no font the dialogs name has Chinese glyphs unless it is a Chinese one.
try_texts_in_locale en_US.UTF-8 glyphs
try_texts_in_locale ja_JP.UTF-8
if ((locale_faults > 0)); then
  echo "$locale_faults faults in the programs' texts under other system languages" >&2
  exit 1
fi

echo "== all programs tried out under Wine; screenshots in $shots"
