#!/usr/bin/env python3
"""Writes the figures of a `make bench` run into docs/performance.md.

    scripts/bench-report.py [--build DIR] [--doc FILE] [--failed FILE] RESULT.json...

Reads the JSON files that Google Benchmark wrote (--benchmark_out, one per benchmark program)
and replaces the block between the marker lines

    <!-- bench-report:begin -->
    <!-- bench-report:end -->

of the document (appended at its end when the markers are missing) with: the machine and the
date; one row per figure with its baseline measured in the same run, the ratio, the goal and
whether the goal is met; and a table of how each figure scales where a benchmark ran for 1, 10,
100 and 1000 devices (or directors).

How a benchmark names its baseline and its goals (new benchmarks use the first two):

- Label "baseline=BM_Other": the baseline is BM_Other with the same arguments
  (BM_AutomationRoundTrip/directors:8 -> BM_UnixEchoRoundTrip/directors:8); each figure is
  compared with the same counter (or the time) of the baseline.
- Label "figures=a,b": the counters a and b are the benchmark's figures. Without figures and
  goals the figure is the time per iteration.
- Counter "goal_X": X is a figure of the benchmark (a counter of that name) with the upper
  bound goal_X. Counters named *_per_second and items_per_second are lower bounds instead.
- BASELINES and GOALS below hold the pairings and goals of the benchmarks that print them in
  their own words (the opening, the monitoring, the transfer); a benchmark missing from the run
  is simply not reported.

Only the standard library is used.
"""

import argparse
import datetime
import json
import os
import platform
import re
import subprocess
import sys

BEGIN = "<!-- bench-report:begin -->"
END = "<!-- bench-report:end -->"

# Benchmark (regular expression on the name without its arguments) -> its baseline's name; the
# baseline gets the same arguments.
BASELINES = {
    r"BM_Opening": "BM_DirectSqlite",
    r"BM_OneDevice": "BM_OneDeviceDirectSqlite",
    r"BM_Synchronise": "BM_SynchroniseDirectSqlite",
    r"BM_PlugInUpdates": "BM_ServiceUpdatesBare",
    r"BM_Check": "BM_CheckDirectSqlite",
    r"BM_Apply": "BM_ApplyDirectSqlite",
}

# (name pattern, figure, bound, goal, goal text). The figure is "time" (the benchmark's time per
# iteration in milliseconds), "ratio" (time / the baseline's time) or a counter's name; bound is
# "<=" or ">=".
GOALS = [
    (r"BM_Opening$", "time", "<=", 3.0, "≤ 3 ms per opening, zero latency, Release"),
    (r"BM_Opening$", "ratio", "<=", 80.0, "≤ 80 × the direct SQLite reads"),
    (r"BM_Opening$", "accesses", "<=", "rows+5", "accesses ≤ catalogue rows + 5"),
    (r"BM_OpeningWithLatency/", "ratio", "<=", 1.05, "≤ 1.05 × accesses × latency"),
    (r"BM_PlugInUpdates$", "items_per_second", ">=", 20000.0, "≥ 20 000 updates/s"),
    (r"BM_TelegramToField", "field_delay_max_ms", "<=", 1005.0, "≤ one poll interval + 5 ms"),
    (r"BM_SelectionTree$", "time", "<=", 50.0, "≤ 50 ms for 1000 devices"),
    (r"BM_OneDevice$", "time", "<=", 20.0, "≤ 20 ms per device"),
    (r"BM_Synchronise/1000$", "time", "<=", 5000.0, "≤ 5 s for 1000 devices, zero latency"),
    (r"BM_Check$", "time", "<=", 1000.0, "≤ 1 s for 1000 devices"),
    (r"BM_Apply$", "time", "<=", 10000.0, "≤ 10 s for 1000 devices, zero latency"),
]

# Counters that are a benchmark's own modelled baseline: figure counter -> baseline counter.
OWN_BASELINES = {
    "field_delay_ms": "bare_delay_ms",
    "rss_kib": "rss_before_kib",
}

