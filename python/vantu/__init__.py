"""The axial analysis of a driven pile, in memory.

    >>> import vantu
    >>> p = vantu.Project.load("pile.vt6d")
    >>> p.layers[1].top.friction_angle = 34
    >>> r = vantu.run(p)                 # or vantu.run("pile.vt6d")
    >>> r.capacity("API RP-2A")          # a pandas DataFrame, the unit in each column name

The project is analysed without writing a file; the results are those that
``vantu-run --json`` writes.
"""

from os import fspath

from ._engine import InputError, SaveError, StudyError, __version__, analyse_files
from .load_test import LoadTest
from .project import METHODS, Layer, LayerValues, Pile, Project
from .results import Results
from .studies import StudyResults, study

__all__ = ["InputError", "Layer", "LoadTest", "LayerValues", "METHODS", "Pile", "Project", "Results", "SaveError",
           "StudyError", "StudyResults", "__version__", "run", "study"]


def run(project):
    """Analyse a project and return its :class:`Results`.

    ``project`` is a :class:`Project`, analysed as it stands (as the desktop program
    would save it), or the path of a ``.vt6d`` file, whose CPT file is the file of the
    same name with the extension ``.cpt``. A project that the engine stops at a check, or
    cannot use, gives results with that status and message; a file that cannot be read
    as a project raises :class:`InputError` (a ``ValueError``) naming the line and item.
    """
    if isinstance(project, Project):
        return Results(project._data.run())
    return Results(analyse_files(fspath(project)))
