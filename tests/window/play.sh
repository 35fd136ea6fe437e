#!/usr/bin/env bash
# Plays the real window under Xvfb with real pointer and key events, as a newcomer would: the terms, the
# fight, a tab, the options' list and the nickname popup, a resize, closing and reopening.
#
#   tests/window/play.sh [dev|check|release] [--short]
#
# Each step compares a part of the window with the same part of a picture that `drive` draws of the same
# moment at the same size, so the check follows the layout instead of fixed coordinates. `--short` stops
# after the first tab, then closes and reopens. Pictures and logs go to build/PRESET/window/.
set -euo pipefail
cd "$(dirname "$0")/../.."

preset=dev
short=false
for argument in "$@"; do
    case $argument in
        dev | check | release) preset=$argument ;;
        --short) short=true ;;
        *)
            echo "usage: tests/window/play.sh [dev|check|release] [--short]" >&2
            exit 2
            ;;
    esac
done

for tool in Xvfb xdotool import compare convert python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "window trial: skipped, as $tool is missing (scripts/setup --checks installs it)"
        exit 0
    fi
done

# The desktop's X and sound libraries keep some memory to the end on purpose. The game's own leaks are the
# tests' and the fuzzers' to find; here a sanitizer still ends the game at the first bad access.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

bin=build/$preset/bin
out=build/$preset/window
rm -rf "$out"
mkdir -p "$out"
data=$(mktemp -d)
xvfb_pid=
game_pid=

# A region that differs in more than this share of its pixels, beyond the fuzz, does not match. Buttons in the
# window shade a little unlike those that drive draws, which the first allows; a text differs in few pixels.
readonly MOST_DIFFERING=0.08
readonly MOST_DIFFERING_TEXT=0.006
readonly FUZZ=10%
readonly FIRST_START_SECONDS=90
readonly STEP_SECONDS=20
readonly CLOSE_SECONDS=20
readonly RESIZED=600x800

# A game or display that has already ended must not keep the other from being stopped.
cleanup() {
    if [[ -n $game_pid ]]; then
        kill "$game_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$data"
}
trap cleanup EXIT

fail() {
    echo "window trial: FAILED at $step: $*" >&2
    echo "  pictures and logs: $out/" >&2
    exit 1
}

start_xvfb() {
    local display_file=$out/display
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>"$out/xvfb.log" &
    xvfb_pid=$!
    for _ in {1..50}; do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    [[ -s $display_file ]] || fail "Xvfb did not start"
    DISPLAY=:$(<"$display_file")
    export DISPLAY
}

# Draws the same journey without a display, at the window's size, leaving NAME.png and NAME.tree in DIR.
draw_references() {
    local size=$1 dir=$2 script=$3
    mkdir -p "$dir"
    "$bin/drive" --data-dir "$dir/data" --size "$size" - <<<"${script//@/$dir}" >"$dir/drive.log" 2>&1 ||
        fail "drive could not draw the references: $(tail -3 "$dir/drive.log")"
}

readonly FIRST_JOURNEY='until UITermsOfUsePopup 60
tree @/terms.tree
shot @/terms.png
tap Agree1Btn
tap Agree2Btn
tap GameStartBtn
until mainView 120
until "text=100.00%" 10
wait 5
tree @/main.tree
shot @/main.png
tap tabItem
wait 1
tree @/tab.tree
shot @/tab.png
tap tabMenu
wait 1
tree @/menu.tree
shot @/menu.png
scroll BtnListView -10
wait 1
tree @/menu_scrolled.tree
tap text=Options
until UIOptionPopupSlot
wait 1
tree @/options.tree
shot @/options.png
tap UIOptionPopupSlot/SingleBtn
wait 1
tree @/nickname.tree
shot @/nickname.png
type NicknameField Ashling
wait 1
tree @/typed.tree
shot @/typed.png'

readonly RESIZED_JOURNEY='enter
wait 5
tree @/main.tree
shot @/main.png
tap tabMenu
wait 1
tree @/menu.tree
shot @/menu.png
tap tabItem
wait 1
tree @/tab.tree
shot @/tab.png'

