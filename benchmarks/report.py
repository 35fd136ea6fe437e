#!/usr/bin/env python3
"""Prints each figure of benchmarks/targets.tsv that a run measured, beside its target, as pass or miss, and
each that a run was meant to measure and did not, as absent. Exits non-zero when any figure misses or is absent.

Usage: report.py TARGETS.tsv RESULTS.json...  (Google Benchmark's JSON output; later files win on a name)

A file of run.py also names the benchmarks that it attempted, and whether the run was complete; a complete
run must measure every figure but those that another mode measures.
"""

import json
import operator
import re
import sys
from dataclasses import dataclass

SECONDS_PER_UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
COMPARISONS = {"<=": operator.le, ">=": operator.ge, "<": operator.lt, ">": operator.gt}
# Parts of a run's name that say how it was run, not what it measures.
RUN_SETTINGS = re.compile(r"/(iterations|repeats|min_time|threads):[^/]+|/(real_time|manual_time|process_time)")
# Measured by scripts/bench window and scripts/bench build, never by the benchmarks program.
OTHER_MODES = ("Window/", "Build/")


@dataclass
class Figure:
    name: str
    benchmark: str
    measure: str
    comparison: str
    target: float
    unit: str


def bare(name):
    return RUN_SETTINGS.sub("", name)


def read_targets(path):
    figures = []
    with open(path, encoding="utf-8") as file:
        rows = [line.rstrip("\n") for line in file if line.strip() and not line.startswith("#")]
    for row in rows[1:]:
        name, benchmark, measure, target = row.split("\t")
        comparison, number, *unit = target.split()
        if comparison not in COMPARISONS:
            raise ValueError(f"{path}: '{target}' does not start with one of {' '.join(COMPARISONS)}")
        # A target may name how its benchmark runs, as the results do; both are read without it.
        figures.append(Figure(name, bare(benchmark), measure, comparison, float(number), " ".join(unit)))
    return figures


@dataclass
class Results:
    runs: dict
    # The benchmarks that some run meant to measure.
    expected: set
    is_complete: bool


def read_results(paths):
    results = Results({}, set(), False)
    for path in paths:
        with open(path, encoding="utf-8") as file:
            content = json.load(file)
        for run in content.get("benchmarks", []):
            if run.get("run_type", "iteration") == "iteration":
                results.runs[bare(run["name"])] = run
        results.expected.update(bare(name) for name in content.get("attempted", []))
        results.expected.update(bare(run["name"]) for run in content.get("benchmarks", []))
        results.is_complete = results.is_complete or content.get("complete", False)
    return results


def is_expected(figure, results):
    if results.is_complete and not figure.benchmark.startswith(OTHER_MODES):
        return True
    return figure.benchmark in results.expected


def seconds(run, key):
    return run[key] * SECONDS_PER_UNIT[run.get("time_unit", "ns")]


def measured(figure, runs):
    """The figure's value in its target's unit, or None when the run lacks it."""
    run = runs.get(figure.benchmark)
    if run is None or run.get("error_occurred"):
        return None
    measure, _, other = figure.measure.partition("/")
    if other:
        base = runs.get(other)
        return None if base is None else seconds(run, "real_time") / seconds(base, "real_time")
    if measure in ("time", "cpu"):
        value = seconds(run, "real_time" if measure == "time" else "cpu_time")
        return value / SECONDS_PER_UNIT.get(figure.unit, 1.0)
    return run.get(measure)


def shown(value):
    if value == 0 or abs(value) >= 100:
        return f"{value:,.0f}"
    return f"{value:.3g}"


def why_absent(figure, runs):
    run = runs.get(figure.benchmark)
    if run is None:
        return "no such run"
    if run.get("error_occurred"):
        return run.get("error_message", "failed")
    return f"no {figure.measure}"


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    figures = read_targets(arguments[0])
    results = read_results(arguments[1:])
    lines, absent = [], []
    for figure in figures:
        target = f"{figure.comparison} {shown(figure.target)} {figure.unit}".strip()
        value = measured(figure, results.runs)
        if value is None:
            if is_expected(figure, results):
                absent.append((figure.name, target, why_absent(figure, results.runs)))
            continue
        verdict = "pass" if COMPARISONS[figure.comparison](value, figure.target) else "MISS"
        lines.append((verdict, figure.name, f"{shown(value)} {figure.unit}".strip(), target))
    if not lines and not absent:
        print("No figure of the targets was measured.")
        return 0
    width = max(len(name) for name in [line[1] for line in lines] + [line[0] for line in absent])
    print()
    for verdict, name, value, target in lines:
        print(f"{verdict:<6} {name:<{width}}  {value:>12}  (target {target})")
    for name, target, why in absent:
        print(f"{'ABSENT':<6} {name:<{width}}  {'-':>12}  (target {target}): {why}")
    misses = sum(verdict == "MISS" for verdict, *_ in lines)
    elsewhere = len(figures) - len(lines) - len(absent)
    print(f"Figures: {len(lines) - misses} pass, {misses} miss, {len(absent)} absent, {elsewhere} not measured here.")
    return 1 if misses or absent else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
