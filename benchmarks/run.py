#!/usr/bin/env python3
"""Runs each benchmark in a process of its own, so that one that fails, crashes or hangs is reported as
failed while the others run on.

Usage: run.py BENCHMARKS RESULTS.json [GOOGLE BENCHMARK ARGUMENTS]

The results are Google Benchmark's JSON, with each run that failed as a run with its error, and the names of
all that were meant to run under "attempted". "complete" says that no filter left any out.
"""

import json
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# The longest benchmark (an hour of fighting, the world's first starts) takes a few minutes on a busy machine.
PATIENCE_SECONDS = 30 * 60
# The end of a failed run's output says what went wrong.
ERROR_TAIL_LINES = 8
FILTER = re.compile(r"--benchmark_filter=(.*)")


def log(message):
    print(f"bench: {message}", file=sys.stderr, flush=True)


def listed(binary, arguments):
    output = subprocess.run([binary, "--benchmark_list_tests", *arguments], check=True, capture_output=True,
                            text=True).stdout
    return [line.strip() for line in output.splitlines() if line.strip()]


def failed_run(name, message):
    return {"name": name, "run_name": name, "run_type": "iteration", "error_occurred": True,
            "error_message": message}


def tail_of(text):
    return " / ".join(text.strip().splitlines()[-ERROR_TAIL_LINES:])


def runs_in(out):
    """The runs that the output file holds; None when it is missing, cut short or not Google Benchmark's JSON,
    as a benchmark that crashes leaves it."""
    try:
        return json.loads(out.read_text(encoding="utf-8")).get("benchmarks", [])
    except (OSError, ValueError, AttributeError):
        return None


def run_one(binary, name, arguments, folder):
    out = Path(folder) / "one.json"
    out.unlink(missing_ok=True)
    command = [binary, f"--benchmark_filter=^{re.escape(name)}$", f"--benchmark_out={out}",
               "--benchmark_out_format=json", *arguments]
    try:
        # A crash may leave bytes in its output that are not text.
        finished = subprocess.run(command, capture_output=True, text=True, errors="replace",
                                  timeout=PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        return [failed_run(name, f"did not finish within {PATIENCE_SECONDS} s")]
    runs = runs_in(out)
    if finished.returncode != 0 or not runs:
        ending = f"ended with {finished.returncode}" if finished.returncode != 0 else "measured nothing"
        return [failed_run(name, f"{ending}: {tail_of(finished.stderr)}")]
    return runs


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    binary, results, options = arguments[0], Path(arguments[1]), arguments[2:]
    is_complete = not any(FILTER.match(option) for option in options)
    names = listed(binary, options)
    rest = [option for option in options if not FILTER.match(option)]
    runs = []
    with tempfile.TemporaryDirectory(prefix="emberhorn-bench-") as folder:
        for number, name in enumerate(names, 1):
            started = time.monotonic()
            found = run_one(binary, name, rest, folder)
            verdict = "failed" if found[0].get("error_occurred") else "done"
            log(f"{number}/{len(names)} {name}: {verdict} in {time.monotonic() - started:.0f} s")
            runs.extend(found)
    results.write_text(json.dumps({"attempted": names, "complete": is_complete, "benchmarks": runs}, indent=2),
                       encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
