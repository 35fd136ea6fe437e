#!/usr/bin/env python3
"""Prints each figure of benchmarks/targets.tsv that a run measured, beside its target, as pass or miss.

Usage: report.py TARGETS.tsv RESULTS.json...  (Google Benchmark's JSON output; later files win on a name)
"""

import json
import operator
import re
import sys
from dataclasses import dataclass

SECONDS_PER_UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
COMPARISONS = {"<=": operator.le, ">=": operator.ge, "<": operator.lt, ">": operator.gt}
# Parts of a run's name that say how it was run, not what it measures.
RUN_SETTINGS = re.compile(r"/(iterations|repeats|min_time|threads):[^/]+|/(real_time|manual_time)")


@dataclass
class Figure:
    name: str
    benchmark: str
    measure: str
    comparison: str
    target: float
    unit: str


def read_targets(path):
    figures = []
    with open(path, encoding="utf-8") as file:
        rows = [line.rstrip("\n") for line in file if line.strip() and not line.startswith("#")]
    for row in rows[1:]:
        name, benchmark, measure, target = row.split("\t")
        comparison, number, *unit = target.split()
        if comparison not in COMPARISONS:
            raise ValueError(f"{path}: '{target}' does not start with one of {' '.join(COMPARISONS)}")
        figures.append(Figure(name, benchmark, measure, comparison, float(number), " ".join(unit)))
    return figures


def read_results(paths):
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            for run in json.load(file).get("benchmarks", []):
                if run.get("run_type", "iteration") == "iteration":
                    runs[RUN_SETTINGS.sub("", run["name"])] = run
    return runs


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


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    figures = read_targets(arguments[0])
    runs = read_results(arguments[1:])
    lines = []
    for figure in figures:
        value = measured(figure, runs)
        if value is None:
            continue
        verdict = "pass" if COMPARISONS[figure.comparison](value, figure.target) else "MISS"
        target = f"{figure.comparison} {shown(figure.target)} {figure.unit}".strip()
        lines.append((verdict, figure.name, f"{shown(value)} {figure.unit}".strip(), target))
    if not lines:
        print("No figure of the targets was measured.")
        return 0
    width = max(len(name) for _, name, _, _ in lines)
    print()
    for verdict, name, value, target in lines:
        print(f"{verdict:<5} {name:<{width}}  {value:>12}  (target {target})")
    misses = sum(verdict == "MISS" for verdict, *_ in lines)
    print(f"Figures: {len(lines) - misses} pass, {misses} miss, {len(figures) - len(lines)} not measured here.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