SCALES = {1, 10, 100, 1000}
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def base_name(name):
    """The name without the options Google Benchmark appends (iterations, manual time)."""
    parts = [p for p in name.split("/")
             if not re.fullmatch(r"(iterations|repeats|min_time):.*|manual_time|real_time", p)]
    return "/".join(parts)


def split_name(name):
    family, _, args = base_name(name).partition("/")
    return family, args


def scale_of(args):
    """The first argument's number when the benchmark has one (devices:100 -> 100)."""
    if not args:
        return None
    first = args.split("/")[0]
    value = first.split(":")[-1]
    return int(value) if value.isdigit() else None


def load_runs(paths):
    """The runs of every file, by name; with repetitions the median (else the mean) stands."""
    runs, contexts = {}, []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        contexts.append(data.get("context", {}))
        for b in data.get("benchmarks", []):
            name = base_name(b.get("run_name", b["name"]))
            kind = b.get("aggregate_name") if b.get("run_type") == "aggregate" else "iteration"
            rank = {"median": 0, "mean": 1, "iteration": 2}.get(kind)
            if rank is None:
                continue
            b["_rank"], b["_program"] = rank, os.path.basename(path).removesuffix(".json")
            if name not in runs or rank < runs[name]["_rank"]:
                runs[name] = b
    return runs, contexts


def time_ms(run):
    return run["real_time"] * TO_MS.get(run.get("time_unit", "ns"), 1e-6)


COUNTER_SKIP = {"real_time", "cpu_time", "time_unit", "iterations", "name", "run_name",
                "run_type", "family_index", "per_family_instance_index", "repetitions",
                "repetition_index", "threads", "label", "error_occurred", "error_message",
                "aggregate_name", "aggregate_unit", "_rank", "_program"}


def counters(run):
    return {k: v for k, v in run.items() if k not in COUNTER_SKIP and isinstance(v, (int, float))}


def label_fields(run):
    """The key=value words of a benchmark's label."""
    return dict(re.findall(r"(\w+)=(\S+)", run.get("label", "")))


def baseline_of(name, run, runs):
    family, args = split_name(name)
    other = label_fields(run).get("baseline") or next(
        (b for pattern, b in BASELINES.items() if re.fullmatch(pattern, family)), None)
    if not other:
        return None, None
    key = other + ("/" + args if args else "")
    return key, runs.get(key)


def fmt(value, unit=""):
    if value is None:
        return "—"
    if float(value).is_integer() or abs(value) >= 100:
        text = f"{value:,.0f}".replace(",", " ")
    elif abs(value) >= 10:
        text = f"{value:.1f}"
    else:
        text = f"{value:.3g}"
    return text + (" " + unit if unit else "")


def unit_of(counter):
    for suffix, unit in (("_us", "µs"), ("_ms", "ms"), ("_kib", "KiB"), ("_per_s", "/s"),
                         ("_per_second", "/s")):
        if counter.endswith(suffix):
            return unit
    return ""


def value_of(fig, run, base):
    """(value, baseline value, unit) of a figure; None when the run does not have it."""
    cs = counters(run)
    if fig == "time":
        return time_ms(run), (time_ms(base) if base else None), "ms"
    if fig == "ratio":
        if "ratio" in cs:
            return cs["ratio"], None, "×"
        return (time_ms(run) / time_ms(base), None, "×") if base else None
    if fig not in cs:
        return None
    own = OWN_BASELINES.get(fig)
    bvalue = cs.get(own) if own else (counters(base).get(fig) if base else None)
    return cs[fig], bvalue, unit_of(fig)


