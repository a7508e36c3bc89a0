#!/usr/bin/env python3
"""Generates the program's icon set as SVG files.

This script is the maintained source of

  data/gfx/icons/<key>.svg        tool-bar buttons of both tool bars (24 x 24)
  data/gfx/icons/cat_0..7.svg     the eight main category buttons (32 x 32)
  data/gfx/icons/class_1..7.svg   the seven material classes (16 x 16)
  data/gfx/icons/user.svg         default picture of a user-defined family button (32 x 32)
  data/gfx/icons/attention.svg    ERP number / price changed but not stored (16 x 16)
  data/gfx/icons/hgw.svg          commercial mass per metre in use (16 x 16)
  data/gfx/icons/favourite.svg    favourite mark of the size list (16 x 16)
  data/gfx/icons/status_1..4.svg  what a calculation is for: plain calculation, new parts-list item, copy
                                  of an item, edit of an item (24 x 24)
  data/gfx/icons/app.svg          program icon (64 x 64)
  data/gfx/buttons/cc_tt.svg      type buttons of the prismatic bodies (00_00..00_30), the solid bodies
                                  (01_00..01_23) and the extra bodies (04_00..04_05) (32 x 32)

(The buttons of the table-based families are drawn by family_pictures.py, with the helpers of this one.)

Run it from anywhere:  python3 tools/datagen/icons.py
With --preview DIR it also renders every icon to PNG with rsvg-convert and builds contact sheets with
ImageMagick on the two background colours of the main window (dark calculation panel RGB 46,47,52 and
light window RGB 210,213,221) at the native size and at 1.5 times the native size.

Style
-----
Flat, one outline colour (dark slate), light fills so that every shape stands out on the dark panel as
well as on the light window, and one accent colour per group of commands:
blue = calculation and files, green = add / new, red = delete / exit, amber = tools.
Symbols drawn as text ("V", "m", "+", "-", "±", ".0") are built from strokes, not from a font, so they
look the same on every system.

Geometry
--------
The cross-sections of the prismatic types are drawn true to their definition (angle legs, flange and
web thicknesses, chamfers, radii) in proportions that read at 32 pixels. The polyhedra (pyramids,
frusta, the five regular solids, the cube of the volume body and the hexagon nut) are real 3-D vertex
sets: their faces come from a convex hull, are projected orthographically and shaded by the angle of
each face to one light direction (top left front). Bodies of revolution use ellipses of one common
viewing tilt.
"""

import argparse
import itertools
import math
import os
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GFX = os.path.join(ROOT, "data", "gfx")

# ---- palette ------------------------------------------------------------------------------------------

SLATE = "#2f3a4a"  # every outline
WHITE = "#ffffff"
PAPER = "#f7f9fc"  # sheets of paper
LIGHT = "#eef1f6"  # light neutral body
MIST = "#d3dae4"  # neutral secondary face
SHADE = "#a9b6c7"  # neutral shaded face

BLUE = "#3a78c2"
BLUE_L = "#cfe0f5"
BLUE_M = "#8fb4e3"
BLUE_D = "#2a5d9c"
GREEN = "#4e9a4e"
RED = "#c0463c"
AMBER = "#d89a2b"
AMBER_L = "#f6e2b8"
AMBER_M = "#e9bd62"

# surfaces of the body pictures
S_TOP = "#eef4fc"  # faces turned to the light
S_LIT = BLUE_L  # lit surfaces
S_SHD = "#91b2dd"  # shaded surfaces
S_DARK = "#7096c8"  # faces turned away from the light
S_IN = "#52729c"  # cavities and bores seen from outside

STROKE = {16: 1.0, 24: 1.5, 32: 1.5, 64: 2.0}

DARK_BG = "#2e2f34"  # RGB 46, 47, 52: calculation panel
LIGHT_BG = "#d2d5dd"  # RGB 210, 213, 221: main window


# ---- SVG building -------------------------------------------------------------------------------------

def fmt(x):
    """A coordinate with at most two decimals and no trailing zeros."""
    text = "%.2f" % x
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def poly_d(points, closed=True):
    d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)
    return d + ("Z" if closed else "")


def arc(rx, ry, x, y, large=0, sweep=1, rot=0):
    return " A%s,%s %s %d %d %s,%s" % (fmt(rx), fmt(ry), fmt(rot), large, sweep, fmt(x), fmt(y))


def mv(x, y):
    return "M%s,%s" % (fmt(x), fmt(y))


def ln(x, y):
    return " L%s,%s" % (fmt(x), fmt(y))


def ellipse_d(cx, cy, rx, ry):
    """A closed ellipse as a path (usable inside compound paths with holes)."""
    return (mv(cx - rx, cy) + arc(rx, ry, cx + rx, cy, 0, 1) + arc(rx, ry, cx - rx, cy, 0, 1) + "Z")


def attrs(a):
    out = []
    for key, value in a.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = fmt(value)
        out.append('%s="%s"' % (name, value))
    return " ".join(out)


class Icon:
    def __init__(self, size):
        self.size = size
        self.sw = STROKE[size]
        self.defs = []
        self.parts = []
        self.ids = 0

    def el(self, tag, **a):
        self.parts.append("<%s %s/>" % (tag, attrs(a)))

    def path(self, d, fill="none", stroke=SLATE, sw=None, **a):
        if stroke is None or stroke == "none":
            self.el("path", d=d, fill=fill, **a)
        else:
            self.el("path", d=d, fill=fill, stroke=stroke, stroke_width=self.sw if sw is None else sw, **a)

    def poly(self, points, fill="none", stroke=SLATE, sw=None, **a):
        self.path(poly_d(points), fill, stroke, sw, **a)

    def line(self, points, stroke=SLATE, sw=None, **a):
        self.path(poly_d(points, closed=False), "none", stroke, sw, **a)

    def circle(self, cx, cy, r, fill="none", stroke=SLATE, sw=None, **a):
        if stroke is None:
            self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **a)
        else:
            self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
                    stroke_width=self.sw if sw is None else sw, **a)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=SLATE, sw=None, **a):
        if stroke is None:
            self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **a)
        else:
            self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
                    stroke=stroke, stroke_width=self.sw if sw is None else sw, **a)

    def rect(self, x, y, w, h, fill="none", stroke=SLATE, sw=None, rx=0, **a):
        if stroke is None:
            self.el("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx) or None,
                    fill=fill, **a)
        else:
            self.el("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx) or None,
                    fill=fill, stroke=stroke, stroke_width=self.sw if sw is None else sw, **a)

    def clip(self, d):
        """Registers a clip path and returns its id."""
        self.ids += 1
        cid = "c%d" % self.ids
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def group(self, **a):
        self.parts.append("<g %s>" % attrs(a))

    def end(self):
        self.parts.append("</g>")

    def text(self):
        s = self.size
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                'fill="none" stroke-linecap="round" stroke-linejoin="round">' % (s, s, s, s))
        lines = [head]
        if self.defs:
            lines.append("<defs>" + "".join(self.defs) + "</defs>")
        lines.extend(self.parts)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


