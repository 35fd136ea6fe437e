#!/usr/bin/env bash
# Plays the real window under Xvfb with real pointer and key events, as a newcomer would: the terms, the
# fight, a tab, the news and an article, a battle field fight given up, the options' list and the nickname
# popup, a resize, closing and reopening; then a player some hours in wins a server arena fight and closes the
# arena panel that its result leads to.
#
#   tests/window/play.sh [dev|check|release] [--short | --hour[=MINUTES]]
#
# Each step compares a part of the window with the same part of a picture that `drive` draws of the same
# moment at the same size, so the check follows the layout instead of fixed coordinates. `--short` stops
# after the battle field's fight, then closes, reopens and plays the arena fight. `--hour` then goes on playing for an hour (or so many minutes):
# it taps the tabs and the menu's popups now and then, challenges the boss, lets the fight run, minimises and
# restores, and at the end checks that the game still answers, logged no error, kept its memory low and flat,
# and that a restart finds the progress. Pictures and logs go to build/PRESET/window/.
set -euo pipefail
cd "$(dirname "$0")/../.."

preset=dev
short=false
hour_minutes=0
for argument in "$@"; do
    case $argument in
        dev | check | release) preset=$argument ;;
        --short) short=true ;;
        --hour) hour_minutes=60 ;;
        --hour=[1-9]*) hour_minutes=${argument#--hour=} ;;
        *)
            echo "usage: tests/window/play.sh [dev|check|release] [--short | --hour[=MINUTES]]" >&2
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
first_backend=$(mktemp -d)
arena_data=$(mktemp -d)
xvfb_pid=
game_pid=
backend_pid=
first_backend_pid=
first_clock=
first_config=

# A region that differs in more than this share of its pixels, beyond the fuzz, does not match. Buttons in the
# window shade a little unlike those that drive draws, which the first allows; a text differs in few pixels.
readonly MOST_DIFFERING=0.08
readonly MOST_DIFFERING_TEXT=0.006
# A popup that comes by itself may still be settling into place, a few pixels from where drive draws it.
readonly MOST_DIFFERING_POPUP=0.25
readonly FUZZ=10%
readonly FIRST_START_SECONDS=90
readonly STEP_SECONDS=20
readonly CLOSE_SECONDS=20
readonly RESIZED=600x800
# The hour: how often memory is read and a picture kept, the most that the release build may hold, and how much
# more the hour's second half may reach than its first, once the first tenth has warmed up.
readonly MEMORY_EVERY_SECONDS=30
readonly PICTURE_EVERY_SECONDS=300
# The game without a window is bound to 100 MB over a day of play (scripts/trials endurance, which peaks at 92).
# A window draws every frame, which a headless game does only for a picture: the raster cache keeps up to 32 MB,
# and more for a moment while a new screen fills it before it trims; the heap that rastering churns keeps some of
# what it freed; the window's shared surface is 1.9 MB at the trial's size; the display and sound libraries page
# in 2.4 MB more of their code. On the same journey drive peaked at 101 MB; the window's game stood some 40 MB
# above that between screens and peaked 67 MB above it, at 168 MB, in 45 minutes of the hour.
readonly HEADLESS_RESIDENT_KB=$((100 * 1024))
readonly DRAWING_KB=$((75 * 1024))
readonly MOST_RESIDENT_KB=$((HEADLESS_RESIDENT_KB + DRAWING_KB))
readonly MOST_GROWTH_KB=$((8 * 1024))
readonly LONGEST_FIGHT_SECONDS=120
# An arena fight ends at its time limit at the latest, and its result follows.
readonly ARENA_FIGHT_SECONDS=150
# The server arena settles its day in the last half hour before Korean midnight, and takes no fights then; a
# trial that starts a little before could not finish its fight. Then the arena's player and its backend run on
# a clock set back to before the settling, on the same Korean day, so that the step plays at any hour.
readonly ARENA_SETTLES_FROM_MINUTE=$((14 * 60 + 20))
readonly ARENA_SETTLES_UNTIL_MINUTE=$((15 * 60))
# Enough to make the arena's player, draw its journey and play its fight.
readonly ARENA_STEP_MINUTES=15
# The first game and drive's journey of it meet one world, drawn from drive's seed, on one clock, set back to the
# start of the battle field's current step: a new map draws its monsters from the world's seed and its first
# step, so that both find the same monster on each spot, however far apart in real time they open the map.
readonly DRIVE_SEED=1
readonly BATTLE_FIELD_STEP_SECONDS=$((10 * 60))
readonly LONGEST_MINIMISED_SECONDS=30
readonly TABS=(tabCharacter tabItem tabSkill tabDoll tabShop)
# The menu's entries above its fold, each with the node of what it opens that keeps the same look all hour.
readonly POPUPS=(
    Notice:UIArticlePopup/titleText
    Mail:UIMailInfoPopup/titleText
    Missions:UIMissionInfoPanel/windowHeader
    Events:UIEventInfoPanel/windowHeader
    Attendance:UIAttendancePopup/titleText
    Rankings:UIRankingInfoPopup/titleText
)

