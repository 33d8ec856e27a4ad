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

    def run_by_the_runner(self, project, name):
        saved = self.folder / name
        project.save(saved)
        subprocess.run([VANTU_RUN, "--json", str(saved)], capture_output=True, check=False)
        return saved, json.loads(saved.with_suffix(".json").read_text())

    def test_layers_added_and_deleted_as_the_soil_layers_window_does_it(self):
        p = vantu.Project.load(ENGLISH)
        unedited = vantu.run(p).to_dict()
        clay = p.layers.append(soil_type="clay", bottom_depth=120, max_side_friction=2000)
        for end, strength in ((clay.top, 1500), (clay.bottom, 1800)):
            end.effective_unit_weight = 60
            end.undrained_shear_strength = strength
        # The clay from 15 to 40 ft goes: the sand below it now starts at 15 ft.
        del p.layers[1]
        self.assertEqual([(layer.soil_type, layer.bottom_depth) for layer in p.layers],
                         [("sand", 15), ("sand", 70), ("clay", 100), ("clay", 120)])
        self.assertEqual((p.layers[1].top.friction_angle, p.layers[3].max_side_friction), (34, 2000))
        self.assertEqual((p.layers[3].top.undrained_shear_strength, p.layers[3].bottom.effective_unit_weight),
                         (1500, 60))
        saved, from_runner = self.run_by_the_runner(p, "layers.vt6d")
        in_memory = vantu.run(p).to_dict()
        self.assertEqual(in_memory, from_runner)
        self.assertNotEqual(in_memory, unedited)
        again = vantu.Project.load(saved).layers
        self.assertEqual([(layer.soil_type, layer.bottom_depth, layer.max_side_friction) for layer in again],
                         [("sand", 15, 1400), ("sand", 70, 2000), ("clay", 100, 0), ("clay", 120, 2000)])

    def test_a_layer_inserted_first_moves_every_layer_down_with_its_values(self):
        p = vantu.Project.load(ENGLISH)
        first = p.layers.insert(0, bottom_depth=5)
        self.assertEqual((first.soil_type, first.bottom_depth, first.top.friction_angle), ("sand", 5, 0))
        self.assertEqual((first.max_side_friction, first.reduction_factor_side, first.reduction_factor_tip), (0, 1, 1))
        self.assertEqual([layer.bottom_depth for layer in p.layers], [5, 15, 40, 70, 100])
        self.assertEqual((p.layers[1].top.friction_angle, p.layers[2].top.undrained_shear_strength), (30, 800))
        p.layers[0].soil_type = "clay"  # the grid's Soil Type column
        self.assertEqual(p.layers[0].soil_type, "clay")
        self.assertEqual(p.layers[-1].bottom_depth, 100)

    def test_forty_layers_at_most_and_one_at_least(self):
        p = vantu.Project.load(ENGLISH)
        for depth in range(101, 137):
            p.layers.append(bottom_depth=depth)
        self.assertEqual(len(p.layers), 40)
        for add in (lambda: p.layers.append(bottom_depth=200), lambda: p.layers.insert(0, bottom_depth=1)):
            with self.assertRaisesRegex(ValueError, "^layers: a project has at most 40 soil layers"):
                add()
        while len(p.layers) > 1:
            del p.layers[-1]
        with self.assertRaisesRegex(ValueError, "^layers: a project keeps at least one soil layer"):
            del p.layers[0]
        with self.assertRaises(IndexError):
            del p.layers[1]

    def test_the_tables_set_saved_and_read_back(self):
        p = vantu.Project.load(ENGLISH)
        p.print_extra_tz = 1
        p.tz_depths = [10, 20.5, 60]
        p.pile.area_option = 2
        p.pile.area_table = [(0, 50), (40, 50), (40, 45), (82, 30.5)]
        # The CPT file keeps three significant digits: these points are saved as they are.
        p.cpt = [(0, 0), (3.5, 120), (10, 250), (20.5, 312)]
        saved, from_runner = self.run_by_the_runner(p, "tables.vt6d")
        self.assertEqual(vantu.run(p).to_dict(), from_runner)
        self.assertEqual(saved.with_suffix(".cpt").read_bytes().split(b"\r\n")[:3],
                         [b" 1 4", b"  0.00E+00  0.00E+00", b"  3.50E+00  1.20E+05"])
        again = vantu.Project.load(saved)
        self.assertEqual(again.tz_depths, [10, 20.5, 60])
        self.assertEqual(again.pile.area_table, [(0, 50), (40, 50), (40, 45), (82, 30.5)])
        self.assertEqual(again.cpt, [(0, 0), (3.5, 120), (10, 250), (20.5, 312)])
        # The tables are in the project's units: 10 ft = 3.048 m; 1 ksf = 4.4482216152605 kN / 0.3048^2 m^2.
        again.units = "S.I."
        self.assertAlmostEqual(again.tz_depths[0], 3.048, places=9)
        self.assertAlmostEqual(again.pile.area_table[3][1], 30.5 * 0.0254**2, places=12)
        self.assertAlmostEqual(again.cpt[1][1], 120 * 4.4482216152605 / 0.3048**2, places=6)

    def test_a_refused_layer_or_table_raises_value_error_naming_it_and_changes_nothing(self):
        p = vantu.Project.load(ENGLISH)
        layers = p.layers
        cases = [
            ("bottom_depth", lambda: layers.insert(1, bottom_depth=50), "must be greater than 15 .* and less than 40"),
            ("bottom_depth", lambda: layers.append(bottom_depth=100), "must be greater than 100 \\(the bottom"),
            ("bottom_depth", lambda: layers.append(bottom_depth=-5), "Depth at Bottom .* greater than or equal to 0"),
            ("soil_type", lambda: layers.append("rock", bottom_depth=120), '"sand" or "clay"'),
            ("reduction_factor_side", lambda: layers.append(bottom_depth=120, reduction_factor_side=-1),
             "Layer 5: Reduction Factor on Side Friction must be greater than or equal to 0"),
            ("tz_depths", lambda: setattr(p, "tz_depths", []), "takes 1 to 100 depths, not 0"),
            ("tz_depths", lambda: setattr(p, "tz_depths", [0] * 101), "takes 1 to 100 depths, not 101"),
            ("tz_depths", lambda: setattr(p, "tz_depths", [5, -1]), "Depth below ground surface \\(ft\\) of row 2 is -1"),
            ("tz_depths", lambda: setattr(p, "tz_depths", [5, "10"]), "a number is expected"),
            ("area_table", lambda: setattr(p.pile, "area_table", [(0, 50)]), "takes 2 to 100 rows, not 1"),
            ("area_table", lambda: setattr(p.pile, "area_table", [(0, 50), (40, -1)]),
             "Cross section area \\(in\\^2\\) of row 2 is -1: it must be 0 or more"),
            ("area_table", lambda: setattr(p.pile, "area_table", [(10, 50), (5, 50)]),
             "of row 2 is 5, less than the 10 of row 1: the depths must not decrease"),
            ("cpt", lambda: setattr(p, "cpt", [(0, 1)] * 1001), "takes 0 to 1000 points, not 1001"),
            ("cpt", lambda: setattr(p, "cpt", [(1, -2)]), "Qc \\(ksf\\) of row 1 is -2"),
            ("cpt", lambda: setattr(p, "cpt", [(2, 1), (1, 1)]), "Depth \\(ft\\) of row 2 is 1, less than the 2"),
            ("cpt", lambda: setattr(p, "cpt", [(1,)]), "a \\(depth, value\\) pair is expected"),
        ]
        for name, edit, why in cases:
            with self.subTest(name=name, why=why):
                with self.assertRaisesRegex(ValueError, f"^{name}: .*{why}"):
                    edit()
        self.assertEqual(len(p.layers), 4)
        p.save(self.folder / "after.vt6d")
        self.assertEqual((self.folder / "after.vt6d").read_bytes(), ENGLISH.read_bytes())
        self.assertEqual((self.folder / "after.cpt").read_bytes(), ENGLISH.with_suffix(".cpt").read_bytes())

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