def figures(name, run, runs):
    """Rows (figure, value, baseline name, baseline value, unit, goal text, met) of a run: the
    figures its label names (figures=a,b), those with goals, else its time."""
    base_key, base = baseline_of(name, run, runs)
    cs = counters(run)
    goals = [(c[len("goal_"):], ">=" if c.endswith("per_second") else "<=", v, None)
             for c, v in cs.items() if c.startswith("goal_")]
    goals += [(fig, bound, goal, text) for pattern, fig, bound, goal, text in GOALS
              if re.match(pattern, name)]
    named = [f for f in label_fields(run).get("figures", "").split(",") if f]
    order = named + [g[0] for g in goals if g[0] not in named]
    if not order:
        order = ["time"]
    rows = []
    for fig in dict.fromkeys(order):
        got = value_of(fig, run, base)
        if got is None:
            continue
        value, bvalue, unit = got
        fig_goals = [g for g in goals if g[0] == fig] or [(fig, None, None, None)]
        for _, bound, goal, text in fig_goals:
            met, goal_text = None, None
            if goal == "rows+5":
                goal = cs["rows"] + 5 if "rows" in cs else None
            if bound and goal is not None:
                met = value <= goal if bound == "<=" else value >= goal
                goal_text = text or f"{'≤' if bound == '<=' else '≥'} {fmt(goal, unit)}"
            own = OWN_BASELINES.get(fig)
            bname = own if own and bvalue is not None else (base_key if bvalue is not None
                                                             else None)
            rows.append((fig, value, bname, bvalue, unit, goal_text, met))
    return rows


def sh(*cmd):
    try:
        return subprocess.run(cmd, capture_output=True, text=True, check=False).stdout
    except OSError:
        return ""


def machine(build, contexts):
    lscpu = dict(line.split(":", 1) for line in sh("lscpu").splitlines() if ":" in line)
    model = lscpu.get("Model name", platform.processor()).strip()
    cores = os.cpu_count()
    mem = ""
    try:
        with open("/proc/meminfo", encoding="utf-8") as f:
            kib = int(re.search(r"MemTotal:\s+(\d+)", f.read()).group(1))
        mem = f"{kib / 1024 / 1024:.1f} GiB"
    except (OSError, AttributeError):
        pass
    os_name = platform.platform()
    try:
        with open("/etc/os-release", encoding="utf-8") as f:
            os_name = re.search(r'PRETTY_NAME="([^"]+)"', f.read()).group(1)
    except (OSError, AttributeError):
        pass
    compiler = ""
    try:
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
            cache = f.read()
        cxx = re.search(r"CMAKE_CXX_COMPILER:\w+=(.+)", cache).group(1).strip()
        compiler = sh(cxx, "--version").splitlines()[0]
        build_type = re.search(r"CMAKE_BUILD_TYPE:\w+=(.*)", cache).group(1).strip()
        compiler += f", {build_type}"
    except (OSError, AttributeError, IndexError):
        pass
    ctx = contexts[0] if contexts else {}
    loads = dict.fromkeys("/".join(f"{x:.1f}" for x in c["load_avg"])
                          for c in contexts if c.get("load_avg"))
    load = ", ".join(loads)
    return [
        f"Machine: {model}, {cores} cores, {mem} memory; {os_name}; {compiler}.",
        f"Run: {ctx.get('date', datetime.datetime.now().isoformat())} "
        f"(report written {datetime.datetime.now().strftime('%Y-%m-%d %H:%M')}); "
        f"load average at the start of each program (1/5/15 min): {load or 'unknown'}.",
    ]


