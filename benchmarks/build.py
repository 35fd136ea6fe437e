#!/usr/bin/env python3
"""Measures how quickly the dev build turns an edit into a test result, and how long a screen file compiles.

Usage: build.py BUILD_DIR RESULTS.json

Written in Google Benchmark's JSON form, for report.py. The compiler cache is left out, as an edit misses it.
"""

import json
import os
import re
import shlex
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# A screen of middling size, and the tests that cover it.
EDITED_FILE = "src/screens/options/UIOptionPopup.cpp"
EDITED_TESTS = "UIOptionPopup*"
# A handful of screens, from small to large: the typical one is their median.
SCREEN_FILES = [
    "src/screens/options/UIOptionPopup.cpp",
    "src/screens/mail/UIMailInfoPopup.cpp",
    "src/screens/hud/UISleepMode.cpp",
    "src/screens/summon/UISummonPopup.cpp",
    "src/screens/inventory/UIItemView.cpp",
]
NO_CACHE = dict(os.environ, CCACHE_DISABLE="1")


def log(message):
    print(f"build: {message}", file=sys.stderr, flush=True)


def timed(command, **options):
    start = time.monotonic()
    subprocess.run(command, check=True, capture_output=True, env=NO_CACHE, **options)
    return time.monotonic() - start


def edit_to_test(build):
    tests = build / "bin" / "unit-tests"
    subprocess.run(["ninja", "-C", str(build), "-j3", "unit-tests"], check=True, capture_output=True)
    Path(EDITED_FILE).touch()
    return timed(["ninja", "-C", str(build), "-j3", "unit-tests"]) + timed(
        [str(tests), f"--gtest_filter={EDITED_TESTS}"])


def compile_seconds(build, source, scratch):
    commands = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    entry = next(entry for entry in commands if entry["file"].endswith(source))
    # The object goes elsewhere, so that the build's own stays as Ninja knows it.
    command = re.sub(r" -o \S+", f" -o {scratch}/screen.o", entry["command"])
    command = re.sub(r" -MF \S+", f" -MF {scratch}/screen.d", command)
    return timed(shlex.split(command), cwd=entry["directory"])


def run(name, seconds):
    return {"name": name, "run_type": "iteration", "iterations": 1, "real_time": seconds,
            "cpu_time": seconds, "time_unit": "s"}


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build, results = Path(arguments[0]), Path(arguments[1])
    log(f"an edit of {EDITED_FILE} to its tests' result")
    runs = [run("Build/edit_to_test", edit_to_test(build))]
    with tempfile.TemporaryDirectory(prefix="emberhorn-build-") as scratch:
        times = []
        for source in SCREEN_FILES:
            log(f"compiling {source}")
            times.append(compile_seconds(build, source, scratch))
    runs.append(run("Build/screen_file", statistics.median(times)))
    results.write_text(json.dumps({"benchmarks": runs}, indent=2), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
