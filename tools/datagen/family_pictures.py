#!/usr/bin/env python3
"""Generates the pictures of the table-based body families of the default data.

This script is the maintained source of

  data/gfx/02_<ff>.svg            dimension drawings of the standard profile families (data/rdx/0b.rdx)
  data/gfx/03_<ff>.svg            dimension drawings of the standard sheet families (data/rdx/1b.rdx)
  data/gfx/buttons/02_<ff>.svg    their family buttons (32 x 32)
  data/gfx/buttons/03_<ff>.svg
  the drawings and button pictures of the user-defined example families (data/rdx/3, 4 and 5), written to
  the paths their picture lists data/rdx/3a, 4a and 5a give (drawing first, button picture second).

ff is the family's position in its family file, two digits. A family is recognised by its designation;
a family of the data without a picture here, or a picture here without its family, stops the script, so
the pictures always follow the family order of the data. Standard family files of a position beyond the
last family are removed.

Dimension drawings follow the style and the label check of drawings.py (320 x 240, same line weights,
colours and symbol font). The symbols are not typed in here: a drawing labels the symbols of its family's
information columns as the data file holds them, and it must label every column that is a dimension of
the body (unit "mm") or a centroid distance (codes 27 and 28); the proportions are those of one size of
the family's table, named below. The centroid axes y and z (and u, v where the table gives radii of
gyration about the principal axes) are drawn as centre lines with their names, so that the section values
of the table can be read against the drawing.

Button pictures follow the style of icons.py (flat light fills with a slate outline, readable on the dark
calculation panel and on the light window). Where shapes alone do not tell families apart (the four
I-section series, the sheet kinds) a tag with the family's short designation or material is drawn with
strokes below the pictogram.

Run after profiles.py and installation_data.py:  python3 tools/datagen/family_pictures.py [--force]
[--preview DIR] (--preview renders every picture to PNG with rsvg-convert, see icons.py).
"""

import argparse
import glob
import math
import os
import subprocess
import sys

import drawings as dr
import icons as ic_

from drawings import Fig, Path, add, sub, mul, unit, polar, direction, dot

DATA = os.path.join(dr.REPO, "data")
GFX = os.path.join(DATA, "gfx")
RDX = os.path.join(DATA, "rdx")


# ----------------------------------------------------------------------------------------------------------
# Reading the family files and picture lists (the layout of the data set files)


