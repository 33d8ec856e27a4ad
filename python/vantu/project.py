"""A project as the desktop program holds it: loaded, edited value by value, saved.

    >>> p = vantu.Project.load("pile.vt6d")
    >>> p.layers[1].top.friction_angle = 34
    >>> p.pile.total_length = 90
    >>> p.save("pile2.vt6d")

Values are in the project's unit system, as the dialogs show them, and are named after
the dialogs' captions in snake case. A value that a dialog's entry field would refuse
(out of its range, not a number, a fraction where a whole number is asked for) raises
``ValueError`` naming the value.
"""

import numbers
import warnings
from collections.abc import Sequence
from os import fspath

from . import _engine

#: The capacity methods by code (1 to 9), named as in the results.
METHODS = ("FHWA", "USACE", "Revised Lambda", "API RP-2A", "User-specified", "NGI", "ICP", "Fugro", "UWA")
#: The unit systems by number.
UNITS = {1: "English", 2: "S.I."}

_PILE_VALUES = (
    "outside_diameter", "inside_diameter", "total_length", "end_section_length",
    "end_section_inner_diameter", "zero_friction_length", "stickup_length", "perimeter",
    "tip_area", "plug_condition", "pile_type", "taper_angle", "elastic_modulus",
    "area_option", "constant_area",
)


def _number(name, value):
    """``value`` as a float, or ValueError naming the value."""
    if isinstance(value, bool) or not isinstance(value, numbers.Real):
        raise ValueError(f"{name}: a number is expected, not {value!r}")
    return float(value)


def _pairs(name, rows):
    """``rows`` as a list of (float, float), or ValueError naming the value."""
    pairs = []
    for row in rows:
        try:
            first, second = row
        except (TypeError, ValueError):
            raise ValueError(f"{name}: a (depth, value) pair is expected, not {row!r}") from None
        pairs.append((_number(name, first), _number(name, second)))
    return pairs


def _text_property(name, doc):
    """A text value of the project (the title dialog)."""
    return property(lambda self: getattr(self._data, name),
                    lambda self, text: setattr(self._data, name, str(text)), doc=doc)


class _Values:
    """Named values of a project, read and written through the project's rules."""

    _names = ()

    def __init__(self, data):
        object.__setattr__(self, "_data", data)

    def __dir__(self):
        return list(self._names)

    def __getattr__(self, name):
        if name not in self._names:
            raise AttributeError(name)
        return self._data.get(name)

    def __setattr__(self, name, value):
        if name not in self._names:
            raise AttributeError(f"no value {name!r}")
        self._data.set(name, _number(name, value))

    def to_dict(self):
        """Every value by name."""
        return {name: getattr(self, name) for name in self._names}

    def __repr__(self):
        return f"{type(self).__name__}({self.to_dict()})"


class Pile(_Values):
    """The pile: its type, section, lengths and material (the pile dialogs).

    ``pile_type`` is 1 steel pipe, 2 timber, 3 precast concrete, 4 Raymond step-taper,
    5 Raymond uniform taper, 6 H-pile, 7 tapered portion of monotube; ``circular`` the
    section of a precast concrete pile; ``area_option`` 0 area from the section,
    1 constant area, 2 the cross-section table; ``plug_condition`` 0 computed,
    1 plugged, 2 unplugged.
    """

    _names = _PILE_VALUES

    @property
    def circular(self):
        """Whether the section is circular (or tubular)."""
        return self._data.circular

    @property
    def area_table(self):
        """The cross-section table used when ``area_option`` is 2: (distance from the pile
        head, cross-section area) pairs, 2 to 100 rows, distances that do not decrease."""
        return self._data.area_table

    def __setattr__(self, name, value):
        if name == "circular":
            self._data.circular = bool(value)
        elif name == "area_table":
            self._data.area_table = _pairs(name, value)
        else:
            super().__setattr__(name, value)


class LayerValues:
    """A soil layer's values at its top or its bottom (the layer data dialog).

    A sand layer has ``effective_unit_weight``, ``friction_angle``, ``blow_count``,
    ``ko``, ``nq``, ``cone_resistance``, ``user_unit_side_friction`` and
    ``user_unit_end_bearing``; a clay layer ``effective_unit_weight``,
    ``undrained_shear_strength``, ``remolded_shear_strength``, ``plasticity_index``,
    ``yield_stress_ratio``, ``cone_resistance`` and the two user-specified values. A sand
    layer is entered as friction angles or as blow counts: giving one a non-zero value
    sets the other to 0 at the top and the bottom.
    """

    def __init__(self, data, row, location):
        object.__setattr__(self, "_where", (data, row, location))

    def __dir__(self):
        data, row, _ = self._where
        return data.value_names(row)

    def __getattr__(self, name):
        data, row, location = self._where
        return data.value_get(row, location, name)

    def __setattr__(self, name, value):
        data, row, location = self._where
        data.value_set(row, location, name, _number(name, value))

    def to_dict(self):
        """Every value of the layer's soil type by name."""
        return {name: getattr(self, name) for name in dir(self)}

    def __repr__(self):
        return f"LayerValues({self.to_dict()})"


