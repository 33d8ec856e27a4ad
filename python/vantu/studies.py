"""Parameter studies: a project analysed over many samples of its uncertain values.

    >>> import vantu
    >>> r = vantu.study("pile1.vt6s")              # in process, on every core
    >>> r.statistics                               # a pandas DataFrame
    >>> from dask.distributed import Client
    >>> r = vantu.study("pile1.vt6s", client=Client("tcp://scheduler:8786"))

The results are those that ``vantu-run --study`` writes, number for number: realization
i depends only on the study's seed and on i, wherever it runs.
"""

import json
import math
import os
from os import fspath

import pandas as pd

from . import _engine

__all__ = ["StudyResults", "study"]


def _setup(study, offshore):
    if isinstance(study, dict):
        return _engine.study_setup_from_text(json.dumps(study), os.getcwd(), "study", offshore)
    return _engine.study_setup_from_file(fspath(study), offshore)


def _run_chunk(setup, start, stop):
    """Realizations ``start`` to ``stop - 1`` of a study, as text (a Dask task)."""
    return _engine.run_study_realizations(setup, start, stop, 1)


def study(study, client=None, *, offshore=False, threads=None, chunk_size=None):
    """Run a parameter study and return its :class:`StudyResults`.

    ``study`` is the path of a ``.vt6s`` file or the study as a dict (see
    ``docs/studies.md``; the project of a dict is named relative to the current folder).
    Without ``client`` the realizations run in this process on ``threads`` threads (one per
    processor by default). With a ``dask.distributed.Client`` they run on its workers in
    chunks of ``chunk_size`` realizations (by default about four chunks per worker); each
    task gets the study and the project as text, so the workers need ``vantu`` but not the
    files. A study that cannot be used raises :class:`StudyError` (a ``ValueError``)
    naming the item.
    """
    setup = _setup(study, offshore)
    _engine.check_study(setup)
    total = _engine.study_realization_count(setup)
    if client is None:
        chunks = [_engine.run_study_realizations(setup, 0, total, threads or os.cpu_count() or 1)]
    else:
        workers = max(1, len(client.scheduler_info().get("workers", {})))
        size = chunk_size or max(1, math.ceil(total / (4 * workers)))
        shared = client.scatter(setup, broadcast=True)
        futures = [client.submit(_run_chunk, shared, start, min(start + size, total), pure=False)
                   for start in range(0, total, size)]
        chunks = client.gather(futures)
    return StudyResults(_engine.summarize_study(setup, chunks))


class StudyResults:
    """The results of a study as pandas tables, the unit in each column name.

    ``realizations``: one row per realization (its number, whether it ran, the sampled
    values, each method's ultimate capacity at the pile's penetration, the settlement at
    the largest load); ``statistics``: per method and penetration step the mean, standard
    deviation and 5, 10, 50, 90 and 95 % values of the capacities; ``sensitivity``: per
    parameter and method the rank correlation with the capacity at the pile's penetration;
    ``project_run``: the project's own capacities; ``not_run``: the realizations whose
    sample made the project invalid, with the reason.
    """

    def __init__(self, outcome):
        self._outcome = outcome
        self._dict = json.loads(outcome.json())

    def to_dict(self):
        """The results as the object that ``vantu-run --study`` writes as STUDY.results.json."""
        return json.loads(self._outcome.json())

    def table(self, name):
        """The table ``name`` as a DataFrame."""
        t = self._dict[name]
        return pd.DataFrame(t["rows"], columns=t["columns"])

    @property
    def realizations(self):
        return self.table("realizations")

    @property
    def statistics(self):
        return self.table("statistics")

    @property
    def sensitivity(self):
        return self.table("sensitivity")

    @property
    def project_run(self):
        return self.table("project_run")

    @property
    def not_run(self):
        return self.table("not_run")

    @property
    def units(self):
        """The unit words of the column names, by quantity (length, force, movement)."""
        return dict(self._dict["units"])

    def write(self, folder):
        """Write NAME.results.json and the folder NAME.csv/ into ``folder``; return the paths."""
        return self._outcome.write(fspath(folder))