def read_lines(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp1252")
    return text.split("\r\n")


def read_family_file(path):
    """The families of a family file: designation, short designation, information columns (code, name,
    symbol, unit) and size rows."""
    lines = read_lines(path)
    count = int(lines[0].rsplit("\t", 1)[1])
    families = []
    i = 1
    for _ in range(count):
        designation, short = lines[i + 1], lines[i + 2]
        i += 3
        materials = int(lines[i].rsplit("\t", 1)[1])
        i += 1 + materials
        sizes = int(lines[i].rsplit("\t", 1)[1])
        i += 1 + sizes * materials
        columns = int(lines[i].rsplit("\t", 1)[1])
        i += 1
        head = [lines[i + j].split("\t") for j in range(4)]
        i += 4
        rows = [lines[i + s].split("\t") for s in range(sizes)]
        i += sizes
        assert all(len(h) == columns for h in head), designation
        families.append({"designation": designation, "short": short, "columns": list(zip(*head)), "sizes": rows})
    return families


def read_picture_list(path, count):
    lines = read_lines(path)
    return [(lines[2 * f], lines[2 * f + 1]) for f in range(count)]


def drawn_columns(family):
    """Symbols of the columns a drawing must label: the dimensions of the body and the centroid distances."""
    return [sym for code, _, sym, unit_ in family["columns"][1:] if unit_ == "mm" or code in ("27", "28")]


def size_values(family, size):
    """Values of one size row by column symbol, lengths in mm (centroid distances are stored in cm)."""
    for row in family["sizes"]:
        if row[0] == size:
            values = {}
            for (code, _, sym, unit_), cell in zip(family["columns"][1:], row[1:]):
                try:
                    x = float(cell)
                except ValueError:
                    continue
                values[sym] = x * 10 if unit_ == "cm" and code in ("27", "28") else x
            return values
    sys.exit("%s: no size %r" % (family["designation"], size))


# ----------------------------------------------------------------------------------------------------------
# Outlines with rounded corners, shared by the drawings and the button pictures


def rounded_corners(points, radii):
    """A closed polygon whose vertex i is rounded with radii[i] (0: sharp). Returns the start point and the
    segments ("L", point) and ("A", radius, point, sweep) in SVG path terms (y downwards)."""
    n = len(points)
    corners = []
    for i in range(n):
        a, v, b = points[i - 1], points[i], points[(i + 1) % n]
        r = radii[i]
        if r <= 0:
            corners.append((v, v, 0, 0))
            continue
        u1, u2 = unit(sub(v, a)), unit(sub(b, v))
        phi = math.acos(max(-1.0, min(1.0, -dot(u1, u2))))  # angle between the two edges at v
        d = r / math.tan(phi / 2)
        sweep = 1 if u1[0] * u2[1] - u1[1] * u2[0] > 0 else 0  # a turn clockwise on the screen
        corners.append((sub(v, mul(u1, d)), add(v, mul(u2, d)), r, sweep))
    segments = []
    for i in range(1, n + 1):
        t_in, t_out, r, sweep = corners[i % n]
        segments.append(("L", t_in))
        if r > 0:
            segments.append(("A", r, t_out, sweep))
    return corners[0][1], segments


def outline_path(points, radii=None, path=None):
    """The rounded polygon as a drawings.Path (appended to path when given: a hole)."""
    start, segments = rounded_corners(points, radii or [0] * len(points))
    p = Path().M(start)
    for seg in segments:
        if seg[0] == "L":
            p.L(seg[1])
        else:
            p.A(seg[1], seg[2], 0, seg[3])
    p.Z()
    if path is not None:
        path.d += p.d
        path.polys += p.polys
        return path
    return p


def outline_d(points, radii=None):
    """The rounded polygon as path data of an icon."""
    start, segments = rounded_corners(points, radii or [0] * len(points))
    d = ic_.mv(*start)
    for seg in segments:
        if seg[0] == "L":
            d += ic_.ln(*seg[1])
        else:
            d += ic_.arc(seg[1], seg[1], seg[2][0], seg[2][1], 0, seg[3])
    return d + "Z"


def polygon_centroid_axes(polys):
    """Centroid and the angle (degrees, in the sense of drawings.direction) of the major principal axis of a
    region given by closed polylines, holes running the other way round than the outer contour."""
    a = sx = sy = sxx = syy = sxy = 0.0
    for poly in polys:
        for (x0, y0), (x1, y1) in zip(poly, poly[1:]):
            c = x0 * y1 - x1 * y0
            a += c / 2
            sx += (x0 + x1) * c / 6
            sy += (y0 + y1) * c / 6
            sxx += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12
            syy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12
            sxy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c / 24
    cx, cy = sx / a, sy / a
    ix = sxx / a - cx * cx  # mean square distances from the centroid, per unit of area
    iy = syy / a - cy * cy
    ixy = sxy / a - cx * cy

    def moment(theta):  # about the axis of screen direction (cos theta, sin theta)
        s, c = math.sin(theta), math.cos(theta)
        return iy * c * c + ix * s * s - 2 * ixy * s * c

    theta = 0.5 * math.atan2(2 * ixy, ix - iy)
    if moment(theta + math.pi / 2) > moment(theta):
        theta += math.pi / 2
    return (cx, cy), -math.degrees(theta)


# ----------------------------------------------------------------------------------------------------------
# Drawing with family symbols


class FamilyFig(Fig):
    """A dimension drawing whose labels are the symbols of the family's information columns, addressed by
    the symbol itself; axis names are drawn beside the centre lines in the colour of the centre lines."""

    def __init__(self, name, symbols):
        super().__init__(name, symbols)
        self.axis_texts = []

    def index(self, k):
        if isinstance(k, int):
            return k
        if k not in self.symbols:
            sys.exit("%s: the family has no dimension column %r (it has %s)" % (self.name, k, self.symbols))
        return self.symbols.index(k)

    def label(self, k, centre):
        super().label(self.index(k), centre)

    def beside(self, m, side, k, gap=3.5):
        return super().beside(m, side, self.index(k), gap)

    def axis(self, p, q, name, at=None):
        """Centre line p-q (an axis of the section) with its name beyond q, or centred at `at`."""
        self.line("centre", p, q)
        w, h = dr.label_size(name)
        if at is None:
            u = unit(sub(q, p))
            at = add(q, mul(u, 3 + abs(u[0]) * w / 2 + abs(u[1]) * h / 2))
        x0, y0 = at[0] - w / 2, at[1] - h / 2
        self.axis_texts.append('<text x="%s" y="%s">%s</text>' % (dr.fmt(x0), dr.fmt(y0 + dr.CAP), name))
        self.boxes.append((x0, y0, x0 + w, y0 + h, name))

    def svg(self):
        text = super().svg()
        if not self.axis_texts:
            return text
        group = ('<g fill="%s" font-family="%s" font-size="%d" font-style="italic">%s</g>\n'
                 % (dr.CEN, dr.FONT, dr.FS, "".join(self.axis_texts)))
        return text[:-len("</svg>\n")] + group + "</svg>\n"


def fit(dims, box_w, box_h):
    """Scale (pixels per mm) that fits a body of the size dims = (width, height) into box_w x box_h."""
    return min(box_w / dims[0], box_h / dims[1])


def section_axes(f, c, left, right, top, bottom, z_on_top=False):
    """Centroid axes through c: y horizontal from left to right with its name at the right, z vertical from
    top to bottom with its name at the bottom (or at the top)."""
    f.axis((left, c[1]), (right, c[1]), "y")
    if z_on_top:
        f.axis((c[0], bottom), (c[0], top), "z")
    else:
        f.axis((c[0], top), (c[0], bottom), "z")


# ---- standard profiles ---------------------------------------------------------------------------------


def i_beam(f, v):
    h, b, tw, tf, r = v["h"], v["b"], v["tw"], v["tf"], v["r"]
    s = fit((b, h), 150, 150)
    B, Hh, TW, TF, R = b * s, h * s, tw * s, tf * s, r * s
    cx, cy = 150, 126
    x0, x1, y0, y1 = cx - B / 2, cx + B / 2, cy - Hh / 2, cy + Hh / 2
    w0, w1 = cx - TW / 2, cx + TW / 2
    pts = [(x0, y0), (x1, y0), (x1, y0 + TF), (w1, y0 + TF), (w1, y1 - TF), (x1, y1 - TF), (x1, y1), (x0, y1),
           (x0, y1 - TF), (w0, y1 - TF), (w0, y0 + TF), (x0, y0 + TF)]
    radii = [0, 0, 0, R, R, 0, 0, 0, 0, R, R, 0]
    f.body(outline_path(pts, radii), cut=True)
    section_axes(f, (cx, cy), x0 - 12, x1 + 12, y0 - 10, y1 + 12)
    f.dh((x0, y0), (x1, y0), y0 - 20, "b", tpos=0.3)
    f.dv((x0, y0), (x0, y1), x0 - 24, "h")
    f.dv((x1, y1 - TF), (x1, y1), x1 + 16, "tf", arrows="out")
    yw = cy + Hh * 0.22
    f.on((w0, yw), (w1, yw), "tw", tpos=1.0 + (12 + 9) / max(TW, 1.0), side=(0, -1))
    cr = (w1 + R, y0 + TF + R)
    f.leader(polar(cr, R, 135), -45, 26, "r")


def channel_outline(x0, y0, Hh, B, S, T, R1, R2, slope):
    """UPN outline, web at the left: inner flange faces sloped, thickness T at half the flange width."""
    y1 = y0 + Hh
    xm = x0 + B / 2

    def inner(x):
        return y0 + T + slope * (xm - x)

    pts = [(x0, y0), (x0 + B, y0), (x0 + B, inner(x0 + B)), (x0 + S, inner(x0 + S)),
           (x0 + S, y1 - (inner(x0 + S) - y0)), (x0 + B, y1 - (inner(x0 + B) - y0)), (x0 + B, y1), (x0, y1)]
    return pts, [0, 0, R2, R1, R1, R2, 0, 0]


def upn(f, v):
    h, b, s_, t, r1, r2, e = v["h"], v["b"], v["s"], v["t"], v["r1"], v["r2"], v["e"]
    sc = fit((b, h), 120, 148)
    Hh, B, S, T, R1, R2, E = h * sc, b * sc, s_ * sc, t * sc, r1 * sc, r2 * sc, e * sc
    x0, y0 = 124, 36
    pts, radii = channel_outline(x0, y0, Hh, B, S, T, R1, R2, 0.08)
    f.body(outline_path(pts, radii), cut=True)
    channel_dims(f, x0, y0, Hh, B, S, E)
    xm = x0 + B / 2
    f.on((xm, y0), (xm, y0 + T), "t", tail=9, at=(xm + 9, y0 + T + 14))
    c1 = fillet_centre(pts, radii, 4)
    f.leader(polar(c1, R1, 200), 20, 30, "r1")
    c2 = fillet_centre(pts, radii, 2)
    f.leader(polar(c2, R2, -40), -40, 22, "r2")


def channel_dims(f, x0, y0, Hh, B, S, E):
    """Axes, height, width, web thickness and centroid distance of a channel with its web at the left."""
    y1, cy, xz = y0 + Hh, y0 + Hh / 2, x0 + E
    f.axis((x0 - 12, cy), (x0 + B + 14, cy), "y")
    f.axis((xz, y0 - 10), (xz, y1 + 34), "z")
    f.dv((x0, y0), (x0, y1), x0 - 24, "h")
    f.dh((x0, y0), (x0 + B, y0), y0 - 20, "b", tpos=0.62)
    f.dh((x0, y1), (xz, y1), y1 + 22, "e", arrows="out",
         at=(x0 - 14 - 4 - dr.label_size("e")[0] / 2, y1 + 22))
    yw = cy + Hh * 0.15
    f.on((x0, yw), (x0 + S, yw), "s", tpos=1.0 + 22 / S, side=(0, -1))


def fillet_centre(points, radii, i):
    """Centre of the rounding of vertex i of a rounded polygon."""
    n = len(points)
    a, v, b = points[i - 1], points[i], points[(i + 1) % n]
    u1, u2 = unit(sub(v, a)), unit(sub(b, v))
    bis = unit(sub(u2, u1))  # points into the corner's inside
    phi = math.acos(max(-1.0, min(1.0, -dot(u1, u2))))
    return add(v, mul(bis, radii[i] / math.sin(phi / 2)))


def angle_outline(x0, y1, a_h, a_b, T, R1, R2):
    """Angle with the heel at the bottom left (x0, y1): vertical leg a_h, horizontal leg a_b."""
    pts = [(x0, y1), (x0 + a_b, y1), (x0 + a_b, y1 - T), (x0 + T, y1 - T), (x0 + T, y1 - a_h), (x0, y1 - a_h)]
    return pts, [0, 0, R2, R1, R2, 0]


def angle_drawing(f, hh, bb, t, r1, r2, names):
    """Angle section with its centroid axes y, z and principal axes u, v (when the table has them)."""
    sc = fit((bb, hh), 120, 120)
    Hh, B, T, R1, R2 = hh * sc, bb * sc, t * sc, r1 * sc, r2 * sc
    x0, ytop = 167 - B / 2, 40
    y1 = ytop + Hh
    pts, radii = angle_outline(x0, y1, Hh, B, T, R1, R2)
    path = outline_path(pts, radii)
    f.body(path, cut=True)
    c, theta = polygon_centroid_axes(path.polys)
    f.axis((x0 - 12, c[1]), (x0 + B + 36, c[1]), "y")
    f.axis((c[0], ytop - 10), (c[0], y1 + 10), "z", at=(c[0] + 8, y1 + 14))
    if names["uv"]:
        du, dv = direction(theta), direction(theta + 90)
        if du[0] < 0:
            du = mul(du, -1)
        f.axis(sub(c, mul(du, 0.3 * Hh)), add(c, mul(du, 0.75 * Hh)), "u")
        # v runs from upper left to lower right; its name goes to the lower end, below the horizontal leg
        if dv[1] < 0:
            dv = mul(dv, -1)
        reach = (y1 + 8 - c[1]) / dv[1]
        f.axis(sub(c, mul(dv, 0.3 * Hh)), add(c, mul(dv, reach)), "v")
    f.dv((x0 + B, y1 - T), (x0 + B, y1), x0 + B + 16, "t", arrows="out")
    f.dh((x0, y1), (x0 + B, y1), y1 + 48, names["b"])
    f.dv((x0, ytop), (x0, y1), x0 - 50, names["h"])
    ez, ey = c[0] - x0, y1 - c[1]
    f.dh((x0, y1), (c[0], y1), y1 + 26, names["ez"], arrows="in" if ez >= 30 else "out",
         **({} if ez >= 30 else {"at": (x0 - 14 - 4 - dr.label_size(names["ez"])[0] / 2, y1 + 26)}))
    f.dv((x0, y1), (x0, c[1]), x0 - 24, names["ey"], arrows="in" if ey >= 30 else "out")
    if R1 > 0:
        cr = fillet_centre(pts, radii, 3)
        lead = names["r1_angle"]
        f.leader(polar(cr, R1, lead + 180), lead, 30 + R1, "r1")
    if R2 > 0:
        ct = fillet_centre(pts, radii, 4)
        f.leader(polar(ct, R2, 45), 45, 18, "r2")
    return c


def equal_angle(f, v):
    angle_drawing(f, v["a"], v["a"], v["t"], v["r1"], v["r2"], {"h": "a", "b": "a", "ey": "e", "ez": "e",
                                                                 "uv": True, "r1_angle": 60})


def unequal_angle(f, v):
    angle_drawing(f, v["h"], v["b"], v["t"], v["r1"], v["r2"], {"h": "h", "b": "b", "ey": "ey", "ez": "ez",
                                                                 "uv": True, "r1_angle": 15})


def round_bar(f, v):
    c, r = (160, 128), 70
    f.body(dr.circle_path(c, r), cut=True)
    f.cross(c, r + 10)
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] - r - 22, "d")