def write(relpath, icon):
    path = os.path.join(GFX, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(icon.text())
    return path


# ---- small geometry helpers ---------------------------------------------------------------------------

def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def regular_polygon(cx, cy, r, n, start_deg):
    return [polar(cx, cy, r, start_deg + 360.0 * i / n) for i in range(n)]


def mix(c1, c2, t):
    """Colour between c1 (t = 0) and c2 (t = 1)."""
    t = max(0.0, min(1.0, t))
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def point_in_polygon(p, poly):
    x, y = p
    inside = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            xs = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if xs > x:
                inside = not inside
    return inside


# ---- drawn symbols ------------------------------------------------------------------------------------

def cased(ic, d, colour, w, casing=None):
    """A stroke in an accent colour with a slate casing: readable on light and dark backgrounds."""
    ic.path(d, "none", SLATE, w + (casing if casing is not None else ic.sw * 1.2))
    ic.path(d, "none", colour, w)


def glyph_plus(cx, cy, r):
    return mv(cx - r, cy) + ln(cx + r, cy) + mv(cx, cy - r) + ln(cx, cy + r)


def glyph_minus(cx, cy, r):
    return mv(cx - r, cy) + ln(cx + r, cy)


def glyph_v(cx, top, w, h):
    return mv(cx - w / 2, top) + ln(cx, top + h) + ln(cx + w / 2, top)


def glyph_m(x, top, w, h):
    """Lower-case m: a stem and two arches."""
    a = w / 2
    r = min(a / 2, h * 0.45)
    d = mv(x, top + h) + ln(x, top)
    d += mv(x, top + r) + arc(a / 2, r, x + a, top + r, 0, 1) + ln(x + a, top + h)
    d += mv(x + a, top + r) + arc(a / 2, r, x + w, top + r, 0, 1) + ln(x + w, top + h)
    return d


def badge(ic, cx, cy, r, colour, symbol):
    """Round command badge (add, delete, info, decimals) in an accent colour with a white symbol."""
    ic.circle(cx, cy, r, colour)
    s = r * 0.5
    w = max(1.6, r * 0.36)
    if symbol == "plus":
        ic.path(glyph_plus(cx, cy, s), "none", WHITE, w)
    elif symbol == "minus":
        ic.path(glyph_minus(cx, cy, s), "none", WHITE, w)
    elif symbol == "cross":
        k = s * 0.8
        ic.path(mv(cx - k, cy - k) + ln(cx + k, cy + k) + mv(cx + k, cy - k) + ln(cx - k, cy + k),
                "none", WHITE, w)
    elif symbol == "check":
        ic.path(mv(cx - s * 0.9, cy + s * 0.05) + ln(cx - s * 0.25, cy + s * 0.7) + ln(cx + s * 0.9, cy - s * 0.6),
                "none", WHITE, w)
    elif symbol == "info":
        ic.circle(cx, cy - r * 0.45, r * 0.16, WHITE, None)
        ic.path(mv(cx, cy - r * 0.1) + ln(cx, cy + r * 0.5), "none", WHITE, w)


def pencil(ic, tx, ty, length, width, angle=-45.0):
    """Pencil with its tip at (tx, ty), lying at `angle` degrees (body towards the upper right)."""
    w = width / 2
    tip = length * 0.26
    ferrule = length * 0.84
    ic.group(transform="translate(%s,%s) rotate(%s)" % (fmt(tx), fmt(ty), fmt(angle)))
    ic.poly([(tip, -w), (ferrule, -w), (ferrule, w), (tip, w)], AMBER)
    ic.line([(tip, 0), (ferrule, 0)], "#b57a14", ic.sw * 0.6)
    ic.poly([(ferrule, -w), (length, -w), (length, w), (ferrule, w)], MIST)
    ic.poly([(0, 0), (tip, -w), (tip, w)], AMBER_L)
    ic.poly([(0, 0), (tip * 0.38, -w * 0.38), (tip * 0.38, w * 0.38)], SLATE, SLATE, ic.sw * 0.6)
    ic.end()


def star_points(cx, cy, r_out, r_in, n=5, start=-90.0):
    points = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        points.append(polar(cx, cy, r, start + 180.0 * i / n))
    return points


def sparkle(ic, cx, cy, r, colour=AMBER, outline=True):
    ic.poly(star_points(cx, cy, r, r * 0.36, 4, -90.0), colour, SLATE if outline else None, ic.sw * 0.7)


def weight(ic, cx, top, w, h, fill=MIST):
    """The classic weight piece: a ring handle over a trapezoid body with rounded foot corners."""
    ring_r = w * 0.15
    ring_cy = top + ring_r + ic.sw / 2
    body_top = ring_cy + ring_r * 0.7
    tw = w * 0.34  # half width at the shoulder
    bw = w / 2
    bottom = top + h
    rr = w * 0.08
    d = (mv(cx - tw, body_top) + ln(cx + tw, body_top) + ln(cx + bw - rr * 0.3, bottom - rr)
         + arc(rr, rr, cx + bw - rr * 1.3, bottom, 0, 1) + ln(cx - bw + rr * 1.3, bottom)
         + arc(rr, rr, cx - bw + rr * 0.3, bottom - rr, 0, 1) + "Z")
    if w >= 14:
        ring = ellipse_d(cx, ring_cy, ring_r, ring_r) + ellipse_d(cx, ring_cy, ring_r * 0.45, ring_r * 0.45)
        ic.path(ring, fill, fill_rule="evenodd")
    else:  # too small for a ring: a solid knob
        ic.circle(cx, ring_cy, ring_r * 1.1, fill)
    ic.path(d, fill)
    return body_top, bottom


# ---- 3-D helpers ----------------------------------------------------------------------------------------

def v_sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def v_dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def v_cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def v_norm(a):
    length = math.sqrt(v_dot(a, a))
    return (a[0] / length, a[1] / length, a[2] / length)


def convex_faces(vertices):
    """Faces of the convex hull of a vertex set: (ordered vertex indices, outward unit normal)."""
    faces = []
    seen = set()
    n = len(vertices)
    centre = tuple(sum(v[i] for v in vertices) / n for i in range(3))
    for i, j, k in itertools.combinations(range(n), 3):
        normal = v_cross(v_sub(vertices[j], vertices[i]), v_sub(vertices[k], vertices[i]))
        if v_dot(normal, normal) < 1e-12:
            continue
        normal = v_norm(normal)
        d0 = v_dot(normal, vertices[i])
        side = [v_dot(normal, v) - d0 for v in vertices]
        if not (all(s <= 1e-7 for s in side) or all(s >= -1e-7 for s in side)):
            continue
        on = frozenset(m for m, s in enumerate(side) if abs(s) < 1e-7)
        if on in seen:
            continue
        seen.add(on)
        if v_dot(normal, v_sub(vertices[i], centre)) < 0:
            normal = (-normal[0], -normal[1], -normal[2])
        fc = tuple(sum(vertices[m][q] for m in on) / len(on) for q in range(3))
        u = v_norm(v_sub(vertices[next(iter(on))], fc))
        w = v_cross(normal, u)
        order = sorted(on, key=lambda m: math.atan2(v_dot(v_sub(vertices[m], fc), w),
                                                    v_dot(v_sub(vertices[m], fc), u)))
        faces.append((order, normal))
    return faces


class View:
    """Orthographic view: turn about the vertical axis (yaw), then tilt towards the viewer (pitch).
    Camera space: x right, y up, z towards the viewer."""

    LIGHT_DIR = v_norm((-0.45, 0.75, 0.5))

    def __init__(self, yaw, pitch, roll=0.0):
        self.yaw = math.radians(yaw)
        self.pitch = math.radians(pitch)
        self.roll = math.radians(roll)
        self.scale = 1.0
        self.offset = (0.0, 0.0)

    def cam(self, v):
        x, y, z = v
        c, s = math.cos(self.roll), math.sin(self.roll)
        x, y = x * c - y * s, x * s + y * c
        c, s = math.cos(self.yaw), math.sin(self.yaw)
        x, z = x * c + z * s, -x * s + z * c
        c, s = math.cos(self.pitch), math.sin(self.pitch)
        y, z = y * c - z * s, y * s + z * c
        return (x, y, z)

    def raw2d(self, v):
        x, y, _ = self.cam(v)
        return (x, -y)

    def fit(self, vertices, box):
        """Scales and centres the projection of `vertices` into box (x0, y0, x1, y1)."""
        p = [self.raw2d(v) for v in vertices]
        xs = [q[0] for q in p]
        ys = [q[1] for q in p]
        w = max(xs) - min(xs)
        h = max(ys) - min(ys)
        x0, y0, x1, y1 = box
        self.scale = min((x1 - x0) / w, (y1 - y0) / h)
        self.offset = ((x0 + x1) / 2 - self.scale * (max(xs) + min(xs)) / 2,
                       (y0 + y1) / 2 - self.scale * (max(ys) + min(ys)) / 2)

    def p(self, v):
        x, y = self.raw2d(v)
        return (self.offset[0] + self.scale * x, self.offset[1] + self.scale * y)

    def shade(self, normal, dark=S_DARK, light=S_TOP):
        n = self.cam(normal)
        lit = v_dot(n, self.LIGHT_DIR)
        return mix(dark, light, (lit + 0.15) / 1.05)

    def visible(self, normal):
        return self.cam(normal)[2] > 1e-6


def draw_solid(ic, vertices, view, box, dark=S_DARK, light=S_TOP, fit=True):
    """Draws a convex polyhedron; returns its visible faces (indices, normal)."""
    if fit:
        view.fit(vertices, box)
    shown = []
    for order, normal in convex_faces(vertices):
        if view.visible(normal):
            ic.poly([view.p(vertices[m]) for m in order], view.shade(normal, dark, light))
            shown.append((order, normal))
    return shown


def extrude(ic, front, depth, front_fill, top=S_TOP, side=S_SHD, holes=()):
    """Oblique drawing of a prism: the front face `front` (screen points) pushed back by `depth`
    (screen vector). Side faces turned to the viewer are drawn, upward faces lighter."""
    dx, dy = depth
    n = len(front)
    faces = []
    for i in range(n):
        a = front[i]
        b = front[(i + 1) % n]
        ex, ey = b[0] - a[0], b[1] - a[1]
        length = math.hypot(ex, ey)
        nx, ny = ey / length, -ex / length
        mid = ((a[0] + b[0]) / 2 + nx * 0.05, (a[1] + b[1]) / 2 + ny * 0.05)
        if point_in_polygon(mid, front):
            nx, ny = -nx, -ny
        if nx * dx + ny * dy <= 1e-9:
            continue
        fill = top if -ny >= abs(nx) * 0.7 else side
        faces.append(([a, b, (b[0] + dx, b[1] + dy), (a[0] + dx, a[1] + dy)], fill,
                      (a[0] + b[0]) * dx + (a[1] + b[1]) * dy))
    for quad, fill, _ in sorted(faces, key=lambda f: f[2]):
        ic.poly(quad, fill)
    d = poly_d(front)
    for hole in holes:
        d += hole
    ic.path(d, front_fill, fill_rule="evenodd")


# ---- tool-bar icons (24 x 24) ---------------------------------------------------------------------------

def page(ic, x0, y0, x1, y1, fold=4.5, fill=PAPER):
    ic.poly([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], fill)
    ic.poly([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], MIST)


def table(ic, x0, y0, x1, y1, rows, col, header=BLUE, selected=None):
    """A small grid: header band in an accent colour, row lines, one column line."""
    ic.rect(x0, y0, x1 - x0, y1 - y0, PAPER, rx=1.2)
    h = (y1 - y0) / (rows + 1)
    ic.path(mv(x0, y0 + h) + ln(x0, y0 + 1.2) + arc(1.2, 1.2, x0 + 1.2, y0, 0, 1) + ln(x1 - 1.2, y0)
            + arc(1.2, 1.2, x1, y0 + 1.2, 0, 1) + ln(x1, y0 + h) + "Z", header)
    if selected is not None:
        ic.rect(x0, y0 + h * (selected + 1), x1 - x0, h, BLUE_L, None)
    for r in range(1, rows + 1):
        ic.line([(x0, y0 + h * r), (x1, y0 + h * r)], SLATE, 1.0)
    ic.line([(col, y0 + h), (col, y1)], SLATE, 1.0)
    ic.rect(x0, y0, x1 - x0, y1 - y0, "none", rx=1.2)


def floppy(ic, x0, y0, s):
    """Floppy disk of side s with its top left corner at (x0, y0)."""
    k = s / 18.0
    ic.poly([(x0, y0), (x0 + 15 * k, y0), (x0 + s, y0 + 3 * k), (x0 + s, y0 + s), (x0, y0 + s)], BLUE)
    ic.rect(x0 + 4 * k, y0, 9 * k, 6 * k, LIGHT)
    ic.rect(x0 + 9.5 * k, y0 + 1.4 * k, 2 * k, 3.2 * k, SLATE, None)
    ic.rect(x0 + 3 * k, y0 + 9.5 * k, 12 * k, s - 9.5 * k, PAPER)
    ic.line([(x0 + 5.5 * k, y0 + 12.5 * k), (x0 + 12.5 * k, y0 + 12.5 * k)], SLATE, 1.0)
    ic.line([(x0 + 5.5 * k, y0 + 15 * k), (x0 + 12.5 * k, y0 + 15 * k)], SLATE, 1.0)


def tb_exit():
    ic = Icon(24)
    ic.rect(3.5, 2.75, 11, 18.5, MIST, rx=1)  # door frame
    ic.poly([(3.5, 2.75), (10.5, 5), (10.5, 23), (3.5, 21.25)], PAPER)  # opened leaf
    ic.circle(8.75, 13, 0.9, SLATE, None)
    cased(ic, mv(11.5, 12) + ln(20.5, 12) + mv(17, 8.25) + ln(20.75, 12) + ln(17, 15.75), RED, 2.4)
    return ic


def tb_parts_list():
    ic = Icon(24)
    table(ic, 2.75, 3.75, 21.25, 20.25, 4, 8.5)
    return ic


def tb_ponderix():
    ic = Icon(24)
    ic.rect(4.75, 2.25, 14.5, 19.5, LIGHT, rx=2)
    ic.rect(7, 4.5, 10, 4.5, BLUE, rx=0.6, sw=1.0)
    for row in range(3):
        for colm in range(3):
            fill = AMBER if (row, colm) == (2, 2) else SLATE
            ic.rect(7.25 + colm * 3.5, 11 + row * 3.4, 2.5, 2.3, fill, None, rx=0.4)
    return ic


def tb_decimals(plus):
    ic = Icon(24)
    ic.rect(1.75, 4.75, 15, 13.5, PAPER, rx=2)
    ic.circle(5.5, 15, 1.25, SLATE, None)
    ic.ellipse(11, 11.5, 2.9, 4.25, "none", SLATE, 1.8)
    badge(ic, 17.75, 16.5, 5.25, BLUE, "plus" if plus else "minus")
    return ic


def tb_area():
    ic = Icon(24)
    shape = [(2.75, 20.5), (2.75, 9), (9.5, 3.5), (21.25, 7), (21.25, 20.5)]
    cid = ic.clip(poly_d(shape))
    ic.poly(shape, AMBER_L, None)
    ic.group(clip_path="url(#%s)" % cid)
    for k in range(-24, 24, 4):
        ic.line([(k, 24), (k + 24, 0)], AMBER, 1.2)
    ic.end()
    ic.poly(shape)
    for x, y in shape:
        ic.rect(x - 1.4, y - 1.4, 2.8, 2.8, WHITE, SLATE, 1.0)
    return ic


def tb_density():
    ic = Icon(24)
    # cube on a weighing platform
    top = [(12, 2.75), (18.5, 6), (12, 9.25), (5.5, 6)]
    ic.poly(top, S_TOP)
    ic.poly([(5.5, 6), (12, 9.25), (12, 17), (5.5, 13.75)], MIST)
    ic.poly([(12, 9.25), (18.5, 6), (18.5, 13.75), (12, 17)], SHADE)
    ic.poly([(2.5, 17.25), (21.5, 17.25), (20, 21.25), (4, 21.25)], AMBER)
    ic.line([(9, 19.25), (15, 19.25)], SLATE, 1.2)
    return ic


def tb_delta_l():
    ic = Icon(24)
    # thermometer
    d = (mv(3.75, 14.6) + ln(3.75, 4) + arc(1.75, 1.75, 7.25, 4, 0, 1) + ln(7.25, 14.6)
         + arc(3.2, 3.2, 3.75, 14.6, 1, 1) + "Z")
    ic.path(d, PAPER)
    ic.circle(5.5, 17.4, 2, AMBER, None)
    ic.line([(5.5, 8), (5.5, 16)], AMBER, 1.8)
    ic.path(d)
    # bar and its elongation
    ic.rect(10, 5, 7, 5.5, LIGHT)
    ic.rect(17, 5, 4.25, 5.5, AMBER_L, AMBER, 1.2, stroke_dasharray="1.6,1.2")
    ic.rect(10, 5, 7, 5.5)
    cased(ic, mv(17, 13.5) + ln(17, 20.5) + mv(21.25, 13.5) + ln(21.25, 20.5), AMBER, 1.5, 1.5)
    cased(ic, mv(10, 17) + ln(21, 17) + mv(18.8, 15.2) + ln(21, 17) + ln(18.8, 18.8), AMBER, 1.5, 1.5)
    return ic


def tb_value_finder():
    ic = Icon(24)
    ic.rect(2.75, 2.75, 13, 16, PAPER, rx=1)
    for i, y in enumerate((6.25, 9.25, 12.25, 15.25)):
        ic.line([(5.25, y), (13.25 if i % 2 else 11.5, y)], SLATE, 1.0)
    cased(ic, mv(17.25, 16.75) + ln(21, 20.5), AMBER, 2.6, 1.6)
    ic.circle(13.75, 13.25, 5, "#ffffff", fill_opacity="0.75")
    ic.line([(11, 13.25), (16.5, 13.25)], AMBER, 2)
    return ic


def tb_tolerance():
    ic = Icon(24)
    cased(ic, glyph_plus(12, 7, 4.25) + glyph_minus(12, 13.5, 4.25), AMBER, 2.2, 1.6)
    cased(ic, mv(2.75, 16.5) + ln(2.75, 22) + mv(21.25, 16.5) + ln(21.25, 22), AMBER, 1.4, 1.5)
    cased(ic, mv(3, 19.25) + ln(21, 19.25) + mv(5.25, 17.5) + ln(3, 19.25) + ln(5.25, 21)
          + mv(18.75, 17.5) + ln(21, 19.25) + ln(18.75, 21), AMBER, 1.4, 1.5)
    return ic


def tb_wizard():
    ic = Icon(24)
    cased(ic, mv(3.5, 20.5) + ln(14.5, 9.5), PAPER, 2.6, 1.6)
    cased(ic, mv(12.75, 11.25) + ln(14.75, 9.25), AMBER, 2.6, 1.6)
    sparkle(ic, 17.5, 6.25, 4.5)
    sparkle(ic, 8.25, 4.25, 2.9, AMBER_M, False)
    sparkle(ic, 20.25, 14.25, 2.9, AMBER_M, False)
    return ic


def tb_help():
    ic = Icon(24)
    cx = cy = 12
    ring = ellipse_d(cx, cy, 9.5, 9.5) + ellipse_d(cx, cy, 4.5, 4.5)
    ic.path(ring, PAPER, None, fill_rule="evenodd")
    for a in (45, 135, 225, 315):
        p1 = polar(cx, cy, 9.5, a - 24)
        p2 = polar(cx, cy, 9.5, a + 24)
        q2 = polar(cx, cy, 4.5, a + 24)
        q1 = polar(cx, cy, 4.5, a - 24)
        ic.path(mv(*p1) + arc(9.5, 9.5, p2[0], p2[1], 0, 1) + ln(*q2) + arc(4.5, 4.5, q1[0], q1[1], 0, 0)
                + "Z", BLUE, None)
    ic.path(ring, "none", fill_rule="evenodd")
    return ic


def tb_new():
    ic = Icon(24)
    page(ic, 3.5, 2.25, 17.5, 21.25)
    badge(ic, 17.5, 17.25, 5.25, GREEN, "plus")
    return ic


def folder(ic, x0, y0, x1, y1):
    ic.path(mv(x0, y1) + ln(x0, y0) + ln(x0 + 6, y0) + ln(x0 + 8, y0 + 2) + ln(x1 - 2.5, y0 + 2)
            + ln(x1 - 2.5, y0 + 5) + "Z", AMBER_M)
    ic.poly([(x0, y1), (x0 + 3, y0 + 5), (x1, y0 + 5), (x1 - 3, y1)], AMBER_L)


def tb_open():
    ic = Icon(24)
    folder(ic, 2.25, 4.5, 21.75, 19.5)
    return ic


def tb_save():
    ic = Icon(24)
    floppy(ic, 3, 3, 18)
    return ic


def tb_save_as():
    ic = Icon(24)
    floppy(ic, 2.25, 2.25, 15)
    pencil(ic, 11.5, 21.5, 14.5, 4.2)
    return ic


def tb_project_info():
    ic = Icon(24)
    page(ic, 3.5, 2.25, 17.5, 21.25)
    for y, x1 in ((8.5, 11.5), (11.5, 14), (14.5, 10)):
        ic.line([(6.25, y), (x1, y)], SLATE, 1.0)
    badge(ic, 17.5, 17.25, 5.25, BLUE, "info")
    return ic


def tb_copy():
    ic = Icon(24)
    ic.rect(3.75, 4, 16.5, 18.25, AMBER_M, rx=1.5)
    ic.rect(6, 6.75, 12, 13.5, PAPER)
    ic.rect(6, 6.75, 12, 3, BLUE_L, None)
    ic.rect(6, 6.75, 12, 13.5)
    for y in (12.75, 15.25, 17.75):
        ic.line([(8, y), (16, y)], SLATE, 1.0)
    ic.rect(8.5, 2.25, 7, 3.75, MIST, rx=1)
    return ic


def tb_print():
    ic = Icon(24)
    ic.rect(6.5, 2.75, 11, 7, PAPER)
    ic.rect(2.5, 8.5, 19, 9, MIST, rx=2)
    ic.circle(18.25, 11.5, 1, GREEN, None)
    ic.rect(6.5, 14, 11, 7.75, PAPER)
    for y in (16.75, 19):
        ic.line([(8.5, y), (15.5, y)], SLATE, 1.0)
    return ic


def record_base(ic):
    table(ic, 2.25, 3, 18.75, 17.5, 3, 7.5, BLUE, selected=1)


def tb_rec_add():
    ic = Icon(24)
    record_base(ic)
    badge(ic, 17.75, 17.25, 5.25, GREEN, "plus")
    return ic


def tb_rec_copy():
    ic = Icon(24)
    record_base(ic)
    ic.circle(17.75, 17.25, 5.25, BLUE)
    ic.rect(14.75, 14.25, 3.75, 4, "none", WHITE, 1.2, rx=0.4)
    ic.rect(16.75, 16.25, 4, 4.25, WHITE, BLUE, 1.0, rx=0.4)
    return ic


def tb_rec_edit():
    ic = Icon(24)
    record_base(ic)
    pencil(ic, 10.5, 21.5, 15, 4.4)
    return ic


def tb_rec_del():
    ic = Icon(24)
    record_base(ic)
    badge(ic, 17.75, 17.25, 5.25, RED, "cross")
    return ic


def tb_apply():
    ic = Icon(24)
    record_base(ic)
    badge(ic, 17.75, 17.25, 5.25, GREEN, "check")
    return ic


def tb_view_all():
    ic = Icon(24)
    table(ic, 2.75, 3.75, 21.25, 20.25, 4, 8.5)
    for i, colour in enumerate((BLUE, GREEN, AMBER, RED)):
        ic.rect(4.25, 7.5 + i * 3.3, 2.75, 2.1, colour, None, rx=0.4)
    return ic


def tb_view_search_result():
    ic = Icon(24)
    table(ic, 2.25, 3, 18.75, 17.5, 3, 7.5, BLUE)
    cased(ic, mv(17.75, 17.25) + ln(21.5, 21), AMBER, 2.6, 1.6)
    ic.circle(14.25, 13.75, 5, "#ffffff", fill_opacity="0.8")
    ic.line([(11.5, 13.75), (17, 13.75)], AMBER, 2)
    return ic


# Modes of the tolerance calculator: a dimensioned length, a rounded corner with its radius, an angle.
def tb_tol_length():
    ic = Icon(24)
    ic.rect(3, 12.5, 18, 7, LIGHT)
    cased(ic, mv(3, 5) + ln(3, 11) + mv(21, 5) + ln(21, 11), AMBER, 1.4, 1.5)
    cased(ic, mv(3.5, 8) + ln(20.5, 8) + mv(5.75, 6.25) + ln(3.5, 8) + ln(5.75, 9.75)
          + mv(18.25, 6.25) + ln(20.5, 8) + ln(18.25, 9.75), AMBER, 1.4, 1.5)
    return ic


def tb_tol_radius():
    ic = Icon(24)
    ic.path(mv(3, 21) + ln(3, 9) + arc(6, 6, 9, 3) + ln(21, 3) + ln(21, 21) + "Z", LIGHT)
    cased(ic, mv(9, 9) + ln(4.9, 4.9) + mv(4.6, 7.6) + ln(4.75, 4.75) + ln(7.6, 4.6), AMBER, 1.4, 1.5)
    ic.circle(9, 9, 1.2, AMBER, None)
    return ic


def tb_tol_angle():
    ic = Icon(24)
    cased(ic, mv(3, 20.5) + ln(21, 20.5) + mv(3, 20.5) + ln(17, 5.5), SLATE, 1.8, 1.4)
    cased(ic, mv(13, 20.5) + arc(10, 10, 9.85, 13.2, 0, 0), AMBER, 1.5, 1.5)
    return ic


# The wizard: its five views and the commands of each view. The grid pictures share one table; the column
# commands mark a column, the size commands a row, the combination commands a check-box column.
def wiz_columns(ic, marked):
    """A table whose column `marked` (0..2) is highlighted: the information columns."""
    x0, y0, x1, y1 = 2.25, 3, 18.75, 17.5
    ic.rect(x0, y0, x1 - x0, y1 - y0, PAPER, rx=1.2)
    w = (x1 - x0) / 3
    ic.rect(x0 + w * marked, y0, w, y1 - y0, BLUE_L, None)
    ic.rect(x0 + w * marked, y0, w, 3.6, BLUE, None)
    for k in (1, 2):
        ic.line([(x0 + w * k, y0), (x0 + w * k, y1)], SLATE, 1.0)
    ic.rect(x0, y0, x1 - x0, y1 - y0, "none", rx=1.2)


def tb_wiz_view_designation():
    ic = Icon(24)
    # a label tag with its eyelet and two lines of text
    ic.poly([(2.5, 7), (7.5, 3), (21.5, 3), (21.5, 21), (7.5, 21), (2.5, 17)], AMBER_L)
    ic.circle(6.5, 12, 1.4, WHITE)
    for y, x in ((9, 18.5), (12, 17), (15, 18.5)):
        ic.line([(10, y), (x, y)], SLATE, 1.4)
    return ic


def material_blocks(ic, x0, y0, s):
    for i, colour in enumerate((BLUE_M, AMBER_M, MIST)):
        ic.rect(x0 + i * s * 0.42, y0 + (2 - i) * s * 0.28, s * 0.62, s * 0.62, colour, rx=0.8)


def tb_wiz_view_materials():
    ic = Icon(24)
    material_blocks(ic, 2.5, 3, 15)
    return ic


def tb_wiz_view_info():
    ic = Icon(24)
    wiz_columns(ic, 1)
    ic.rect(2.25, 3, 16.5, 14.5, "none", rx=1.2)
    ic.path(mv(14, 21) + ln(22, 21) + mv(14, 21) + ln(14, 19) + mv(22, 21) + ln(22, 19), "none", AMBER, 1.6)
    return ic


def tb_wiz_view_combinations():
    ic = Icon(24)
    table(ic, 2.75, 3.75, 21.25, 20.25, 4, 8.5)
    for i in range(4):
        y = 3.75 + (20.25 - 3.75) / 5 * (i + 1.5)
        if i != 2:
            ic.path(mv(3.9, y) + ln(5.3, y + 1.3) + ln(7.5, y - 1.4), "none", GREEN, 1.5)
    return ic


def tb_wiz_mat_add():
    ic = Icon(24)
    material_blocks(ic, 1.5, 2, 13)
    badge(ic, 17.75, 17.25, 5.25, GREEN, "plus")
    return ic


def arrow_up_down(ic, up):
    """A vertical amber arrow at the lower right, pointing up or down."""
    x, tip, base = (18.5, 13, 22) if up else (18.5, 22, 13)
    d = 1 if up else -1
    cased(ic, mv(x, base) + ln(x, tip) + mv(x - 3, tip + 3 * d) + ln(x, tip) + ln(x + 3, tip + 3 * d), AMBER, 2.2)


def decorated(draw, symbol=None, colour=GREEN, edit=False, arrow=0):
    """A picture maker: `draw` on a 24-pixel icon, then a command badge, the pencil or an arrow."""
    def make():
        ic = Icon(24)
        draw(ic)
        if symbol:
            badge(ic, 17.75, 17.25, 5.25, colour, symbol)
        if edit:
            pencil(ic, 10.5, 21.5, 15, 4.4)
        if arrow:
            arrow_up_down(ic, arrow < 0)
        return ic
    return make


def wiz_size_rows(selected):
    return lambda ic: table(ic, 2.25, 3, 18.75, 17.5, 3, 7.5, BLUE, selected=selected)


def wiz_combination_rows(ic):
    table(ic, 2.25, 3, 18.75, 17.5, 3, 7.5, BLUE, selected=1)
    ic.path(mv(3.4, 10.6) + ln(4.6, 11.8) + ln(6.6, 9.4), "none", GREEN, 1.4)


def tb_wiz_paste():
    ic = Icon(24)
    ic.rect(4, 4, 14, 18, AMBER_L, rx=1.2)  # clipboard
    ic.rect(7.5, 2.5, 7, 3.5, MIST, rx=1)
    table(ic, 9.5, 9.5, 21.5, 21.5, 3, 13.5, GREEN)
    return ic


TOOLBAR = [
    ("btnExit", tb_exit),
    ("btnViewBez", tb_wiz_view_designation),
    ("btnViewMat", tb_wiz_view_materials),
    ("btnViewGeoDef", tb_wiz_view_info),
    ("btnViewGeo", tb_parts_list),
    ("btnViewTyp", tb_wiz_view_combinations),
    ("btnMatAdd", tb_wiz_mat_add),
    ("btnInfoAddHere", decorated(lambda ic: wiz_columns(ic, 1), "plus")),
    ("btnInfoAddEnd", decorated(lambda ic: wiz_columns(ic, 2), "plus")),
    ("btnInfoEdit", decorated(lambda ic: wiz_columns(ic, 1), edit=True)),
    ("btnInfoDel", decorated(lambda ic: wiz_columns(ic, 1), "cross", RED)),
    ("btnInfoUp", decorated(lambda ic: wiz_columns(ic, 1), arrow=-1)),
    ("btnInfoDown", decorated(lambda ic: wiz_columns(ic, 1), arrow=1)),
    ("btnGeoAddHere", tb_rec_add),
    ("btnGeoAddEnd", decorated(wiz_size_rows(2), "plus")),
    ("btnGeoEdit", tb_rec_edit),
    ("btnGeoDel", tb_rec_del),
    ("btnGeoPaste", tb_wiz_paste),
    ("btnTypEdit", decorated(wiz_combination_rows, edit=True)),
    ("btnTypActivate", decorated(wiz_combination_rows, "check")),
    ("btnTypDeactivate", decorated(wiz_combination_rows, "minus", RED)),
    ("btnLength", tb_tol_length),
    ("btnRadius", tb_tol_radius),
    ("btnAngle", tb_tol_angle),
    ("btnApply", tb_apply),
    ("btnViewAll", tb_view_all),
    ("btnViewSearchResult", tb_view_search_result),
    ("btnPartsList", tb_parts_list),
    ("btnPonderix", tb_ponderix),
    ("btnDecPlus", lambda: tb_decimals(True)),
    ("btnDecMinus", lambda: tb_decimals(False)),
    ("btnAreaCalc", tb_area),
    ("btnDensityCalc", tb_density),
    ("btnDeltaLCalc", tb_delta_l),
    ("btnValueFinder", tb_value_finder),
    ("btnLTol", tb_tolerance),
    ("btnWizard", tb_wizard),
    ("btnHelp", tb_help),
    ("btnNew", tb_new),
    ("btnOpen", tb_open),
    ("btnSave", tb_save),
    ("btnSaveAs", tb_save_as),
    ("btnProjectInfo", tb_project_info),
    ("btnCopy", tb_copy),
    ("btnPrint", tb_print),
    ("btnRecAdd", tb_rec_add),
    ("btnRecCopy", tb_rec_copy),
    ("btnRecEdit", tb_rec_edit),
    ("btnRecDel", tb_rec_del),
]


# ---- main categories (32 x 32) ------------------------------------------------------------------------

def i_section(x0, y0, a, b, web, flange):
    """I section, flange width a, height b, top left corner (x0, y0)."""
    xw0 = x0 + (a - web) / 2
    xw1 = xw0 + web
    return [(x0, y0), (x0 + a, y0), (x0 + a, y0 + flange), (xw1, y0 + flange), (xw1, y0 + b - flange),
            (x0 + a, y0 + b - flange), (x0 + a, y0 + b), (x0, y0 + b), (x0, y0 + b - flange),
            (xw0, y0 + b - flange), (xw0, y0 + flange), (x0, y0 + flange)]


def cat_prismatic(ic):
    extrude(ic, [(3, 16), (14, 16), (14, 28), (3, 28)], (14, -11), BLUE_M)


def cat_solids(ic):
    sphere(ic, 11.5, 12.5, 8.5)
    cone(ic, 21.5, 5.5, 27, 7.5, 2.4)


def cat_profiles(ic):
    extrude(ic, i_section(3, 12, 15, 17, 4, 3.5), (10, -8.5), BLUE_M)


def cat_sheets(ic):
    top = [(2.5, 18), (16.5, 25.5), (29.5, 16.5), (15.5, 9)]
    ic.poly([(2.5, 18), (16.5, 25.5), (16.5, 28.5), (2.5, 21)], S_SHD)
    ic.poly([(16.5, 25.5), (29.5, 16.5), (29.5, 19.5), (16.5, 28.5)], S_DARK)
    ic.poly(top, S_TOP)
    for cx, cy in ((9.5, 17.5), (16, 13.8), (16, 21), (22.5, 17.3)):
        ic.ellipse(cx, cy, 1.6, 0.9, S_IN, SLATE, 1.0)


def cat_extra(ic):
    # bodies given by their mass or volume: a weight with a volume cube in front of it
    weight(ic, 12, 2.5, 20, 22, S_LIT)
    volume_cube(ic, (14, 13, 30, 29.5), 5.5)


def hex_nut(ic, box):
    verts = []
    for i in range(6):
        a = math.radians(60 * i)
        for y in (0.0, 0.9):
            verts.append((math.cos(a), y, math.sin(a)))
    view = View(20, 38)
    draw_solid(ic, verts, view, box)
    hole = [view.p((0.5 * math.cos(t), 0.9, 0.5 * math.sin(t))) for t in
            [2 * math.pi * k / 36 for k in range(36)]]
    ic.poly(hole, S_IN, SLATE, ic.sw * 0.8)
    inner = [view.p((0.5 * math.cos(t), 0.62, 0.5 * math.sin(t))) for t in
             [math.pi * k / 18 for k in range(19)]]
    ic.line(inner, S_DARK, 1.0)


def cat_parts(ic):
    hex_nut(ic, (1.5, 3, 30.5, 28))


def user_marked(draw, scale=0.8):
    """A category picture reduced towards the upper left, with the pencil of 'user-defined'."""
    ic = Icon(32)
    ic.group(transform="translate(0.5,0.5) scale(%s)" % fmt(scale))
    draw(ic)
    ic.end()
    pencil(ic, 16.5, 30, 17.5, 5)
    return ic


def category_icon(n):
    if n < 5:
        ic = Icon(32)
        [cat_prismatic, cat_solids, cat_profiles, cat_sheets, cat_extra][n](ic)
        return ic
    return user_marked([cat_profiles, cat_sheets, cat_parts][n - 5])


# ---- bodies of revolution (32 x 32) ---------------------------------------------------------------------

TILT = 0.32  # ry / rx of horizontal circles


def sphere(ic, cx, cy, r):
    d = ellipse_d(cx, cy, r, r)
    cid = ic.clip(d)
    ic.path(d, S_SHD, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.circle(cx - r * 0.2, cy - r * 0.2, r * 0.98, S_LIT, None)
    ic.ellipse(cx - r * 0.38, cy - r * 0.42, r * 0.26, r * 0.17, WHITE, None,
               transform="rotate(-40 %s %s)" % (fmt(cx - r * 0.38), fmt(cy - r * 0.42)))
    ic.end()
    ic.path(d)


def shaded_body(ic, d, shade_d):
    """Fills a body outline light, lays the shaded part (clipped) over it and outlines it."""
    cid = ic.clip(d)
    ic.path(d, S_LIT, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.path(shade_d, S_SHD, None)
    ic.end()
    ic.path(d)


def cone(ic, cx, top, bottom, rx, ry):
    d = mv(cx - rx, bottom) + ln(cx, top) + ln(cx + rx, bottom) + arc(rx, ry, cx - rx, bottom, 0, 1) + "Z"
    shade = poly_d([(cx, top), (cx + rx * 0.3, bottom + ry + 2), (cx + rx + 2, bottom + ry + 2),
                    (cx + rx + 2, top)])
    shaded_body(ic, d, shade)


def frustum(ic, cx, yt, rt, yb, rb, hollow=False):
    ryt, ryb = rt * TILT, rb * TILT
    d = (mv(cx - rt, yt) + ln(cx - rb, yb) + arc(rb, ryb, cx + rb, yb, 0, 0) + ln(cx + rt, yt)
         + arc(rt, ryt, cx - rt, yt, 0, 0) + "Z")
    shade = poly_d([(cx + rt * 0.3, yt), (cx + rb * 0.3, yb + ryb + 2), (cx + rb + 2, yb + ryb + 2),
                    (cx + rt + 2, yt - 3)])
    shaded_body(ic, d, shade)
    if hollow:
        wall = 2.6
        ic.path(ellipse_d(cx, yt, rt, ryt) + ellipse_d(cx, yt, rt - wall, (rt - wall) * TILT), S_TOP,
                fill_rule="evenodd")
        ic.ellipse(cx, yt, rt - wall, (rt - wall) * TILT, S_IN, SLATE, 1.0)
    else:
        ic.ellipse(cx, yt, rt, ryt, S_TOP)


def right_shade(x, r):
    """Region right of a gently curved line through x: the shaded side of a round body."""
    return mv(x, -2) + arc(r, r, x, 34, 0, 1) + ln(40, 34) + ln(40, -2) + "Z"


def dome(ic, cx, yb, r_sphere, half_chord):
    """Spherical cap standing on its base circle (hemisphere when half_chord == r_sphere)."""
    ry = half_chord * TILT
    d = (mv(cx - half_chord, yb) + arc(r_sphere, r_sphere, cx + half_chord, yb, 0, 1)
         + arc(half_chord, ry, cx - half_chord, yb, 0, 1) + "Z")
    shaded_body(ic, d, right_shade(cx + half_chord * 0.3, 60))
    h = r_sphere - math.sqrt(r_sphere ** 2 - half_chord ** 2)
    hx, hy = cx - half_chord * 0.42, yb - h * 0.62
    ic.ellipse(hx, hy, half_chord * 0.2, h * 0.12 + 0.6, WHITE, None, fill_opacity="0.85",
               transform="rotate(-30 %s %s)" % (fmt(hx), fmt(hy)))


def bowl(ic, cx, yr, r_sphere, half_chord, wall):
    """Hollow cap or hemisphere lying open side up: the rim shows the wall, the inside is dark."""
    ry = half_chord * TILT
    d = (mv(cx - half_chord, yr) + arc(r_sphere, r_sphere, cx + half_chord, yr, 0, 0)
         + arc(half_chord, ry, cx - half_chord, yr, 0, 0) + "Z")
    shaded_body(ic, d, right_shade(cx + half_chord * 0.3, 60))
    ri = half_chord - wall
    ic.path(ellipse_d(cx, yr, half_chord, ry) + ellipse_d(cx, yr, ri, ri * TILT), S_TOP, fill_rule="evenodd")
    # inside: the far wall in light, the bottom of the hollow in shadow
    inner = ellipse_d(cx, yr, ri, ri * TILT)
    cid = ic.clip(inner)
    ic.path(inner, S_IN, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.ellipse(cx + ri * 0.25, yr + ri * TILT * 0.9, ri * 0.95, ri * TILT * 0.95, S_DARK, None)
    ic.end()
    ic.path(inner, "none", SLATE, 1.0)


# ---- solid bodies (category 1) --------------------------------------------------------------------------

def solid_sphere(ic):
    sphere(ic, 16, 16, 12.5)
    ic.path(mv(3.5, 16) + arc(12.5, 12.5 * TILT, 28.5, 16, 0, 0), "none", SLATE, 0.9, stroke_opacity="0.55")


def solid_hollow_sphere(ic):
    cx = cy = 16
    r, ri = 12.5, 8.5
    sphere(ic, cx, cy, r)
    # a quarter cut away: the wall in section (hatched) and the dark inside
    wedge = mv(cx, cy) + ln(cx + r, cy) + arc(r, r, cx, cy - r, 0, 0) + "Z"
    ic.path(wedge, S_TOP, None)
    cid = ic.clip(wedge)
    ic.group(clip_path="url(#%s)" % cid)
    for k in range(-40, 40, 3):
        ic.line([(cx + k, cy), (cx + k + 16, cy - 16)], S_DARK, 0.9)
    ic.end()
    ic.path(mv(cx, cy) + ln(cx + ri, cy) + arc(ri, ri, cx, cy - ri, 0, 0) + "Z", S_IN, None)
    ic.path(mv(cx + ri, cy) + arc(ri, ri, cx, cy - ri, 0, 0), "none", SLATE, 1.0)
    ic.path(wedge)
    ic.circle(cx, cy, r)


def solid_hemisphere(ic):
    dome(ic, 16, 20.5, 13, 13)


def solid_hollow_hemisphere(ic):
    bowl(ic, 16, 12, 13, 13, 2.4)


def solid_cap(ic):
    dome(ic, 16, 20, 16, 14.5)


def solid_hollow_cap(ic):
    bowl(ic, 16, 14, 15.5, 13.5, 2.4)


def solid_sector(ic):
    # seen almost from the side, so that the spherical cap rises clearly over its rim
    cx, apex, half_angle, r, tilt = 16, 26.5, 50.0, 17.5, math.sin(math.radians(8))
    a = r * math.sin(math.radians(half_angle))
    yr = apex - r * math.cos(math.radians(half_angle))
    r = math.hypot(a, apex - yr)
    ry = a * tilt
    d = mv(cx, apex) + ln(cx - a, yr) + arc(r, r, cx + a, yr, 0, 1) + "Z"
    shade = poly_d([(cx, apex), (cx + a * 0.3, yr), (cx + a * 0.45, 0), (cx + a + 3, 0), (cx + a + 3, apex)])
    shaded_body(ic, d, shade)
    cap = mv(cx - a, yr) + arc(r, r, cx + a, yr, 0, 1) + arc(a, ry, cx - a, yr, 0, 1) + "Z"
    cid = ic.clip(cap)
    ic.path(cap, S_TOP, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.path(mv(cx + a * 0.35, 32) + arc(r * 1.1, r * 1.1, cx + a * 0.35, 0, 0, 0) + ln(32, 0) + ln(32, 32) + "Z",
            S_LIT, None)
    ic.end()
    ic.path(mv(cx - a, yr) + arc(a, ry, cx + a, yr, 0, 0), "none", SLATE, 1.0)
    ic.path(d)


def solid_zone(ic):
    cx = 16
    yt, rt, yb, rb = 9, 8, 24, 12.5
    # sphere through both circles
    yc = ((rb ** 2 - rt ** 2) + (yb ** 2 - yt ** 2)) / (2 * (yb - yt))
    r = math.sqrt(rt ** 2 + (yc - yt) ** 2)
    ryt, ryb = rt * TILT, rb * TILT
    d = (mv(cx - rt, yt) + arc(r, r, cx - rb, yb, 0, 0) + arc(rb, ryb, cx + rb, yb, 0, 0)
         + arc(r, r, cx + rt, yt, 0, 0) + arc(rt, ryt, cx - rt, yt, 0, 0) + "Z")
    shade = (mv(cx + 3, yt) + arc(r, r * 1.1, cx + 4, yb + 5, 0, 1) + ln(cx + 20, yb + 5) + ln(cx + 20, yt)
             + "Z")
    shaded_body(ic, d, shade)
    ic.ellipse(cx, yt, rt, ryt, S_TOP)


def solid_ellipsoid(ic):
    cx, cy, rx, ry = 16, 16, 13.5, 8.5
    d = ellipse_d(cx, cy, rx, ry)
    cid = ic.clip(d)
    ic.path(d, S_SHD, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.ellipse(cx - rx * 0.17, cy - ry * 0.22, rx * 0.98, ry * 0.98, S_LIT, None)
    ic.ellipse(cx - rx * 0.45, cy - ry * 0.45, rx * 0.22, ry * 0.18, WHITE, None)
    ic.end()
    ic.path(mv(cx - rx, cy) + arc(rx, ry * 0.42, cx + rx, cy, 0, 0), "none", SLATE, 0.9, stroke_opacity="0.55")
    ic.path(mv(cx, cy - ry) + arc(rx * 0.35, ry, cx, cy + ry, 0, 1), "none", SLATE, 0.9, stroke_opacity="0.55")
    ic.path(d)


def solid_torus(ic):
    cx, cy, rx, ry = 16, 16, 14, 9
    d = ellipse_d(cx, cy, rx, ry)
    hole = mv(cx - 7, cy - 1) + arc(9, 4.2, cx + 7, cy - 1, 0, 0) + arc(9, 3.2, cx - 7, cy - 1, 0, 0) + "Z"
    cid = ic.clip(d)
    ic.path(d, S_SHD, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.ellipse(cx - 1.5, cy - 1.8, rx - 0.8, ry - 1, S_LIT, None)
    ic.ellipse(cx, cy + 0.2, 8.5, 4.3, S_SHD, None)
    ic.ellipse(cx - 0.5, cy - 0.6, 8.2, 3.8, S_LIT, None)
    ic.end()
    ic.path(hole, S_IN, SLATE, 1.0)
    ic.path(mv(cx - 9, cy - 2) + arc(11, 5.5, cx + 9, cy - 2, 0, 0), "none", SLATE, 1.0)
    ic.path(d)


def box_verts(a, b, h, a2=None, b2=None):
    a2 = a if a2 is None else a2
    b2 = b if b2 is None else b2
    verts = []
    for sx in (-1, 1):
        for sz in (-1, 1):
            verts.append((sx * a / 2, 0.0, sz * b / 2))
            verts.append((sx * a2 / 2, h, sz * b2 / 2))
    return verts


SOLID_VIEW = (28, 24)
BOX32 = (3.5, 3.5, 28.5, 28.5)


def solid_pyramid(ic):
    verts = [(sx * 1.2, 0.0, sz * 0.8) for sx in (-1, 1) for sz in (-1, 1)] + [(0.0, 2.0, 0.0)]
    draw_solid(ic, verts, View(*SOLID_VIEW), BOX32)


def solid_frustum_pyramid(ic):
    draw_solid(ic, box_verts(2.4, 1.6, 1.45, 1.2, 0.8), View(*SOLID_VIEW), BOX32)


def solid_hollow_frustum_pyramid(ic):
    a1, b1, a2, b2, h, w = 2.4, 1.6, 1.5, 1.0, 1.3, 0.2
    view = View(28, 34)
    draw_solid(ic, box_verts(a1, b1, h, a2, b2), view, BOX32)

    def ring(a, b, y):
        return [(-a / 2, y, -b / 2), (a / 2, y, -b / 2), (a / 2, y, b / 2), (-a / 2, y, b / 2)]

    # the opening shows the far inner walls (and the bottom opening where the view reaches it)
    top_in = ring(a2 - 2 * w, b2 - 2 * w, h)
    bottom_in = ring(a1 - 2 * w, b1 - 2 * w, 0.0)
    opening = [view.p(v) for v in top_in]
    cid = ic.clip(poly_d(opening))
    ic.poly(opening, S_IN, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.poly([view.p(v) for v in bottom_in], "#3b516f", None)
    for i in range(4):
        quad = [top_in[i], top_in[(i + 1) % 4], bottom_in[(i + 1) % 4], bottom_in[i]]
        normal = v_norm(v_cross(v_sub(quad[1], quad[0]), v_sub(quad[3], quad[0])))
        mid = tuple(sum(q[k] for q in quad) / 4 for k in range(3))
        if v_dot(normal, (-mid[0], 0.0, -mid[2])) < 0:  # turn it towards the cavity
            normal = (-normal[0], -normal[1], -normal[2])
        if view.visible(normal):
            ic.poly([view.p(v) for v in quad], view.shade(normal, S_IN, S_LIT), SLATE, 0.8)
    ic.end()
    ic.poly(opening, "none", SLATE, 1.0)


def solid_cone(ic):
    cone(ic, 16, 3.5, 24.5, 12, 12 * TILT)


def solid_frustum_cone(ic):
    frustum(ic, 16, 8, 7, 24, 12.5)


def solid_hollow_frustum_cone(ic):
    frustum(ic, 16, 8, 8, 24, 12.5, hollow=True)


def solid_barrel(ic):
    cx, yt, yb, re, rm = 16, 6, 25, 8.5, 12.5
    c = yb - yt
    s = rm - re
    r = (c * c / 4 + s * s) / (2 * s)
    ry = re * TILT
    d = (mv(cx - re, yt) + arc(r, r, cx - re, yb, 0, 0) + arc(re, ry, cx + re, yb, 0, 0)
         + arc(r, r, cx + re, yt, 0, 0) + arc(re, ry, cx - re, yt, 0, 0) + "Z")
    shade = mv(cx + 3.5, 0) + arc(r * 1.6, r * 1.6, cx + 3.5, 32, 0, 1) + ln(32, 32) + ln(32, 0) + "Z"
    shaded_body(ic, d, shade)
    ym = (yt + yb) / 2
    for y in (yt + c * 0.24, yb - c * 0.24):
        half = math.sqrt(r * r - (y - ym) ** 2) - (r - rm)
        ic.path(mv(cx - half, y) + arc(half, half * TILT, cx + half, y, 0, 0), "none", SLATE, 1.0)
    ic.ellipse(cx, yt, re, ry, S_TOP)


def platonic(name):
    phi = (1 + math.sqrt(5)) / 2
    if name == "tetra":
        rb = math.sqrt(8.0) / 3
        base = [(rb * math.cos(math.radians(a)), -1.0 / 3, rb * math.sin(math.radians(a))) for a in (90, 210, 330)]
        return [(0.0, 1.0, 0.0)] + base, View(-12, 14)
    if name == "cube":
        return [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)], View(*SOLID_VIEW)
    if name == "octa":
        return [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)], View(22, 16)
    ico = []
    for s1 in (-1, 1):
        for s2 in (-1, 1):
            ico += [(0, s1, s2 * phi), (s1, s2 * phi, 0), (s2 * phi, 0, s1)]
    if name == "ico":
        return ico, View(18, 14, 6)
    # dodecahedron: centres of the faces of the icosahedron
    dodec = []
    for order, _ in convex_faces(ico):
        dodec.append(tuple(sum(ico[m][q] for m in order) / 3 for q in range(3)))
    return dodec, View(16, 20, 4)


def solid_platonic(name, margin=3.5):
    def draw(ic):
        verts, view = platonic(name)
        draw_solid(ic, verts, view, (margin, margin, 32 - margin, 32 - margin))
    return draw


def bend(ic, hollow):
    cx = cy = 24.5
    ri, ro = 6.5, 19
    rm = (ri + ro) / 2
    half = (ro - ri) / 2
    band = mv(cx - ro, cy) + arc(ro, ro, cx, cy - ro, 0, 1) + ln(cx, cy - ri) + arc(ri, ri, cx - ri, cy, 0, 0) + "Z"
    cid = ic.clip(band)
    ic.path(band, S_SHD, None)
    ic.group(clip_path="url(#%s)" % cid)
    ic.path(ellipse_d(cx, cy, rm + 1.5, rm + 1.5) + ellipse_d(cx, cy, 40, 40), S_LIT, None,
            fill_rule="evenodd")
    ic.circle(cx, cy, ro - 2.2, "none", WHITE, 1.4, stroke_opacity="0.8")
    ic.end()
    ic.path(band)
    # end faces, seen slightly from their side
    e = 2.6
    for ex, ey, rx, ry in ((cx - rm, cy, half, e), (cx, cy - rm, e, half)):
        ic.ellipse(ex, ey, rx, ry, S_TOP)
        if hollow:
            ic.ellipse(ex, ey, rx * 0.6, ry * 0.6, S_IN, SLATE, 1.0)


SOLIDS = [
    solid_sphere, solid_hollow_sphere, solid_hemisphere, solid_hollow_hemisphere, solid_cap,
    solid_hollow_cap, solid_sector, solid_zone, solid_ellipsoid, solid_torus, solid_pyramid,
    solid_frustum_pyramid, solid_hollow_frustum_pyramid, solid_cone, solid_frustum_cone,
    solid_hollow_frustum_cone, solid_barrel, solid_platonic("tetra"), solid_platonic("cube"),
    solid_platonic("octa"), solid_platonic("dodec", 3), solid_platonic("ico", 3),
    lambda ic: bend(ic, False), lambda ic: bend(ic, True),
]


# ---- prismatic cross-sections (category 0) ------------------------------------------------------------

def section(ic, d, holes=""):
    ic.path(d + holes, S_LIT, fill_rule="evenodd")


def rect_d(x0, y0, x1, y1):
    return poly_d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rounded_rect_d(x0, y0, x1, y1, r):
    return (mv(x0 + r, y0) + ln(x1 - r, y0) + arc(r, r, x1, y0 + r) + ln(x1, y1 - r) + arc(r, r, x1 - r, y1)
            + ln(x0 + r, y1) + arc(r, r, x0, y1 - r) + ln(x0, y0 + r) + arc(r, r, x0 + r, y0) + "Z")


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def ring_sector_d(cx, cy, ro, ri, a0, a1):
    """Ring from angle a0 to a1 (degrees, clockwise on screen)."""
    large = 1 if (a1 - a0) % 360 > 180 else 0
    p0, p1 = polar(cx, cy, ro, a0), polar(cx, cy, ro, a1)
    q1, q0 = polar(cx, cy, ri, a1), polar(cx, cy, ri, a0)
    return (mv(*p0) + arc(ro, ro, p1[0], p1[1], large, 1) + ln(*q1) + arc(ri, ri, q0[0], q0[1], large, 0)
            + "Z")


def trans(n):
    """Path data of prismatic type n (cross-section, outer contour plus holes)."""
    if n == 0:  # rectangle a x b
        return rect_d(3.5, 8, 28.5, 24)
    if n == 1:  # square
        return rect_d(6, 6, 26, 26)
    if n == 2:  # square with a round bore
        return rect_d(5, 5, 27, 27) + circle_d(16, 16, 6.5)
    if n == 3:  # isosceles trapezoid, long base at the bottom
        return poly_d([(3, 24), (29, 24), (22, 8), (10, 8)])
    if n == 4:  # parallelogram
        return poly_d([(3, 24), (21, 24), (29, 8), (11, 8)])
    if n == 5:  # isosceles triangle
        return poly_d([(3.5, 26), (28.5, 26), (16, 5)])
    if n == 6:  # right isosceles triangle
        return poly_d([(5, 27), (27, 27), (5, 5)])
    if n == 7:  # fillet: square r x r minus a quarter circle about the opposite corner
        return mv(6.5, 4) + ln(6.5, 26) + ln(28.5, 26) + arc(22, 22, 6.5, 4, 0, 1) + "Z"
    if n == 8:  # circle
        return circle_d(16, 16, 12.5)
    if n == 9:  # semicircle
        return mv(3.5, 22.5) + arc(12.5, 12.5, 28.5, 22.5, 0, 1) + "Z"
    if n == 10:  # quarter circle
        return mv(5.5, 26.5) + ln(5.5, 5.5) + arc(21, 21, 26.5, 26.5, 0, 1) + "Z"
    if n == 11:  # circular sector, 70 degrees
        c = (16, 28.5)
        p0 = polar(c[0], c[1], 23, 235)
        p1 = polar(c[0], c[1], 23, 305)
        return mv(*c) + ln(*p0) + arc(23, 23, p1[0], p1[1], 0, 1) + "Z"
    if n == 12:  # circular segment, height well below the radius
        r, h, yc = 16, 7.5, 20
        half = math.sqrt(r * r - (r - h) ** 2)
        return mv(16 - half, yc) + arc(r, r, 16 + half, yc, 0, 1) + "Z"
    if n == 13:  # tube
        return circle_d(16, 16, 12.5) + circle_d(16, 16, 7.5)
    if n == 14:  # ring sector: tube with an angle cut out (top right)
        return ring_sector_d(16, 16, 12.5, 7.5, -10, 280)
    if n == 15:  # slot: rectangle with semicircular ends
        return rounded_rect_d(3, 10, 29, 22, 6)
    if n == 16:  # unequal angle: b = 24 upright, a = 16 lying, t1 = 3.5 (leg a), t2 = 4.5 (leg b)
        x0, y0, a, b, t1, t2 = 8, 4, 16, 24, 3.5, 4.5
        return poly_d([(x0, y0), (x0 + t2, y0), (x0 + t2, y0 + b - t1), (x0 + a, y0 + b - t1),
                       (x0 + a, y0 + b), (x0, y0 + b)])
    if n == 17:  # channel: base of width a at the bottom, legs of height b
        x0, y0, a, b, t1, t2 = 5, 6, 22, 20, 4, 4
        return poly_d([(x0, y0), (x0 + t2, y0), (x0 + t2, y0 + b - t1), (x0 + a - t2, y0 + b - t1),
                       (x0 + a - t2, y0), (x0 + a, y0), (x0 + a, y0 + b), (x0, y0 + b)])
    if n == 18:  # I section
        return poly_d(i_section(6, 4, 20, 24, 4, 4))
    if n == 19:  # T section
        x0, y0, a, b, t1, t2 = 4, 5, 24, 22, 5, 5
        xw = x0 + (a - t1) / 2
        return poly_d([(x0, y0), (x0 + a, y0), (x0 + a, y0 + t2), (xw + t1, y0 + t2), (xw + t1, y0 + b),
                       (xw, y0 + b), (xw, y0 + t2), (x0, y0 + t2)])
    if n == 20:  # Z section: flanges of width a to opposite sides of the web
        a, b, t1, t2 = 14, 24, 4, 4
        xw, y0 = 14, 4
        return poly_d([(xw, y0), (xw + a, y0), (xw + a, y0 + t2), (xw + t1, y0 + t2), (xw + t1, y0 + b),
                       (xw + t1 - a, y0 + b), (xw + t1 - a, y0 + b - t2), (xw, y0 + b - t2)])
    if n == 21:  # rectangular tube
        return rect_d(3.5, 7, 28.5, 25) + rect_d(7.5, 11, 24.5, 21)
    if n == 22:  # cross: bars of thickness t1 (horizontal) and t2 (vertical)
        c, h, t1, t2 = 16, 12.5, 7, 7
        return poly_d([(c - t2 / 2, c - h), (c + t2 / 2, c - h), (c + t2 / 2, c - t1 / 2), (c + h, c - t1 / 2),
                       (c + h, c + t1 / 2), (c + t2 / 2, c + t1 / 2), (c + t2 / 2, c + h), (c - t2 / 2, c + h),
                       (c - t2 / 2, c + t1 / 2), (c - h, c + t1 / 2), (c - h, c - t1 / 2),
                       (c - t2 / 2, c - t1 / 2)])
    if n == 23:  # hexagon, flats top and bottom
        return poly_d(regular_polygon(16, 16, 13.5, 6, 0))
    if n == 24:  # regular polygon (pentagon)
        r = 14
        cy = 16 + (r - r * math.cos(math.pi / 5)) / 2
        return poly_d(regular_polygon(16, cy, r, 5, -90))
    if n == 25:  # regular polygon tube (pentagon, wall s)
        r, s = 14, 4
        cy = 16 + (r - r * math.cos(math.pi / 5)) / 2
        ri = r - s / math.cos(math.pi / 5)
        return poly_d(regular_polygon(16, cy, r, 5, -90)) + poly_d(regular_polygon(16, cy, ri, 5, -90))
    if n == 26:  # ellipse
        return ellipse_d(16, 16, 13.5, 8.5)
    if n == 27:  # elliptical tube, wall s on both axes
        return ellipse_d(16, 16, 13.5, 9.5) + ellipse_d(16, 16, 9.5, 5.5)
    if n == 28:  # rolled angle: legs a, b, thickness t, root radius r1, toe radius r2
        x0, y1, a, b, t, r1, r2 = 5, 27, 22, 22, 5, 5, 2.5
        x1, y0 = x0 + a, y1 - b
        return (mv(x0, y1) + ln(x0, y0) + ln(x0 + t - r2, y0) + arc(r2, r2, x0 + t, y0 + r2, 0, 1)
                + ln(x0 + t, y1 - t - r1) + arc(r1, r1, x0 + t + r1, y1 - t, 0, 0) + ln(x1 - r2, y1 - t)
                + arc(r2, r2, x1, y1 - t + r2, 0, 1) + ln(x1, y1) + "Z")
    if n == 29:  # rectangle with 45 degree chamfers
        x0, y0, x1, y1, c = 3.5, 7, 28.5, 25, 4.5
        return poly_d([(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1),
                       (x0, y1 - c), (x0, y0 + c)])
    if n == 30:  # rectangle with rounded corners
        return rounded_rect_d(3.5, 7, 28.5, 25, 5)
    raise ValueError(n)


def trans_icon(n):
    ic = Icon(32)
    section(ic, trans(n))
    return ic


# ---- extra bodies (category 4) --------------------------------------------------------------------------

def arrow_d(p0, p1, head=2.2, both=True):
    """Dimension arrow from p0 to p1."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    px, py = -uy, ux
    d = mv(*p0) + ln(*p1)
    d += mv(p1[0] - ux * head + px * head * 0.8, p1[1] - uy * head + py * head * 0.8) + ln(*p1)
    d += ln(p1[0] - ux * head - px * head * 0.8, p1[1] - uy * head - py * head * 0.8)
    if both:
        d += mv(p0[0] + ux * head + px * head * 0.8, p0[1] + uy * head + py * head * 0.8) + ln(*p0)
        d += ln(p0[0] + ux * head - px * head * 0.8, p0[1] + uy * head - py * head * 0.8)
    return d


def volume_cube(ic, box, v_height):
    """Cube with a V on its front face."""
    verts = [(x, y, z) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
    view = View(35, 24)
    draw_solid(ic, verts, view, box)
    f = [view.p(v) for v in ((-1, 1, 1), (1, 1, 1), (1, -1, 1), (-1, -1, 1))]
    cx = sum(p[0] for p in f) / 4
    cy = sum(p[1] for p in f) / 4
    ic.path(glyph_v(cx, cy - v_height / 2, v_height * 0.78, v_height), "none", BLUE_D, 2.4 if v_height > 7 else 2.0)


def extra_volume(ic):
    volume_cube(ic, (4, 3.5, 28, 28.5), 9)


def extra_bar(ic):
    extrude(ic, [(3, 20), (8.5, 20), (8.5, 25.5), (3, 25.5)], (19, -8), S_LIT, S_TOP, S_SHD)
    cased(ic, arrow_d((4, 29.5), (26.5, 20)), AMBER, 1.4, 1.5)
    weight(ic, 9, 2, 12.5, 12.5, MIST)


def plate(ic, t):
    """Plate lying flat, thickness t in pixels; returns its four top corners."""
    top = [(12.5, 9), (29, 16.5), (17.5, 25), (2.5, 18)]
    ic.poly([(2.5, 18), (17.5, 25), (17.5, 25 + t), (2.5, 18 + t)], S_SHD)
    ic.poly([(17.5, 25), (29, 16.5), (29, 16.5 + t), (17.5, 25 + t)], S_DARK)
    ic.poly(top, S_TOP)
    return top


def extra_sheet(ic):
    plate(ic, 2.5)
    cased(ic, arrow_d((3, 23.5), (16, 30)), AMBER, 1.4, 1.5)
    cased(ic, arrow_d((20.5, 29.5), (29.5, 23)), AMBER, 1.4, 1.5)
    weight(ic, 9.5, 1.5, 12, 12, MIST)


def area_shape(ic, shape):
    cid = ic.clip(poly_d(shape))
    ic.poly(shape, AMBER_L, None)
    ic.group(clip_path="url(#%s)" % cid)
    for k in range(-32, 40, 4):
        ic.line([(k, 32), (k + 32, 0)], AMBER, 1.1)
    ic.end()
    ic.poly(shape)


def extra_area_mass(ic):
    area_shape(ic, [(3, 28.5), (3, 18), (11, 14.5), (29, 17), (29, 28.5)])
    weight(ic, 19.5, 1, 13, 13, MIST)


def extra_area_length(ic):
    front = [(3, 29), (3, 17), (8, 14), (13.5, 17), (13.5, 29)]
    extrude(ic, front, (14, -11), AMBER_L, S_TOP, S_SHD)
    cid = ic.clip(poly_d(front))
    ic.group(clip_path="url(#%s)" % cid)
    for k in range(-32, 40, 4):
        ic.line([(k, 32), (k + 32, 0)], AMBER, 1.1)
    ic.end()
    ic.poly(front)
    cased(ic, arrow_d((17.5, 29.5), (29, 20.5)), AMBER, 1.4, 1.5)


def extra_mass(ic):
    weight(ic, 16, 2.5, 25, 26.5, S_LIT)
    cased(ic, glyph_m(10, 16.5, 12, 7.5), WHITE, 2.2, 1.6)


EXTRAS = [extra_volume, extra_bar, extra_sheet, extra_area_mass, extra_area_length, extra_mass]


# ---- material classes (16 x 16) -----------------------------------------------------------------------

def class_icon(k):
    ic = Icon(16)
    if k == 1:  # steel: grey ingot
        ic.poly([(1.5, 13.5), (14.5, 13.5), (12.5, 3.5), (3.5, 3.5)], "#8793a1")
        ic.poly([(3.5, 3.5), (12.5, 3.5), (12.9, 5.5), (3.1, 5.5)], "#b9c2cc", None)
        ic.poly([(1.5, 13.5), (14.5, 13.5), (12.5, 3.5), (3.5, 3.5)])
    elif k == 2:  # stainless steel: light blue-grey with a shine
        d = rounded_rect_d(2, 2, 14, 14, 2.5)
        cid = ic.clip(d)
        ic.path(d, "#b7c9dc", None)
        ic.group(clip_path="url(#%s)" % cid)
        ic.poly([(5, 16), (9, 16), (16, 9), (16, 5)], WHITE, None, fill_opacity="0.9")
        ic.poly([(0, 11), (0, 13), (13, 0), (11, 0)], WHITE, None, fill_opacity="0.9")
        ic.end()
        ic.path(d)
    elif k == 3:  # cast iron: dark octagon with a grainy surface
        oct_pts = regular_polygon(8, 8, 6.9, 8, 22.5)
        ic.poly(oct_pts, "#59606b")
        for x, y in ((5.5, 5.5), (9, 4.5), (11, 7.5), (6.5, 9.5), (9.5, 10.5), (4.5, 8), (8, 7.5),
                     (11.5, 11), (6, 12)):
            ic.circle(x, y, 0.75, "#c3cad3", None)
    elif k == 4:  # aluminium: silver cylinder
        d = mv(3, 4.5) + ln(3, 12) + arc(5, 2, 13, 12, 0, 0) + ln(13, 4.5) + "Z"
        ic.path(d, "#c7cdd5")
        ic.rect(4.5, 5, 1.6, 7.8, WHITE, None, fill_opacity="0.85")
        ic.path(d)
        ic.ellipse(8, 4.5, 5, 2, "#eef1f5")
    elif k == 5:  # plastics: bright pellets
        for x, y in ((5, 10.5), (11, 10.5), (8, 5)):
            ic.circle(x, y, 3.6, "#2fc4a8")
            ic.circle(x - 1.1, y - 1.1, 0.9, WHITE, None, fill_opacity="0.9")
    elif k == 6:  # wood, minerals, others: brown plank with grain
        d = rounded_rect_d(1.5, 3.5, 14.5, 12.5, 1)
        ic.path(d, "#b5824a")
        ic.path(mv(2, 6) + "C5,4.8 8,7.2 14,5.6", "none", "#6f4a22", 0.9)
        ic.path(mv(2, 9.5) + "C5,8.2 7,10.8 14,9.4", "none", "#6f4a22", 0.9)
        ic.ellipse(10, 7.6, 1.4, 0.8, "none", "#6f4a22", 0.9)
        ic.path(d)
    elif k == 7:  # copper alloys: orange-brown washer with a highlight
        ic.path(circle_d(8, 8, 6.5) + circle_d(8, 8, 2.4), "#c4773b", fill_rule="evenodd")
        ic.path(mv(3.2, 7) + arc(4.9, 4.9, 7, 3.1, 0, 1), "none", "#f0b27a", 1.3)
    return ic


# ---- small markers and program icon -----------------------------------------------------------------

def favourite_icon():
    ic = Icon(16)
    ic.poly(star_points(8, 8.6, 7, 2.9), "#f0b429")
    return ic


def attention_icon():
    ic = Icon(16)
    ic.path(mv(8, 1.5) + ln(15, 14) + ln(1, 14) + "Z", "#eba935")
    ic.line([(8, 5.5), (8, 9.8)], SLATE, 1.8)
    ic.circle(8, 12, 1, SLATE, None)
    return ic


def hgw_icon():
    ic = Icon(16)
    weight(ic, 7, 1, 12, 13.5, MIST)
    # trade tag
    tag = [(9.5, 9), (13, 9), (15, 11.5), (13, 14), (9.5, 14)]
    ic.poly(tag, AMBER)
    ic.circle(13, 11.5, 0.7, SLATE, None)
    return ic


def status_icon(picture):
    """The calculator's status picture: what its calculation is for, drawn as the command that set it:
    the calculator alone (1, plain calculation), a new (2), copied (3) or edited (4) parts-list item."""
    return {1: tb_ponderix, 2: tb_rec_add, 3: tb_rec_copy, 4: tb_rec_edit}[picture]()


def user_icon():
    ic = Icon(32)
    # a generic part of the user's own: flat bar with two bores, marked with the pencil of the
    # user-defined categories
    ic.path(rounded_rect_d(2.5, 6.5, 26.5, 20.5, 3.5) + circle_d(8, 13.5, 2.4) + circle_d(21, 13.5, 2.4),
            S_LIT, fill_rule="evenodd")
    pencil(ic, 16.5, 30, 17.5, 5)
    return ic


def app_icon():
    ic = Icon(64)
    ic.rect(3, 3, 58, 58, BLUE, rx=12)
    ic.path(mv(4, 15) + arc(11, 11, 15, 4, 0, 1) + ln(49, 4) + arc(11, 11, 60, 15, 0, 1) + ln(60, 24)
            + ln(4, 24) + "Z", WHITE, None, fill_opacity="0.1")
    # extruded I section
    x0, y0, a, b = 13, 28, 30, 28
    extrude(ic, i_section(x0, y0, a, b, 8, 7), (9, -6.5), WHITE, "#e4edf8", "#a9c6ea")
    # vernier caliper measuring the flange width: beam with scale, fixed jaw left, slider with jaw right
    beam_top, beam_bottom = 9, 15
    ic.rect(7, beam_top, 50, beam_bottom - beam_top, AMBER_L)
    for i in range(11):
        x = 17 + i * 2.5
        ic.line([(x, beam_top + 0.5), (x, beam_top + (2.5 if i % 2 else 3.5))], SLATE, 1.0)
    ic.poly([(7, beam_bottom), (x0, beam_bottom), (x0, y0 - 1.5), (9.5, 21)], AMBER)
    jaw = x0 + a
    ic.rect(jaw - 3, beam_top - 3, 11, beam_bottom - beam_top + 6, AMBER, rx=1.5)
    ic.rect(jaw - 0.5, beam_top - 0.5, 6, 3.5, AMBER_L, SLATE, 1.0)
    ic.poly([(jaw, beam_bottom + 3), (jaw + 6, beam_bottom + 3), (jaw + 3.5, 21), (jaw, y0 - 1.5)], AMBER)
    ic.line([(jaw, beam_bottom + 3), (jaw, y0 - 1.5)], SLATE, 2.0)
    return ic


# ---- generation and preview ---------------------------------------------------------------------------

def generate():
    written = []
    for key, make in TOOLBAR:
        written.append(write("icons/%s.svg" % key, make()))
    for n in range(8):
        written.append(write("icons/cat_%d.svg" % n, category_icon(n)))
    for k in range(1, 8):
        written.append(write("icons/class_%d.svg" % k, class_icon(k)))
    written.append(write("icons/user.svg", user_icon()))
    written.append(write("icons/attention.svg", attention_icon()))
    written.append(write("icons/hgw.svg", hgw_icon()))
    written.append(write("icons/favourite.svg", favourite_icon()))
    for n in range(1, 5):
        written.append(write("icons/status_%d.svg" % n, status_icon(n)))
    written.append(write("icons/app.svg", app_icon()))
    for n in range(31):
        written.append(write("buttons/00_%02d.svg" % n, trans_icon(n)))
    for n, draw in enumerate(SOLIDS):
        ic = Icon(32)
        draw(ic)
        written.append(write("buttons/01_%02d.svg" % n, ic))
    for n, draw in enumerate(EXTRAS):
        ic = Icon(32)
        draw(ic)
        written.append(write("buttons/04_%02d.svg" % n, ic))
    return written


def preview(files, outdir):
    """PNG renderings and contact sheets at the native size and 1.5 times it on both backgrounds."""
    for tool in ("rsvg-convert", "montage"):
        if shutil.which(tool) is None:
            sys.exit("%s is needed for --preview (apt-get install librsvg2-bin imagemagick)" % tool)
    os.makedirs(outdir, exist_ok=True)
    groups = {}
    for path in files:
        rel = os.path.relpath(path, GFX)
        name = os.path.splitext(os.path.basename(path))[0]
        if rel.startswith("buttons"):
            group = "buttons_" + name[:2]
        elif name.startswith("btn"):
            group = "toolbar"
        elif name.startswith("cat_"):
            group = "categories"
        else:
            group = "misc"
        with open(path, encoding="utf-8") as f:
            size = int(f.read(200).split('width="')[1].split('"')[0])
        groups.setdefault("%s_%d" % (group, size), []).append((name, path, size))
    for group, items in groups.items():
        for factor in (1.0, 1.5):
            pngs = []
            for name, path, size in items:
                px = int(round(size * factor))
                png = os.path.join(outdir, "%s_%d.png" % (name, px))
                subprocess.run(["rsvg-convert", "-w", str(px), "-h", str(px), "-o", png, path], check=True)
                pngs.append(png)
            for bg, label in ((DARK_BG, "dark"), (LIGHT_BG, "light")):
                sheet = os.path.join(outdir, "sheet_%s_%s_x%s.png" % (group, label, str(factor).replace(".", "")))
                fill = "white" if label == "dark" else "black"
                cmd = ["montage", "-background", bg, "-fill", fill, "-pointsize", "9"]
                for (name, _, _), png in zip(items, pngs):
                    cmd += ["-label", name, png]
                cmd += ["-tile", "8x", "-geometry", "+14+6", sheet]
                subprocess.run(cmd, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--preview", metavar="DIR", help="render PNGs and contact sheets into DIR")
    args = parser.parse_args()
    files = generate()
    print("%d icons written below %s" % (len(files), GFX))
    if args.preview:
        preview(files, args.preview)
        print("previews in %s" % args.preview)


if __name__ == "__main__":
    main()
