"""The project model from Python: loaded, edited under the dialogs' rules, saved, run."""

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
ENGLISH = EXAMPLES / "pipe_pile_english.vt6d"

# A project of the older format: no stickup length, no capacity flags, no reduction
# factors, no critical depth. One sand layer of a 60 ft timber pile, 18 in across.
OLDER_FORMAT = """Old timber pile\r
A. Designer\r
J-7\r
1 1 2\r
0 0 18 0 1500000 60\r
0 0\r
0 1 2 0 1 0\r
100 0\r
0.0 1 1 120 32 20 \r
0 0 0.0 0 0.0 0.0 0 0 0 \r
100 1 1 120 34 25 \r
0 0 0.0 0 0.0 0.0 0 0 0 \r
0\r
0 1\r
0 0\r
2 0\r
0 0\r
60 0\r
"""


def lines(path):
    return Path(path).read_bytes().split(b"\r\n")


class ProjectTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)

    def test_saved_unchanged_gives_the_files_bytes(self):
        for project in (EXAMPLES / "pipe_pile_english.vt6d", EXAMPLES / "square_concrete_si.vt6d",
                        FIXTURES / "general_full.vt6d"):
            with self.subTest(project=project.name):
                copy = self.folder / f"saved_{project.name}"
                vantu.Project.load(project).save(copy)
                self.assertEqual(copy.read_bytes(), project.read_bytes())
                cpt = project.with_suffix(".cpt")
                self.assertEqual(copy.with_suffix(".cpt").read_bytes(), cpt.read_bytes())

    def test_values_are_the_files_in_its_units(self):
        p = vantu.Project.load(ENGLISH)
        self.assertEqual(p.units, "English")
        self.assertEqual(p.methods, ["FHWA", "USACE", "Revised Lambda", "API RP-2A"])
        self.assertEqual((p.pile.outside_diameter, p.pile.inside_diameter, p.pile.total_length), (24, 23, 82))
        self.assertEqual((p.pile.elastic_modulus, p.pile.stickup_length, p.settlement_method), (29e6, 2, 4))
        self.assertEqual([layer.soil_type for layer in p.layers], ["sand", "clay", "sand", "clay"])
        self.assertEqual([layer.bottom_depth for layer in p.layers], [15, 40, 70, 100])
        sand, clay = p.layers[0], p.layers[1]
        top, bottom = sand.top, sand.bottom
        self.assertEqual((top.effective_unit_weight, top.friction_angle, top.ko), (57.6, 30, 0.8))
        self.assertEqual((bottom.blow_count, sand.max_side_friction, sand.max_end_bearing), (11, 1400, 60000))
        self.assertEqual((clay.top.undrained_shear_strength, clay.bottom.remolded_shear_strength), (800, 700))
        with self.assertRaises(AttributeError):
            sand.top.undrained_shear_strength
        # A unit switch converts, as the Options menu does: 82 ft = 24.9936 m.
        p.units = "S.I."
        self.assertAlmostEqual(p.pile.total_length, 24.9936, places=9)
        self.assertAlmostEqual(p.pile.outside_diameter, 609.6, places=9)

    def test_an_edited_project_saved_and_run_by_the_runner_gives_what_it_gives_in_memory(self):
        p = vantu.Project.load(ENGLISH)
        unedited = vantu.run(p).to_dict()
        p.pile.total_length = 75
        p.layers[2].top.friction_angle = 33
        p.layers[2].bottom.friction_angle = 35
        saved = self.folder / "edited.vt6d"
        p.save(saved)
        # The friction angles are the fifth items of the layer's two a-lines; the dialog
        # keeps a sand layer's angles or its blow counts, so the counts became 0.
        text = lines(saved)
        self.assertEqual(text[4].split()[5], b"75")
        self.assertEqual(text[17].split()[4], b"33")
        self.assertEqual(text[18].split()[3], b"0")
        self.assertEqual(text[19].split()[4], b"35")
        subprocess.run([VANTU_RUN, "--json", str(saved)], capture_output=True, check=False)
        from_runner = json.loads(saved.with_suffix(".json").read_text())
        in_memory = vantu.run(p).to_dict()
        self.assertEqual(in_memory, from_runner)
        self.assertNotEqual(in_memory, unedited)

    def test_a_refused_value_raises_value_error_naming_it_and_changes_nothing(self):
        p = vantu.Project.load(ENGLISH)
        cases = [
            (p.pile, "total_length", -1, "Total Length, TL \\(ft\\) must be greater than or equal to 0"),
            (p.pile, "outside_diameter", "24", "a number is expected"),
            (p.pile, "pile_type", 8, "must be from 1 to 7"),
            (p.pile, "taper_angle", 2, "used by FHWA only"),
            (p.layers[0].top, "friction_angle", -30, "at the top of the layer must be greater than or equal"),
            (p.layers[0].bottom, "blow_count", 12.5, "integer"),
            (p.layers[0].bottom, "blow_count", 101, "must be from 0 to 100"),
            (p.layers[1], "bottom_depth", 80, "must be greater than 15 .* and less than 70"),
            (p.layers[1], "soil_type", "rock", '"sand" or "clay"'),
            (p, "increment_length", 0, "must be from 1E-6 to 500"),
            (p, "tension_reduction", 11, "must be from 0.001 to 10"),
            (p, "settlement_method", 7, "must be from 1 to 5"),
            (p, "methods", ["FHWA", "Rankine"], "no method 'Rankine'"),
        ]
        before = Path(ENGLISH).read_bytes()
        for owner, name, value, why in cases:
            with self.subTest(name=name, value=value):
                with self.assertRaisesRegex(ValueError, f"^{name}: .*{why}"):
                    setattr(owner, name, value)
        p.save(self.folder / "after.vt6d")
        self.assertEqual((self.folder / "after.vt6d").read_bytes(), before)
        p.pile.pile_type = 3  # precast concrete: no inner diameter
        with self.assertRaisesRegex(ValueError, "^inside_diameter: only a steel pipe pile"):
            p.pile.inside_diameter = 20

    def test_two_threads_running_two_projects_get_what_single_runs_give(self):
        projects = [vantu.Project.load(ENGLISH), vantu.Project.load(EXAMPLES / "square_concrete_si.vt6d")]
        projects[0].pile.total_length = 70
        expected = [vantu.run(p).to_dict() for p in projects]
        got = [[], []]

        def analyse(i):
            for _ in range(10):
                got[i].append(vantu.run(projects[i]).to_dict())

        threads = [threading.Thread(target=analyse, args=(i,)) for i in (0, 1)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for i in (0, 1):
            self.assertEqual(got[i], [expected[i]] * 10)

    def test_an_older_format_file_gets_the_default_methods_and_factors(self):
        old = self.folder / "old.vtd"
        old.write_bytes(OLDER_FORMAT.encode())
        p = vantu.Project.load(old)
        self.assertEqual(p.title, "Old timber pile")
        self.assertEqual(p.methods, ["FHWA", "USACE", "Revised Lambda", "API RP-2A"])
        self.assertEqual((p.pile.pile_type, p.pile.total_length, p.pile.stickup_length), (2, 60, 0))
        self.assertTrue(p.pile.circular)
        layer = p.layers[0]
        self.assertEqual((layer.top.friction_angle, layer.bottom.nq), (32, 25))
        self.assertEqual((layer.reduction_factor_side, layer.reduction_factor_tip), (1, 1))
        p.save(self.folder / "new.vt6d")
        text = lines(self.folder / "new.vt6d")
        self.assertEqual(text[4], b"0 0 18 0 1500000 60 0")
        self.assertEqual(text[7], b"1 1 1 1 0 0 0 0 0 ")
        self.assertEqual(text[10], b"0 0 0.0 0 0.0 0.0 0 0 0 1 1 ")

    def test_an_offshore_method_is_kept_only_by_the_offshore_edition(self):
        offshore = self.folder / "offshore.vt6d"
        text = (FIXTURES / "echo_si.vt6d").read_bytes().replace(b"0 0.5 3 0 4 1 0", b"0 0.5 3 0 7 1 0", 1)
        offshore.write_bytes(text)
        shutil.copy(FIXTURES / "echo_si.cpt", offshore.with_suffix(".cpt"))
        with self.assertWarnsRegex(UserWarning, "will default to FHWA"):
            standard = vantu.Project.load(offshore)
        self.assertEqual(standard.settlement_method, 1)
        self.assertEqual(standard.methods, ["API RP-2A", "NGI", "ICP"])  # the flags stay as read
        kept = vantu.Project.load(offshore, offshore=True)
        self.assertEqual(kept.settlement_method, 7)
        kept.settlement_method = 9
        self.assertEqual(kept.settlement_method, 9)

    def test_a_file_that_is_not_a_project_raises_value_error(self):
        bad = self.folder / "bad.vt6d"
        bad.write_text("title\r\n\r\n\r\n1 x\r\n")
        with self.assertRaisesRegex(ValueError, "bad.vt6d"):
            vantu.Project.load(bad)


if __name__ == "__main__":
    unittest.main()
