#!/usr/bin/python3
"""The verification manual's numbers, from fresh runs of the projects beside this script.

cases.csv lists every check: project, method, quantity, depth or point, the value of the
published example or the hand calculation, the tolerance the manual states, and the value
the program gave when the manual was written.

    verify.py            check: every value still equals the recorded one, lies within its
                         tolerance of the published or hand value, and the manual's tables
                         are the ones these runs give (exit status 1 otherwise)
    verify.py --record   write the program's values into cases.csv
    verify.py --manual   rewrite the tables of docs/verification.md from cases.csv and runs

Needs the module `vantu` on the path (PYTHONPATH=build/python).
"""

import csv
import math
import os
import re
import sys

import vantu

HERE = os.path.dirname(os.path.abspath(__file__))
CASES = os.path.join(HERE, "cases.csv")
MANUAL = os.path.join(HERE, "..", "..", "docs", "verification.md")
FIELDS = ["id", "table", "project", "method", "quantity", "depth", "point", "unit", "kind",
          "expected", "tolerance_pct", "program"]

# How a quantity reads in the manual's tables.
QUANTITY_TEXT = {
    "side_friction": "unit side friction, segment ending at the depth",
    "unit_end_bearing": "unit end bearing, segment ending at the depth",
    "skin_friction": "total skin friction at the penetration",
    "end_bearing": "tip resistance at the penetration",
    "capacity": "ultimate capacity at the penetration",
    "lambda": "λ at the penetration",
    "tz_peak": "peak unit load transfer tmax of the t-z curve",
    "tz_load": "t-z curve point {point}: t",
    "tz_load_ratio": "t-z curve point {point}: t / tmax",
    "tz_movement": "t-z curve point {point}: z",
    "tz_movement_ratio": "t-z curve point {point}: z / D",
    "qw_load": "Q-w curve point {point}: Q",
    "qw_load_ratio": "Q-w curve point {point}: Q / Qmax",
    "qw_movement_ratio": "Q-w curve point {point}: w / D",
    "tip_load": "load-settlement level {point}: tip load",
    "top_load": "load-settlement level {point}: top load",
    "top_movement": "load-settlement level {point}: top movement",
}


def read_cases():
    with open(CASES, newline="") as f:
        return list(csv.DictReader(f))


def write_cases(cases):
    with open(CASES, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=FIELDS, lineterminator="\n")
        writer.writeheader()
        writer.writerows(cases)


def column(frame, prefix):
    """The column whose name starts with prefix (names end in their unit)."""
    names = [c for c in frame.columns if c.startswith(prefix)]
    if not names:
        raise KeyError(f"no column {prefix}* in {list(frame.columns)}")
    return names[0]


def row_at(frame, depth_prefix, depth):
    depths = frame[column(frame, depth_prefix)]
    rows = frame[(depths - depth).abs() < 1e-6]
    if rows.empty:
        raise KeyError(f"no row at {depth_prefix} {depth}")
    return rows.iloc[0]


def table(result, name):
    import pandas as pd
    data = result.to_dict()["load_transfer"][name]
    return pd.DataFrame(data["rows"], columns=data["columns"])


def tz_curve(result, depth):
    """The verification t-z curve printed at this depth, ten points."""
    curves = table(result, "verification_curves")
    at = curves[(curves[column(curves, "depth_below_ground")] - depth).abs() < 1e-6]
    if at.empty:
        raise KeyError(f"no verification t-z curve at {depth}")
    return at.set_index("point")


def outside_diameter(project_file):
    """The pile's outside diameter in metres or feet (the project's length unit)."""
    p = vantu.Project.load(project_file, offshore=True)
    return p.pile.outside_diameter / (1000.0 if p.units == "S.I." else 12.0)


def value(case, result, project_file):
    q = case["quantity"]
    depth = float(case["depth"]) if case["depth"] else None
    point = int(case["point"]) if case["point"] else None
    method = case["method"]
    if q in ("side_friction", "unit_end_bearing"):
        segments = result.segments(method)
        row = row_at(segments, "bottom_", depth)
        name = "unit_side_friction_outside_bottom" if q == "side_friction" else "unit_end_bearing_bottom"
        return float(row[column(segments, name)])
    if q in ("skin_friction", "end_bearing", "capacity", "lambda"):
        capacity = result.capacity(method)
        row = row_at(capacity, "penetration_", depth)
        name = {"skin_friction": "total_skin_friction", "end_bearing": "end_bearing",
                "capacity": "ultimate_capacity", "lambda": "lambda"}[q]
        return float(row[column(capacity, name)])
    if q.startswith("tz_"):
        curve = tz_curve(result, depth)
        peak = float(curve[column(curve, "peak_unit_load_transfer")].iloc[0])
        if q == "tz_peak":
            return peak
        t = float(curve.loc[point, column(curve, "unit_load_transfer")])
        z = float(curve.loc[point, column(curve, "movement")])
        if q == "tz_load":
            return t
        if q == "tz_load_ratio":
            return t / peak
        if q == "tz_movement":
            return z
        if q == "tz_movement_ratio":
            return z / outside_diameter(project_file)
    if q.startswith("qw_"):
        qw = result.qw_curve().set_index("point")
        load = qw[column(qw, "tip_load")]
        if q == "qw_load":
            return float(load.loc[point])
        if q == "qw_load_ratio":
            return float(load.loc[point] / load.max())
        if q == "qw_movement_ratio":
            return float(qw.loc[point, column(qw, "tip_movement")]) / outside_diameter(project_file)
    if q in ("tip_load", "top_load", "top_movement"):
        levels = result.load_settlement().set_index("level")
        return float(levels.loc[point, column(levels, q)])
    raise KeyError(f"unknown quantity {q}")