class Layer:
    """One soil layer (a row of the soil layers grid): ``layers[0]`` is Layer 1."""

    _names = tuple(_engine.LAYER_VALUES)

    def __init__(self, data, row):
        object.__setattr__(self, "_where", (data, row))

    @property
    def soil_type(self):
        """"sand" or "clay"; a change keeps the unit weights and user-specified values."""
        data, row = self._where
        return data.soil_type(row)

    @property
    def top(self):
        """The values at the top of the layer."""
        data, row = self._where
        return LayerValues(data, row, 0)

    @property
    def bottom(self):
        """The values at the bottom of the layer."""
        data, row = self._where
        return LayerValues(data, row, 1)

    def __getattr__(self, name):
        if name not in self._names:
            raise AttributeError(name)
        data, row = self._where
        return data.layer_get(row, name)

    def __setattr__(self, name, value):
        data, row = self._where
        if name == "soil_type":
            _soil_type(value)
            data.set_soil_type(row, value)
        elif name in self._names:
            data.layer_set(row, name, _number(name, value))
        else:
            raise AttributeError(f"no value {name!r}")

    def __repr__(self):
        data, row = self._where
        values = {name: getattr(self, name) for name in self._names}
        return f"Layer {row + 1}: {self.soil_type}, {values}"


def _soil_type(value):
    if not isinstance(value, str):
        raise ValueError(f"soil_type: \"sand\" or \"clay\" is expected, not {value!r}")
    return value


class Layers(Sequence):
    """The soil layers, top down, as the soil layers window holds them: ``layers[0]`` is
    Layer 1. Layers are added and removed as a list's items are::

        p.layers.append(soil_type="clay", bottom_depth=120)    # "Add Layer"
        p.layers.insert(0, soil_type="sand", bottom_depth=5)    # "Insert Layer" before Layer 1
        del p.layers[2]                                          # "Delete Layer"

    A new layer needs its bottom depth (between the bottoms of the layers around it) and
    may be given its other numbers by name; its values at top and bottom start at 0 and
    are set afterwards (``p.layers[i].top``). A project has 1 to 40 layers. A layer stands
    for its place in the list: after an insertion ``p.layers[i]`` is the layer now there.
    """

    def __init__(self, data):
        self._data = data

    def __len__(self):
        return self._data.layer_count

    def __getitem__(self, index):
        if isinstance(index, slice):
            return [Layer(self._data, row) for row in range(len(self))[index]]
        return Layer(self._data, self._row(index))

    def __delitem__(self, index):
        if isinstance(index, slice):
            raise TypeError("layers: delete one layer at a time")
        self._data.delete_layer(self._row(index))

    def insert(self, index, soil_type="sand", *, bottom_depth, **values):
        """Put a new layer before layer ``index`` (as ``list.insert`` places an item);
        ``values`` are its other numbers by name (``max_side_friction`` ...)."""
        if isinstance(index, bool) or not isinstance(index, numbers.Integral):
            raise TypeError(f"layers: a layer index is a whole number, not {index!r}")
        count = len(self)
        row = min(max(index + count if index < 0 else index, 0), count)
        unknown = set(values) - set(Layer._names)
        if unknown:
            raise AttributeError(f"no value {sorted(unknown)[0]!r}")
        self._data.insert_layer(row, _soil_type(soil_type), _number("bottom_depth", bottom_depth))
        try:
            layer = Layer(self._data, row)
            for name, value in values.items():
                setattr(layer, name, value)
        except Exception:
            self._data.delete_layer(row)
            raise
        return layer

    def append(self, soil_type="sand", *, bottom_depth, **values):
        """Add a new last layer (as "Add Layer" does); see :meth:`insert`."""
        return self.insert(len(self), soil_type, bottom_depth=bottom_depth, **values)

    def _row(self, index):
        if isinstance(index, bool) or not isinstance(index, numbers.Integral):
            raise TypeError(f"layers: a layer index is a whole number, not {index!r}")
        count = len(self)
        row = index + count if index < 0 else index
        if not 0 <= row < count:
            raise IndexError(f"no layer {index}: the project has {count} layers")
        return row

    def __repr__(self):
        return "[" + ",\n ".join(repr(layer) for layer in self) + "]"


