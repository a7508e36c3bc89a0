#!/usr/bin/env python3
"""Generates the dimension drawings data/gfx/99_<ff>.svg of the area calculator's 20 plane figures and
the pictures of its figure buttons, data/gfx/buttons/99_<ff>.svg.

The figures are drawn in the style of the body drawings (drawings.py, whose drawing kit this script
uses): the figure tinted as a cut face with a 2 px outline, centre lines dash-dotted, dimensions 1 px
blue-grey with filled arrowheads, symbols italic. A plane figure has no length, so there is no side view;
each figure sits in the middle of the 320 x 240 picture.

The symbols are read from the figure descriptions data/ger/areacalc.txt (the grammar of the body
description files), so a drawing labels each entry with the symbol its entry caption shows; every symbol
must be used, and labels must not touch a line, another label or the edge (see drawings.py).

The button pictures (32 x 32, in the flat style of the type buttons made by icons.py) are the outlines of
the same figures, fitted into the button: the figure light blue with the slate outline, holes left empty.

Run from anywhere:  python3 tools/datagen/areas.py [--force] [99_10 ...]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from drawings import (GFX, REPO, Fig, Path, add, circle_path, direction, ellipse_path, polar,  # noqa: E402
                      poly_path, polygon_points, read_description)
from icons import S_LIT, SLATE, Icon, poly_d, write  # noqa: E402

CX, CY = 160, 120  # middle of the picture


def rect(x0, y0, x1, y1):
    return poly_path([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def with_hole(outer, hole):
    both = Path()
    both.d, both.polys = outer.d + hole.d, outer.polys + hole.polys
    return both


def a00(f):  # rectangle: a, b
    x0, x1, y0, y1 = 90, 230, 65, 165
    f.body(rect(x0, y0, x1, y1), cut=True)
    f.dh((x0, y1), (x1, y1), y1 + 24, 0)
    f.dv((x0, y0), (x0, y1), x0 - 24, 1)


def a01(f):  # rectangular frame: a (outer width), b (outer height), s (frame width)
    x0, x1, y0, y1, s = 85, 235, 60, 170, 24
    f.body(with_hole(rect(x0, y0, x1, y1), rect(x0 + s, y0 + s, x1 - s, y1 - s)), cut=True)
    f.dh((x0, y1), (x1, y1), y1 + 24, 0)
    f.dv((x0, y0), (x0, y1), x0 - 24, 1)
    f.dh((x1 - s, y0 + 55), (x1, y0 + 55), y0 - 22, 2, arrows="out")


def a02(f):  # trapezoid: a1 (long base), a2 (short base), h
    y0, y1, a1, a2 = 70, 165, 170, 90
    pts = [(CX - a2 / 2 - 20, y0), (CX + a2 / 2 - 20, y0), (CX + a1 / 2, y1), (CX - a1 / 2, y1)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[3], pts[2], y1 + 24, 0)
    f.dh(pts[0], pts[1], y0 - 22, 1)
    f.dv(pts[1], pts[2], pts[2][0] + 24, 2)


def a03(f):  # parallelogram: a (base), h (height)
    x0, y0, y1, a, c = 75, 70, 165, 130, 40
    pts = [(x0, y1), (x0 + a, y1), (x0 + a + c, y0), (x0 + c, y0)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[0], pts[1], y1 + 24, 0)
    f.dv(pts[2], pts[1], pts[2][0] + 24, 1)


def a04(f):  # triangle: a (base), h (height)
    x0, y0, y1, a = 85, 60, 170, 150
    apex = (x0 + 105, y0)
    pts = [(x0, y1), (x0 + a, y1), apex]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[0], pts[1], y1 + 24, 0)
    f.dv(apex, pts[1], x0 + a + 28, 1)
    f.line("thin", (x0 + a + 4, y0), (apex[0] + 4, y0))


def a05(f):  # isosceles triangle: s (leg), a (base)
    y0, y1, a = 55, 170, 150
    pts = [(CX - a / 2, y1), (CX + a / 2, y1), (CX, y0)]
    f.body(poly_path(pts), cut=True)
    f.line("centre", (CX, y0 - 10), (CX, y1 + 10))
    f.da(pts[1], pts[2], -20, 0)
    f.dh(pts[0], pts[1], y1 + 24, 1)


def a06(f):  # equilateral triangle: a
    a = 160
    h = a * math.sqrt(3) / 2
    y1 = CY + h / 2 + 5
    pts = [(CX - a / 2, y1), (CX + a / 2, y1), (CX, y1 - h)]
    f.body(poly_path(pts), cut=True)
    f.dh(pts[0], pts[1], y1 + 22, 0)


def a07(f):  # right isosceles triangle: a (leg)
    x0, y1, a = 95, 180, 130
    pts = [(x0, y1 - a), (x0 + a, y1), (x0, y1)]
    f.body(poly_path(pts), cut=True)
    f.thin(poly_path([(x0, y1 - 12), (x0 + 12, y1 - 12), (x0 + 12, y1)], closed=False))
    f.dh(pts[2], pts[1], y1 + 22, 0)
    f.dv(pts[0], pts[2], x0 - 22, 0)


def a08(f):  # circle: d
    c, r = (CX, 128), 70
    f.body(circle_path(c, r), cut=True)
    f.cross(c, r + 10)
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] - r - 22, 0)


def a09(f):  # annulus: D (outer diameter), s (ring width)
    c, R, r = (CX, 128), 72, 48
    f.body(with_hole(circle_path(c, R), circle_path(c, r)), cut=True)
    f.cross(c, R + 10)
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] - R - 20, 0)
    f.on(polar(c, r, -40), polar(c, R, -40), 1, tpos=1.6, side=direction(-40))


def a10(f):  # annulus with cut-out: D, s, alpha (angle of the cut-out)
    c, R, r, half = (CX, 128), 72, 48, 40
    a1, a2 = 90 - half, 90 + half  # the cut-out at the top
    outline = Path().M(polar(c, R, a2)).A(R, polar(c, R, a1), 1, 0)
    f.body(outline.L(polar(c, r, a1)).A(r, polar(c, r, a2), 1, 1).Z(), cut=True)
    f.line("centre", (c[0] - R - 10, c[1]), (c[0] + R + 10, c[1]))
    f.line("centre", (c[0], c[1] + R + 10), (c[0], c[1] - 8))
    f.line("centre", c, polar(c, R + 6, a1))
    f.line("centre", c, polar(c, R + 6, a2))
    f.dh((c[0] - R, c[1]), (c[0] + R, c[1]), c[1] + R + 24, 0, side=(0, 1))
    f.on(polar(c, r, 200), polar(c, R, 200), 1, tpos=1.6, side=direction(200))
    f.angle(c, 30, a1, a2, 2, lab_angle=90, lab_r=42)


def a11(f):  # semicircle: d
    c, r = (CX, 160), 90
    f.body(Path().M((c[0] - r, c[1])).A(r, (c[0] + r, c[1]), 0, 1).Z(), cut=True)
    f.line("centre", (c[0], c[1] - r - 10), (c[0], c[1] + 10))
    f.dh((c[0] - r, c[1]), (c[0] + r, c[1]), c[1] + 24, 0)


def a12(f):  # circular segment: d (circle diameter), h (segment height)
    c, r, h = (CX, 128), 80, 50
    yc = c[1] - r + h
    half = math.sqrt(r * r - (r - h) ** 2)
    f.centre(Path().M((c[0] + half, yc)).A(r, (c[0] - half, yc), 1, 1))
    f.body(Path().M((c[0] - half, yc)).A(r, (c[0] + half, yc), 0, 1).Z(), cut=True)
    f.line("centre", (c[0], c[1] - r - 8), (c[0], c[1] + r + 8))
    f.diameter(c, r, 0, 0, (c[0] - 40, c[1] + 12))
    f.dv((c[0], c[1] - r), (c[0] - half, yc), c[0] - r - 18, 1)


def a13(f):  # circular sector: r, alpha (sector angle)
    c, r, half = (CX, 185), 130, 45
    e1, e2 = polar(c, r, 90 - half), polar(c, r, 90 + half)
    f.body(Path().M(c).L(e1).A(r, e2, 0, 0).Z(), cut=True)
    f.da(c, e2, 18, 0)
    f.angle(c, 42, 90 - half, 90 + half, 1, lab_angle=90, lab_r=58)


def a14(f):  # fillet (square r x r less a quarter circle of radius r): r
    x0, y1, r = 100, 180, 125
    c = (x0 + r, y1 - r)
    f.body(Path().M((x0, y1)).L((x0 + r, y1)).A(r, (x0, y1 - r), 0, 1).Z(), cut=True)
    f.cross(c, 8)
    f.radius(c, r, 225, 0, tpos=0.5, side=-1)
    f.dh((x0, y1), (x0 + r, y1), y1 + 22, 0)


def a15(f):  # ellipse: a (major axis), b (minor axis)
    c, a, b = (CX, 120), 190, 110
    f.body(ellipse_path(c, a / 2, b / 2), cut=True)
    f.cross(c, a / 2 + 10, b / 2 + 10)
    f.dh((c[0] - a / 2, c[1]), (c[0] + a / 2, c[1]), c[1] + b / 2 + 24, 0)
    f.dv((c[0], c[1] - b / 2), (c[0], c[1] + b / 2), c[0] - a / 2 - 24, 1)


def a16(f):  # slot: a (overall length), b (width)
    a, b = 200, 90
    x0, y0 = CX - a / 2, CY - b / 2
    r = b / 2
    f.body(Path().M((x0 + r, y0)).L((x0 + a - r, y0)).A(r, (x0 + a - r, y0 + b), 0, 1).L((x0 + r, y0 + b))
           .A(r, (x0 + r, y0), 0, 1).Z(), cut=True)
    cy = y0 + r
    f.line("centre", (x0 - 10, cy), (x0 + a + 10, cy))
    f.line("centre", (x0 + r, y0 - 10), (x0 + r, y0 + b + 10))
    f.line("centre", (x0 + a - r, y0 - 10), (x0 + a - r, y0 + b + 10))
    f.dh((x0, cy), (x0 + a, cy), y0 + b + 28, 0)
    f.dv((x0 + r, y0), (x0 + r, y0 + b), x0 - 20, 1)


def a17(f):  # rectangle with one semicircular end: a (overall length), b (width)
    a, b = 200, 90
    x0, y0 = CX - a / 2, CY - b / 2
    r = b / 2
    f.body(Path().M((x0, y0)).L((x0 + a - r, y0)).A(r, (x0 + a - r, y0 + b), 0, 1).L((x0, y0 + b)).Z(),
           cut=True)
    cy = y0 + r
    f.line("centre", (x0 - 10, cy), (x0 + a + 10, cy))
    f.line("centre", (x0 + a - r, y0 - 10), (x0 + a - r, y0 + b + 10))
    f.dh((x0, y0 + b), (x0 + a, cy), y0 + b + 28, 0)
    f.dv((x0, y0), (x0, y0 + b), x0 - 22, 1)


def a18(f):  # regular polygon: n (corners), ri, ru
    c, ru, n = (CX, 122), 88, 7
    ri = ru * math.cos(math.pi / n)
    pts = polygon_points(c, ru, n)
    f.body(poly_path(pts), cut=True)
    f.centre(circle_path(c, ru))
    f.centre(circle_path(c, ri))
    for p in pts:
        f.dot(p)
    f.label(0, add(pts[0], (13, -6)))
    f.radius(c, ru, 90 - 360.0 / n, 2, tpos=0.55, side=1)
    f.radius(c, ri, 90 + 180.0 / n + 360.0 / n, 1, tpos=0.55, side=-1)
    f.line("centre", (c[0] - 6, c[1]), (c[0] + 6, c[1]))
    f.line("centre", (c[0], c[1] - 6), (c[0], c[1] + 6))


def a19(f):  # regular polygon ring: n, ri, ru (outer), s (wall)
    c, ru, n, s = (CX, 122), 88, 7, 18
    ri = ru * math.cos(math.pi / n)
    ru_in = (ri - s) / math.cos(math.pi / n)
    pts = polygon_points(c, ru, n)
    f.body(with_hole(poly_path(pts), poly_path(polygon_points(c, ru_in, n))), cut=True)
    for p in pts:
        f.dot(p)
    f.label(0, add(pts[0], (13, -6)))
    f.line("centre", (c[0] - 6, c[1]), (c[0] + 6, c[1]))
    f.line("centre", (c[0], c[1] - 6), (c[0], c[1] + 6))
    f.radius(c, ru, 90 - 360.0 / n, 2, tpos=0.45, side=1)
    f.radius(c, ri, 90 + 180.0 / n + 360.0 / n, 1, tpos=0.45, side=-1)
    wall = 90 + 180.0 / n + 5 * 360.0 / n
    f.on(polar(c, ri - s, wall), polar(c, ri, wall), 3, tpos=1.75, side=direction(wall))


class FigureDrawing(Fig):
    """A drawing that also keeps the outlines of the figure itself (its tinted faces) for the button."""

    def __init__(self, name, symbols):
        super().__init__(name, symbols)
        self.outlines = []

    def body(self, path, cut=False):
        super().body(path, cut)
        if cut:
            self.outlines.append(path.polys)


def button_icon(fig, size=32, margin=3.0):
    """The figure's outlines scaled into a square button picture, centred."""
    points = [p for outline in fig.outlines for poly in outline for p in poly]
    x0, x1 = min(p[0] for p in points), max(p[0] for p in points)
    y0, y1 = min(p[1] for p in points), max(p[1] for p in points)
    scale = (size - 2 * margin) / max(x1 - x0, y1 - y0)
    dx, dy = size / 2 - (x0 + x1) / 2 * scale, size / 2 - (y0 + y1) / 2 * scale
    ic = Icon(size)
    for outline in fig.outlines:
        rings = [[(x * scale + dx, y * scale + dy) for x, y in poly] for poly in outline]
        ic.path("".join(poly_d(ring) for ring in rings), S_LIT, SLATE, fill_rule="evenodd")
    return ic


FIGURES = [a00, a01, a02, a03, a04, a05, a06, a07, a08, a09, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19]


def main():
    force = "--force" in sys.argv
    only = set(a for a in sys.argv[1:] if not a.startswith("--"))
    figures = read_description(os.path.join(REPO, "data", "ger", "areacalc.txt"))
    if sorted(figures) != list(range(len(FIGURES))):
        sys.exit("areacalc.txt: %d figures described, %d drawings" % (len(figures), len(FIGURES)))
    failures = 0
    for number, func in enumerate(FIGURES):
        name = "99_%02d" % number
        if only and name not in only:
            continue
        fig = FigureDrawing(name, figures[number])
        func(fig)
        for problem in fig.problems():
            print("%s: %s" % (name, problem))
            failures += 1
        with open(os.path.join(GFX, name + ".svg"), "w", encoding="utf-8", newline="\n") as out:
            out.write(fig.svg())
        write("buttons/%s.svg" % name, button_icon(fig))
    if failures and not force:
        sys.exit("%d label problems" % failures)


if __name__ == "__main__":
    main()