# The rectangle of the first node called NAME in a tree, as "WIDTHxHEIGHT+LEFT+TOP" in window pixels.
region() {
    local tree=$1 name=$2 width height
    read -r width height < <(identify -format '%w %h' "${tree%.tree}.png")
    awk -v name="$name" -v W="$width" -v H="$height" '
        NR == 1 { split($0, root, " size "); split(root[2], canvas, "x"); sx = W / canvas[1]; sy = H / canvas[2] }
        (name ~ /^text=/ ? index($0, "\"" substr(name, 6) "\"") > 0 : $1 == name) {
            split($0, parts, " at "); split(parts[2], rest, " size ")
            split(rest[1], at, ","); split(rest[2], size, /[x ]/)
            printf "%dx%d+%d+%d\n", size[1] * sx, size[2] * sy, at[1] * sx, H - (at[2] + size[2]) * sy
            exit
        }' "$tree"
}

# The centre of that rectangle.
centre() {
    local geometry
    geometry=$(region "$1" "$2")
    [[ -n $geometry ]] || fail "no $2 in $1"
    awk -F'[x+]' '{ printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 }' <<<"$geometry"
}

snap() {
    import -window "$window" "$out/$1.png"
}

# How many pixels of a region differ between two pictures, as a share of the region.
differing() {
    local first=$1 second=$2 geometry=$3 pixels total
    # compare prints the count on its error stream, and exits 1 when the pictures differ at all.
    pixels=$(compare -metric AE -fuzz "$FUZZ" "$first[$geometry]" "$second[$geometry]" null: 2>&1 || true)
    [[ $pixels =~ ^[0-9]+$ ]] || fail "compare failed: $pixels"
    total=$(awk -F'[x+]' '{ print $1 * $2 }' <<<"$geometry")
    awk -v p="$pixels" -v t="$total" 'BEGIN { printf "%.4f\n", p / t }'
}

# Whether a region of two pictures looks alike, allowing a share of differing pixels (MOST_DIFFERING unless given).
matches() {
    local most=${4:-$MOST_DIFFERING}
    awk -v d="$(differing "$1" "$2" "$3")" -v most="$most" 'BEGIN { exit !(d <= most) }'
}

# Waits until the node's region of the window looks as in the reference picture, twice in a row, so that a
# screen still fading in does not count.
await_match() {
    local name=$1 reference=$2 seconds=$3 most=${4:-$MOST_DIFFERING} geometry in_a_row=0
    geometry=$(region "${reference%.png}.tree" "$name")
    [[ -n $geometry ]] || fail "no $name in the reference"
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        game_is_running || fail "the game ended: $(tail -3 "$out/game.log")"
        snap "$step"
        if matches "$out/$step.png" "$reference" "$geometry" "$most"; then
            ((++in_a_row < 2)) || return 0
        else
            in_a_row=0
        fi
        sleep 1
    done
    fail "$name does not look as in $reference ($(differing "$out/$step.png" "$reference" "$geometry") differs)"
}

game_is_running() {
    kill -0 "$game_pid" 2>/dev/null
}

open_game() {
    "$bin/emberhorn" --data-dir "$data" >>"$out/game.log" 2>&1 &
    game_pid=$!
    window=
    for _ in {1..100}; do
        window=$(xdotool search --pid "$game_pid" --name Emberhorn 2>/dev/null | head -1 || true)
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window opened: $(tail -3 "$out/game.log")"
}

window_size() {
    xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'
}

