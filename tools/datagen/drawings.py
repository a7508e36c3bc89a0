#!/usr/bin/env python3
"""Generates the dimension drawings data/gfx/<cc>_<tt>.svg of the formula-based bodies.

This script is the maintained source of the drawings of the prismatic bodies (category 0, 00_00 ... 00_30),
the solid bodies (category 1, 01_00 ... 01_23), the extra bodies (category 4, 04_00 ... 04_05) and of the
neutral placeholder shown when a type has no drawing (placeholder.svg). The drawings of the table-based
families (categories 2, 3 and the user-defined examples) are made by family_pictures.py in the same style.

The dimension symbols are not typed in here: they are read from the installed body description files
data/ger/trans.txt, solid.txt and extra.txt (Windows-1252, TAB separated), so a drawing always labels an
entry with the symbol its entry caption shows. Every drawing must use every input symbol of its type at
least once; a missing one is reported like a misplaced label (below). Greek names ("alpha") are drawn as
the Greek letter, trailing indices as subscripts and apostrophes as primes.

Every drawing is 320 x 240 user units: body outlines 2 px dark grey, hidden lines dashed, centre lines
dash-dotted, cut faces lightly tinted, dimension lines 1 px blue-grey with filled arrowheads and extension
lines, symbols italic 14 px. Only the SVG subset that Qt's SVG renderer draws is used: no markers, no CSS,
no clip paths, no baseline shifts (subscripts are separate text elements).

Label positions are checked: the script reports a label that touches a line, another label or the edge of
the picture, and ends with an error status on such a finding unless --force is given.

Run from anywhere:  python3 tools/datagen/drawings.py [--force] [00_16 01_23 ...]
(with names given, only those drawings are written)
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
GFX = os.path.join(REPO, "data", "gfx")
DESCRIPTIONS = {0: "trans.txt", 1: "solid.txt", 4: "extra.txt"}

W, H = 320, 240
INK = "#303030"  # body outlines, visible and hidden edges
DIM = "#3a5f8a"  # dimension lines, arrowheads and symbols
CEN = "#808080"  # centre lines and phantom lines
CUT = "#e3e9f0"  # tint of cut faces
FONT = "DejaVu Sans, Arial, sans-serif"
FS, FS_SUB = 14, 10
ARROW_LEN, ARROW_HALF = 7.0, 2.2

SVG_HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">'
SVG_HEAD = SVG_HEAD.format(W, H)

GREEK = {"alpha": "\u03b1", "beta": "\u03b2", "gamma": "\u03b3", "phi": "\u03c6"}

# Advance widths of DejaVu Sans Oblique in em, for centring the labels.
ADVANCE = {
    "a": 0.613, "b": 0.635, "c": 0.55, "d": 0.635, "e": 0.615, "f": 0.352, "g": 0.635, "h": 0.634,
    "i": 0.278, "j": 0.278, "k": 0.579, "l": 0.278, "m": 0.974, "n": 0.634, "o": 0.612, "p": 0.635,
    "q": 0.635, "r": 0.411, "s": 0.521, "t": 0.392, "u": 0.634, "v": 0.592, "w": 0.818, "x": 0.592,
    "y": 0.592, "z": 0.525, "A": 0.684, "B": 0.686, "C": 0.698, "D": 0.77, "E": 0.632, "F": 0.575,
    "G": 0.775, "H": 0.752, "I": 0.295, "J": 0.295, "K": 0.656, "L": 0.557, "M": 0.863, "N": 0.748,
    "O": 0.787, "P": 0.603, "Q": 0.787, "R": 0.695, "S": 0.635, "T": 0.611, "U": 0.732, "V": 0.684,
    "W": 0.989, "X": 0.685, "Y": 0.611, "Z": 0.685, "\u03b1": 0.659, "\u03b2": 0.638, "\u03b3": 0.592,
    "\u03c6": 0.66, "\u2032": 0.227, "\u2033": 0.374,
}
DIGIT_ADVANCE = 0.636
CAP = 10.4  # height of the label box (ascender of the italic letters at 14 px)
SUB_DROP = 3.5  # how far a subscript reaches below the baseline


# ----------------------------------------------------------------------------------------------------------
# Small vector helpers (SVG user space: x to the right, y downwards; angles in degrees counter-clockwise
# as seen on the screen, so the direction of angle a is (cos a, -sin a)).


def add(p, q):
    return (p[0] + q[0], p[1] + q[1])


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1])


def mul(p, k):
    return (p[0] * k, p[1] * k)


def length(p):
    return math.hypot(p[0], p[1])


def unit(p):
    n = length(p)
    return (p[0] / n, p[1] / n)


def direction(angle):
    a = math.radians(angle)
    return (math.cos(a), -math.sin(a))


def polar(c, r, angle):
    return add(c, mul(direction(angle), r))


def left_normal(u):
    """Normal of u that points to its left on the screen (up for a vector pointing to the right)."""
    return (u[1], -u[0])


def fmt(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pt(p):
    return fmt(p[0]) + "," + fmt(p[1])


# ----------------------------------------------------------------------------------------------------------
# Symbols


def split_symbol(symbol):
    """Returns (main text, subscript) of a description file symbol."""
    for name, letter in GREEK.items():
        if symbol.startswith(name):
            return letter, symbol[len(name):]
    bare = symbol.rstrip("'")
    primes = len(symbol) - len(bare)
    if primes:
        return bare + ("\u2032" if primes == 1 else "\u2033"), ""
    return symbol[0], symbol[1:]


def advance(text, size):
    return sum(ADVANCE.get(ch, DIGIT_ADVANCE) for ch in text) * size


def label_size(symbol):
    main, index = split_symbol(symbol)
    w = advance(main, FS) + (advance(index, FS_SUB) + 0.5 if index else 0.0)
    return w, CAP + (SUB_DROP if index else 0.0)


def read_description(path):
    """Returns {type number: [input symbols]} of a body description file."""
    with open(path, "rb") as f:
        lines = [ln for ln in f.read().decode("cp1252").replace("\r", "").split("\n") if ln.strip()]
    cells = [ln.split("\t") for ln in lines]
    types = {}
    i = 1
    while i < len(cells):
        if not cells[i][0].startswith("[--") or i + 2 >= len(cells):
            i += 1
            continue
        number = int(cells[i + 1][0])
        head = cells[i + 2]
        inputs = []
        j = i + 3
        if head[0].endswith("Input"):
            n = int(head[1])
            inputs = [c[1] for c in cells[j:j + n]]
            j += n
        types[number] = inputs
        i = j
    return types


# ----------------------------------------------------------------------------------------------------------
# Paths with sampled geometry (the samples feed the label check)


class Path:
    def __init__(self):
        self.d = []
        self.polys = []
        self.start = None
        self.cur = None

    def M(self, p):
        self.d.append("M" + pt(p))
        self.polys.append([p])
        self.start = self.cur = p
        return self

    def L(self, *points):
        for p in points:
            self.d.append("L" + pt(p))
            self.polys[-1].append(p)
            self.cur = p
        return self

    def A(self, r, p, large=0, sweep=0):
        self.d.append("A%s %s 0 %d %d %s" % (fmt(r), fmt(r), large, sweep, pt(p)))
        self.polys[-1].extend(arc_samples(self.cur, p, r, large, sweep))
        self.cur = p
        return self

    def Q(self, c, p):
        self.d.append("Q%s %s" % (pt(c), pt(p)))
        p0 = self.cur
        for i in range(1, 17):
            t = i / 16.0
            a, b, e = (1 - t) ** 2, 2 * t * (1 - t), t * t
            self.polys[-1].append((a * p0[0] + b * c[0] + e * p[0], a * p0[1] + b * c[1] + e * p[1]))
        self.cur = p
        return self

    def Z(self):
        self.d.append("Z")
        self.polys[-1].append(self.start)
        self.cur = self.start
        return self

    def text(self):
        return "".join(self.d)


def arc_samples(p1, p2, r, large, sweep):
    """Points along an SVG circular arc (the endpoint parametrisation SVG paths use)."""
    x1p, y1p = (p1[0] - p2[0]) / 2.0, (p1[1] - p2[1]) / 2.0
    q = x1p * x1p + y1p * y1p
    if q == 0:
        return [p2]
    r = max(r, math.sqrt(q))
    coef = math.sqrt(max(0.0, (r * r - q) / q))
    if large == sweep:
        coef = -coef
    cxp, cyp = coef * y1p, -coef * x1p
    cx, cy = cxp + (p1[0] + p2[0]) / 2.0, cyp + (p1[1] + p2[1]) / 2.0
    t1 = math.atan2((y1p - cyp) / r, (x1p - cxp) / r)
    t2 = math.atan2((-y1p - cyp) / r, (-x1p - cxp) / r)
    dt = t2 - t1
    if sweep == 0 and dt > 0:
        dt -= 2 * math.pi
    if sweep == 1 and dt < 0:
        dt += 2 * math.pi
    n = max(4, int(abs(dt) * r / 4))
    return [(cx + r * math.cos(t1 + dt * i / n), cy + r * math.sin(t1 + dt * i / n)) for i in range(1, n + 1)]


def circle_path(c, r):
    a, b = (c[0] + r, c[1]), (c[0] - r, c[1])
    return Path().M(a).A(r, b, 1, 1).A(r, a, 1, 1).Z()


def poly_path(points, closed=True):
    p = Path().M(points[0]).L(*points[1:])
    return p.Z() if closed else p


def arc_path(c, r, a1, a2):
    """Arc of radius r around c from angle a1 counter-clockwise to angle a2 (degrees, screen sense)."""
    span = (a2 - a1) % 360 or 360
    return Path().M(polar(c, r, a1)).A(r, polar(c, r, a2), 1 if span > 180 else 0, 0)


# ----------------------------------------------------------------------------------------------------------
# Drawing


class Fig:
    """One dimension drawing: layers of body geometry, construction lines, dimensions and symbols."""

    def __init__(self, name, symbols):
        self.name = name
        self.symbols = symbols
        self.used = set()
        self.layers = {k: [] for k in ("cut", "body", "thin", "hidden", "centre", "dim", "arrow", "dot")}
        self.texts = []
        self.lines = []  # sampled polylines of everything drawn, for the label check
        self.boxes = []  # label boxes (x0, y0, x1, y1)

    # --- geometry layers ---

    def _add(self, layer, path, extra=""):
        self.layers[layer].append('<path d="%s"%s/>' % (path.text(), extra))
        self.lines.extend(path.polys)

    def body(self, path, cut=False):
        """Visible outline; cut faces are tinted (the even-odd rule leaves holes empty)."""
        if cut:
            self.layers["cut"].append('<path d="%s" fill-rule="evenodd"/>' % path.text())
        self._add("body", path)

    def thin(self, path):
        """Thin visible line: tangent edges and small marks."""
        self._add("thin", path)

    def hidden(self, path):
        self._add("hidden", path)

    def centre(self, path):
        self._add("centre", path)

    def line(self, layer, p, q):
        getattr(self, layer)(Path().M(p).L(q))

    def cross(self, c, rx, ry=None):
        """Centre lines of a circle or of a symmetric body around c."""
        ry = rx if ry is None else ry
        self.line("centre", (c[0] - rx, c[1]), (c[0] + rx, c[1]))
        self.line("centre", (c[0], c[1] - ry), (c[0], c[1] + ry))

    def dot(self, p, r=2.4):
        self.layers["dot"].append('<circle cx="%s" cy="%s" r="%s"/>' % (fmt(p[0]), fmt(p[1]), fmt(r)))

    # --- dimensions ---

    def _dimline(self, p, q):
        path = Path().M(p).L(q)
        self.layers["dim"].append('<path d="%s"/>' % path.text())
        self.lines.extend(path.polys)

    def _dimpath(self, path):
        self.layers["dim"].append('<path d="%s"/>' % path.text())
        self.lines.extend(path.polys)

    def arrow(self, tip, towards):
        """Filled arrowhead with its tip at tip, pointing in the direction towards."""
        u = unit(towards)
        n = left_normal(u)
        base = sub(tip, mul(u, ARROW_LEN))
        a, b = add(base, mul(n, ARROW_HALF)), sub(base, mul(n, ARROW_HALF))
        self.layers["arrow"].append("M%sL%sL%sZ" % (pt(tip), pt(a), pt(b)))
        self.lines.append([tip, a, b, tip])

    def extension(self, p, q):
        """Extension line from the feature point p to just beyond the dimension line point q."""
        d = sub(q, p)
        if length(d) < 4:
            return
        u = unit(d)
        self._dimline(add(p, mul(u, 2)), add(q, mul(u, 3)))

    def dim(self, p1, p2, q1, q2, k, arrows="in", tpos=0.5, at=None, side=None, gap=None, ext=True, tail=14):
        """Dimension of the distance p1-p2 drawn on the line q1-q2.

        arrows "in": arrowheads inside pointing outwards; "out": short dimension, arrowheads outside
        pointing inwards. The label goes to at (its centre) when given, otherwise beside the point at
        tpos along q1-q2, on the side away from the body (or on side, a direction vector).
        """
        if gap is None:
            gap = 6.0 if arrows == "out" else 3.5  # clear of the extension line ends beside a short one
        if ext:
            self.extension(p1, q1)
            self.extension(p2, q2)
        u = unit(sub(q2, q1))
        if arrows == "in":
            self._dimline(q1, q2)
            self.arrow(q1, mul(u, -1))
            self.arrow(q2, u)
        else:
            self._dimline(sub(q1, mul(u, tail)), add(q2, mul(u, tail)))
            self.arrow(q1, u)
            self.arrow(q2, mul(u, -1))
        if at is None:
            if side is None:
                away = sub(q1, p1) if length(sub(q1, p1)) > 0.5 else sub(q2, p2)
                side = unit(away)
            else:
                side = unit(side)
            m = add(q1, mul(sub(q2, q1), tpos))
            at = self.beside(m, side, k, gap)
        self.label(k, at)

    def beside(self, m, side, k, gap=3.5):
        """Centre of a label that sits gap units from the point m in the direction side."""
        w, h = label_size(self.symbols[k])
        reach = abs(side[0]) * w / 2 + abs(side[1]) * h / 2
        return add(m, mul(side, gap + reach))

    def on(self, p1, p2, k, **kw):
        """Dimension drawn directly between two points of the body (no extension lines); a short one
        (arrows="out", the default) has its arrowheads outside pointing inwards."""
        kw.setdefault("arrows", "out")
        self.dim(p1, p2, p1, p2, k, ext=False, **kw)

    def dh(self, p1, p2, y, k, **kw):
        """Horizontal dimension between the x of p1 and of p2, dimension line at height y."""
        self.dim(p1, p2, (p1[0], y), (p2[0], y), k, **kw)

    def dv(self, p1, p2, x, k, **kw):
        """Vertical dimension between the y of p1 and of p2, dimension line at x."""
        self.dim(p1, p2, (x, p1[1]), (x, p2[1]), k, **kw)

    def da(self, p1, p2, off, k, **kw):
        """Aligned dimension p1-p2, offset by off to the left of the direction p1 -> p2."""
        n = left_normal(unit(sub(p2, p1)))
        self.dim(p1, p2, add(p1, mul(n, off)), add(p2, mul(n, off)), k, **kw)

    def radius(self, c, r, angle, k, tpos=0.55, side=1, at=None):
        """Radius from the centre c to the arc at angle, arrowhead on the arc."""
        tip = polar(c, r, angle)
        self._dimline(c, tip)
        self.arrow(tip, direction(angle))
        if at is None:
            m = polar(c, r * tpos, angle)
            at = self.beside(m, direction(angle + 90 * side), k)
        self.label(k, at)

    def leader(self, tip, angle, length_, k, through=0.0, at=None):
        """Radius of a small arc: arrowhead on the arc at tip pointing inwards, line running outwards at
        angle (and through units inwards past the tip), label at the outer end."""
        u = direction(angle)
        self._dimline(sub(tip, mul(u, through)), add(tip, mul(u, length_)))
        self.arrow(tip, mul(u, -1))
        if at is None:
            at = self.beside(add(tip, mul(u, length_)), u, k, 2.5)
        self.label(k, at)

    def diameter(self, c, r, angle, k, at):
        """Diameter drawn across a circle through its centre, arrowheads on the circle."""
        u = direction(angle)
        a, b = sub(c, mul(u, r)), add(c, mul(u, r))
        self._dimline(a, b)
        self.arrow(a, mul(u, -1))
        self.arrow(b, u)
        self.label(k, at)

    def angle(self, c, r, a1, a2, k, at=None, lab_angle=None, lab_r=None):
        """Angle dimension: arc of radius r around c from a1 counter-clockwise to a2."""
        self._dimpath(arc_path(c, r, a1, a2))
        self.arrow(polar(c, r, a1), direction(a1 - 90))
        self.arrow(polar(c, r, a2), direction(a2 + 90))
        if at is None:
            mid = a1 + ((a2 - a1) % 360) / 2 if lab_angle is None else lab_angle
            if lab_r is None:
                at = self.beside(polar(c, r, mid), direction(mid), k, 3)
            else:
                at = polar(c, lab_r, mid)
        self.label(k, at)

    def label(self, k, centre):
        """Symbol of input k centred at centre; trailing indices as subscripts."""
        symbol = self.symbols[k]
        self.used.add(k)
        main, index = split_symbol(symbol)
        w, h = label_size(symbol)
        x0, y0 = centre[0] - w / 2, centre[1] - h / 2
        base = y0 + CAP
        self.texts.append('<text x="%s" y="%s">%s</text>' % (fmt(x0), fmt(base), main))
        if index:
            xs = x0 + advance(main, FS) + 0.5
            self.texts.append('<text x="%s" y="%s" font-size="%d">%s</text>'
                              % (fmt(xs), fmt(base + 4), FS_SUB, index))
        self.boxes.append((x0, y0, x0 + w, y0 + h, symbol))

    # --- output ---

    def svg(self):
        out = [SVG_HEAD, '<rect width="%d" height="%d" fill="#fff"/>' % (W, H)]
        L = self.layers
        if L["cut"]:
            out.append('<g fill="%s" stroke="none">%s</g>' % (CUT, "".join(L["cut"])))
        if L["centre"]:
            out.append('<g fill="none" stroke="%s" stroke-width="0.8" stroke-dasharray="12 3 2 3">%s</g>'
                       % (CEN, "".join(L["centre"])))
        if L["hidden"]:
            out.append('<g fill="none" stroke="%s" stroke-width="1" stroke-dasharray="5 3">%s</g>'
                       % (INK, "".join(L["hidden"])))
        if L["thin"]:
            out.append('<g fill="none" stroke="%s" stroke-width="1">%s</g>' % (INK, "".join(L["thin"])))
        if L["body"]:
            out.append('<g fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round" '
                       'stroke-linecap="round">%s</g>' % (INK, "".join(L["body"])))
        if L["dot"]:
            out.append('<g fill="%s">%s</g>' % (INK, "".join(L["dot"])))
        if L["dim"]:
            out.append('<g fill="none" stroke="%s" stroke-width="1">%s</g>' % (DIM, "".join(L["dim"])))
        if L["arrow"]:
            out.append('<path fill="%s" d="%s"/>' % (DIM, "".join(L["arrow"])))
        if self.texts:
            out.append('<g fill="%s" font-family="%s" font-size="%d" font-style="italic">%s</g>'
                       % (DIM, FONT, FS, "".join(self.texts)))
        out.append("</svg>")
        return "\n".join(out) + "\n"

    # --- checks ---

    def problems(self):
        found = []
        missing = [self.symbols[k] for k in range(len(self.symbols)) if k not in self.used]
        if missing:
            found.append("symbols not shown: " + ", ".join(missing))
        for i, (x0, y0, x1, y1, s) in enumerate(self.boxes):
            if x0 < 1 or y0 < 1 or x1 > W - 1 or y1 > H - 1:
                found.append("label %s leaves the picture" % s)
            bx = (x0 - 0.5, y0 - 0.5, x1 + 0.5, y1 + 0.5)
            for poly in self.lines:
                if any(segment_hits_box(poly[j], poly[j + 1], bx) for j in range(len(poly) - 1)):
                    found.append("label %s touches a line near %s" % (s, pt(poly[0])))
                    break
            for (a0, b0, a1, b1, s2) in self.boxes[i + 1:]:
                if x0 < a1 + 1 and a0 < x1 + 1 and y0 < b1 + 1 and b0 < y1 + 1:
                    found.append("labels %s and %s overlap" % (s, s2))
        return found


def segment_hits_box(p, q, box):
    """Liang-Barsky test of the segment p-q against an axis-parallel box."""
    x0, y0, x1, y1 = box
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for pp, qq in ((-dx, p[0] - x0), (dx, x1 - p[0]), (-dy, p[1] - y0), (dy, y1 - p[1])):
        if pp == 0:
            if qq < 0:
                return False
        else:
            t = qq / pp
            if pp < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                return False
    return True


# ----------------------------------------------------------------------------------------------------------
# Prismatic bodies: the cross-section in front and, to its right, the side view with the length L.

SIDE_X0, SIDE_X1 = 238, 294


def side_view(f, top, bottom, k_len, visible=(), hidden=(), thin=(), centre=(), dim_y=None):
    """Side view of a prism of the given height range; horizontal edges at the listed heights."""
    f.body(poly_path([(SIDE_X0, top), (SIDE_X1, top), (SIDE_X1, bottom), (SIDE_X0, bottom)]))
    for y in visible:
        f.line("body", (SIDE_X0, y), (SIDE_X1, y))
    for y in thin:
        f.line("thin", (SIDE_X0, y), (SIDE_X1, y))
    for y in hidden:
        f.line("hidden", (SIDE_X0, y), (SIDE_X1, y))
    for y in centre:
        f.line("centre", (SIDE_X0 - 7, y), (SIDE_X1 + 7, y))
    f.dh((SIDE_X0, bottom), (SIDE_X1, bottom), bottom + 22 if dim_y is None else dim_y, k_len)


def p00(f):  # rectangle: a (width), b (height), L
    x0, x1, y0, y1 = 45, 175, 62, 162
    f.body(poly_path([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), cut=True)
    f.dh((x0, y1), (x1, y1), y1 + 22, 0)
    f.dv((x0, y0), (x0, y1), x0 - 22, 1)
    side_view(f, y0, y1, 2)


def p01(f):  # square: a, L
    x0, y0, a = 55, 57, 110
    f.body(poly_path([(x0, y0), (x0 + a, y0), (x0 + a, y0 + a), (x0, y0 + a)]), cut=True)
    f.dh((x0, y0 + a), (x0 + a, y0 + a), y0 + a + 22, 0)
    f.dv((x0, y0), (x0, y0 + a), x0 - 22, 0)
    side_view(f, y0, y0 + a, 1)


def p02(f):  # square with a round bore: a, d, L
    x0, y0, a, r = 50, 52, 120, 32
    c = (x0 + a / 2, y0 + a / 2)
    p = poly_path([(x0, y0), (x0 + a, y0), (x0 + a, y0 + a), (x0, y0 + a)])
    hole = circle_path(c, r)
    both = Path()
    both.d, both.polys = p.d + hole.d, p.polys + hole.polys
    f.body(both, cut=True)
    f.cross(c, r + 8)
    f.diameter(c, r, 35, 1, polar(c, 19, 132))
    f.dh((x0, y0 + a), (x0 + a, y0 + a), y0 + a + 22, 0)
    f.dv((x0, y0), (x0, y0 + a), x0 - 22, 0)
    side_view(f, y0, y0 + a, 2, hidden=(c[1] - r, c[1] + r), centre=(c[1],))


def p03(f):  # isosceles trapezoid: a1 (long base), a2 (short base), h, L
    cx, y0, y1, a1, a2 = 112, 62, 162, 140, 76
    pts = [(cx - a2 / 2, y0), (cx + a2 / 2, y0), (cx + a1 / 2, y1), (cx - a1 / 2, y1)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[3], pts[2], y1 + 22, 0)
    f.dh(pts[0], pts[1], y0 - 20, 1)
    f.dv(pts[0], pts[3], pts[3][0] - 22, 2)
    side_view(f, y0, y1, 3)


def p04(f):  # parallelogram: a (side), h (height), a1 (overall width), L
    x0, y0, y1, a, c = 42, 68, 158, 100, 36
    pts = [(x0 + c, y0), (x0 + c + a, y0), (x0 + a, y1), (x0, y1)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[0], pts[1], y0 - 20, 0)
    f.dv(pts[0], pts[3], x0 - 20, 1)
    f.dh(pts[3], pts[1], y1 + 22, 2)
    side_view(f, y0, y1, 3)


def p05(f):  # isosceles triangle: a (base), h, L
    cx, y0, y1, a = 112, 52, 162, 140
    pts = [(cx, y0), (cx + a / 2, y1), (cx - a / 2, y1)]
    f.body(poly_path(pts), cut=True)
    f.line("centre", (cx, y0 - 8), (cx, y1 + 8))
    f.dh(pts[2], pts[1], y1 + 22, 0)
    f.dv(pts[0], pts[2], pts[2][0] - 20, 1)
    side_view(f, y0, y1, 2)


def p06(f):  # right isosceles triangle: a (leg), L
    x0, y1, a = 52, 167, 115
    pts = [(x0, y1 - a), (x0 + a, y1), (x0, y1)]
    f.body(poly_path(pts), cut=True)
    f.thin(poly_path([(x0, y1 - 12), (x0 + 12, y1 - 12), (x0 + 12, y1)], closed=False))
    f.dh(pts[2], pts[1], y1 + 22, 0)
    f.dv(pts[0], pts[2], x0 - 22, 0)
    side_view(f, y1 - a, y1, 1)


def p07(f):  # fillet section (square r x r less a quarter circle of radius r): r, L
    x0, y1, r = 52, 167, 115
    c = (x0 + r, y1 - r)
    f.body(Path().M((x0, y1)).L((x0 + r, y1)).A(r, (x0, y1 - r), 0, 1).Z(), cut=True)
    f.cross(c, 8)
    f.radius(c, r, 225, 0, tpos=0.5, side=-1)
    f.dh((x0, y1), (x0 + r, y1), y1 + 22, 0)
    side_view(f, y1 - r, y1, 1)


def p08(f):  # circle: d, L
    c, r = (112, 120), 62
    f.body(circle_path(c, r), cut=True)
    f.cross(c, r + 8)
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] - r - 20, 0)
    side_view(f, c[1] - r, c[1] + r, 1, centre=(c[1],))


def p09(f):  # semicircle: d, L
    c, r = (112, 152), 72
    f.body(Path().M((c[0] - r, c[1])).A(r, (c[0] + r, c[1]), 0, 1).Z(), cut=True)
    f.line("centre", (c[0], c[1] - r - 8), (c[0], c[1] + 8))
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] + 22, 0)
    side_view(f, c[1] - r, c[1], 1)


def p10(f):  # quarter circle: r, L
    c, r = (52, 167), 118
    f.body(Path().M(c).L((c[0] + r, c[1])).A(r, (c[0], c[1] - r), 0, 0).Z(), cut=True)
    f.radius(c, r, 45, 0, tpos=0.5, side=1)
    f.dh(c, (c[0] + r, c[1]), c[1] + 22, 0)
    side_view(f, c[1] - r, c[1], 1)


def p11(f):  # circular sector: r, alpha (opening angle), L
    c, r, half = (112, 172), 110, 50
    e1, e2 = polar(c, r, 90 - half), polar(c, r, 90 + half)
    f.body(Path().M(c).L(e1).A(r, e2, 0, 0).Z(), cut=True)
    f.da(c, e2, 16, 0)
    f.angle(c, 38, 90 - half, 90 + half, 1, lab_angle=90, lab_r=54)
    side_view(f, c[1] - r, c[1], 2, visible=(e1[1],))


def p12(f):  # circular segment: d (circle diameter), h (segment height), L
    c, r, h = (112, 120), 78, 50
    yc = c[1] - r + h
    half = math.sqrt(r * r - (r - h) ** 2)
    f.centre(Path().M((c[0] + half, yc)).A(r, (c[0] - half, yc), 1, 1))
    f.body(Path().M((c[0] - half, yc)).A(r, (c[0] + half, yc), 0, 1).Z(), cut=True)
    f.line("centre", (c[0], c[1] - r - 8), (c[0], c[1] + r + 8))
    f.diameter(c, r, 0, 0, (c[0] - 40, c[1] + 12))
    f.dv((c[0], c[1] - r), (c[0] - half, yc), c[0] - r - 16, 1)
    side_view(f, c[1] - r, yc, 2)


def p13(f):  # tube: D, d, s, L
    c, R, r = (112, 122), 64, 42
    ring = circle_path(c, R)
    hole = circle_path(c, r)
    ring.d += hole.d
    ring.polys += hole.polys
    f.body(ring, cut=True)
    f.cross(c, R + 8)
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] - R - 20, 0)
    f.diameter(c, r, 35, 1, polar(c, 20, 132))
    f.on(polar(c, r, -45), polar(c, R, -45), 2, tpos=1.55, side=direction(-45))
    side_view(f, c[1] - R, c[1] + R, 3, hidden=(c[1] - r, c[1] + r), centre=(c[1],))


def p14(f):  # ring sector: R (outer radius), r (inner radius), s (wall), alpha (cut-out angle), L
    c, R, r, half = (112, 118), 76, 48, 36
    a1, a2 = 90 - half, 90 + half
    outline = Path().M(polar(c, R, a1)).A(R, polar(c, R, a2), 1, 1)
    f.body(outline.L(polar(c, r, a2)).A(r, polar(c, r, a1), 1, 0).Z(), cut=True)
    f.line("centre", c, polar(c, r + 4, a1))
    f.line("centre", c, polar(c, r + 4, a2))
    f.line("centre", (c[0] - 8, c[1]), (c[0] + 8, c[1]))
    f.line("centre", (c[0], c[1] - 8), (c[0], c[1] + 8))
    f.radius(c, R, 212, 0, tpos=0.8, side=-1)
    f.radius(c, r, 322, 1, tpos=0.55, side=1)
    f.da(polar(c, r, a1), polar(c, R, a1), 12, 2)
    f.angle(c, 30, a1, a2, 3, lab_angle=90, lab_r=41)
    top = polar(c, R, a1)[1]
    side_view(f, top, c[1] + R, 4, visible=(), hidden=(polar(c, r, a1)[1], c[1] + r), centre=(c[1],))


def p15(f):  # slot: a (overall length), b (width), L
    x0, y0, a, b = 37, 77, 150, 80
    r = b / 2
    f.body(Path().M((x0 + r, y0)).L((x0 + a - r, y0)).A(r, (x0 + a - r, y0 + b), 0, 1).L((x0 + r, y0 + b))
           .A(r, (x0 + r, y0), 0, 1).Z(), cut=True)
    cy = y0 + r
    f.line("centre", (x0 - 8, cy), (x0 + a + 8, cy))
    f.line("centre", (x0 + r, y0 - 8), (x0 + r, y0 + b + 8))
    f.line("centre", (x0 + a - r, y0 - 8), (x0 + a - r, y0 + b + 8))
    f.dh((x0, cy), (x0 + a, cy), y0 + b + 22, 0)
    f.dv((x0 + r, y0), (x0 + r, y0 + b), x0 - 18, 1)
    side_view(f, y0, y0 + b, 2)


def p16(f):  # unequal angle: a, b (legs), t1 (leg along a), t2 (leg along b), L
    x0, y1, a, b, t1, t2 = 48, 170, 130, 118, 22, 28
    y0 = y1 - b
    pts = [(x0, y1), (x0 + a, y1), (x0 + a, y1 - t1), (x0 + t2, y1 - t1), (x0 + t2, y0), (x0, y0)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[0], pts[1], y1 + 22, 0)
    f.dv(pts[5], pts[0], x0 - 22, 1)
    f.dv(pts[2], pts[1], x0 + a + 16, 2, arrows="out", tpos=0.5)
    f.dh(pts[5], pts[4], y0 - 18, 3, arrows="out")
    side_view(f, y0, y1, 4, visible=(y1 - t1,))


def p17(f):  # channel: a (width), b (height), t1 (base), t2 (legs), L
    x0, y1, a, b, t1, t2 = 47, 170, 130, 110, 22, 18
    y0 = y1 - b
    pts = [(x0, y0), (x0 + t2, y0), (x0 + t2, y1 - t1), (x0 + a - t2, y1 - t1), (x0 + a - t2, y0),
           (x0 + a, y0), (x0 + a, y1), (x0, y1)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[7], pts[6], y1 + 22, 0)
    f.dv(pts[0], pts[7], x0 - 22, 1)
    cx = x0 + a / 2 + 16
    f.on((cx, y1 - t1), (cx, y1), 2, tail=10, at=(cx + 12, y1 - t1 - 14))
    f.dh(pts[4], pts[5], y0 - 18, 3, arrows="out")
    side_view(f, y0, y1, 4, hidden=(y1 - t1,))


def p18(f):  # I section: a (flange width), b (height), t1 (web), t2 (flanges), L
    x0, y0, a, b, t1, t2 = 50, 45, 120, 140, 14, 18
    cx, y1 = x0 + a / 2, y0 + b
    w0, w1 = cx - t1 / 2, cx + t1 / 2
    pts = [(x0, y0), (x0 + a, y0), (x0 + a, y0 + t2), (w1, y0 + t2), (w1, y1 - t2), (x0 + a, y1 - t2),
           (x0 + a, y1), (x0, y1), (x0, y1 - t2), (w0, y1 - t2), (w0, y0 + t2), (x0, y0 + t2)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[7], pts[6], y1 + 20, 0)
    f.dv(pts[0], pts[7], x0 - 22, 1)
    ym = (y0 + y1) / 2
    f.on((w0, ym), (w1, ym), 2, tpos=2.1, side=(0, -1))
    f.dv(pts[1], pts[2], x0 + a + 16, 3, arrows="out")
    side_view(f, y0, y1, 4, visible=(y0 + t2, y1 - t2))


def p19(f):  # T section: a (flange width), b (height), t1 (web), t2 (flange), L
    x0, y0, a, b, t1, t2 = 47, 50, 130, 128, 18, 20
    cx, y1 = x0 + a / 2, y0 + b
    pts = [(x0, y0), (x0 + a, y0), (x0 + a, y0 + t2), (cx + t1 / 2, y0 + t2), (cx + t1 / 2, y1),
           (cx - t1 / 2, y1), (cx - t1 / 2, y0 + t2), (x0, y0 + t2)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[0], pts[1], y0 - 20, 0)
    f.dv(pts[0], pts[5], x0 - 22, 1)
    f.dh(pts[5], pts[4], y1 + 18, 2, arrows="out")
    f.dv(pts[1], pts[2], x0 + a + 16, 3, arrows="out")
    side_view(f, y0, y1, 4, visible=(y0 + t2,))


def p20(f):  # Z section: a (flange width incl. web), b (height), t1 (web), t2 (flanges), L
    x0, y0, a, b, t1, t2 = 42, 50, 76, 128, 12, 16
    y1 = y0 + b
    wl, wr = x0 + a - t1, x0 + a
    pts = [(wl, y0), (wl + a, y0), (wl + a, y0 + t2), (wr, y0 + t2), (wr, y1), (x0, y1), (x0, y1 - t2),
           (wl, y1 - t2)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[5], pts[4], y1 + 20, 0)
    f.dh(pts[0], pts[1], y0 - 20, 0)
    f.dv(pts[0], pts[5], x0 - 20, 1)
    ym = (y0 + y1) / 2 + 8
    f.on((wl, ym), (wr, ym), 2, tpos=2.6, side=(0, -1))
    f.dv(pts[1], pts[2], wl + a + 16, 3, arrows="out")
    side_view(f, y0, y1, 4, visible=(y0 + t2,), hidden=(y1 - t2,))


def p21(f):  # rectangular tube: a, b (outer), s (wall), L
    x0, y0, a, b, s = 45, 65, 130, 100, 14
    outer = poly_path([(x0, y0), (x0 + a, y0), (x0 + a, y0 + b), (x0, y0 + b)])
    xi0, xi1, yi0, yi1 = x0 + s, x0 + a - s, y0 + s, y0 + b - s
    inner = poly_path([(xi0, yi0), (xi1, yi0), (xi1, yi1), (xi0, yi1)])
    outer.d += inner.d
    outer.polys += inner.polys
    f.body(outer, cut=True)
    f.dh((x0, y0 + b), (x0 + a, y0 + b), y0 + b + 22, 0)
    f.dv((x0, y0), (x0, y0 + b), x0 - 22, 1)
    ym = y0 + b / 2
    f.on((x0 + a - s, ym), (x0 + a, ym), 2, tpos=2.35, side=(0, -1))
    side_view(f, y0, y0 + b, 3, hidden=(y0 + s, y0 + b - s))


def p22(f):  # cross: a (width), b (height), t1 (horizontal bar), t2 (vertical bar), L
    x0, y0, a, b, t1, t2 = 47, 50, 130, 128, 24, 18
    cx, cy = x0 + a / 2, y0 + b / 2
    h0, h1, v0, v1 = cy - t1 / 2, cy + t1 / 2, cx - t2 / 2, cx + t2 / 2
    pts = [(v0, y0), (v1, y0), (v1, h0), (x0 + a, h0), (x0 + a, h1), (v1, h1), (v1, y0 + b), (v0, y0 + b),
           (v0, h1), (x0, h1), (x0, h0), (v0, h0)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[9], pts[4], y0 + b + 20, 0)
    f.dv(pts[0], pts[7], x0 - 22, 1)
    f.dv(pts[3], pts[4], x0 + a + 16, 2, arrows="out")
    f.dh(pts[0], pts[1], y0 - 18, 3, arrows="out")
    side_view(f, y0, y0 + b, 4, visible=(h0, h1))


def p23(f):  # hexagon: s (across flats), e (across corners), L
    c, s = (110, 118), 108
    e = s / math.cos(math.radians(30))
    pts = [polar(c, e / 2, 60 * i) for i in range(6)]
    f.body(poly_path(pts), cut=True)
    f.cross(c, e / 2 + 8, s / 2 + 8)
    f.dh(pts[3], pts[0], c[1] + s / 2 + 22, 1)
    f.dv(pts[1], pts[5], c[0] + e / 2 + 16, 0)
    side_view(f, c[1] - s / 2, c[1] + s / 2, 2, visible=(c[1],))


def polygon_points(c, ru, n):
    return [polar(c, ru, 90 + 360.0 * i / n) for i in range(n)]


def p24(f):  # regular polygon: n (corners), ri, ru, L
    c, ru, n = (110, 120), 78, 7
    ri = ru * math.cos(math.pi / n)
    pts = polygon_points(c, ru, n)
    f.body(poly_path(pts), cut=True)
    f.centre(circle_path(c, ru))
    f.centre(circle_path(c, ri))
    for p in pts:
        f.dot(p)
    f.label(0, add(pts[0], (13, -6)))
    f.radius(c, ru, 90 - 360.0 / n, 2, tpos=0.55, side=1)
    side_mid = 90 + 180.0 / n + 360.0 / n
    f.radius(c, ri, side_mid, 1, tpos=0.55, side=-1)
    f.line("centre", (c[0] - 6, c[1]), (c[0] + 6, c[1]))
    f.line("centre", (c[0], c[1] - 6), (c[0], c[1] + 6))
    right = sorted(set(round(p[1], 1) for p in pts if p[0] > c[0] + 1))
    side_view(f, c[1] - ru, c[1] + ri, 3, visible=[y for y in right if y < c[1] + ri - 1])


def p25(f):  # regular polygon tube: n, ri, ru (outer), s (wall), L
    c, ru, n, s = (110, 120), 78, 7, 16
    ri = ru * math.cos(math.pi / n)
    ru_in = (ri - s) / math.cos(math.pi / n)
    pts = polygon_points(c, ru, n)
    inner = polygon_points(c, ru_in, n)
    outer = poly_path(pts)
    hole = poly_path(inner)
    outer.d += hole.d
    outer.polys += hole.polys
    f.body(outer, cut=True)
    for p in pts:
        f.dot(p)
    f.label(0, add(pts[0], (13, -6)))
    f.line("centre", (c[0] - 6, c[1]), (c[0] + 6, c[1]))
    f.line("centre", (c[0], c[1] - 6), (c[0], c[1] + 6))
    f.radius(c, ru, 90 - 360.0 / n, 2, tpos=0.45, side=1)
    side_mid = 90 + 180.0 / n + 360.0 / n
    f.radius(c, ri, side_mid, 1, tpos=0.45, side=-1)
    wall = 90 + 180.0 / n + 5 * 360.0 / n
    f.on(polar(c, ri - s, wall), polar(c, ri, wall), 3, tpos=1.75, side=direction(wall))
    right = sorted(set(round(p[1], 1) for p in pts if p[0] > c[0] + 1))
    right_in = sorted(set(round(p[1], 1) for p in inner if p[0] > c[0] + 1))
    side_view(f, c[1] - ru, c[1] + ri, 4, visible=[y for y in right if y < c[1] + ri - 1],
              hidden=[c[1] - ru_in, c[1] + ri - s] + [y for y in right_in if y < c[1] + ri - s - 1])


def ellipse_path(c, rx, ry):
    p = Path()
    right, left, radii = pt((c[0] + rx, c[1])), pt((c[0] - rx, c[1])), fmt(rx) + " " + fmt(ry)
    p.d = ["M%sA%s 0 1 1 %sA%s 0 1 1 %sZ" % (right, radii, left, radii, right)]
    steps = [t * math.pi / 36 for t in range(73)]
    p.polys = [[(c[0] + rx * math.cos(t), c[1] + ry * math.sin(t)) for t in steps]]
    return p


def p26(f):  # ellipse: a (horizontal axis), b (vertical axis), L
    c, a, b = (112, 118), 150, 100
    f.body(ellipse_path(c, a / 2, b / 2), cut=True)
    f.cross(c, a / 2 + 8, b / 2 + 8)
    f.dh((c[0] - a / 2, c[1]), (c[0] + a / 2, c[1]), c[1] + b / 2 + 22, 0)
    f.dv((c[0], c[1] - b / 2), (c[0], c[1] + b / 2), c[0] - a / 2 - 16, 1)
    side_view(f, c[1] - b / 2, c[1] + b / 2, 2, centre=(c[1],))


def p27(f):  # elliptical tube: a, b (outer axes), s (wall), L
    c, a, b, s = (108, 118), 146, 104, 16
    ring = ellipse_path(c, a / 2, b / 2)
    hole = ellipse_path(c, a / 2 - s, b / 2 - s)
    ring.d += hole.d
    ring.polys += hole.polys
    f.body(ring, cut=True)
    f.line("centre", (c[0] - a / 2 - 8, c[1]), (c[0] + a / 2 - s - 14, c[1]))
    f.line("centre", (c[0], c[1] - b / 2 - 8), (c[0], c[1] + b / 2 + 8))
    f.dh((c[0] - a / 2, c[1]), (c[0] + a / 2, c[1]), c[1] + b / 2 + 22, 0)
    f.dv((c[0], c[1] - b / 2), (c[0], c[1] + b / 2), c[0] - a / 2 - 16, 1)
    p, q = (c[0] + a / 2 - s, c[1]), (c[0] + a / 2, c[1])
    f.on(p, q, 2, tpos=2.45, side=(0, -1))
    side_view(f, c[1] - b / 2, c[1] + b / 2, 3, hidden=(c[1] - b / 2 + s, c[1] + b / 2 - s), centre=(c[1],))


def p28(f):  # rolled angle: a, b (legs), t (thickness), r1 (root radius), r2 (toe radius), L
    x0, y1, a, b, t, r1, r2 = 48, 172, 134, 124, 20, 20, 9
    y0 = y1 - b
    path = (Path().M((x0, y1)).L((x0 + a, y1)).L((x0 + a, y1 - t + r2)).A(r2, (x0 + a - r2, y1 - t), 0, 0)
            .L((x0 + t + r1, y1 - t)).A(r1, (x0 + t, y1 - t - r1), 0, 1).L((x0 + t, y0 + r2))
            .A(r2, (x0 + t - r2, y0), 0, 0).L((x0, y0)).Z())
    f.body(path, cut=True)
    f.dh((x0, y1), (x0 + a, y1), y1 + 22, 0)
    f.dv((x0, y0), (x0, y1), x0 - 22, 1)
    f.dh((x0, y0), (x0 + t, y0 + r2), y0 - 18, 2, arrows="out")
    f.dv((x0 + a - r2, y1 - t), (x0 + a, y1), x0 + a + 16, 2, arrows="out")
    cr1 = (x0 + t + r1, y1 - t - r1)
    f.leader(polar(cr1, r1, 225), 45, 46, 3, through=0)
    cr2 = (x0 + t - r2, y0 + r2)
    f.leader(polar(cr2, r2, 30), 30, 28, 4)
    side_view(f, y0, y1, 5, thin=(y1 - t, y1 - t + r2))


def p29(f):  # rectangle with 45 degree chamfers: a, b, c (chamfer leg), L
    x0, y0, a, b, c = 42, 65, 136, 100, 20
    x1, y1 = x0 + a, y0 + b
    pts = [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1), (x0, y1 - c),
           (x0, y0 + c)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[6], pts[3], y1 + 22, 0)
    f.dv(pts[0], pts[5], x0 - 22, 1)
    f.dh(pts[1], pts[2], y0 - 16, 2, arrows="out")
    f.dv(pts[3], pts[4], x1 + 16, 2, arrows="out")
    side_view(f, y0, y1, 3, visible=(y0 + c, y1 - c))


def p30(f):  # rectangle with rounded corners: a, b, r (corner radius), L
    x0, y0, a, b, r = 42, 65, 136, 100, 22
    x1, y1 = x0 + a, y0 + b
    path = (Path().M((x0 + r, y0)).L((x1 - r, y0)).A(r, (x1, y0 + r), 0, 1).L((x1, y1 - r))
            .A(r, (x1 - r, y1), 0, 1).L((x0 + r, y1)).A(r, (x0, y1 - r), 0, 1).L((x0, y0 + r))
            .A(r, (x0 + r, y0), 0, 1).Z())
    f.body(path, cut=True)
    f.dh((x0, y1 - r), (x1, y1 - r), y1 + 22, 0)
    f.dv((x0 + r, y0), (x0 + r, y1), x0 - 22, 1)
    cr = (x1 - r, y0 + r)
    f.line("centre", (cr[0] - 6, cr[1]), (cr[0] + 6, cr[1]))
    f.line("centre", (cr[0], cr[1] - 6), (cr[0], cr[1] + 6))
    f.leader(polar(cr, r, 45), 45, 26, 2, through=r)
    side_view(f, y0, y1, 3, thin=(y0 + r, y1 - r))


# ----------------------------------------------------------------------------------------------------------
# Solid bodies


def s00(f):  # sphere: d, r
    c, r = (160, 128), 82
    f.body(circle_path(c, r))
    f.cross(c, r + 8)
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] - r - 20, 0)
    f.radius(c, r, -40, 1, tpos=0.5, side=1)


def ring_path(c, R, r):
    p = circle_path(c, R)
    q = circle_path(c, r)
    p.d += q.d
    p.polys += q.polys
    return p


def s01(f):  # hollow sphere (section): D, d, s
    c, R, r = (160, 128), 82, 58
    f.body(ring_path(c, R, r), cut=True)
    f.cross(c, R + 8)
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] - R - 20, 0)
    f.diameter(c, r, 35, 1, polar(c, 22, 130))
    f.on(polar(c, r, -45), polar(c, R, -45), 2, tpos=1.6, side=direction(-45))


def s02(f):  # hemisphere: d, r
    c, r = (160, 172), 98
    f.body(Path().M((c[0] - r, c[1])).A(r, (c[0] + r, c[1]), 0, 1).Z())
    f.line("centre", (c[0], c[1] - r - 8), (c[0], c[1] + 8))
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] + 22, 0)
    f.radius(c, r, 40, 1, tpos=0.55, side=1)


def s03(f):  # hollow hemisphere (section): D, d, s
    c, R, r = (160, 160), 102, 78
    outline = Path().M((c[0] - R, c[1])).A(R, (c[0] + R, c[1]), 0, 1)
    f.body(outline.L((c[0] + r, c[1])).A(r, (c[0] - r, c[1]), 0, 0).Z(), cut=True)
    f.line("centre", (c[0], c[1] - R - 8), (c[0], c[1] + 8))
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] + 46, 0)
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] + 22, 1, tpos=0.3)
    f.on(polar(c, r, 135), polar(c, R, 135), 2, tpos=1.6, side=direction(135))


def s04(f):  # spherical cap: d (sphere diameter), r (sphere radius), h (cap height)
    c, R, h = (150, 128), 88, 56
    yb = c[1] - R + h
    a = math.sqrt(h * (2 * R - h))
    f.centre(Path().M((c[0] + a, yb)).A(R, (c[0] - a, yb), 1, 1))
    f.body(Path().M((c[0] - a, yb)).A(R, (c[0] + a, yb), 0, 1).Z())
    f.line("centre", (c[0], c[1] - R - 8), (c[0], c[1] + R + 8))
    f.diameter(c, R, 0, 0, (c[0] - 48, c[1] + 12))
    f.radius(c, R, -38, 1, tpos=0.6, side=1)
    f.dv((c[0], c[1] - R), (c[0] + a, yb), c[0] + R + 22, 2)


def s05(f):  # hollow spherical cap (section): D, d (sphere diameters), s (wall), h (height)
    c, R, s, h = (160, 150), 95, 16, 62
    r = R - s
    yb = c[1] - R + h
    a = math.sqrt(h * (2 * R - h))
    ai = math.sqrt((h - s) * (2 * r - (h - s)))
    outline = Path().M((c[0] - a, yb)).A(R, (c[0] + a, yb), 0, 1)
    f.body(outline.L((c[0] + ai, yb)).A(r, (c[0] - ai, yb), 0, 0).Z(), cut=True)
    f.centre(Path().M((c[0] - a, yb)).A(R, (c[0] - R, c[1]), 0, 0))
    f.centre(Path().M((c[0] + a, yb)).A(R, (c[0] + R, c[1]), 0, 1))
    f.centre(Path().M((c[0] - ai, yb)).A(r, (c[0] - r, c[1]), 0, 0))
    f.centre(Path().M((c[0] + ai, yb)).A(r, (c[0] + r, c[1]), 0, 1))
    f.line("centre", (c[0], c[1] - R - 8), (c[0], c[1] + 8))
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] + 24, 0)
    f.on((c[0] - r, c[1]), (c[0] + r, c[1]), 1, arrows="in", tpos=0.3, side=(0, -1))
    f.on(polar(c, r, 120), polar(c, R, 120), 2, tpos=1.7, side=direction(120))
    f.dv((c[0], c[1] - R), (c[0] + a, yb), c[0] + R + 20, 3)


def s06(f):  # spherical sector: d, r, h (cap height)
    c, R, h = (150, 130), 88, 52
    yb = c[1] - R + h
    a = math.sqrt(h * (2 * R - h))
    f.centre(Path().M((c[0] + a, yb)).A(R, (c[0] - a, yb), 1, 1))
    f.body(Path().M(c).L((c[0] - a, yb)).A(R, (c[0] + a, yb), 0, 1).Z())
    f.line("body", (c[0] - a, yb), (c[0] + a, yb))
    f.line("centre", (c[0], c[1] - R - 8), (c[0], c[1] + R + 8))
    f.diameter(c, R, 0, 0, (c[0] - 48, c[1] + 12))
    f.radius(c, R, -38, 1, tpos=0.6, side=1)
    f.dv((c[0], c[1] - R), (c[0] + a, yb), c[0] + R + 22, 2)


def s07(f):  # spherical zone: d1 (small end), d2 (large end), h
    R, x = 95, 22
    cx, y2 = 160, 168
    h = 58
    cy = y2 + x
    y1 = y2 - h
    r2 = math.sqrt(R * R - x * x)
    r1 = math.sqrt(R * R - (x + h) ** 2)
    f.centre(Path().M((cx - r1, y1)).A(R, (cx + r1, y1), 0, 1))
    f.body(Path().M((cx - r2, y2)).A(R, (cx - r1, y1), 0, 1).L((cx + r1, y1)).A(R, (cx + r2, y2), 0, 1).Z())
    f.line("centre", (cx, cy - R - 8), (cx, y2 + 8))
    f.dh((cx - r1, y1), (cx + r1, y1), cy - R - 14, 0)
    f.dh((cx - r2, y2), (cx + r2, y2), y2 + 22, 1)
    f.dv((cx + r1, y1), (cx + r2, y2), cx + r2 + 20, 2)


def s08(f):  # ellipsoid: a, b, c (axes) -- front view a x b, side view c x b
    c1, c2 = (100, 112), (246, 112)
    a, b, cc = 136, 92, 70
    f.body(ellipse_path(c1, a / 2, b / 2))
    f.body(ellipse_path(c2, cc / 2, b / 2))
    f.cross(c1, a / 2 + 8, b / 2 + 8)
    f.cross(c2, cc / 2 + 8, b / 2 + 8)
    f.dh((c1[0] - a / 2, c1[1]), (c1[0] + a / 2, c1[1]), c1[1] + b / 2 + 24, 0)
    f.dv((c1[0], c1[1] - b / 2), (c1[0], c1[1] + b / 2), c1[0] - a / 2 - 16, 1)
    f.dh((c2[0] - cc / 2, c2[1]), (c2[0] + cc / 2, c2[1]), c2[1] + b / 2 + 24, 2)


def s09(f):  # torus (section through the axis): D (outer diameter), d (ring diameter)
    cx, cy, D, d = 160, 128, 204, 52
    r = d / 2
    left, right = (cx - D / 2 + r, cy), (cx + D / 2 - r, cy)
    f.body(circle_path(left, r), cut=True)
    f.body(circle_path(right, r), cut=True)
    f.line("body", (left[0], cy - r), (right[0], cy - r))
    f.line("body", (left[0], cy + r), (right[0], cy + r))
    f.line("centre", (cx, cy - r - 16), (cx, cy + r + 16))
    f.cross(left, r + 7)
    f.cross(right, r + 7)
    f.dh((cx - D / 2, cy), (cx + D / 2, cy), cy - r - 22, 0)
    f.dv((right[0], cy - r), (right[0], cy + r), cx + D / 2 + 18, 1)


def oblique(p, depth, angle=30, k=0.5):
    """Cabinet oblique: depth drawn at angle upwards to the right, shortened by k."""
    return add(p, mul(direction(angle), depth * k))


def s10(f):  # rectangular pyramid: a, b (base), h
    a, b, h = 150, 110, 132
    p0 = (52, 196)
    p1 = (p0[0] + a, p0[1])
    p2, p3 = oblique(p1, b), oblique(p0, b)
    m = mul(add(p0, p2), 0.5)
    top = (m[0], m[1] - h)
    f.hidden(poly_path([p0, p3, p2], closed=False))
    f.hidden(Path().M(p3).L(top))
    f.centre(Path().M(p0).L(p2))
    f.centre(Path().M(p1).L(p3))
    f.body(poly_path([p0, p1, p2, top]))
    f.line("body", p0, top)
    f.line("body", p1, top)
    f.dh(p0, p1, p0[1] + 20, 0)
    f.da(p1, p2, -16, 1)
    f.on(m, top, 2, arrows="in", at=(m[0] - 14, m[1] - h * 0.42))


def s11(f):  # rectangular frustum: a1, b1 (base), a2, b2 (top), h
    a1, b1, a2, b2, h = 160, 110, 92, 62, 112
    p0 = (44, 200)
    p1 = (p0[0] + a1, p0[1])
    p2, p3 = oblique(p1, b1), oblique(p0, b1)
    m = mul(add(p0, p2), 0.5)
    n = (m[0], m[1] - h)
    off = oblique((0, 0), b2)
    q0 = sub((n[0] - a2 / 2, n[1]), mul(off, 0.5))
    q1 = (q0[0] + a2, q0[1])
    q2, q3 = add(q1, off), add(q0, off)
    f.hidden(poly_path([p0, p3, p2], closed=False))
    f.hidden(Path().M(p3).L(q3))
    f.centre(Path().M(p0).L(p2))
    f.centre(Path().M(p1).L(p3))
    f.centre(Path().M(q0).L(q2))
    f.centre(Path().M(q1).L(q3))
    f.body(poly_path([p0, p1, p2, q2, q3, q0]))
    f.line("body", q0, q1)
    f.line("body", q1, q2)
    f.line("body", q1, p1)
    f.dh(p0, p1, p0[1] + 20, 0)
    f.da(p1, p2, -16, 1)
    f.dh(q3, q2, q3[1] - 18, 2)
    f.da(q0, q3, 14, 3)
    f.on(m, n, 4, arrows="in", at=(m[0] - 14, m[1] - h * 0.45))


def frustum_wall(x_base, x_top, y_base, y_top, s):
    """Horizontal width of a sloped wall of thickness s (measured square to the wall)."""
    rise = y_base - y_top
    run = abs(x_base - x_top)
    return s * math.hypot(rise, run) / rise


def s12(f):  # hollow rectangular frustum: a1, b1, a2, b2, h, s -- section parallel to a and to b
    yb, yt, s = 182, 72, 12
    for cx, base, top, kb, kt in ((100, 124, 70, 0, 2), (245, 92, 52, 1, 3)):
        t = frustum_wall(base / 2, top / 2, yb, yt, s)
        lo, li = (cx - base / 2, yb), (cx - base / 2 + t, yb)
        to, ti = (cx - top / 2, yt), (cx - top / 2 + t, yt)
        ro, ri = (cx + base / 2, yb), (cx + base / 2 - t, yb)
        tro, tri = (cx + top / 2, yt), (cx + top / 2 - t, yt)
        f.body(poly_path([lo, li, ti, to]), cut=True)
        f.body(poly_path([ri, ro, tro, tri]), cut=True)
        f.line("body", ti, tri)
        f.line("body", li, ri)
        f.line("centre", (cx, yt - 8), (cx, yb + 8))
        f.dh(lo, ro, yb + 22, kb)
        f.dh(to, tro, yt - 20, kt)
        if cx == 100:
            f.dv(to, lo, lo[0] - 20, 4)
            u = unit(sub(tro, ro))
            n = (-u[1], u[0])
            pm = mul(add(ro, tro), 0.5)
            pin = sub(pm, mul(n, s))
            f.on(pin, pm, 5, tpos=1.9, side=n)


def s13(f):  # cone: d, r (base), h
    cx, yb, h, r = 160, 178, 140, 78
    top = (cx, yb - h)
    f.body(poly_path([(cx - r, yb), (cx + r, yb), top]))
    f.line("centre", (cx, top[1] - 8), (cx, yb + 8))
    f.dh((cx - r, yb), (cx + r, yb), yb + 44, 0, tpos=0.3)
    f.dh((cx, yb), (cx + r, yb), yb + 20, 1)
    f.dv(top, (cx - r, yb), cx - r - 20, 2)


def s14(f):  # frustum of a cone: D (base), d (top), h
    cx, yb, yt, D, d = 160, 186, 66, 172, 92
    pts = [(cx - D / 2, yb), (cx + D / 2, yb), (cx + d / 2, yt), (cx - d / 2, yt)]
    f.body(poly_path(pts))
    f.line("centre", (cx, yt - 8), (cx, yb + 8))
    f.dh(pts[0], pts[1], yb + 22, 0)
    f.dh(pts[3], pts[2], yt - 20, 1)
    f.dv(pts[3], pts[0], pts[0][0] - 20, 2)


def s15(f):  # hollow frustum of a cone (section): D, d (outer end diameters), h, s (wall)
    cx, yb, yt, D, d, s = 160, 186, 66, 172, 96, 14
    t = frustum_wall(D / 2, d / 2, yb, yt, s)
    lo, li, to, ti = (cx - D / 2, yb), (cx - D / 2 + t, yb), (cx - d / 2, yt), (cx - d / 2 + t, yt)
    ro, ri, tro, tri = (cx + D / 2, yb), (cx + D / 2 - t, yb), (cx + d / 2, yt), (cx + d / 2 - t, yt)
    f.body(poly_path([lo, li, ti, to]), cut=True)
    f.body(poly_path([ri, ro, tro, tri]), cut=True)
    f.line("body", ti, tri)
    f.line("body", li, ri)
    f.line("centre", (cx, yt - 8), (cx, yb + 8))
    f.dh(lo, ro, yb + 22, 0)
    f.dh(to, tro, yt - 20, 1)
    f.dv(to, lo, lo[0] - 20, 2)
    u = unit(sub(tro, ro))
    n = (-u[1], u[0])
    pm = mul(add(ro, tro), 0.5)
    pin = sub(pm, mul(n, s))
    f.on(pin, pm, 3, tpos=1.9, side=n)


def s16(f):  # barrel: D (at the bulge), d (ends), h (length)
    cx, cy, D, d, h = 160, 122, 150, 108, 150
    y0, y1 = cy - h / 2, cy + h / 2
    xl, xr = cx - d / 2, cx + d / 2
    ctrl = D / 2 - d / 2  # a parabola through the end and the bulge has its control point twice as far out
    f.body(Path().M((xl, y0)).L((xr, y0)).Q((cx + D / 2 + ctrl, cy), (xr, y1)).L((xl, y1))
           .Q((cx - D / 2 - ctrl, cy), (xl, y0)).Z())
    f.line("centre", (cx, y0 - 8), (cx, y1 + 8))
    f.dh((xl, y0), (xr, y0), y0 - 20, 1)
    f.on((cx - D / 2, cy), (cx + D / 2, cy), 0, arrows="in", tpos=0.27, side=(0, -1))
    f.dv((xl, y0), (xl, y1), cx - D / 2 - 22, 2)


# Regular polyhedra: vertices, faces from the convex hull, orthographic view from above the front.

PHI = (1 + math.sqrt(5)) / 2


def polyhedron_vertices(kind):
    if kind == "tetra":
        s = math.sqrt(8.0 / 9.0)
        w = math.sqrt(2.0 / 3)
        return [(0, 0, 1), (s, 0, -1.0 / 3), (-s / 2, w, -1.0 / 3), (-s / 2, -w, -1.0 / 3)]
    if kind == "cube":
        return [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    if kind == "octa":
        return [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    if kind == "dodeca":
        v = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
        for a in (-1, 1):
            for b in (-1, 1):
                v += [(0, a / PHI, b * PHI), (a / PHI, b * PHI, 0), (b * PHI, 0, a / PHI)]
        return v
    if kind == "icosa":
        v = []
        for a in (-1, 1):
            for b in (-1, 1):
                v += [(0, a, b * PHI), (a, b * PHI, 0), (b * PHI, 0, a)]
        return v
    raise ValueError(kind)


def dot3(p, q):
    return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]


def cross3(p, q):
    return (p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0])


def sub3(p, q):
    return (p[0] - q[0], p[1] - q[1], p[2] - q[2])


def hull_faces(v):
    """Faces of a convex polyhedron: vertex sets of the supporting planes, each with its outer normal."""
    faces = {}
    n = len(v)
    for i in range(n):
        for j in range(i + 1, n):
            for k in range(j + 1, n):
                nrm = cross3(sub3(v[j], v[i]), sub3(v[k], v[i]))
                if dot3(nrm, nrm) < 1e-12:
                    continue
                d = dot3(nrm, v[i])
                side = [dot3(nrm, p) - d for p in v]
                if max(side) > 1e-9 and min(side) < -1e-9:
                    continue
                if max(side) > 1e-9:
                    nrm, d = (-nrm[0], -nrm[1], -nrm[2]), -d
                on = frozenset(m for m in range(n) if abs(dot3(nrm, v[m]) - d) < 1e-9)
                faces[on] = nrm
    return faces


def polyhedron(f, kind, k, yaw, pitch, size, centre, edge_pick):
    v = polyhedron_vertices(kind)
    edge = min(math.dist(v[i], v[j]) for i in range(len(v)) for j in range(i + 1, len(v)))
    pairs = [(i, j) for i in range(len(v)) for j in range(i + 1, len(v))]
    edges = [(i, j) for (i, j) in pairs if abs(math.dist(v[i], v[j]) - edge) < 1e-6]
    faces = hull_faces(v)
    cy_, sy_ = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp, sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))

    def rot(p):
        x, y, z = p[0] * cy_ - p[1] * sy_, p[0] * sy_ + p[1] * cy_, p[2]
        return (x, y * cp - z * sp, y * sp + z * cp)  # view along +y (depth), z up

    rv = [rot(p) for p in v]
    xs, zs = [p[0] for p in rv], [p[2] for p in rv]
    scale = size / max(max(xs) - min(xs), max(zs) - min(zs))
    mx, mz = (max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2
    scr = [(centre[0] + (p[0] - mx) * scale, centre[1] - (p[2] - mz) * scale) for p in rv]
    front = []
    for on, nrm in faces.items():
        if rot(nrm)[1] < -1e-9:  # the viewer looks along +y, so faces with a normal towards -y are seen
            front.append(on)
    vis_edges, hid_edges = [], []
    for (i, j) in edges:
        seen = any(i in on and j in on for on in front)
        (vis_edges if seen else hid_edges).append((i, j))
    for i, j in hid_edges:
        f.hidden(Path().M(scr[i]).L(scr[j]))
    for i, j in vis_edges:
        f.line("body", scr[i], scr[j])
    # dimension the edge chosen by edge_pick (a function of the two screen points) among the visible ones
    mid = (sum(p[0] for p in scr) / len(scr), sum(p[1] for p in scr) / len(scr))
    best = max(vis_edges, key=lambda e: edge_pick(scr[e[0]], scr[e[1]]))
    p, q = scr[best[0]], scr[best[1]]
    if p[0] > q[0]:
        p, q = q, p
    n = left_normal(unit(sub(q, p)))
    em = mul(add(p, q), 0.5)
    off = 16 if dot(n, sub(em, mid)) > 0 else -16
    f.da(p, q, off, k)


def dot(p, q):
    return p[0] * q[0] + p[1] * q[1]


def lowest(p, q):
    return (p[1] + q[1]) / 2 - 0.3 * abs(p[1] - q[1])


def s17(f):
    polyhedron(f, "tetra", 0, 20, 12, 172, (160, 122), lowest)


def s18(f):
    polyhedron(f, "cube", 0, 28, 22, 160, (160, 116), lowest)


def s19(f):
    polyhedron(f, "octa", 0, 18, 14, 176, (160, 118), lowest)


def s20(f):
    polyhedron(f, "dodeca", 0, 62, 12, 176, (160, 116), lowest)


def s21(f):
    polyhedron(f, "icosa", 0, 46, 34, 176, (160, 116), lowest)


def s22(f):  # bent round bar: D (outer diameter of the bend), d (bar diameter), alpha (bend angle)
    c, Ro, d, alpha = (160, 180), 115, 34, 150
    Ri, Rm = Ro - d, Ro - d / 2
    a_end = 180 - alpha
    f.body(Path().M(polar(c, Ro, 180)).A(Ro, polar(c, Ro, a_end), 0, 1).L(polar(c, Ri, a_end))
           .A(Ri, polar(c, Ri, 180), 0, 0).Z())
    f.centre(arc_path(c, Ro, 0, a_end))
    f.centre(arc_path(c, Rm, a_end, 180))
    f.line("centre", c, polar(c, Rm + 8, 180))
    f.line("centre", c, polar(c, Rm + 8, a_end))
    f.line("centre", (c[0] + 8, c[1]), (c[0] - 8, c[1]))
    f.line("centre", (c[0], c[1] - 8), (c[0], c[1] + 8))
    f.dh(polar(c, Ro, 180), polar(c, Ro, 0), c[1] - Ro - 20, 0)
    f.dh(polar(c, Ro, 180), polar(c, Ri, 180), c[1] + 20, 1)
    f.angle(c, 34, a_end, 180, 2, lab_angle=108, lab_r=48)


def s23(f):  # pipe bend (section in the bend plane): alpha, D, d, s, R (bend radius to the tube axis)
    c, R, D, dd = (190, 182), 120, 56, 36
    Ro, Ri, bo, bi = R + D / 2, R - D / 2, R + dd / 2, R - dd / 2
    for r_out, r_in in ((Ro, bo), (bi, Ri)):
        f.body(Path().M(polar(c, r_out, 180)).A(r_out, polar(c, r_out, 90), 0, 1).L(polar(c, r_in, 90))
               .A(r_in, polar(c, r_in, 180), 0, 0).Z(), cut=True)
    f.line("body", polar(c, Ro, 180), polar(c, Ri, 180))
    f.line("body", polar(c, Ro, 90), polar(c, Ri, 90))
    f.centre(Path().M(polar(c, R, 180)).A(R, polar(c, R, 90), 0, 1))
    f.line("centre", (c[0] + 8, c[1]), polar(c, Ri - 6, 180))
    f.line("centre", (c[0], c[1] + 8), polar(c, Ri - 6, 90))
    f.radius(c, R, 135, 4, tpos=0.55, side=-1)
    f.angle(c, 42, 90, 180, 0, lab_angle=160, lab_r=56)
    left_o, left_i = polar(c, Ro, 180), polar(c, Ri, 180)
    f.dh(left_o, left_i, c[1] + 42, 1, at=(left_i[0] + 12, c[1] + 42))
    f.dh(polar(c, bo, 180), polar(c, bi, 180), c[1] + 20, 2, at=(left_i[0] + 11, c[1] + 20))
    f.dv(polar(c, Ro, 90), polar(c, bo, 90), c[0] + 18, 3, arrows="out", tpos=0.5)


# ----------------------------------------------------------------------------------------------------------
# Extra bodies: symbolic drawings


def box(f, p, w, hgt, depth, cut=False):
    """Cabinet oblique box with front face at p (top left), width w, height hgt and drawn depth."""
    o = oblique((0, 0), depth)
    a, b, c, d = p, (p[0] + w, p[1]), (p[0] + w, p[1] + hgt), (p[0], p[1] + hgt)
    f.body(poly_path([a, add(a, o), add(b, o), add(c, o), c, d]))
    f.line("body", a, b)
    f.line("body", b, c)
    f.line("body", b, add(b, o))
    return a, b, c, d, o


def load_arrows(f, x0, x1, y_tip, n, k, height=20):
    """A row of small arrows standing on a line (mass per length or area), symbol above their middle."""
    step = (x1 - x0) / (n - 1)
    top = y_tip - height
    f._dimline((x0, top), (x1, top))
    for i in range(n):
        x = x0 + step * i
        f._dimline((x, top), (x, y_tip - ARROW_LEN))
        f.arrow((x, y_tip), (0, 1))
    f.label(k, f.beside(((x0 + x1) / 2, top), (0, -1), k))


def e00(f):  # body given by its volume: V
    a, b, c, d, o = box(f, (78, 92), 130, 100, 104)
    f.label(0, ((a[0] + c[0]) / 2, (a[1] + c[1]) / 2))


def e01(f):  # bar given by mass per metre: m', L
    a, b, c, d, o = box(f, (40, 118), 220, 28, 40)
    load_arrows(f, 56, 244, a[1] + o[1] - 4, 7, 0)
    f.dh(d, c, c[1] + 22, 1)


def e02(f):  # sheet given by width, length and mass per square metre: m'', b, L
    a, b, c, d, o = box(f, (40, 150), 190, 8, 120)
    load_arrows(f, 84, 244, a[1] + o[1] / 2, 6, 0, height=34)
    f.dh(d, c, c[1] + 22, 2)
    f.da(c, add(c, o), -14, 1)


def outward_normals(points):
    """Unit outward normals of the edges i -> i+1 of a convex polygon."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    normals = []
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        n = unit((q[1] - p[1], p[0] - q[0]))
        if dot(n, sub(mul(add(p, q), 0.5), (cx, cy))) < 0:
            n = mul(n, -1)
        normals.append(n)
    return normals


