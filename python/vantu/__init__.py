"""The axial analysis of a driven pile, in memory.

    >>> import vantu
    >>> r = vantu.run("pile.vt6d")
    >>> r.capacity("API RP-2A")          # a pandas DataFrame, the unit in each column name

The project is read from its file (and the CPT file beside it) and analysed without
writing a file; the results are those that ``vantu-run --json`` writes.
"""

from os import fspath

from ._engine import InputError, __version__, analyse_files
from .results import Results

__all__ = ["InputError", "Results", "__version__", "run"]


def run(project):
    """Analyse a project file and return its :class:`Results`.

    ``project`` is the path of a ``.vt6d`` file; its CPT file is the file of the same
    name with the extension ``.cpt``. A project that the engine stops at a check, or
    cannot use, gives results with that status and message; a file that cannot be read
    as a project raises :class:`InputError` (a ``ValueError``) naming the line and item.
    """
    return Results(analyse_files(fspath(project)))
