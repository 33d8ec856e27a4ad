"""The results of one analysis, as pandas tables."""

import json

import pandas as pd


class Results:
    """What one analysis gave: the status, the messages and every table of the results.

    The tables are those of the JSON results (``to_dict()``); each method's are found by
    its name ("FHWA", "USACE", "Revised Lambda", "API RP-2A", "User-specified", "NGI",
    "ICP", "Fugro", "UWA") or its code (1 to 9).
    """

    def __init__(self, run):
        self._run = run
        self._dict = None

    @property
    def status(self):
        """0: the run went through; 1: stopped at a check; 2: unusable input."""
        return self._run.status

    @property
    def messages(self):
        """What the run said: warnings, the reason it stopped or refused the input."""
        return self._run.messages

    def to_dict(self):
        """The results as the object that ``vantu-run --json`` writes."""
        if self._dict is None:
            self._dict = json.loads(self._run.json())
        return self._dict

    def report(self):
        """The report text, made on demand."""
        return self._run.report()

    @property
    def methods(self):
        """The names of the methods that ran, in the order of the results."""
        return [m["name"] for m in self.to_dict()["methods"]]

    def capacity(self, method):
        """A method's capacities at every penetration step."""
        return _frame(self._method(method)["capacity"])

    def segments(self, method):
        """A method's values segment by segment."""
        return _frame(self._method(method)["segments"])

    def load_settlement(self):
        """The load-settlement analysis at its nine tip movements."""
        return self._load_transfer_table("load_settlement")

    def load_settlement_curve(self):
        """The load-settlement curve at 65 tip movements, for reading a service load."""
        return self._load_transfer_table("load_settlement_curve")

    def load_distribution(self):
        """The load down the pile at each of the nine tip movements."""
        return self._load_transfer_table("load_distribution")

    def tz_curves(self):
        """The t-z curves of the load-transfer analysis."""
        return self._load_transfer_table("tz_curves")

    def qw_curve(self):
        """The Q-w curve of the pile tip."""
        return self._load_transfer_table("qw_curve")

    def _method(self, method):
        for m in self.to_dict()["methods"]:
            if method in (m["name"], m["code"]):
                return m
        raise KeyError(f"no results of the method {method!r}; these ran: {', '.join(self.methods) or 'none'}")

    def _load_transfer_table(self, name):
        transfer = self.to_dict()["load_transfer"]
        if transfer is None:
            raise KeyError("no load-transfer analysis ran")
        return _frame(transfer[name])


def _frame(table):
    """A results table (columns and rows) as a DataFrame."""
    return pd.DataFrame(table["rows"], columns=table["columns"])
