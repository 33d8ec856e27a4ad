"""A static load test of the pile and its interpretations, as pandas tables.

    >>> t = vantu.LoadTest.read_csv("test.csv", unit_system=1)   # kips and in
    >>> t.davisson(vantu.Project.load("pile.vt6d"))
    >>> t.chin()
    >>> t.compare(vantu.run("pile.vt6d"))

Loads are in kips (English, unit system 1) or kN (S.I., 2), settlements in in or mm; the
column names carry the units.
"""

from os import fspath

import pandas as pd

from . import _engine

_FORCE = {1: "kips", 2: "kN"}
_SETTLEMENT = {1: "in", 2: "mm"}
_LENGTH = {1: "ft", 2: "m"}
_COMPRESSION = {1: "in_per_kip", 2: "mm_per_kN"}


class LoadTest:
    """Applied loads and pile-head settlements in the order they were measured.

    ``chin_points`` are the points (counting from 0) that the Chin-Kondner line is
    fitted to; ``None``: the last half of the points.
    """

    def __init__(self, points, unit_system=1, chin_points=None):
        if unit_system not in (1, 2):
            raise ValueError("unit_system: 1 (English: kips, in) or 2 (S.I.: kN, mm)")
        self.unit_system = unit_system
        self._points = [(float(load), float(settlement)) for load, settlement in points]
        self.chin_points = list(chin_points or [])

    @classmethod
    def read_csv(cls, path, unit_system=1, load_column=1, settlement_column=2, load_unit=None,
                 settlement_unit=None, separator=","):
        """Reads the points of a CSV file.

        A column is named by its header text or its position (1 is the first); by default
        the first is the load in kips or kN and the second the settlement in in or mm. A
        header line is optional. Other units by name: loads "kips", "kN", "lb", "N", "MN",
        "tons", "t"; settlements "in", "mm", "cm", "m", "ft". A line that is not a point
        raises ``ValueError`` naming the file and the line.
        """
        points = _engine.read_load_test_csv(fspath(path), unit_system, load_column, settlement_column,
                                            load_unit or "", settlement_unit or "", separator)
        return cls(points, unit_system)

    @property
    def points(self):
        """The points, a row each."""
        u = self.unit_system
        return pd.DataFrame(self._points, columns=[f"load_{_FORCE[u]}", f"settlement_{_SETTLEMENT[u]}"])

    def davisson(self, project):
        """Davisson's offset limit load with the pile of ``project`` (a :class:`Project`).

        The elastic line is P L / (A E) + 0.15 in + D / 120 (S.I. 4 mm + D / 120) with the
        pile's rigidity as the load-settlement analysis takes it; the load is ``NaN`` and
        ``reached`` false when the measured curve never reaches the line.
        """
        d = _engine.davisson(self._points, self.unit_system, project._data.pile_elasticity())
        u = self.unit_system
        return pd.DataFrame([{
            "reached": d["reached"], f"load_{_FORCE[u]}": d["load"],
            f"settlement_{_SETTLEMENT[u]}": d["settlement"], f"offset_{_SETTLEMENT[u]}": d["offset"],
            f"elastic_compression_{_COMPRESSION[u]}": d["compression"],
            "rigidity_missing": d["rigidity_missing"]}])

    def chin(self):
        """The Chin-Kondner fit: s / P = slope s + intercept, ultimate load 1 / slope."""
        d = _engine.chin(self._points, self.chin_points, self.unit_system)
        u = self.unit_system
        return pd.DataFrame([{
            f"ultimate_load_{_FORCE[u]}": d["ultimate_load"], f"slope_per_{_FORCE[u]}": d["slope"],
            f"intercept_{_COMPRESSION[u]}": d["intercept"], "r_squared": d["r_squared"],
            "points_used": d["points_used"], "fitted": d["fitted"]}])

    def plunging(self):
        """The largest load applied when the pile plunged (settled on without more load, or
        an increment's stiffness fell below a tenth of the first increment's)."""
        d = _engine.plunging(self._points, self.unit_system)
        return pd.DataFrame([{"plunged": d["plunged"], "point": d["point"] + 1 if d["plunged"] else None,
                              f"load_{_FORCE[self.unit_system]}": d["load"]}])

    def compare(self, results):
        """Each method's ultimate capacity at the pile's penetration (its embedded length)
        against the Davisson load, in the units of the run's project."""
        d = _engine.compare_load_test(self._points, self.chin_points, self.unit_system, results._run)
        u = d["unit_system"]
        return pd.DataFrame(d["rows"], columns=[
            "method", "method_code", f"penetration_{_LENGTH[u]}", f"predicted_ultimate_capacity_{_FORCE[u]}",
            f"davisson_load_{_FORCE[u]}", "predicted_over_measured"])