def chs(f, v):
    D, t = v["D"], v["t"]
    c, R = (160, 126), 74
    r = R * (D - 2 * t) / D
    ring = dr.ring_path(c, R, r)
    f.body(ring, cut=True)
    f.cross(c, R + 10)
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] - R - 22, "D")
    f.on(polar(c, r, -40), polar(c, R, -40), "t", tpos=1.0 + 24 / (R - r), side=direction(-40))


def hollow_rect(f, bb, hh, t, ro, ri, names, axes):
    sc = fit((bb, hh), 150, 150)
    B, Hh, T, RO, RI = bb * sc, hh * sc, t * sc, ro * sc, ri * sc
    cx, cy = 158, 126
    x0, x1, y0, y1 = cx - B / 2, cx + B / 2, cy - Hh / 2, cy + Hh / 2
    outer = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    inner = [(x0 + T, y0 + T), (x0 + T, y1 - T), (x1 - T, y1 - T), (x1 - T, y0 + T)]
    path = outline_path(outer, [RO] * 4)
    outline_path(inner, [RI] * 4, path)
    f.body(path, cut=True)
    if axes:
        section_axes(f, (cx, cy), x0 - 12, x1 + 12, y0 - 10, y1 + 10, z_on_top=True)
    else:
        f.cross((cx, cy), 12)
    f.dh((x0, y1), (x1, y1), y1 + 22, names[0])
    f.dv((x0, y0), (x0, y1), x0 - 22, names[1])
    yw = cy - Hh * 0.25
    f.on((x1 - T, yw), (x1, yw), "t", tpos=1.0 + 22 / T, side=(0, -1))
    co = (x1 - RO, y0 + RO)
    f.leader(polar(co, RO, 45), 45, 24, "ro")
    ci = (x0 + T + RI, y0 + T + RI)
    f.leader(polar(ci, RI, 135), -45, 20, "ri")