tap() {
    local x y
    read -r x y < <(centre "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.5
}

close_game() {
    python3 tests/window/close-window.py "$window"
    local deadline=$((SECONDS + CLOSE_SECONDS))
    while game_is_running && ((SECONDS < deadline)); do
        sleep 0.2
    done
    game_is_running && fail "the game is still open $CLOSE_SECONDS s after its window was closed"
    wait "$game_pid" || fail "the game ended with $?: $(tail -3 "$out/game.log")"
    game_pid=
}

passed() {
    echo "window trial: $step: ok"
}

start_xvfb
first=$out/first

step=title
open_game
size=$(window_size)
draw_references "$size" "$first" "$FIRST_JOURNEY"
await_match UITermsOfUsePopup "$first/terms.png" "$FIRST_START_SECONDS"
passed

step=terms
# Tapping the title is how a returning player starts; a new one is asked for the terms at once.
xdotool mousemove --window "$window" 10 10 click 1
tap "$first/terms.tree" Agree1Btn
tap "$first/terms.tree" Agree2Btn
tap "$first/terms.tree" GameStartBtn
await_match tabs "$first/main.png" "$FIRST_START_SECONDS"
passed

step=tab
tap "$first/main.tree" tabItem
await_match tabs "$first/tab.png" "$STEP_SECONDS"
passed

if ! $short; then
    step=options
    tap "$first/main.tree" tabMenu
    # The options sit below the fold of the menu's grid.
    read -r x y < <(centre "$first/menu.tree" BtnListView)
    xdotool mousemove --window "$window" "$x" "$y" click --repeat 10 --delay 50 5
    sleep 1
    tap "$first/menu_scrolled.tree" text=Options
    await_match UIOptionPopup "$first/options.png" "$STEP_SECONDS"
    passed

    step=wheel
    list=$(region "$first/options.tree" SlotListView)
    read -r x y < <(centre "$first/options.tree" SlotListView)
    xdotool mousemove --window "$window" "$x" "$y" click --repeat 5 --delay 50 5
    sleep 1
    snap scrolled
    matches "$out/scrolled.png" "$first/options.png" "$list" && fail "the wheel did not move the options' list"
    xdotool click --repeat 10 --delay 50 4
    await_match UIOptionPopup "$first/options.png" "$STEP_SECONDS"
    passed

    step=nickname
    tap "$first/options.tree" SingleBtn
    await_match UIChangeNicknamePopup "$first/nickname.png" "$STEP_SECONDS"
    tap "$first/nickname.tree" NicknameField
    # Three letters too many, taken back with the key that a player would use.
    xdotool type --delay 50 Ashlingxyz
    xdotool key --delay 50 BackSpace BackSpace BackSpace
    await_match NicknameField "$first/typed.png" "$STEP_SECONDS" "$MOST_DIFFERING_TEXT"
    passed

    step=escape
    xdotool key Escape
    await_match UIOptionPopup "$first/options.png" "$STEP_SECONDS"
    xdotool key Escape
    await_match tabs "$first/menu.png" "$STEP_SECONDS"
    passed

    step=resize
    resized=$out/resized
    xdotool windowsize "$window" "${RESIZED%x*}" "${RESIZED#*x}"
    sleep 1
    [[ $(window_size) == "$RESIZED" ]] || fail "the window is $(window_size), not $RESIZED"
    draw_references "$RESIZED" "$resized" "$RESIZED_JOURNEY"
    await_match tabs "$resized/menu.png" "$STEP_SECONDS"
    tap "$resized/menu.tree" tabItem
    await_match tabs "$resized/tab.png" "$STEP_SECONDS"
    passed
fi

step=close
snap before-closing
close_game
passed

# The terms, asked for again, would keep the fight away: reaching it with one tap on the title is the check.
step=reopened
open_game
sleep 2
reopened_size=$(window_size)
xdotool mousemove --window "$window" "$((${reopened_size%x*} / 2))" "$((${reopened_size#*x} / 3))" click 1
reference_tree=$first/main.tree
[[ $reopened_size == "$size" ]] || reference_tree=$resized/main.tree
await_match tabs "${reference_tree%.tree}.png" "$FIRST_START_SECONDS"
passed

# A new guest would be given the next nickname.
step=same-player
await_match NameText "${reference_tree%.tree}.png" "$STEP_SECONDS" "$MOST_DIFFERING_TEXT"
grep -q '^\[error\]' "$out/game.log" && fail "the game logged an error: $(grep -m1 '^\[error\]' "$out/game.log")"
close_game
passed

echo "window trial: passed"