def extrusion(f, face, o, cut=False):
    """Convex prism seen in cabinet oblique: front face in the drawing plane, extruded by the screen offset o.
    A side face is seen when its outward normal has a component along o; as in a pictorial sketch, edges
    that are not seen are left out. Returns the seen flags."""
    n = len(face)
    back = [add(p, o) for p in face]
    seen = [dot(nrm, o) > 0 for nrm in outward_normals(face)]
    f.body(poly_path(face), cut=cut)
    for i in range(n):
        if seen[i]:
            f.line("body", back[i], back[(i + 1) % n])
        if seen[i] or seen[i - 1]:
            f.line("body", face[i], back[i])
    return seen


def e03(f):  # sheet given by area and mass per square metre: m'', A
    # irregular plate lying flat: plan outline (u to the right, v away from the viewer), thickness t
    plan = [(0, 0), (196, 0), (196, 62), (146, 112), (0, 112)]
    origin, t, k = (40, 176), 7, 0.9
    depth = direction(30)

    def proj(p):
        return (origin[0] + p[0] + k * p[1] * depth[0], origin[1] + k * p[1] * depth[1])

    top = [proj(p) for p in plan]
    f.body(poly_path(top))
    # an edge face is seen when its outward normal (nu, nv) has nv < k cos(30) nu
    for i, nrm in enumerate(outward_normals(plan)):
        if nrm[1] < k * depth[0] * nrm[0]:
            p, q = top[i], top[(i + 1) % len(top)]
            f.line("body", (p[0], p[1] + t), (q[0], q[1] + t))
            f.line("body", p, (p[0], p[1] + t))
            f.line("body", q, (q[0], q[1] + t))
    mid = (sum(p[0] for p in top) / len(top), sum(p[1] for p in top) / len(top))
    f.label(1, (mid[0] - 8, mid[1] + 12))
    load_arrows(f, 146, 250, 144, 5, 0, height=32)