def shs(f, v):
    hollow_rect(f, v["a"], v["a"], v["t"], v["ro"], v["ri"], ("a", "a"), axes=False)


def rhs(f, v):
    hollow_rect(f, v["b"], v["h"], v["t"], v["ro"], v["ri"], ("b", "h"), axes=True)


def flat_bar(f, v):
    b, t = v["b"], v["t"]
    B = 200
    T = max(B * t / b, 14)
    x0, y0 = 60, 120 - T / 2
    f.body(dr.poly_path([(x0, y0), (x0 + B, y0), (x0 + B, y0 + T), (x0, y0 + T)]), cut=True)
    f.dh((x0, y0 + T), (x0 + B, y0 + T), y0 + T + 24, "b")
    f.dv((x0 + B, y0), (x0 + B, y0 + T), x0 + B + 16, "t", arrows="out" if T < 30 else "in")


def square_bar(f, v):
    a = 130
    x0, y0 = 160 - a / 2, 124 - a / 2
    f.body(dr.poly_path([(x0, y0), (x0 + a, y0), (x0 + a, y0 + a), (x0, y0 + a)]), cut=True)
    f.cross((x0 + a / 2, y0 + a / 2), a / 2 + 10)
    f.dh((x0, y0 + a), (x0 + a, y0 + a), y0 + a + 22, "a")
    f.dv((x0, y0), (x0, y0 + a), x0 - 22, "a")


# ---- standard sheets ---------------------------------------------------------------------------------


def sheet(f, thick):
    """A sheet lying flat, seen in cabinet oblique; the front edge is cut (tinted) and carries t."""
    T = 20 if thick else 8
    x0, y0, w, depth = 50, 150 - T / 2, 190, 130
    o = dr.oblique((0, 0), depth)
    a, b, c, d = (x0, y0), (x0 + w, y0), (x0 + w, y0 + T), (x0, y0 + T)
    f.body(dr.poly_path([a, b, c, d]), cut=True)
    f.body(dr.poly_path([a, add(a, o), add(b, o), b], closed=False))
    f.body(dr.poly_path([b, add(b, o), add(c, o), c], closed=False))
    f.dv(a, d, x0 - 16, "t", arrows="out")


# ---- user-defined examples -----------------------------------------------------------------------------


def alu_angle(f, v):
    angle_drawing(f, v["a"], v["a"], v["t"], 0, 0, {"h": "a", "b": "a", "ey": "e", "ez": "e", "uv": False})


def alu_channel(f, v):
    h, b, s_, e = v["h"], v["b"], v["s"], v["e"]
    sc = fit((b, h), 130, 140)
    Hh, B, S, E = h * sc, b * sc, s_ * sc, e * sc
    x0, y0 = 110, 40
    pts, radii = channel_outline(x0, y0, Hh, B, S, S, 0, 0, 0.0)
    f.body(outline_path(pts, radii), cut=True)
    channel_dims(f, x0, y0, Hh, B, S, E)


