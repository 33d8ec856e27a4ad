"""The Python module against the command-line runner, on every example and fixture."""

import json
import os
import shutil
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

import vantu

EXAMPLES = Path(os.environ["VANTU_EXAMPLES"])
FIXTURES = Path(os.environ["VANTU_FIXTURES"])
VANTU_RUN = os.environ["VANTU_RUN"]

PROJECTS = [EXAMPLES / "pipe_pile_english.vt6d", EXAMPLES / "square_concrete_si.vt6d"] + [
    FIXTURES / f"{name}.vt6d"
    for name in ("echo_english", "echo_si", "general_full", "stop_shallow", "stop_segments")
]


def runner_json(project, folder):
    """The JSON results of ``vantu-run --json`` on a copy of the project in ``folder``."""
    copy = Path(folder) / project.name
    shutil.copy(project, copy)
    shutil.copy(project.with_suffix(".cpt"), copy.with_suffix(".cpt"))
    subprocess.run([VANTU_RUN, "--json", str(copy)], capture_output=True, check=False)
    return json.loads(copy.with_suffix(".json").read_text())


class RunTest(unittest.TestCase):
    def test_results_are_those_of_the_runner(self):
        with tempfile.TemporaryDirectory() as folder:
            for project in PROJECTS:
                with self.subTest(project=project.name):
                    self.assertEqual(vantu.run(project).to_dict(), runner_json(project, folder))

    def test_capacity_table_names_its_units(self):
        r = vantu.run(EXAMPLES / "pipe_pile_english.vt6d")
        self.assertEqual(r.status, 0)
        table = r.capacity("API RP-2A")
        self.assertIn("penetration_ft", table.columns)
        self.assertIn("ultimate_capacity_kips", table.columns)
        api = next(m for m in r.to_dict()["methods"] if m["name"] == "API RP-2A")
        self.assertEqual(len(table), len(api["capacity"]["rows"]))
        self.assertEqual(table["ultimate_capacity_kips"].iloc[-1], api["capacity"]["rows"][-1][4])
        self.assertTrue(table.equals(r.capacity(4)))
        self.assertEqual(len(r.load_settlement()), 9)
        self.assertEqual(len(r.load_settlement_curve()), 65)
        with self.assertRaises(KeyError):
            r.capacity("NGI")

    def test_a_stopped_project_gives_its_status_and_reason(self):
        r = vantu.run(FIXTURES / "stop_shallow.vt6d")
        self.assertEqual(r.status, 1)
        self.assertEqual(r.to_dict()["stop"], "profile_too_shallow")
        self.assertIn("COMPUTATION DOES NOT PROCEED", r.report())

    def test_text_that_is_not_a_project_raises_value_error_naming_the_item(self):
        with tempfile.TemporaryDirectory() as folder:
            bad = Path(folder) / "bad.vt6d"
            bad.write_text("title\r\n1 x\r\n")
            bad.with_suffix(".cpt").write_text(" 1 0\r\n")
            with self.assertRaises(ValueError) as caught:
                vantu.run(bad)
            self.assertIn("bad.vt6d", str(caught.exception))

    def test_two_threads_give_what_single_runs_give(self):
        english, si = PROJECTS[0], PROJECTS[1]
        expected = {english: vantu.run(english).to_dict(), si: vantu.run(si).to_dict()}
        got = {english: [], si: []}

        def analyse(project):
            for _ in range(10):
                got[project].append(vantu.run(project).to_dict())

        threads = [threading.Thread(target=analyse, args=(p,)) for p in (english, si)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for project, results in got.items():
            self.assertEqual(len(results), 10)
            for result in results:
                self.assertEqual(result, expected[project])

    def test_version_is_the_programs(self):
        self.assertRegex(vantu.__version__, r"^\d+\.\d+\.\d+$")


if __name__ == "__main__":
    unittest.main()