# A game or display that has already ended must not keep the other from being stopped.
cleanup() {
    if [[ -n $game_pid ]]; then
        kill "$game_pid" 2>/dev/null || true
    fi
    if [[ -n $backend_pid ]]; then
        kill "$backend_pid" 2>/dev/null || true
    fi
    if [[ -n $first_backend_pid ]]; then
        kill "$first_backend_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$data" "$first_backend" "$arena_data"
}
trap cleanup EXIT

fail() {
    echo "window trial: FAILED at $step: $*" >&2
    echo "  pictures and logs: $out/" >&2
    exit 1
}

# Without -noreset the server resets when its last client leaves, and a game reopened in that moment finds no
# display.
start_xvfb() {
    local display_file=$out/display
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>"$out/xvfb.log" &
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
tap text=Notice
until UIArticleCatalogSlot 10
wait 2
tree @/news.tree
shot @/news.png
tap UIArticleCatalogSlot[0]
until _goArticleWrap 10
wait 2
tree @/article.tree
shot @/article.png
back
wait 1
tap text=Battlefield
until _viewBattleFieldEnterSlot/_buttonEnter 10
wait 1
tree @/battle_field.tree
shot @/battle_field.png
tap _viewBattleFieldEnterSlot/_buttonEnter
until fireMap/spot0 20
wait 1
tree @/battle_field_map.tree
shot @/battle_field_map.png
tap fireMap/spot0/_buttonDetail
until EnterBtn 10
wait 1
tree @/battle_field_monster.tree
shot @/battle_field_monster.png
tap EnterBtn
until UIConfirmPopup/first 10
wait 1
tree @/battle_field_entry.tree
shot @/battle_field_entry.png
tap UIConfirmPopup/first
until ViewBattleFieldBattleRanking 60
wait 3
tree @/battle_field_fight.tree
shot @/battle_field_fight.png
tap BattleFieldView/_buttonSurrender
until BattleFieldConfirmPopup/first 5
wait 1
tree @/battle_field_give_up.tree
shot @/battle_field_give_up.png
tap BattleFieldConfirmPopup/first
until UIBattleFieldResultPopup/ConfirmBtn 30
wait 1
tree @/battle_field_result.tree
shot @/battle_field_result.png
tap UIBattleFieldResultPopup/ConfirmBtn
until UIBattleFieldMonsterDetailPanel/EnterBtn 30
wait 1
tree @/battle_field_back.tree
shot @/battle_field_back.png
back
wait 1
back
wait 5
tree @/adventure.tree
shot @/adventure.png
tap tabMenu
wait 1
scroll BtnListView -10
wait 1
tree @/menu_scrolled.tree
shot @/menu_scrolled.png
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

# A player of the second hour, whose arena is open, made without a window; checking in keeps the attendance from
# coming over the adventure at the next start.
readonly ARENA_PLAYER='until UITermsOfUsePopup 60
tap Agree1Btn
tap Agree2Btn
tap GameStartBtn
until mainView 120
load tests/second_hour.json
until UIAttendancePopup 10
tap AttendanceBtn
wait 3'

readonly ARENA_JOURNEY='enter
wait 5
tree @/main.tree
shot @/main.png
tap UIArenaIcon
until _enterBtn 10
wait 1
tree @/arena.tree
shot @/arena.png
tap _enterBtn
until UIServerArenaSelectPopup 10
reach challengeBtn 10
wait 1
tree @/opponents.tree
shot @/opponents.png
tap challengeBtn
until UIArenaResultPopup 180
reach UIArenaResultPopup/ConfirmBtn 10
tree @/result.tree
shot @/result.png
tap UIArenaResultPopup/ConfirmBtn
until UIArenaPanel 10
wait 1
tree @/arena_after.tree
shot @/arena_after.png
back
reach tabMenu 25
wait 2
tree @/adventure.tree
shot @/adventure.png'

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
# PARENT/NAME is the first NAME below the first node called PARENT, as a popup's own title.
region() {
    local tree=$1 name=$2 parent='' width height
    if [[ $name == */* && $name != text=* ]]; then
        parent=${name%%/*}
        name=${name#*/}
    fi
    read -r width height < <(identify -format '%w %h' "${tree%.tree}.png")
    awk -v name="$name" -v parent="$parent" -v W="$width" -v H="$height" '
        function depth() { return match($0, /[^ ]/) }
        NR == 1 { split($0, root, " size "); split(root[2], canvas, "x"); sx = W / canvas[1]; sy = H / canvas[2] }
        parent != "" && below == 0 && $1 == parent { below = depth(); next }
        parent != "" && below > 0 && depth() <= below { exit }
        parent != "" && below == 0 { next }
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

# How many pixels of a region differ between two pictures.
differing_pixels() {
    local first=$1 second=$2 geometry=$3 pixels
    # compare prints the count on its error stream, and exits 1 when the pictures differ at all.
    pixels=$(compare -metric AE -fuzz "$FUZZ" "${first}[$geometry]" "${second}[$geometry]" null: 2>&1 || true)
    [[ $pixels =~ ^[0-9]+$ ]] || fail "compare failed: $pixels"
    echo "$pixels"
}

# The same, as a share of the region.
differing() {
    local first=$1 second=$2 geometry=$3 pixels total
    # A failed compare has told why; here it must end the trial, not count as no difference.
    pixels=$(differing_pixels "$first" "$second" "$geometry") || exit 1
    total=$(awk -F'[x+]' '{ print $1 * $2 }' <<<"$geometry")
    awk -v p="$pixels" -v t="$total" 'BEGIN { printf "%.4f\n", p / t }'
}

# Whether a region of two pictures looks alike, allowing a share of differing pixels (MOST_DIFFERING unless given).
matches() {
    local most=${4:-$MOST_DIFFERING} share
    share=$(differing "$1" "$2" "$3") || exit 1
    awk -v d="$share" -v most="$most" 'BEGIN { exit !(d <= most) }'
}

# What may come over the screen by itself, each with the button that a player answers with: on a first day the
# spirit blessing invites, and the desktop's tracking prompt asks; both ignore the back key.
readonly INTERRUPTIONS=(UISpiritBlessingPopup:_ButtonConfirm UITrackingPromptPopup:allowBtn)
# Where their references are drawn at the window's size, once it is known.
interruptions=

blessing_journey() {
    printf '%s\n' 'prompt on' enter 'until UISpiritBlessingPopup 300' 'wait 1' 'tree @/UISpiritBlessingPopup.tree' \
        'shot @/UISpiritBlessingPopup.png' 'tap _ButtonConfirm' 'until UITrackingPromptPopup 10' 'wait 1' \
        'tree @/UITrackingPromptPopup.tree' 'shot @/UITrackingPromptPopup.png' 'tap allowBtn' 'wait 1'
}

draw_interruptions() {
    interruptions=$2
    draw_references "$1" "$interruptions" "$(blessing_journey)"
}

# Answers what came over the screen in the picture, if it is one of those. Answers false if none is.
answer_interruption() {
    local picture=$1 entry popup
    [[ -n $interruptions ]] || return 1
    if $eaten_unanswered; then
        echo "window trial: $step: answered the interruption that ate the tap" >&2
        eaten_unanswered=false
        sleep 2
        return 0
    fi
    for entry in "${INTERRUPTIONS[@]}"; do
        popup=${entry%%:*}
        if matches "$picture" "$interruptions/$popup.png" "$(region "$interruptions/$popup.tree" "$popup")" \
            "$MOST_DIFFERING_POPUP"; then
            # On the error stream, as a caller may be reading what a look names.
            echo "window trial: $step: answered $popup" >&2
            press "$interruptions/$popup.tree" "${entry#*:}"
            sleep 2
            return 0
        fi
    done
    return 1
}

# Waits until the node's region of the window looks as in the reference picture, twice in a row, so that a
# screen still fading in does not count. Answers false if it does not within the seconds. Given
# "until-interrupted", it stops with 2 as soon as it has answered an interruption.
looks_as() {
    local name=$1 reference=$2 seconds=$3 most=${4:-$MOST_DIFFERING} stop=${5:-} geometry in_a_row=0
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
            if answer_interruption "$out/$step.png" && [[ $stop == until-interrupted ]]; then
                return 2
            fi
        fi
        sleep 1
    done
    return 1
}

await_match() {
    looks_as "$@" && return
    fail_to_look_as "$1" "$2"
}

fail_to_look_as() {
    local geometry
    geometry=$(region "${2%.png}.tree" "$1")
    fail "$1 does not look as in $2 ($(differing "$out/$step.png" "$2" "$geometry") differs)"
}

# Whether the window still shows the node as in the tree's picture.
still_shows() {
    local tree=$1 node=$2
    snap "$step"
    matches "$out/$step.png" "${tree%.tree}.png" "$(region "$tree" "$node")" "$MOST_DIFFERING_POPUP"
}

# Makes the player's action, the command after the first six words, and waits until NAME looks as in REFERENCE
# within the seconds. Something that comes over the screen by itself may eat the action: once the wait has
# answered it, the action is made again while the screen that it was made on still shows, as SOURCE_NODE looks
# in SOURCE_TREE's picture.
act_and_await() {
    local source_tree=$1 source_node=$2 name=$3 reference=$4 seconds=$5 most=$6 status
    shift 6
    local deadline=$((SECONDS + seconds))
    "$@"
    while true; do
        status=0
        looks_as "$name" "$reference" $((deadline - SECONDS)) "$most" until-interrupted || status=$?
        case $status in
            0) return ;;
            2) if still_shows "$source_tree" "$source_node"; then "$@"; fi ;;
            *) fail_to_look_as "$name" "$reference" ;;
        esac
    done
}