def run_all(cases):
    results = {}
    values = {}
    for case in cases:
        path = os.path.join(HERE, case["project"] + ".vt6d")
        if path not in results:
            results[path] = vantu.run(path)
            if results[path].status != 0:
                raise RuntimeError(f"{path}: the run stopped: {results[path].messages}")
        values[case["id"]] = value(case, results[path], path)
    return values


def difference_pct(program, expected):
    return (program - expected) / abs(expected) * 100.0


def shown_pct(difference):
    """The difference as the tables print it: two decimals, no "-0.00"."""
    text = f"{difference:+.2f} %"
    return "0.00 %" if text in ("+0.00 %", "-0.00 %") else text


def number(x):
    """Six significant digits, as cases.csv records them."""
    return format(x, ".6g")


def markdown_tables(cases, values):
    """Each table of the manual, keyed by its name in cases.csv."""
    tables = {}
    for case in cases:
        lines = tables.setdefault(case["table"], [
            "| Check | Project | Method | Depth | Quantity | Unit | Source value | Program | Difference | Tolerance |",
            "|---|---|---|---|---|---|---|---|---|---|"])
        program = values[case["id"]]
        expected = float(case["expected"])
        source = ("published " if case["kind"] == "published" else "hand ") + case["expected"]
        lines.append("| {} | `{}.vt6d` | {} | {} | {} | {} | {} | {} | {} | ±{} % |".format(
            case["id"], case["project"], case["method"] or "(load transfer)", case["depth"] or "–",
            QUANTITY_TEXT[case["quantity"]].format(point=case["point"]), case["unit"], source,
            number(program), shown_pct(difference_pct(program, expected)), case["tolerance_pct"]))
    return {name: "\n".join(lines) for name, lines in tables.items()}


BLOCK = re.compile(r"(<!-- table:(?P<name>[a-z-]+) -->\n)(?P<body>.*?)(\n<!-- end table -->)", re.S)


def manual_with_tables(text, tables):
    return BLOCK.sub(lambda m: m.group(1) + tables.get(m.group("name"), "(no checks)") + m.group(4), text)


def check(cases, values):
    failures = []
    for case in cases:
        program = values[case["id"]]
        expected = float(case["expected"])
        tolerance = float(case["tolerance_pct"])
        if not case["program"]:
            failures.append(f"{case['id']}: no recorded program value (run verify.py --record)")
            continue
        recorded = float(case["program"])
        if not math.isclose(program, recorded, rel_tol=1e-5, abs_tol=1e-9):
            failures.append(f"{case['id']}: the program gives {program:.6g}, the manual records {recorded:.6g}")
        if abs(difference_pct(program, expected)) > tolerance:
            failures.append(f"{case['id']}: the program gives {program:.6g}, {difference_pct(program, expected):+.2f} % "
                            f"from the {case['kind']} value {expected:.6g}, outside the stated ±{tolerance} %")
    with open(MANUAL, encoding="utf-8") as f:
        text = f.read()
    names = {m.group("name") for m in BLOCK.finditer(text)}
    missing = {case["table"] for case in cases} - names
    if missing:
        failures.append(f"docs/verification.md has no table for {sorted(missing)}")
    if manual_with_tables(text, markdown_tables(cases, values)) != text:
        failures.append("docs/verification.md's tables differ from these runs (run verify.py --manual)")
    return failures


def main(argv):
    cases = read_cases()
    values = run_all(cases)
    if "--record" in argv:
        for case in cases:
            case["program"] = number(values[case["id"]])
        write_cases(cases)
        return 0
    if "--manual" in argv:
        with open(MANUAL, encoding="utf-8") as f:
            text = f.read()
        with open(MANUAL, "w", encoding="utf-8") as f:
            f.write(manual_with_tables(text, markdown_tables(cases, values)))
        return 0
    failures = check(cases, values)
    for line in failures:
        print(line)
    failed = {case["id"] for case in cases if any(f.startswith(case["id"] + ":") for f in failures)}
    if any(f.startswith("docs/") for f in failures):
        failed.add("manual")
    print(f"{len(cases) + 1 - len(failed)} passed, {len(failed)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