def report(runs, contexts, build, failed):
    lines = [BEGIN,
             "<!-- Written by scripts/bench-report.py from the last `make bench`; do not edit. -->",
             ""]
    lines += machine(build, contexts)
    if failed:
        lines += ["", "Programs that failed in this run (their figures are missing): " +
                  ", ".join(failed) + "."]
    lines += ["", "| benchmark | figure | value | baseline (same run) | baseline value | ratio "
                  "| goal | met |", "|---|---|---|---|---|---|---|---|"]
    bases = set()
    for name, run in runs.items():
        key, _ = baseline_of(name, run, runs)
        if key:
            bases.add(key)
    for name in sorted(runs, key=lambda n: (runs[n]["_program"], runs[n].get("family_index", 0),
                                             runs[n].get("per_family_instance_index", 0))):
        run = runs[name]
        if name in bases:
            continue
        if run.get("error_occurred"):
            lines.append(f"| `{name}` | error | {run.get('error_message', '')} | | | | | |")
            continue
        for fig, value, bname, bvalue, unit, goal, met in figures(name, run, runs):
            ratio = value / bvalue if bvalue else None
            lines.append("| `{}` | {} | {} | {} | {} | {} | {} | {} |".format(
                name, fig, fmt(value, unit), f"`{bname}`" if bname else "—", fmt(bvalue, unit),
                fmt(ratio, "×") if ratio else "—", goal or "—",
                "—" if met is None else ("met" if met else "**not met**")))
        shown = {row[0] for row in figures(name, run, runs)}
        extra = {k: v for k, v in counters(run).items()
                 if not k.startswith("goal_") and k not in shown and k not in ("devices",
                                                                             "directors")}
        if "time" in shown:  # the processor's share of a wall time on a loaded machine
            extra["cpu_time_ms"] = run["cpu_time"] * TO_MS.get(run.get("time_unit", "ns"), 1e-6)
        if extra:
            lines.append(f"| `{name}` | other counters | " +
                         ", ".join(f"{k} {fmt(v)}" for k, v in sorted(extra.items())) +
                         " | | | | | |")
    lines += scaling(runs)
    lines.append(END)
    return "\n".join(lines)


def scaling(runs):
    """Families run for several of 1, 10, 100, 1000: each figure beside N, and what each N
    beyond the smallest added (the marginal cost per device or director)."""
    bases = {baseline_of(n, r, runs)[0] for n, r in runs.items()}
    families = {}
    for name, run in runs.items():
        family, args = split_name(name)
        n = scale_of(args)
        if n in SCALES and len(args.split("/")) == 1 and name not in bases:
            families.setdefault(family, []).append((n, name, run))
    out = []
    for family, items in sorted(families.items()):
        if len(items) < 2:
            continue
        if not out:
            out = ["", "How the figures scale (N = devices or directors; \"per added N\" is the "
                   "growth from the smallest N divided by the N added):", "",
                   "| benchmark | figure | N | value | per added N | baseline value | ratio |",
                   "|---|---|---|---|---|---|---|"]
        rows = {}  # figure -> [(N, value, baseline value, unit)], figures in their order
        for n, name, run in sorted(items):
            for fig, value, _, bvalue, unit, _, _ in figures(name, run, runs):
                if fig != "ratio":
                    rows.setdefault(fig, []).append((n, value, bvalue, unit))
        for fig, points in rows.items():
            n0, v0 = points[0][0], points[0][1]
            for n, value, bvalue, unit in points:
                out.append("| `{}` | {} | {} | {} | {} | {} | {} |".format(
                    family, fig, n, fmt(value, unit),
                    fmt((value - v0) / (n - n0), unit) if n > n0 else "—", fmt(bvalue, unit),
                    fmt(value / bvalue, "×") if bvalue else "—"))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("results", nargs="+")
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--doc", default=os.path.join(os.path.dirname(__file__), "..", "docs",
                                                      "performance.md"))
    parser.add_argument("--failed", help="a file naming the programs that failed, one a line")
    a = parser.parse_args()
    runs, contexts = load_runs([p for p in a.results if os.path.getsize(p) > 0])
    failed = []
    if a.failed and os.path.exists(a.failed):
        with open(a.failed, encoding="utf-8") as f:
            failed = [l.strip() for l in f if l.strip()]
    block = report(runs, contexts, a.build, failed)
    with open(a.doc, encoding="utf-8") as f:
        doc = f.read()
    if BEGIN in doc and END in doc:
        doc = doc[:doc.index(BEGIN)] + block + doc[doc.index(END) + len(END):]
    else:
        doc = doc.rstrip("\n") + "\n\n## Report of the last `make bench`\n\n" + block + "\n"
    with open(a.doc, "w", encoding="utf-8") as f:
        f.write(doc)
    print(f"{a.doc}: {len(runs)} benchmarks written" +
          (f"; failed: {', '.join(failed)}" if failed else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