def perforated(f, v, square):
    """Plan of a perforated sheet with its hole pattern (a plain margin all round), and below it the section
    along the top row of holes with the thickness enlarged."""
    hole, p = (v["c"], v["p"]) if square else (v["d"], v["p"])
    P, per_row, rows, margin = 40.0, 4, 3, 14
    HOLE = P * hole / p
    dy = P if square else P * math.sqrt(3) / 2
    shift = 0 if square else P / 2  # the staggered rows of the 60 degree pattern are offset by half a pitch
    width = (per_row - 1) * P + shift + HOLE + 2 * margin
    x0, y0 = 150 - width / 2, 40
    x1, y1 = x0 + width, y0 + 2 * margin + (rows - 1) * dy + HOLE
    plate = dr.poly_path([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    centres = [(row, (x0 + margin + HOLE / 2 + (shift if row % 2 else 0) + i * P,
                      y0 + margin + HOLE / 2 + row * dy)) for row in range(rows) for i in range(per_row)]
    for _, (cx, cy) in centres:
        if square:
            outline_path([(cx - HOLE / 2, cy - HOLE / 2), (cx + HOLE / 2, cy - HOLE / 2),
                          (cx + HOLE / 2, cy + HOLE / 2), (cx - HOLE / 2, cy + HOLE / 2)], None, plate)
        else:
            hp = dr.circle_path((cx, cy), HOLE / 2)
            plate.d += hp.d
            plate.polys += hp.polys
    f.body(plate)
    first = [c for row, c in centres if row == 0]
    # pitch between the first two holes of the top row, over their centre lines
    for cx, cy in first[:2]:
        f.line("centre", (cx, cy + HOLE / 2 + 5), (cx, y0 - 26))
    f.dh((first[0][0], y0 - 18), (first[1][0], y0 - 18), y0 - 18, "p", ext=False, side=(0, -1))
    # hole size at the last hole of the top row, to the right of the plate
    lx, ly = first[-1]
    f.dv((lx, ly - HOLE / 2), (lx, ly + HOLE / 2), x1 + 18, "c" if square else "d")
    # section along the top row
    T = 10
    ys = y1 + 26
    xs = [x0] + [x for cx, _ in first for x in (cx - HOLE / 2, cx + HOLE / 2)] + [x1]
    for k in range(0, len(xs), 2):
        f.body(dr.poly_path([(xs[k], ys), (xs[k + 1], ys), (xs[k + 1], ys + T), (xs[k], ys + T)]), cut=True)
    f.dv((x1, ys), (x1, ys + T), x1 + 16, "t", arrows="out")


def perforated_round(f, v):
    perforated(f, v, square=False)


def perforated_square(f, v):
    perforated(f, v, square=True)


def hexagon_points(c, s):
    """Hexagon with the flats left and right, s across flats."""
    e = s / math.cos(math.radians(30))
    return [polar(c, e / 2, 30 + 60 * i) for i in range(6)]


def hex_nut(f, v):
    d, s_, m = v["d"], v["s"], v["m"]
    sc = 124 / (s_ / math.cos(math.radians(30)))
    S, D, M = s_ * sc, d * sc, m * sc
    E = S / math.cos(math.radians(30))
    c = (96, 118)
    f.body(dr.poly_path(hexagon_points(c, S)))
    f.thin(dr.circle_path(c, S / 2 * 0.96))
    f.body(dr.circle_path(c, D / 2 * 0.85))
    f.thin(dr.arc_path(c, D / 2, 100, 10))
    f.cross(c, E / 2 + 8)
    f.dh((c[0] - S / 2, c[1]), (c[0] + S / 2, c[1]), c[1] + E / 2 + 22, "s")
    f.diameter(c, D / 2, 45, "d", polar(c, 16, 135))
    # side view
    xs = 216
    top, bottom = c[1] - E / 2, c[1] + E / 2
    f.body(dr.poly_path([(xs, top), (xs + M, top), (xs + M, bottom), (xs, bottom)]))
    for y in (c[1] - E / 4, c[1] + E / 4):
        f.line("body", (xs, y), (xs + M, y))
    for y in (c[1] - D / 2, c[1] + D / 2):
        f.line("hidden", (xs, y), (xs + M, y))
    f.line("centre", (xs - 8, c[1]), (xs + M + 8, c[1]))
    f.dh((xs, bottom), (xs + M, bottom), bottom + 22, "m", arrows="out" if M < 30 else "in")


def hex_screw(f, v):
    d, l_, s_, k = v["d"], v["l"], v["s"], v["k"]
    sc = 4.0
    S, D, L, K = s_ * sc, d * sc, l_ * sc, k * sc
    E = S / math.cos(math.radians(30))
    c = (60, 124)
    f.body(dr.poly_path(hexagon_points(c, S)))
    f.thin(dr.circle_path(c, S / 2 * 0.96))
    f.cross(c, E / 2 + 8)
    f.dh((c[0] - S / 2, c[1]), (c[0] + S / 2, c[1]), c[1] + E / 2 + 22, "s")
    # side view: head, then the fully threaded shank with a chamfered end
    xh = 136
    top, bottom = c[1] - E / 2, c[1] + E / 2
    f.body(dr.poly_path([(xh, top), (xh + K, top), (xh + K, bottom), (xh, bottom)]))
    for y in (c[1] - E / 4, c[1] + E / 4):
        f.line("body", (xh, y), (xh + K, y))
    xe = xh + K + L
    ch = D * 0.08
    f.body(dr.poly_path([(xh + K, c[1] - D / 2), (xe - ch, c[1] - D / 2), (xe, c[1] - D / 2 + ch),
                         (xe, c[1] + D / 2 - ch), (xe - ch, c[1] + D / 2), (xh + K, c[1] + D / 2)], closed=False))
    f.line("body", (xe - ch, c[1] - D / 2), (xe - ch, c[1] + D / 2))
    core = D / 2 * 0.82
    for y in (c[1] - core, c[1] + core):
        f.line("thin", (xh + K, y), (xe - ch, y))
    f.line("centre", (xh - 8, c[1]), (xe + 8, c[1]))
    f.dh((xh, top), (xh + K, top), top - 18, "k", arrows="out" if K < 30 else "in")
    f.dh((xh + K, c[1] - D / 2), (xe, c[1] - D / 2), top - 18, "l")
    f.dv((xe, c[1] - D / 2), (xe, c[1] + D / 2), xe + 16, "d")


def washer(f, v):
    d1, d2, h = v["d1"], v["d2"], v["h"]
    sc = 140 / d2
    D1, D2, Hh = d1 * sc, d2 * sc, max(h * sc, 12)
    c = (100, 126)
    f.body(dr.ring_path(c, D2 / 2, D1 / 2))
    f.cross(c, D2 / 2 + 8)
    f.dh((c[0] - D2 / 2, c[1]), (c[0] + D2 / 2, c[1]), c[1] - D2 / 2 - 22, "d2")
    f.diameter(c, D1 / 2, 35, "d1", polar(c, D1 * 0.2, 150))
    # section through the axis
    xs = 238
    for ya, yb in ((c[1] - D2 / 2, c[1] - D1 / 2), (c[1] + D1 / 2, c[1] + D2 / 2)):
        f.body(dr.poly_path([(xs, ya), (xs + Hh, ya), (xs + Hh, yb), (xs, yb)]), cut=True)
    f.line("hidden", (xs, c[1] - D1 / 2), (xs, c[1] + D1 / 2))
    f.line("hidden", (xs + Hh, c[1] - D1 / 2), (xs + Hh, c[1] + D1 / 2))
    f.line("centre", (xs - 8, c[1]), (xs + Hh + 8, c[1]))
    f.dh((xs, c[1] + D2 / 2), (xs + Hh, c[1] + D2 / 2), c[1] + D2 / 2 + 20, "h", arrows="out")


# ----------------------------------------------------------------------------------------------------------
# Button pictures (32 x 32)

SLATE = ic_.SLATE
TAG_CAP = 11.0  # largest cap height of the tag letters, in pixels
TAG_WIDTH = 28.0  # widest text
TAG_STROKE = 1.9
TAG_PAD_X, TAG_PAD_Y = 1.5, 1.5
TAG_BOTTOM = 31.5  # lower edge of the label
PICTO_BOTTOM = 15.0  # lower edge of the pictogram above a label
TAG_FILL, TAG_INK = SLATE, ic_.WHITE


def _ellipse_points(cx, cy, rx, ry, a0, a1, n=10):
    """Points of an elliptic arc from angle a0 to a1 (degrees, screen sense: y downwards)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# Stroke letters in units of the cap height: (advance width, polylines, dots); y = 0 at the cap line,
# 1 at the baseline, 0.38 at the x-height.
GLYPHS = {
    "A": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)], [(0.13, 0.64), (0.59, 0.64)]], []),
    "B": (0.56, [[(0, 1), (0, 0), (0.28, 0)] + _ellipse_points(0.28, 0.25, 0.24, 0.25, -90, 90, 8)
                 + [(0, 0.5), (0.3, 0.5)] + _ellipse_points(0.3, 0.75, 0.26, 0.25, -90, 90, 8) + [(0, 1)]], []),
    "C": (0.58, [_ellipse_points(0.34, 0.5, 0.34, 0.5, -50, -310, 14)], []),
    "D": (0.6, [[(0.22, 1), (0, 1), (0, 0), (0.22, 0)] + _ellipse_points(0.22, 0.5, 0.38, 0.5, -90, 90, 12)], []),
    "E": (0.5, [[(0.5, 0), (0, 0), (0, 1), (0.5, 1)], [(0, 0.5), (0.42, 0.5)]], []),
    "H": (0.6, [[(0, 0), (0, 1)], [(0.6, 0), (0.6, 1)], [(0, 0.5), (0.6, 0.5)]], []),
    "I": (0.0, [[(0, 0), (0, 1)]], []),
    "M": (0.76, [[(0, 1), (0, 0), (0.38, 0.62), (0.76, 0), (0.76, 1)]], []),
    "N": (0.6, [[(0, 1), (0, 0), (0.6, 1), (0.6, 0)]], []),
    "P": (0.52, [[(0, 1), (0, 0), (0.26, 0)] + _ellipse_points(0.26, 0.27, 0.26, 0.27, -90, 90, 10)
                 + [(0, 0.54)]], []),
    "R": (0.54, [[(0, 1), (0, 0), (0.26, 0)] + _ellipse_points(0.26, 0.26, 0.26, 0.26, -90, 90, 10)
                 + [(0, 0.52)], [(0.24, 0.52), (0.54, 1)]], []),
    "U": (0.58, [[(0, 0), (0, 0.68)] + _ellipse_points(0.29, 0.68, 0.29, 0.32, 180, 0, 10) + [(0.58, 0)]], []),
    "Z": (0.56, [[(0, 0), (0.56, 0), (0, 1), (0.56, 1)]], []),
    "i": (0.0, [[(0, 0.38), (0, 1)]], [(0, 0.1)]),
    "l": (0.0, [[(0, 0), (0, 1)]], []),
    "n": (0.46, [[(0, 0.38), (0, 1)], [(0, 0.6)] + _ellipse_points(0.23, 0.6, 0.23, 0.22, 180, 360, 8)
                                        + [(0.46, 1)]], []),
    "r": (0.32, [[(0, 0.38), (0, 1)], [(0, 0.66)] + _ellipse_points(0.3, 0.66, 0.3, 0.28, 180, 270, 5)], []),
    "u": (0.46, [[(0, 0.38), (0, 0.78)] + _ellipse_points(0.23, 0.78, 0.23, 0.22, 180, 0, 8),
                 [(0.46, 0.38), (0.46, 1)]], []),
}
GAP = 0.3  # between letters, in cap heights


def tag_width(text, cap):
    return (sum(GLYPHS[ch][0] for ch in text) + GAP * (len(text) - 1)) * cap


def tag(ic, text, colour=None):
    """The text in stroke letters on a white label across the lower part of the picture (the letters as
    large as the width allows, at most TAG_CAP)."""
    missing = [ch for ch in text if ch not in GLYPHS]
    if missing:
        sys.exit("no stroke letter for %r (tag %r)" % ("".join(missing), text))
    colour = colour or TAG_INK
    cap = min(TAG_CAP, TAG_WIDTH / tag_width(text, 1.0))
    w = tag_width(text, cap)
    top = TAG_BOTTOM - TAG_PAD_Y - cap
    ic.rect(16 - w / 2 - TAG_PAD_X, top - TAG_PAD_Y, w + 2 * TAG_PAD_X, cap + 2 * TAG_PAD_Y, TAG_FILL, None,
            rx=2)
    x = 16 - w / 2
    d = ""
    for ch in text:
        adv, lines, dots = GLYPHS[ch]
        for line in lines:
            d += ic_.mv(x + line[0][0] * cap, top + line[0][1] * cap)
            for px, py in line[1:]:
                d += ic_.ln(x + px * cap, top + py * cap)
        for px, py in dots:
            ic.circle(x + px * cap, top + py * cap, TAG_STROKE * 0.6, colour, None)
        x += (adv + GAP) * cap
    ic.path(d, "none", colour, TAG_STROKE)


def section_icon(points, radii=None, holes=()):
    ic = ic_.Icon(32)
    d = outline_d(points, radii)
    for hole, hole_radii in holes:
        d += outline_d(hole, hole_radii)
    ic.path(d, ic_.S_LIT, fill_rule="evenodd")
    return ic


def i_button(b, h, tw, tf, r=1.0):
    """The button maker of an I-section series: its section in these proportions above its short
    designation."""

    def make(fam):
        ic = ic_.Icon(32)
        pts = ic_.i_section(16 - b / 2, PICTO_BOTTOM - h, b, h, tw, tf)
        ic.path(outline_d(pts, [0, 0, 0, r, r, 0, 0, 0, 0, r, r, 0]), ic_.S_LIT)
        tag(ic, fam["short"])
        return ic

    return make


def button_upn(_):
    pts, radii = channel_outline(8, 3, 26, 16, 4.5, 4.5, 2, 1, 0.08)
    return section_icon(pts, radii)


def button_angle(_, hh=24, bb=24, t=4.5):
    pts, radii = angle_outline(16 - bb / 2, 16 + hh / 2, hh, bb, t, 2, 1)
    return section_icon(pts, radii)


def button_unequal_angle(_):
    return button_angle(_, 26, 14, 4.5)


def button_round(_):
    ic = ic_.Icon(32)
    ic.path(ic_.circle_d(16, 16, 12.5), ic_.S_LIT)
    return ic


def button_chs(_):
    ic = ic_.Icon(32)
    ic.path(ic_.circle_d(16, 16, 12.5) + ic_.circle_d(16, 16, 8.5), ic_.S_LIT, fill_rule="evenodd")
    return ic


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def hollow_icon(x0, y0, x1, y1, t, ro, ri):
    inner = rect_points(x0 + t, y0 + t, x1 - t, y1 - t)[::-1]
    return section_icon(rect_points(x0, y0, x1, y1), [ro] * 4, [(inner, [ri] * 4)])


def button_shs(_):
    return hollow_icon(4, 4, 28, 28, 4, 4, 1.5)


def button_rhs(_):
    return hollow_icon(8.5, 2.5, 23.5, 29.5, 3.5, 3.5, 1.2)


def button_flat(_):
    return section_icon(rect_points(2.5, 11.5, 29.5, 20.5))


def button_square(_):
    return section_icon(rect_points(5, 5, 27, 27))


# Sheets: the tag names the material, the colours of the top face and of the edges show it, and a plate is
# drawn thicker than a sheet.
SHEET_COLOURS = {
    "cold rolled": ("#e6ebf1", "#b8c3d0", "#98a5b6"),
    "hot rolled": ("#8a97a8", "#6a7789", "#566274"),
    "galvanised": ("#dfe6ec", "#b3bfca", "#95a3b1"),
    "stainless": ("#f4f7fa", "#c8d1dc", "#a6b2c2"),
    "aluminium": ("#fbfcfd", "#d9dee5", "#bcc4cf"),
    "copper": ("#e39a6f", "#c47147", "#a65a35"),
    "brass": ("#ecd27a", "#cfad45", "#b08f2e"),
}


def button_sheet(material, label, thick):
    top_c, side_c, dark_c = SHEET_COLOURS[material]
    ic = ic_.Icon(32)
    t = 3.5 if thick else 1.5
    y = PICTO_BOTTOM - 10 - t
    left, front, right, back = (3, y + 5), (14.5, y + 10), (29, y + 4.5), (17.5, y)
    ic.poly([left, front, (front[0], front[1] + t), (left[0], left[1] + t)], side_c)
    ic.poly([front, right, (right[0], right[1] + t), (front[0], front[1] + t)], dark_c)
    ic.poly([left, front, right, back], top_c)
    if material == "galvanised":  # the spangle of the zinc coat
        for pts in ([(8, y + 6), (11, y + 4.4), (13, y + 7.4)], [(16.5, y + 8.2), (20, y + 6), (21.5, y + 8.6)],
                    [(16, y + 2.4), (19.5, y + 1.6), (20.2, y + 4.2)]):
            ic.poly(pts, "#c8d2dc", SLATE, 0.6)
    elif material in ("stainless", "aluminium", "cold rolled"):  # a bright streak
        ic.line([(8.5, y + 7.2), (20, y + 2.6)], ic_.WHITE, 1.6)
    tag(ic, label)
    return ic


def button_alu_angle(_):
    pts, radii = angle_outline(4, 28, 24, 24, 4.5, 0, 0)
    return section_icon(pts, radii)


def button_alu_channel(_):
    pts, radii = channel_outline(8, 3, 26, 16, 4, 4, 0, 0, 0.0)
    return section_icon(pts, radii)


def button_perforated_round(_):
    return button_perforated(False)


def button_perforated_square(_):
    return button_perforated(True)


def button_perforated(square):
    """A perforated tile: square holes in line, or round holes staggered by half a pitch."""
    ic = ic_.Icon(32)
    d = ic_.rounded_rect_d(2.5, 2.5, 29.5, 29.5, 2)
    if square:
        for cy in (8, 16, 24):
            for cx in (8, 16, 24):
                d += ic_.poly_d(rect_points(cx - 2.6, cy - 2.6, cx + 2.6, cy + 2.6)[::-1])
    else:
        for row, cy in enumerate((7.5, 14.3, 21.1, 27.9)):
            xs = (8, 16, 24) if row % 2 == 0 else (4, 12, 20, 28)
            for cx in xs:
                if 4 < cx < 28:
                    d += ic_.circle_d(cx, cy, 2.4)
    ic.path(d, ic_.S_LIT, fill_rule="evenodd")
    return ic


def button_nut(_):
    ic = ic_.Icon(32)
    ic_.hex_nut(ic, (2, 4, 30, 28))
    return ic


def button_screw(_):
    ic = ic_.Icon(32)
    # head: two visible faces of the hexagon, seen from the side
    ic.poly([(2.5, 6), (10, 6), (10, 26), (2.5, 26)], ic_.S_LIT)
    ic.line([(2.5, 11), (10, 11)])
    ic.line([(2.5, 21), (10, 21)])
    ic.poly([(10, 11.5), (26.5, 11.5), (29.5, 13.5), (29.5, 18.5), (26.5, 20.5), (10, 20.5)], ic_.S_TOP)
    for x in range(13, 27, 3):  # thread crests
        ic.line([(x, 11.5), (x + 1.5, 20.5)], ic_.S_DARK, 1.0)
    ic.poly([(10, 11.5), (26.5, 11.5), (29.5, 13.5), (29.5, 18.5), (26.5, 20.5), (10, 20.5)])
    return ic


def button_washer(_):
    ic = ic_.Icon(32)
    cx, cy, ro, ri, ry, t = 16, 14.5, 13.5, 5.5, 0.6, 3.5
    body = (ic_.mv(cx - ro, cy) + ic_.arc(ro, ro * ry, cx + ro, cy, 0, 0) + ic_.ln(cx + ro, cy + t)
            + ic_.arc(ro, ro * ry, cx - ro, cy + t, 0, 1) + "Z")
    ic.path(body, ic_.S_SHD)
    ic.path(ic_.ellipse_d(cx, cy, ro, ro * ry) + ic_.ellipse_d(cx, cy, ri, ri * ry), ic_.S_TOP,
            fill_rule="evenodd")
    # the bore's far wall seen through the hole
    depth = min(t, ri * ry)
    ic.path(ic_.mv(cx - ri, cy) + ic_.arc(ri, ri * ry, cx + ri, cy, 0, 1) + ic_.ln(cx + ri, cy + depth)
            + ic_.arc(ri, ri * ry, cx - ri, cy + depth, 0, 0) + "Z", ic_.S_IN, None)
    ic.path(ic_.ellipse_d(cx, cy, ri, ri * ry))
    return ic


# ----------------------------------------------------------------------------------------------------------
# The families of the default data: designation -> (size whose proportions are drawn, drawing, button)

STANDARD_PROFILES = {
    "I-beams IPE, EN 10365 (DIN 1025-5)": ("IPE 300", i_beam, i_button(8, 13.5, 2.2, 2.5)),
    "Wide flange beams HEA (IPBl), EN 10365 (DIN 1025-3)": ("HEA 300", i_beam, i_button(16, 12.5, 2.6, 2.7)),
    "Wide flange beams HEB (IPB), EN 10365 (DIN 1025-2)": ("HEB 300", i_beam, i_button(14, 13.5, 3, 3.2)),
    "Wide flange beams HEM (IPBv), EN 10365 (DIN 1025-4)": ("HEM 300", i_beam, i_button(13.5, 13.5, 4.2, 4.6)),
    "U-channels UPN, DIN 1026-1 (EN 10365)": ("UPN 200", upn, button_upn),
    "Equal leg angles, EN 10056-1": ("L 100x10", equal_angle, button_angle),
    "Round bars, EN 10060": ("RD 40", round_bar, button_round),
    "Circular hollow sections, hot finished, EN 10210-2": ("CHS 114.3x6.3", chs, button_chs),
    "Square hollow sections, hot finished, EN 10210-2": ("SHS 100x6.3", shs, button_shs),
    "Flat bars, EN 10058": ("FL 60x10", flat_bar, button_flat),
    "Square bars, EN 10059": ("VK 30", square_bar, button_square),
    "Unequal leg angles, EN 10056-1": ("L 120x80x10", unequal_angle, button_unequal_angle),
    "Rectangular hollow sections, hot finished, EN 10210-2": ("RHS 200x100x8", rhs, button_rhs),
}


STANDARD_SHEETS = {
    "Cold rolled sheet DC01, EN 10130": ("cold rolled", "DC"),
    "Hot rolled sheet, EN 10025-2": ("hot rolled", "HR"),
    "Hot rolled plate, EN 10025-2": ("hot rolled", "HR"),
    "Hot-dip galvanised sheet DX51D+Z, EN 10346": ("galvanised", "Zn"),
    "Stainless steel sheet, cold rolled, EN 10088-2": ("stainless", "CrNi"),
    "Stainless steel plate, hot rolled, EN 10088-2": ("stainless", "CrNi"),
    "Aluminium sheet, EN 485-2": ("aluminium", "Al"),
    "Aluminium plate, EN 485-2": ("aluminium", "Al"),
    "Copper sheet Cu-DHP, EN 1652": ("copper", "Cu"),
    "Brass sheet CuZn37, EN 1652": ("brass", "CuZn"),
}

USER_FAMILIES = {
    "Aluminium equal angle, sharp-edged": ("L 30x30x3", alu_angle, button_alu_angle),
    "Aluminium U-channel, sharp-edged": ("U 40x40x4", alu_channel, button_alu_channel),
    "Perforated sheet, round holes staggered 60° (Rv), DIN 24041":
        ("Rv 5-8 x 2", perforated_round, button_perforated_round),
    "Perforated sheet, square holes in line (Qg), DIN 24041":
        ("Qg 10-15 x 2", perforated_square, button_perforated_square),
    "Hexagon nuts DIN 934, steel": ("DIN 934 M12", hex_nut, button_nut),
    "Hexagon head screws DIN 933, steel": ("DIN 933 M12x30", hex_screw, button_screw),
    "Plain washers ISO 7089 (DIN 125-1 A), steel": ("ISO 7089 M12", washer, button_washer),
}


# ----------------------------------------------------------------------------------------------------------
# Generation


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def make_drawing(name, family, size, draw):
    fig = FamilyFig(name, drawn_columns(family))
    draw(fig, size_values(family, size) if size else {})
    return fig


def families_of(relpath, known):
    """The families of a standard family file, each of which must have its entry in `known` and the
    other way round."""
    families = read_family_file(os.path.join(RDX, relpath))
    names = [fam["designation"] for fam in families]
    unknown = [n for n in names if n not in known]
    unused = [n for n in known if n not in names]
    if unknown or unused:
        sys.exit("%s: families without pictures %s; pictures without a family %s" % (relpath, unknown, unused))
    return families


def generate():
    """Writes every picture; returns the files written and the label problems found."""
    written, problems = [], []

    def drawing(path, fig):
        problems.extend("%s: %s" % (fig.name, p) for p in fig.problems())
        write_text(path, fig.svg())
        written.append(path)

    def button(path, icon):
        write_text(path, icon.text())
        written.append(path)

    for category, relpath, table in ((2, "0b.rdx", STANDARD_PROFILES), (3, "1b.rdx", STANDARD_SHEETS)):
        families = families_of(relpath, table)
        for ff, fam in enumerate(families):
            name = "%02d_%02d" % (category, ff)
            if category == 2:
                size, draw, make_button = table[fam["designation"]]
                drawing(os.path.join(GFX, name + ".svg"), make_drawing(name, fam, size, draw))
                button(os.path.join(GFX, "buttons", name + ".svg"), make_button(fam))
            else:
                material, label = table[fam["designation"]]
                thick = fam["short"] == "Plate"
                drawing(os.path.join(GFX, name + ".svg"),
                        make_drawing(name, fam, None, lambda f, v, thick=thick: sheet(f, thick)))
                button(os.path.join(GFX, "buttons", name + ".svg"), button_sheet(material, label, thick))
        # a family file that became shorter leaves no pictures of its former last families behind
        for folder in (GFX, os.path.join(GFX, "buttons")):
            for path in glob.glob(os.path.join(folder, "%02d_[0-9][0-9].svg" % category)):
                if int(os.path.basename(path)[3:5]) >= len(families):
                    os.remove(path)

    drawn = set()
    for relpath, pictures in (("3.rdx", "3a.rdx"), ("4.rdx", "4a.rdx"), ("5.rdx", "5a.rdx")):
        families = read_family_file(os.path.join(RDX, relpath))
        paths = read_picture_list(os.path.join(RDX, pictures), len(families))
        for fam, (drawing_path, button_path) in zip(families, paths):
            if fam["designation"] not in USER_FAMILIES:
                sys.exit("%s: no pictures for %s" % (relpath, fam["designation"]))
            if len(drawing_path) < 2 or len(button_path) < 2:
                sys.exit("%s: %s has no picture paths" % (pictures, fam["designation"]))
            size, draw, make_button = USER_FAMILIES[fam["designation"]]
            name = os.path.splitext(os.path.basename(drawing_path))[0]
            drawing(os.path.join(DATA, drawing_path), make_drawing(name, fam, size, draw))
            button(os.path.join(DATA, button_path), make_button(fam))
            drawn.add(fam["designation"])
    unused = sorted(set(USER_FAMILIES) - drawn)
    if unused:
        sys.exit("pictures without a family: %s" % unused)
    return written, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--force", action="store_true", help="write the drawings despite label problems")
    parser.add_argument("--preview", metavar="DIR", help="render PNGs and contact sheets into DIR")
    args = parser.parse_args()
    written, problems = generate()
    for p in problems:
        print(p)
    print("%d pictures written below %s" % (len(written), DATA))
    if args.preview:
        ic_.preview([p for p in written if "buttons" in p], args.preview)
        render_drawings([p for p in written if "buttons" not in p], args.preview)
    if problems and not args.force:
        sys.exit("%d label problems" % len(problems))


def render_drawings(files, outdir):
    """PNG renderings of the drawings at their own size."""
    os.makedirs(outdir, exist_ok=True)
    for path in files:
        png = os.path.join(outdir, os.path.splitext(os.path.basename(path))[0] + ".png")
        subprocess.run(["rsvg-convert", "-o", png, path], check=True)


if __name__ == "__main__":
    main()