def e04(f):  # prism given by cross-section area and length: A, L
    face = [(46, 132), (96, 108), (140, 122), (152, 166), (112, 196), (58, 184)]
    o = oblique((0, 0), 190)
    seen = extrusion(f, face, o, cut=True)
    f.label(0, (100, 154))
    # dimension the length on the lowest silhouette edge running to the back
    n = len(face)
    edges = [i for i in range(n) if seen[i] != seen[i - 1]]
    i = max(edges, key=lambda k: face[k][1])
    f.da(face[i], add(face[i], o), -16, 1)


def e05(f):  # part given by its mass: m
    cx, yb, yt = 160, 196, 96
    f.body(Path().M((cx - 78, yb)).L((cx + 78, yb)).L((cx + 52, yt)).L((cx - 52, yt)).Z())
    f.body(Path().M((cx - 18, yt)).Q((cx - 30, 44), (cx, 44)).Q((cx + 30, 44), (cx + 18, yt)))
    f.body(Path().M((cx - 8, yt)).Q((cx - 14, 60), (cx, 60)).Q((cx + 14, 60), (cx + 8, yt)))
    f.label(0, (cx, 150))


def placeholder():
    """Neutral picture for a type without a drawing: an empty frame with a pale picture sign."""
    grey, pale = "#c3c8cf", "#eef0f3"
    return "\n".join([
        SVG_HEAD,
        '<rect width="%d" height="%d" fill="#fff"/>' % (W, H),
        '<rect x="20.5" y="20.5" width="279" height="199" rx="8" fill="%s" stroke="%s" stroke-width="1.5" '
        'stroke-dasharray="8 5"/>' % (pale, grey),
        '<g fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">' % grey,
        '<rect x="112" y="82" width="96" height="76" rx="6"/>',
        '<path d="M120 148L146 116L162 134L174 122L200 148"/>',
        '<circle cx="184" cy="102" r="8"/>',
        "</g>",
        "</svg>",
    ]) + "\n"