# tap_and_await TREE NODE NAME REFERENCE SECONDS [MOST]: taps the node and waits for the look that it leads to.
tap_and_await() {
    act_and_await "$1" "$2" "$3" "$4" "$5" "${6:-$MOST_DIFFERING}" tap "$1" "$2"
}

# escape_and_await TREE NODE NAME REFERENCE SECONDS [MOST]: goes back from the screen that the node shows.
escape_and_await() {
    act_and_await "$1" "$2" "$3" "$4" "$5" "${6:-$MOST_DIFFERING}" xdotool key Escape
}

game_is_running() {
    kill -0 "$game_pid" 2>/dev/null
}

# Opens the game on a data folder, the first game's unless told, with the first game's backend or another
# one's configuration.
open_game() {
    local backend=()
    if [[ -n ${2:-$first_config} ]]; then
        backend=(--config-url "${2:-$first_config}")
    fi
    "$bin/emberhorn" --data-dir "${1:-$data}" "${backend[@]}" >>"$out/game.log" 2>&1 &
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

# A check of the trial itself: WINDOW_TRIAL_EAT_TAP=STEP:N has the Nth tap of that step eaten, as by an
# invitation that comes over the screen just then and is answered at the next look.
readonly EATEN_TAP=${WINDOW_TRIAL_EAT_TAP:-}
taps_step=
taps_in_step=0
eaten_unanswered=false

# Whether this tap is the one to be eaten.
eats_this_tap() {
    [[ $taps_step == "$step" ]] || taps_in_step=0
    taps_step=$step
    ((++taps_in_step))
    [[ $EATEN_TAP == "$step:$taps_in_step" ]]
}

tap() {
    if eats_this_tap; then
        echo "window trial: $step: an interruption eats the tap on $2" >&2
        eaten_unanswered=true
        sleep 0.5
        return
    fi
    press "$1" "$2"
}

# Taps the node without counting it as the step's own tap, as an interruption's answer is not.
press() {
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

refuse_error_lines() {
    if grep -q '^\[error\]' "$out/game.log"; then
        fail "the game logged an error: $(grep -m1 '^\[error\]' "$out/game.log")"
    fi
}

# Has drive's game in a folder go on from that date.
clock_at() {
    mkdir -p "$1"
    date -u -d "$2" +%Y-%m-%dT%H:%M:%S.0000000Z >"$1/drive-clock.txt"
}

# Has a folder that drive made go on from the real time, as the window's game keeps it, or from so many
# minutes before it.
clock_to_now() {
    clock_at "$1" "-${2:-0} minutes"
}

# Serves the first game's world on the first clock, which starts at the current step of the battle field, and
# gives the game the keys and the invitation of that backend.
start_first_backend() {
    local now
    now=$(date -u +%s)
    first_clock=$(date -u -d "@$((now - now % BATTLE_FIELD_STEP_SECONDS))" +%Y-%m-%dT%H:%M:%SZ)
    "$bin/local-backend" --data-dir "$first_backend" --seed "$DRIVE_SEED" --clock "$first_clock" --free-store \
        >"$out/first-backend.url" 2>"$out/first-backend.log" &
    first_backend_pid=$!
    for _ in {1..100}; do
        [[ -s $out/first-backend.url ]] && break
        sleep 0.1
    done
    [[ -s $out/first-backend.url ]] || fail "the first game's backend did not start: $(tail -3 "$out/first-backend.log")"
    first_config=$("$bin/local-backend" invite --data-dir "$first_backend" --for window) ||
        fail "the first game's backend made no invitation"
    python3 - "$first_backend/settings.json" "$data/settings.json" <<'PY'
import json, sys
backend = json.load(open(sys.argv[1]))
json.dump({key: backend[key] for key in ("sdkKey", "fileKey")}, open(sys.argv[2], "w"))
PY
}

# How many minutes the arena's clock runs behind the real one: none while the server arena would take the
# step's fight.
arena_minutes_behind() {
    local minute=$((10#$(date -u +%H) * 60 + 10#$(date -u +%M)))
    local last_start=$((ARENA_SETTLES_FROM_MINUTE - ARENA_STEP_MINUTES))
    if ((minute < last_start || minute >= ARENA_SETTLES_UNTIL_MINUTE)); then
        echo 0
    else
        echo $((minute - last_start))
    fi
}

# Serves the arena's folder on the arena's clock, which the backend inside the game would not keep, and sets
# `arena_config` to the configuration that the game opens with.
start_arena_backend() {
    local behind=$1
    : >"$arena/backend.url"
    "$bin/local-backend" --data-dir "$arena_data" --clock "$(date -u -d "-$behind minutes" +%Y-%m-%dT%H:%M:%SZ)" \
        >"$arena/backend.url" 2>"$arena/backend.log" &
    backend_pid=$!
    for _ in {1..100}; do
        arena_config=$(head -1 "$arena/backend.url")
        [[ -n $arena_config ]] && return
        sleep 0.1
    done
    fail "the arena's backend did not start: $(tail -3 "$arena/backend.log")"
}

# Makes the player of the arena in its own folder, and draws the journey from a copy of it at the size that a
# new window has.
prepare_arena() {
    local size=$1 behind=$2
    arena=$out/arena
    mkdir -p "$arena"
    clock_to_now "$arena_data" "$behind"
    "$bin/drive" --data-dir "$arena_data" - <<<"$ARENA_PLAYER" >"$arena/player.log" 2>&1 ||
        fail "drive could not make the arena's player: $(tail -3 "$arena/player.log")"
    cp -a "$arena_data" "$arena/data"
    clock_to_now "$arena/data" "$behind"
    draw_references "$size" "$arena" "$ARENA_JOURNEY"
}

# Wins or loses a server arena fight, confirms its result, and closes the arena panel that it leads to: the
# adventure comes back with its tabs, not the fight's last frame.
play_the_arena() {
    local behind
    behind=$(arena_minutes_behind)
    prepare_arena "$size" "$behind"
    close_game
    start_arena_backend "$behind"
    open_game "$arena_data" "$arena_config"
    sleep 2
    [[ $(window_size) == "$size" ]] || fail "the arena's window is $(window_size), not $size"
    xdotool mousemove --window "$window" 10 10 click 1
    await_match tabs "$arena/main.png" "$FIRST_START_SECONDS"
    tap_and_await "$arena/main.tree" arenaIcon _enterBtn "$arena/arena.png" "$STEP_SECONDS"
    tap_and_await "$arena/arena.tree" _enterBtn challengeBtn "$arena/opponents.png" "$STEP_SECONDS"
    # Confirm counts down in the window, as it does not yet in the reference: its neighbour shows the same.
    tap_and_await "$arena/opponents.tree" challengeBtn UIArenaResultPopup/_buttonSharing "$arena/result.png" \
        "$ARENA_FIGHT_SECONDS"
    tap_and_await "$arena/result.tree" UIArenaResultPopup/ConfirmBtn UIArenaPanel/titleText \
        "$arena/arena_after.png" "$STEP_SECONDS" "$MOST_DIFFERING_TEXT"
    escape_and_await "$arena/arena_after.tree" UIArenaPanel/titleText tabs "$arena/adventure.png" "$STEP_SECONDS"
}

# The journey that draws the hour's references: the main view, each tab, and each popup of the menu.
hour_journey() {
    local tab entry
    printf '%s\n' enter 'wait 5' 'tree @/main.tree' 'shot @/main.png'
    for tab in "${TABS[@]}" tabMenu; do
        printf '%s\n' "tap $tab" 'wait 1' "tree @/$tab.tree" "shot @/$tab.png"
    done
    for entry in "${POPUPS[@]}"; do
        printf '%s\n' "tap text=${entry%%:*}" 'wait 2' "tree @/${entry%%:*}.tree" "shot @/${entry%%:*}.png" back \
            'wait 1'
    done
    printf '%s\n' 'tap tabMenu' 'wait 1'
}

readonly MOST_ESCAPES=3
interrupted=0

# The tab whose reference the tab bar looks like, "main" for none, or nothing if something covers the bar.
tab_in_view() {
    local tab
    for tab in main "${TABS[@]}" tabMenu; do
        if looks_as tabs "$hour/$tab.png" 3; then
            echo "$tab"
            return
        fi
    done
}

# Answers what came by itself, until the tab bar shows again, and notes which tab is open.
clear_interruptions() {
    local escapes=0 seen
    while true; do
        seen=$(tab_in_view)
        if [[ -n $seen ]]; then
            [[ $seen == main ]] && open_tab= || open_tab=$seen
            return
        fi
        snap "$step"
        answer_interruption "$out/$step.png" && continue
        ((escapes++ < MOST_ESCAPES)) || fail "something covers the tab bar that Escape does not close"
        xdotool key Escape
        sleep 2
    done
}

# Waits for a look in the hour; if it does not come, answers what came over it instead, once.
hour_await() {
    looks_as "$@" && return
    ((++interrupted))
    clear_interruptions
    return 1
}

# The tab in view, if any: a tab tapped again closes.
open_tab=

show_tab() {
    local tab=$1
    if [[ $tab == "$open_tab" ]]; then
        return
    fi
    tap "$hour/main.tree" "$tab"
    hour_await tabs "$hour/$tab.png" "$STEP_SECONDS" && open_tab=$tab
}

show_main_view() {
    if [[ -z $open_tab ]]; then
        return
    fi
    tap "$hour/main.tree" "$open_tab"
    hour_await tabs "$hour/main.png" "$STEP_SECONDS" && open_tab=
}

visit_tab() {
    local tab=${TABS[RANDOM % ${#TABS[@]}]}
    step="hour-$tab"
    if [[ $tab == "$open_tab" ]]; then
        show_main_view || true
    else
        show_tab "$tab" || true
    fi
}

# Opens a popup from the menu and goes back with Escape, as a player would.
visit_popup() {
    local entry=${POPUPS[RANDOM % ${#POPUPS[@]}]}
    local label=${entry%%:*} node=${entry#*:}
    step="hour-$label"
    show_tab tabMenu || return 0
    tap "$hour/tabMenu.tree" "text=$label"
    hour_await "$node" "$hour/$label.png" "$STEP_SECONDS" || return 0
    xdotool key Escape
    hour_await tabs "$hour/tabMenu.png" "$STEP_SECONDS" || true
}

# Reads the memory, and keeps a picture, when each is due.
# What the end of the hour found wrong, all told together.
hour_faults=()
started=0
next_memory=0
next_picture=0
# An unmapped window has no picture to take: one due while minimised waits for the restore.
minimised=false
note_the_hour() {
    local at=$((SECONDS - started))
    if ((SECONDS >= next_memory)); then
        echo "$at $(resident_kb)" >>"$out/memory.tsv"
        next_memory=$((SECONDS + MEMORY_EVERY_SECONDS))
    fi
    if ! $minimised && ((SECONDS >= next_picture)); then
        snap "hour-$(printf %03d $((at / 60)))"
        next_picture=$((SECONDS + PICTURE_EVERY_SECONDS))
    fi
}

# Waits as the game goes on by itself, watching that it stays open.
pass_time() {
    local until=$((SECONDS + $1))
    while ((SECONDS < until)); do
        game_is_running || fail "the game ended: $(tail -3 "$out/game.log")"
        note_the_hour
        sleep 5
    done
}

let_the_fight_run() {
    step="hour-fight"
    show_main_view || true
    pass_time $((10 + RANDOM % LONGEST_FIGHT_SECONDS))
}

# Challenges the stage's boss, as a newcomer does between other things. The guide's missions are left alone:
# claiming one starts a lesson whose pointer waits for its own taps.
play_the_stage() {
    step="hour-stage"
    show_main_view || return 0
    tap "$hour/main.tree" StageBossBtn
    pass_time $((20 + RANDOM % LONGEST_FIGHT_SECONDS))
    clear_interruptions
}

# Xvfb has no window manager to minimise with: unmapping the window is what the game sees of it.
minimise_and_restore() {
    step="hour-minimised"
    minimised=true
    xdotool windowunmap --sync "$window"
    pass_time $((5 + RANDOM % LONGEST_MINIMISED_SECONDS))
    xdotool windowmap --sync "$window"
    minimised=false
    # As a window manager gives the restored window the keys again.
    xdotool windowfocus --sync "$window"
    step="hour-restored"
    hour_await tabs "$hour/${open_tab:-main}.png" "$STEP_SECONDS" || true
}

resident_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"
}

# The most that the game has held since it started. A new screen's rastering lifts it for moments that samples
# half a minute apart mostly miss.
peak_resident_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status"
}

# The peak must stay under the release bound, and the samples of the second half reach no higher than those of
# the first, warm-up aside.
check_memory() {
    local samples=$out/memory.tsv
    awk -v peak="$(peak_resident_kb)" -v most="$MOST_RESIDENT_KB" -v growth="$MOST_GROWTH_KB" '
        { kb[NR] = $2 }
        END {
            warm = int(NR / 10) + 1; middle = int((warm + NR) / 2)
            for (i = warm; i <= NR; i++) {
                if (i <= middle && kb[i] > first) first = kb[i]
                if (i > middle && kb[i] > second) second = kb[i]
            }
            printf "window trial: memory: peak %.1f MB, after warming up %.1f then %.1f MB\n", \
                peak / 1024, first / 1024, second / 1024
            if (peak > most) { print "over the bound"; exit 1 }
            if (second > first + growth) { print "growing"; exit 1 }
        }' "$samples" >"$out/memory.txt" || hour_faults+=("memory $(tail -1 "$out/memory.txt")")
    head -1 "$out/memory.txt"
}

# What shows the player's progress in the main view. The level's text is as wide as "Lv.1" in the references,
# so a second digit falls outside it; its row holds it whole, and the name beside it moves over as it grows.
readonly PROGRESS_TEXTS=(StageText TopStatusBar/Row)
# The window draws the same text to the same pixels, while one digit more or another differs in some 35 to 55 of
# them at the hour's size. A share would not do: one digit is under half a percent of the stage's wide line.
readonly MOST_DIFFERING_PROGRESS_PIXELS=10

# Whether the stage or the level differs between two of the window's own pictures.
progress_differs() {
    local text geometry pixels
    for text in "${PROGRESS_TEXTS[@]}"; do
        geometry=$(region "$hour/main.tree" "$text")
        [[ -n $geometry ]] || fail "no $text in the main view"
        pixels=$(differing_pixels "$out/$1.png" "$out/$2.png" "$geometry") || exit 1
        ((pixels <= MOST_DIFFERING_PROGRESS_PIXELS)) || return 0
    done
    return 1
}

# The main view, as the window shows it.
stage_picture() {
    local name=$1
    show_main_view || show_main_view || fail "the main view does not come back"
    sleep 1
    snap "$name"
}

# Plays for the minutes asked, with a random choice each turn, then checks what the hour left.
play_an_hour() {
    hour=$out/hour
    local size turn=0
    size=$(window_size)
    step="hour-references"
    draw_references "$size" "$hour" "$(hour_journey)"
    # A reopened game need not keep the size that the window was given.
    draw_interruptions "$size" "$hour/interruptions"
    # The references leave the menu open.
    open_tab=
    stage_picture hour-start
    local until=$((SECONDS + hour_minutes * 60))
    started=$SECONDS
    while ((SECONDS < until)); do
        note_the_hour
        case $((RANDOM % 5)) in
            0) visit_tab ;;
            1) visit_popup ;;
            2) let_the_fight_run ;;
            3) minimise_and_restore ;;
            4) play_the_stage ;;
        esac
        ((++turn))
    done
    echo "window trial: hour: $turn turns, $interrupted of them interrupted, in $(((SECONDS - started) / 60)) minutes"

    step="hour-answers"
    show_main_view || true
    show_tab tabCharacter || show_tab tabCharacter || fail "the character tab does not open"
    refuse_error_lines
    check_memory

    step="hour-progress"
    stage_picture hour-end
    progress_differs hour-end hour-start || hour_faults+=("neither the stage nor the level moved in the hour")
    close_game
    open_game
    sleep 2
    xdotool mousemove --window "$window" "$((${size%x*} / 2))" "$((${size#*x} / 3))" click 1
    await_match tabs "$hour/main.png" "$FIRST_START_SECONDS"
    sleep 1
    snap hour-reopened
    progress_differs hour-reopened hour-end && hour_faults+=("the restarted game is not where the hour left it")
    ((${#hour_faults[@]} == 0)) || fail "$(printf '%s; ' "${hour_faults[@]}")"
    passed
}

start_xvfb
first=$out/first

step=title
start_first_backend
open_game
size=$(window_size)
clock_at "$first/data" "$first_clock"
draw_references "$size" "$first" "$FIRST_JOURNEY"
draw_interruptions "$size" "$first/interruptions"
await_match UITermsOfUsePopup "$first/terms.png" "$FIRST_START_SECONDS"
passed

step=terms
# Tapping the title is how a returning player starts; a new one is asked for the terms at once.
xdotool mousemove --window "$window" 10 10 click 1
tap "$first/terms.tree" Agree1Btn
tap "$first/terms.tree" Agree2Btn
tap_and_await "$first/terms.tree" GameStartBtn tabs "$first/main.png" "$FIRST_START_SECONDS"
passed

step=tab
tap_and_await "$first/main.tree" tabItem tabs "$first/tab.png" "$STEP_SECONDS"
passed

# The news lists the articles that are open now, on the window's running clock as on drive's.
step=news
tap_and_await "$first/main.tree" tabMenu tabs "$first/menu.png" "$STEP_SECONDS"
tap_and_await "$first/menu.tree" text=Notice UIArticleCatalogSlot "$first/news.png" "$STEP_SECONDS"
tap_and_await "$first/news.tree" UIArticleCatalogSlot _goArticleContentWrap "$first/article.png" "$STEP_SECONDS"
escape_and_await "$first/article.tree" _goArticleContentWrap tabs "$first/menu.png" "$STEP_SECONDS"
passed

# A battle field fight from the menu: the fight has the screen, and giving it up leads back over its map to the
# adventure, whose stage goes on behind.
step=battle-field
tap_and_await "$first/menu.tree" text=Battlefield _viewBattleFieldEnterSlot/_buttonEnter "$first/battle_field.png" \
    "$STEP_SECONDS"
# The map's monsters follow the backend's clock, which the window's runs in real time: its day's time left does not.
tap_and_await "$first/battle_field.tree" _viewBattleFieldEnterSlot/_buttonEnter _textLeftAttackTime \
    "$first/battle_field_map.png" "$STEP_SECONDS" "$MOST_DIFFERING_TEXT"
tap_and_await "$first/battle_field_map.tree" spot0/_buttonDetail EnterBtn "$first/battle_field_monster.png" \
    "$STEP_SECONDS"
tap_and_await "$first/battle_field_monster.tree" EnterBtn UIConfirmPopup "$first/battle_field_entry.png" \
    "$STEP_SECONDS" "$MOST_DIFFERING_POPUP"
tap_and_await "$first/battle_field_entry.tree" UIConfirmPopup/first BattleFieldView "$first/battle_field_fight.png" \
    "$FIRST_START_SECONDS"
tap_and_await "$first/battle_field_fight.tree" _buttonSurrender BattleFieldConfirmPopup \
    "$first/battle_field_give_up.png" "$STEP_SECONDS" "$MOST_DIFFERING_POPUP"
tap_and_await "$first/battle_field_give_up.tree" BattleFieldConfirmPopup/first UIBattleFieldResultPopup/titleText \
    "$first/battle_field_result.png" "$FIRST_START_SECONDS"
# Whether the hero struck before the fight was given up decides the line above Challenge, and so the panel's height
# and where its title and button sit: the panel is known by its picture of the monster, which keeps its place.
tap_and_await "$first/battle_field_result.tree" UIBattleFieldResultPopup/ConfirmBtn \
    UIBattleFieldMonsterDetailPanel/Stack "$first/battle_field_back.png" "$STEP_SECONDS"
escape_and_await "$first/battle_field_back.tree" UIBattleFieldMonsterDetailPanel/Stack \
    UIBattleFieldPanel/windowHeader \
    "$first/battle_field_map.png" "$STEP_SECONDS"
escape_and_await "$first/battle_field_map.tree" UIBattleFieldPanel/windowHeader tabs "$first/adventure.png" \
    "$STEP_SECONDS"
await_match StageText "$first/adventure.png" "$STEP_SECONDS" "$MOST_DIFFERING_TEXT"
passed

if ! $short; then
    step=options
    tap_and_await "$first/main.tree" tabMenu tabs "$first/menu.png" "$STEP_SECONDS"
    # The options sit below the fold of the menu's grid.
    read -r x y < <(centre "$first/menu.tree" BtnListView)
    xdotool mousemove --window "$window" "$x" "$y" click --repeat 10 --delay 50 5
    sleep 1
    tap_and_await "$first/menu_scrolled.tree" text=Options UIOptionPopup "$first/options.png" "$STEP_SECONDS"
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
    tap_and_await "$first/options.tree" SingleBtn UIChangeNicknamePopup "$first/nickname.png" "$STEP_SECONDS"
    tap "$first/nickname.tree" NicknameField
    # Three letters too many, taken back with the key that a player would use.
    xdotool type --delay 50 Ashlingxyz
    xdotool key --delay 50 BackSpace BackSpace BackSpace
    await_match NicknameField "$first/typed.png" "$STEP_SECONDS" "$MOST_DIFFERING_TEXT"
    passed

    step=escape
    escape_and_await "$first/typed.tree" UIChangeNicknamePopup UIOptionPopup "$first/options.png" "$STEP_SECONDS"
    escape_and_await "$first/options.tree" UIOptionPopup tabs "$first/menu.png" "$STEP_SECONDS"
    passed

    step=resize
    resized=$out/resized
    xdotool windowsize "$window" "${RESIZED%x*}" "${RESIZED#*x}"
    sleep 1
    [[ $(window_size) == "$RESIZED" ]] || fail "the window is $(window_size), not $RESIZED"
    draw_references "$RESIZED" "$resized" "$RESIZED_JOURNEY"
    draw_interruptions "$RESIZED" "$resized/interruptions"
    await_match tabs "$resized/menu.png" "$STEP_SECONDS"
    tap_and_await "$resized/menu.tree" tabItem tabs "$resized/tab.png" "$STEP_SECONDS"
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
refuse_error_lines
passed

if ((hour_minutes > 0)); then
    play_an_hour
fi

step=arena
play_the_arena
passed

step=closed
close_game
passed

# A passed trial keeps its pictures and logs, and drops the data folders that drew its references, each with a
# world of some megabytes; a failed one keeps them.
find "$out" -name data -type d -prune -exec rm -rf {} +
echo "window trial: passed"
