"""Parameter studies from Python: the statistics against numpy and pandas on the
per-realization table, the results against those of ``vantu-run --study``, in process and
on a Dask cluster of two worker processes, and a damaged study refused."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
import pandas as pd

import vantu

EXAMPLES = Path(os.environ["VANTU_EXAMPLES"])
VANTU_RUN = os.environ["VANTU_RUN"]

# Layer 3 (sand, 40 to 70 ft) and layer 2 (clay, 15 to 40 ft) of the English example.
STUDY = {
    "format": "vantu-study", "format_version": 1, "project": "pile.vt6d",
    "kind": "monte_carlo", "realizations": 120, "seed": 21,
    "parameters": [
        {"layer": 3, "value": "friction_angle", "change": "shift",
         "distribution": {"type": "normal", "mean": 0, "sd": 2}},
        {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
         "distribution": {"type": "triangular", "min": 0.6, "mode": 1, "max": 1.3}},
    ],
    "correlation": [[1, 0.5], [0.5, 1]],
}


class StudyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        folder = Path(cls.folder.name)
        for ext in (".vt6d", ".cpt"):
            shutil.copy(EXAMPLES / f"pipe_pile_english{ext}", folder / f"pile{ext}")
        cls.study_file = folder / "pile.vt6s"
        cls.study_file.write_text(json.dumps(STUDY))
        subprocess.run([VANTU_RUN, "--study", str(cls.study_file), "-o", str(folder / "out")],
                       capture_output=True, check=True)
        cls.runner = json.loads((folder / "out" / "pile.results.json").read_text())
        cls.results = vantu.study(cls.study_file, threads=2)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_results_are_those_of_the_runner(self):
        self.assertEqual(self.results.to_dict(), self.runner)

    def test_statistics_at_the_pile_penetration_agree_with_numpy(self):
        realizations = self.results.realizations
        statistics = self.results.statistics
        self.assertEqual(realizations["ran"].sum(), 120)
        for method in ("fhwa", "usace", "revised_lambda", "api_rp2a"):
            with self.subTest(method=method):
                capacity = realizations[f"{method}_ultimate_capacity_kips"].to_numpy()
                rows = statistics[statistics["method"] == self._name(method)]
                last = rows[rows["penetration_ft"] == rows["penetration_ft"].max()].iloc[0]
                self.assertEqual(last["penetration_ft"], 80)
                self.assertEqual(last["realizations"], 120)
                # Sums taken in another order differ in the last bits: 1e-12 of the value.
                self.assertAlmostEqual(last["ultimate_capacity_mean_kips"], capacity.mean(), delta=1e-12 * capacity.mean())
                self.assertAlmostEqual(last["ultimate_capacity_sd_kips"], capacity.std(ddof=1),
                                       delta=1e-9 * capacity.std(ddof=1))
                for pct in (5, 10, 50, 90, 95):
                    self.assertAlmostEqual(last[f"ultimate_capacity_p{pct}_kips"], np.percentile(capacity, pct),
                                           delta=1e-12 * capacity.mean())

    def test_rank_correlations_agree_with_pandas(self):
        realizations = self.results.realizations
        sensitivity = self.results.sensitivity
        for _, row in sensitivity.iterrows():
            slug = {"FHWA": "fhwa", "USACE": "usace", "Revised Lambda": "revised_lambda",
                    "API RP-2A": "api_rp2a"}[row["method"]]
            expected = realizations[row["parameter_name"]].corr(
                realizations[f"{slug}_ultimate_capacity_kips"], method="spearman")
            self.assertAlmostEqual(row["rank_correlation"], expected, places=12)

    def test_a_dask_cluster_of_two_worker_processes_gives_the_same_results(self):
        from dask.distributed import Client, LocalCluster

        with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
                Client(cluster) as client:
            on_cluster = vantu.study(self.study_file, client=client, chunk_size=17)
        self.assertEqual(on_cluster.to_dict(), self.runner)

    def test_a_study_given_as_a_dict(self):
        cwd = os.getcwd()
        os.chdir(self.folder.name)
        try:
            study = dict(STUDY, realizations=5)
            results = vantu.study(study, threads=1)
        finally:
            os.chdir(cwd)
        self.assertEqual(len(results.realizations), 5)
        self.assertEqual(results.to_dict()["study"], study)
        pd.testing.assert_frame_equal(results.realizations,
                                      self.results.realizations.iloc[:5].reset_index(drop=True))

    def test_a_damaged_study_is_refused_naming_the_item(self):
        damaged = dict(STUDY, parameters=[dict(STUDY["parameters"][0], layer=9)])
        del damaged["correlation"]
        cwd = os.getcwd()
        os.chdir(self.folder.name)
        try:
            with self.assertRaisesRegex(vantu.StudyError, r"parameters\[0\]\.layer: the project has no layer 9"):
                vantu.study(damaged)
        finally:
            os.chdir(cwd)

    @staticmethod
    def _name(slug):
        return {"fhwa": "FHWA", "usace": "USACE", "revised_lambda": "Revised Lambda", "api_rp2a": "API RP-2A"}[slug]


if __name__ == "__main__":
    unittest.main()