DRAWINGS = {
    0: [p00, p01, p02, p03, p04, p05, p06, p07, p08, p09, p10, p11, p12, p13, p14, p15,
        p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30],
    1: [s00, s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11,
        s12, s13, s14, s15, s16, s17, s18, s19, s20, s21, s22, s23],
    4: [e00, e01, e02, e03, e04, e05],
}


def main():
    force = "--force" in sys.argv
    only = set(a for a in sys.argv[1:] if not a.startswith("--"))
    os.makedirs(GFX, exist_ok=True)
    failures = 0
    for category, funcs in DRAWINGS.items():
        types = read_description(os.path.join(REPO, "data", "ger", DESCRIPTIONS[category]))
        if sorted(types) != list(range(len(funcs))):
            sys.exit("%s: %d types described, %d drawings" % (DESCRIPTIONS[category], len(types), len(funcs)))
        for t, func in enumerate(funcs):
            name = "%02d_%02d" % (category, t)
            if only and name not in only:
                continue
            fig = Fig(name, types[t])
            func(fig)
            for problem in fig.problems():
                print("%s: %s" % (name, problem))
                failures += 1
            with open(os.path.join(GFX, name + ".svg"), "w", encoding="utf-8", newline="\n") as out:
                out.write(fig.svg())
    with open(os.path.join(GFX, "placeholder.svg"), "w", encoding="utf-8", newline="\n") as out:
        out.write(placeholder())
    if failures and not force:
        sys.exit("%d label problems" % failures)


if __name__ == "__main__":
    main()
