"""Static load tests: CSV import, the interpretations worked by hand, and the comparison
with a run's capacities against the runner's --load-test results."""

import json
import math
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import vantu

EXAMPLES = Path(os.environ["VANTU_EXAMPLES"])
VANTU_RUN = os.environ["VANTU_RUN"]

# Beyond the line s = 0.35 in + c P by -0.05 - 200 c at 200 kips and 0.45 - 300 c at 300 kips.
CSV = "Load (kips),Settlement (in)\n0,0\n100,0.11\n200,0.30\n300,0.80\n320,1.40\n"


class LoadTestTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.csv = Path(self.folder.name) / "test.csv"
        self.csv.write_text(CSV)

    def tearDown(self):
        self.folder.cleanup()

    def test_csv_with_units_in_the_column_names(self):
        t = vantu.LoadTest.read_csv(self.csv)
        self.assertEqual(list(t.points.columns), ["load_kips", "settlement_in"])
        self.assertEqual(t.points.iloc[-1].tolist(), [320, 1.40])
        si = vantu.LoadTest.read_csv(self.csv, unit_system=2, load_unit="kips", settlement_unit="in",
                                     load_column="Load (kips)", settlement_column=2)
        self.assertAlmostEqual(si.points["load_kN"].iloc[1], 444.82216152605, places=9)
        self.assertAlmostEqual(si.points["settlement_mm"].iloc[1], 2.794, places=12)

    def test_bad_line_is_named(self):
        self.csv.write_text("0,0\n100,abc\n")
        with self.assertRaisesRegex(ValueError, r"The settlement \"abc\" \(column 2\) is not a number\..*line 2"):
            vantu.LoadTest.read_csv(self.csv)

    def test_chin_and_plunging_by_hand(self):
        # s / P = 0.004, 0.005, 0.007 at s = 1, 2, 3: slope 0.0015, R^2 = 27/28.
        t = vantu.LoadTest([(0, 0), (250, 1), (400, 2), (3 / 0.007, 3)], 2, chin_points=[1, 2, 3])
        c = t.chin()
        self.assertAlmostEqual(c["ultimate_load_kN"].item(), 2000 / 3, places=9)
        self.assertAlmostEqual(c["r_squared"].item(), 27 / 28, places=12)
        p = vantu.LoadTest([(0, 0), (100, 0.1), (200, 0.22), (400, 0.8), (400, 1.5)]).plunging()
        self.assertEqual((bool(p["plunged"].item()), p["point"].item(), p["load_kips"].item()), (True, 5, 400))

    def test_davisson_and_comparison_match_the_runner(self):
        project = Path(self.folder.name) / "pile.vt6d"
        shutil.copy(EXAMPLES / "pipe_pile_english.vt6d", project)
        shutil.copy(EXAMPLES / "pipe_pile_english.cpt", project.with_suffix(".cpt"))
        subprocess.run([VANTU_RUN, "--json", "--load-test", str(self.csv), str(project)], capture_output=True,
                       check=True)
        runner = json.loads(project.with_suffix(".json").read_text())["load_test"]
        t = vantu.LoadTest.read_csv(self.csv)
        d = t.davisson(vantu.Project.load(project))
        c = d["elastic_compression_in_per_kip"].item()
        f0, f1 = 0.30 - 0.35 - 200 * c, 0.80 - 0.35 - 300 * c
        self.assertAlmostEqual(d["load_kips"].item(), 200 + 100 * f0 / (f0 - f1), places=9)
        self.assertEqual(d["load_kips"].item(), runner["davisson_load_kips"])
        compared = t.compare(vantu.run(project))
        self.assertEqual(compared["method"].tolist(), ["FHWA", "USACE", "Revised Lambda", "API RP-2A"])
        self.assertEqual(compared.drop(columns="method").values.tolist(), runner["load_test_comparison"]["rows"])

    def test_never_reached(self):
        project = vantu.Project.load(EXAMPLES / "pipe_pile_english.vt6d")
        d = vantu.LoadTest([(0, 0), (100, 0.05)]).davisson(project)
        self.assertFalse(d["reached"].item())
        self.assertTrue(math.isnan(d["load_kips"].item()))


if __name__ == "__main__":
    unittest.main()