class Project:
    """A project of the desktop program, loaded from its file.

    Besides ``pile``, ``layers``, ``methods`` and ``units``, the project has the values of
    the computation method and control options dialogs: ``settlement_method`` (the method
    for unit load transfers, a code of :data:`METHODS`), ``reduced_resistance``,
    ``critical_depth_option``, ``critical_depth``, ``clay_drained``, ``load_type``
    (0 compression, 1 tension), ``tension_reduction``, ``increment_length``,
    ``print_interval`` and ``print_extra_tz``.
    """

    _names = tuple(n for n in _engine.PROJECT_VALUES if n not in _PILE_VALUES)

    def __init__(self, data):
        object.__setattr__(self, "_data", data)
        object.__setattr__(self, "pile", Pile(data))

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self._names))

    def __getattr__(self, name):
        if name not in self._names:
            raise AttributeError(name)
        return self._data.get(name)

    def __setattr__(self, name, value):
        if name in self._names:
            self._data.set(name, _number(name, value))
        elif hasattr(type(self), name):
            object.__setattr__(self, name, value)
        else:
            raise AttributeError(f"no value {name!r}")

    @classmethod
    def load(cls, path, offshore=False):
        """Open a project file (``.vt6d``, or the older ``.vtd``) as the desktop program does.

        The CPT file and the water-table file beside it are read too. ``offshore=True``
        opens it as the offshore edition does, keeping its offshore methods and data.
        What the program would have shown on opening (an offshore file's methods set
        back, a water-table file it could not read) is issued as a warning. A file that
        cannot be read raises ValueError naming the line and item.
        """
        data = _engine.ProjectData(fspath(path), offshore)
        for note in data.notes:
            warnings.warn(note.replace("\r", "\n"), stacklevel=2)
        return cls(data)

    def save(self, path):
        """Save the project as the desktop program's Save As does: the project file and
        the CPT file (and the water-table file) beside it; the project is then that file's."""
        self._data.save(fspath(path))

    @property
    def file_name(self):
        """The project file the project was loaded from or last saved to."""
        return self._data.file_name

    @property
    def layers(self):
        """The soil layers, top down: ``layers[0]`` is Layer 1 (see :class:`Layers`)."""
        return Layers(self._data)

    @property
    def tz_depths(self):
        """The depths below the ground surface at which the t-z curves generated for
        verification are printed (1 to 100 depths of 0 or more). They are saved, and
        printed, when ``print_extra_tz`` is 1."""
        return self._data.tz_depths

    @tz_depths.setter
    def tz_depths(self, depths):
        self._data.tz_depths = [_number("tz_depths", d) for d in depths]

    @property
    def cpt(self):
        """The CPT curve: (depth, cone resistance Qc) pairs, Qc in ksf or kPa, up to 1000
        points with depths that do not decrease; saved as the project's CPT file."""
        return self._data.cpt

    @cpt.setter
    def cpt(self, points):
        self._data.cpt = _pairs("cpt", points)

    @property
    def methods(self):
        """The names of the selected capacity methods; set it with names or codes."""
        return [METHODS[code - 1] for code in self._data.methods]

    @methods.setter
    def methods(self, methods):
        codes = []
        for m in methods:
            if isinstance(m, str):
                if m not in METHODS:
                    raise ValueError(f"methods: no method {m!r}; the methods are {', '.join(METHODS)}")
                codes.append(METHODS.index(m) + 1)
            else:
                codes.append(int(_number("methods", m)))
        self._data.methods = codes

    @property
    def units(self):
        """The unit system, "English" (kips, ft, in) or "S.I." (kN, m, mm); setting it
        converts every value, as the Options menu does."""
        return UNITS[self._data.unit_system]

    @units.setter
    def units(self, system):
        numbers_by_name = {name: number for number, name in UNITS.items()}
        if system not in numbers_by_name:
            raise ValueError(f"units: \"English\" or \"S.I.\" is expected, not {system!r}")
        self._data.unit_system = numbers_by_name[system]

    title = _text_property("title", "The project description.")
    designer = _text_property("designer", "The name of the designer.")
    job_number = _text_property("job_number", "The job number.")

    @property
    def water_table_depth(self):
        """The depth of the water table below the ground surface, or None."""
        return self._data.water_table_depth

    @water_table_depth.setter
    def water_table_depth(self, depth):
        self._data.water_table_depth = None if depth is None else _number("water_table_depth", depth)

    def __repr__(self):
        return f"Project({self.file_name!r}, {self.units}, {len(self.layers)} layers)"
