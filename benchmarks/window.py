#!/usr/bin/env python3
"""Measures the processor time of the real window under Xvfb: in a fight, minimised and in sleep mode.

Usage: window.py BIN_DIR RESULTS.json [PICTURES_DIR]

Each state is held for a minute of real time, and the share of one core is read from /proc/PID/stat. The
results are written in Google Benchmark's JSON form, so that report.py prints them beside their targets.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

MEASURED_SECONDS = 60
FIGHT_SETTLES_SECONDS = 15
STATE_SETTLES_SECONDS = 5
WINDOW_PATIENCE_SECONDS = 60
CANVAS_WIDTH = 1080
CANVAS_HEIGHT = 1920
# Tall enough that the window opens at its full 540x960.
XVFB_SCREEN = "1080x1400x24"
FIRST_DISPLAY = 90
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

# The quick menu is longer than its list, so sleep mode is reached as a player reaches it: by turning the
# wheel over the list towards its end.
MENU_LIST = "BtnListView"
MENU_WHEEL_NOTCHES = 10
# xdotool's mouse button for a notch of the wheel towards the end of a list.
WHEEL_TOWARDS_END = "5"
# The first start (terms, guest sign-in, a character) happens in drive, which also writes where the
# controls are; the window then makes a second start into the fight. The probe answers the spirit blessing's
# invitation and the device's tracking prompt, which would otherwise cover the window's menu.
PROBE = f"""prompt on
enter
until UISpiritBlessingPopup 120
tap _ButtonConfirm
until UITrackingPromptPopup 10
tap allowBtn
wait 3
tree {{folder}}/main.txt
tap text=Menu
wait 1
tree {{folder}}/menu.txt
scroll {MENU_LIST} -{MENU_WHEEL_NOTCHES}
wait 1
tree {{folder}}/menu_scrolled.txt
reach "text=Sleep mode" 5
quit
"""
NODE_LINE = re.compile(r'^\s*(\S+) .*at (-?\d+),(-?\d+) size (\d+)x(\d+)(?: "(.*)")?$')


def log(message):
    print(f"window: {message}", file=sys.stderr, flush=True)


def centre_of(tree_file, label=None, name=None):
    """The canvas centre of the text node that reads `label`, or of the node called `name`, with y counted
    up from the bottom."""
    for line in Path(tree_file).read_text(encoding="utf-8").splitlines():
        match = NODE_LINE.search(line)
        if match and (match.group(6) == label if label is not None else match.group(1) == name):
            x, y, width, height = (int(match.group(i)) for i in range(2, 6))
            return x + width / 2, y + height / 2
    raise RuntimeError(f"{tree_file} has no node '{label if label is not None else name}'")


def free_display():
    for number in range(FIRST_DISPLAY, FIRST_DISPLAY + 50):
        if not Path(f"/tmp/.X11-unix/X{number}").exists() and not Path(f"/tmp/.X{number}-lock").exists():
            return f":{number}"
    raise RuntimeError("no free X display number")


def processor_seconds(pid):
    # The command name may hold spaces; the fields after it are fixed. utime and stime cover all threads.
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def share_of_a_core(pid):
    start_cpu, start = processor_seconds(pid), time.monotonic()
    time.sleep(MEASURED_SECONDS)
    return (processor_seconds(pid) - start_cpu) / (time.monotonic() - start)


class Window:
    def __init__(self, display, pid):
        self.env = dict(os.environ, DISPLAY=display)
        self.id = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid)).split()[0]

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env=self.env, check=True, capture_output=True,
                              text=True, timeout=WINDOW_PATIENCE_SECONDS).stdout

    def point_at(self, canvas_point):
        geometry = self.xdotool("getwindowgeometry", "--shell", self.id)
        size = dict(line.split("=") for line in geometry.split())
        width, height = int(size["WIDTH"]), int(size["HEIGHT"])
        scale = min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT)
        x = width / 2 + (canvas_point[0] - CANVAS_WIDTH / 2) * scale
        y = height / 2 - (canvas_point[1] - CANVAS_HEIGHT / 2) * scale
        self.xdotool("mousemove", "--window", self.id, str(round(x)), str(round(y)))

    def tap(self, canvas_point):
        self.point_at(canvas_point)
        self.xdotool("click", "1")

    def turn_wheel(self, canvas_point, button, notches):
        self.point_at(canvas_point)
        self.xdotool("click", "--repeat", str(notches), button)

    def picture(self, folder, name):
        if folder:
            subprocess.run(["import", "-window", self.id, str(Path(folder) / f"{name}.png")], env=self.env,
                           check=False, capture_output=True)


def measure(bin_dir, folder, pictures):
    data = Path(folder) / "data"
    log("a first start in drive")
    subprocess.run([str(bin_dir / "drive"), "-", "--data-dir", str(data)], input=PROBE.format(folder=folder),
                   text=True, check=True, capture_output=True)
    menu = centre_of(Path(folder) / "main.txt", "Menu")
    menu_list = centre_of(Path(folder) / "menu.txt", name=MENU_LIST)
    sleep_mode = centre_of(Path(folder) / "menu_scrolled.txt", "Sleep mode")

    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", XVFB_SCREEN, "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1)
        game = subprocess.Popen([str(bin_dir / "emberhorn"), "--data-dir", str(data)],
                                env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        window = Window(display, game.pid)
        time.sleep(FIGHT_SETTLES_SECONDS)
        window.picture(pictures, "fight")
        log("a minute of the fight")
        shares = {"fight": share_of_a_core(game.pid)}

        window.xdotool("windowunmap", window.id)
        time.sleep(STATE_SETTLES_SECONDS)
        log("a minute minimised")
        shares["minimised"] = share_of_a_core(game.pid)
        window.xdotool("windowmap", window.id)
        time.sleep(STATE_SETTLES_SECONDS)
        window.picture(pictures, "restored")

        window.tap(menu)
        time.sleep(STATE_SETTLES_SECONDS)
        window.turn_wheel(menu_list, WHEEL_TOWARDS_END, MENU_WHEEL_NOTCHES)
        time.sleep(STATE_SETTLES_SECONDS)
        window.tap(sleep_mode)
        time.sleep(STATE_SETTLES_SECONDS)
        window.picture(pictures, "sleep")
        log("a minute in sleep mode")
        shares["sleep"] = share_of_a_core(game.pid)
        if game.poll() is not None:
            raise RuntimeError(f"the game ended with {game.returncode} while it was measured")
        return shares
    finally:
        if game and game.poll() is None:
            game.terminate()
            game.wait(timeout=WINDOW_PATIENCE_SECONDS)
        xvfb.terminate()
        xvfb.wait()


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    bin_dir, results = Path(arguments[0]), Path(arguments[1])
    pictures = arguments[2] if len(arguments) > 2 else None
    if pictures:
        Path(pictures).mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="emberhorn-window-") as folder:
        shares = measure(bin_dir, folder, pictures)
    runs = [{"name": f"Window/{state}", "run_type": "iteration", "iterations": 1, "real_time": MEASURED_SECONDS,
             "cpu_time": share * MEASURED_SECONDS, "time_unit": "s", "cores": share}
            for state, share in shares.items()]
    results.write_text(json.dumps({"benchmarks": runs}, indent=2), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
