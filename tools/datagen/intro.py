#!/usr/bin/env python3
"""Generates the picture of the intro window, data/gfx/intro.svg.

This script is the maintained source of

  data/gfx/intro.svg    the intro window's picture (600 x 300): a dark card with rounded corners on black

The window takes the shape of the picture: the colour of its top-left pixel (black, outside the rounded
corners) is cut out, so no other pixel of the card may be pure black.

Layout
------
The program icon (the one of icons.py, drawn about 2.4 times its size) sits on the left on a soft blue glow.
Right of it a column that starts at x = 292: the word mark "Ponderix", the tag "professional" below it,
and below that the place of the window's version label (its top-left corner at 292/156 pixels of the
picture, which is where the window puts it on every screen). A darker band along the bottom shows the
program's eight body categories with their button pictures.

Lettering
---------
The word mark and the tag are built from strokes like the symbols of icons.py, not typed in a font, so
they look the same on every system: a geometric monoline letter set (bowls are circles, or ellipses for
the s, stems end round), with the x-height, the stroke width and the letter spacing of each line given
below. Only the letters of the two words are drawn.

Only the SVG subset that Qt's SVG renderer draws is used (paths, rects, circles, linear and radial
gradients, opacity; no clip paths, no text).

Run it from anywhere:  python3 tools/datagen/intro.py [--preview DIR]
(--preview renders the picture to PNG with rsvg-convert, at its size and at 1.5 times it)
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys

import icons as ic_
from icons import fmt, arc, mv, ln

W, H = 600, 300
CORNER = 18
KEY = "#000000"  # cut out of the window
CARD_TOP = "#3c3f48"
CARD_BOTTOM = "#2e2f34"  # RGB 46, 47, 52: the window's background
CARD_EDGE = "#565d6c"
BAND = "#25262a"
GRID = "#ffffff"
WORD = "#f3f6fa"
TAG = ic_.BLUE_M
ACCENT = ic_.AMBER

COLUMN_X = 292  # the text column, and the version label's left edge
LABEL_TOP = 156  # the version label's top edge

ICON_SIZE = 156
ICON_X, ICON_Y = 76, 36
BAND_TOP = 214


# ---- stroke letters -------------------------------------------------------------------------------------

class Letters:
    """A line of stroke letters: x-height h, stroke width w, baseline y; ascenders and caps 1.4 h above
    the baseline, descenders 0.42 h below it. Each letter takes the left edge of its ink and returns the
    path of its centre lines and its width."""

    def __init__(self, h, w, base):
        self.h, self.w, self.base = h, w, base
        self.s = w / 2.0
        self.yt = base - h + self.s  # centre line of the x-height
        self.yb = base - self.s  # centre line of the baseline
        self.yc = base - h / 2.0  # centre of the bowls
        self.r = h / 2.0 - self.s  # radius of the bowls
        self.ya = base - 1.4 * h + self.s  # centre line of ascenders and capitals
        self.yd = base + 0.42 * h - self.s  # centre line of descenders
        self.dots = []  # the dots of the i, filled circles

    def bowl(self, x):
        cx = x + self.h / 2.0
        return (mv(cx - self.r, self.yc) + arc(self.r, self.r, cx + self.r, self.yc, 0, 1)
                + arc(self.r, self.r, cx - self.r, self.yc, 0, 1))

    def stem(self, x, top, bottom):
        return mv(x, top) + ln(x, bottom)

    def o(self, x):
        return self.bowl(x), self.h

    def p(self, x):
        return self.bowl(x) + self.stem(x + self.s, self.yt, self.yd), self.h

    def d(self, x):
        return self.bowl(x) + self.stem(x + self.h - self.s, self.ya, self.yb), self.h

    def a(self, x):
        return self.bowl(x) + self.stem(x + self.h - self.s, self.yt, self.yb), self.h

    def e(self, x):
        cx, r = x + self.h / 2.0, self.r
        end = math.radians(38)
        d = (mv(cx - r, self.yc) + ln(cx + r, self.yc)
             + arc(r, r, cx + r * math.cos(end), self.yc + r * math.sin(end), 1, 0))
        return d, self.h

    def n(self, x):
        left, right = x + self.s, x + self.h - self.s
        d = (self.stem(left, self.yt, self.yb) + mv(left, self.yc) + arc(self.r, self.r, right, self.yc, 0, 1)
             + ln(right, self.yb))
        return d, self.h

    def r_(self, x):
        left = x + self.s
        rr = self.r * 0.95
        d = (self.stem(left, self.yt, self.yb) + mv(left, self.yt + rr)
             + arc(rr, rr, left + rr, self.yt, 0, 1) + ln(left + rr + 0.12 * self.h, self.yt))
        return d, self.s + rr + 0.12 * self.h + self.s

    def i(self, x):
        cx = x + self.s
        self.dots.append((cx, self.yt - 0.42 * self.h, self.s * 1.1))
        return self.stem(cx, self.yt, self.yb), self.w

    def l(self, x):
        return self.stem(x + self.s, self.ya, self.yb), self.w

    def x(self, x):
        width = 0.86 * self.h
        left, right = x + self.s, x + width - self.s
        return mv(left, self.yt) + ln(right, self.yb) + mv(right, self.yt) + ln(left, self.yb), width

    def f(self, x):
        stem = x + 0.16 * self.h + self.s
        rf = 0.24 * self.h
        d = (mv(stem, self.yb) + ln(stem, self.ya + rf) + arc(rf, rf, stem + rf, self.ya, 0, 1)
             + ln(stem + rf + 0.1 * self.h, self.ya) + mv(x + self.s, self.yt) + ln(stem + 0.3 * self.h, self.yt))
        return d, stem + rf + 0.1 * self.h + self.s - x

    def s_(self, x):
        width = 0.74 * self.h
        cx = x + width / 2.0
        rx = width / 2.0 - self.s
        ry = (self.yb - self.yt) / 4.0
        upper, lower = self.yt + ry, self.yb - ry
        t = math.radians(28)
        d = (mv(cx + rx * math.cos(t), upper - ry * math.sin(t)) + arc(rx, ry, cx, upper + ry, 1, 0)
             + arc(rx, ry, cx - rx * math.cos(t), lower + ry * math.sin(t), 1, 1))
        return d, width

    def P(self, x):
        stem = x + self.s
        height = 0.6 * (self.yb - self.ya)  # centre-line height of the bowl
        rb = height / 2.0
        straight = 0.22 * self.h
        d = (mv(stem, self.yb) + ln(stem, self.ya) + ln(stem + straight, self.ya)
             + arc(rb, rb, stem + straight, self.ya + height, 0, 1) + ln(stem, self.ya + height))
        return d, self.s + straight + rb + self.s

    def word(self, text, x, gap):
        """The path of `text` from x on, letters `gap` apart; returns the path and the right edge."""
        d = ""
        for k, letter in enumerate(text):
            draw = getattr(self, {"r": "r_", "s": "s_"}.get(letter, letter))
            part, width = draw(x)
            d += part
            x += width + (gap if k + 1 < len(text) else 0)
        return d, x


# ---- the picture ----------------------------------------------------------------------------------------

def embedded(icon, prefix, x, y, scale):
    """The parts of an icon of icons.py as a group at (x, y), `scale` times its size, its ids prefixed."""
    rename = lambda s: re.sub(r'(id="|url\(#)c', r"\g<1>%sc" % prefix, s)
    defs = [rename(d) for d in icon.defs]
    head = '<g transform="translate(%s %s) scale(%s)" fill="none" stroke-linecap="round" ' \
           'stroke-linejoin="round">' % (fmt(x), fmt(y), fmt(scale))
    return defs, [head] + [rename(p) for p in icon.parts] + ["</g>"]


def rounded_rect_d(x, y, w, h, r, top=True, bottom=True):
    rt, rb = (r if top else 0), (r if bottom else 0)
    d = mv(x + rt, y) + ln(x + w - rt, y)
    if rt:
        d += arc(rt, rt, x + w, y + rt, 0, 1)
    d += ln(x + w, y + h - rb)
    if rb:
        d += arc(rb, rb, x + w - rb, y + h, 0, 1)
    d += ln(x + rb, y + h)
    if rb:
        d += arc(rb, rb, x, y + h - rb, 0, 1)
    d += ln(x, y + rt)
    if rt:
        d += arc(rt, rt, x + rt, y, 0, 1)
    return d + "Z"


def picture():
    defs = [
        '<linearGradient id="card" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
        % (CARD_TOP, CARD_BOTTOM),
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0" stop-color="%s" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (ic_.BLUE, ic_.BLUE),
    ]
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, KEY)]
    card = rounded_rect_d(0.5, 0.5, W - 1, H - 1, CORNER)
    body.append('<path d="%s" fill="url(#card)"/>' % card)

    # engineering paper: a fine grid every 12 pixels, every fifth line stronger, above the band only
    lines = []
    for x in range(24, W - 23, 12):
        lines.append((x, mv(x, 1) + ln(x, BAND_TOP)))
    for y in range(24, BAND_TOP, 12):
        lines.append((y, mv(1, y) + ln(W - 1, y)))
    fine = "".join(d for v, d in lines if v % 60)
    major = "".join(d for v, d in lines if not v % 60)
    body.append('<path d="%s" stroke="%s" stroke-opacity="0.035" stroke-width="1"/>' % (fine, GRID))
    body.append('<path d="%s" stroke="%s" stroke-opacity="0.07" stroke-width="1"/>' % (major, GRID))

    # the band of the categories
    band = rounded_rect_d(0.5, BAND_TOP, W - 1, H - 0.5 - BAND_TOP, CORNER, top=False)
    body.append('<path d="%s" fill="%s"/>' % (band, BAND))
    body.append('<path d="%s" stroke="%s" stroke-width="2"/>' % (mv(0.5, BAND_TOP) + ln(W - 0.5, BAND_TOP),
                                                                 ACCENT))

    # the program icon on its glow
    cx, cy = ICON_X + ICON_SIZE / 2.0, ICON_Y + ICON_SIZE / 2.0
    body.append('<circle cx="%s" cy="%s" r="%s" fill="url(#glow)"/>' % (fmt(cx), fmt(cy), fmt(ICON_SIZE * 0.72)))
    icon_defs, icon_parts = embedded(ic_.app_icon(), "a", ICON_X, ICON_Y, ICON_SIZE / 64.0)
    defs += icon_defs
    body += icon_parts

    # word mark and tag
    mark = Letters(h=31, w=7, base=100)
    d, right = mark.word("Ponderix", COLUMN_X, 0.24 * mark.h)
    if right > W - 50:
        sys.exit("the word mark does not fit: it ends at %.1f" % right)
    body.append('<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                % (d, WORD, fmt(mark.w)))
    for x, y, r in mark.dots:
        body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(x), fmt(y), fmt(r), WORD))
    tag = Letters(h=14, w=2.6, base=136)
    d, tag_right = tag.word("professional", COLUMN_X, 0.5 * tag.h)
    body.append('<path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                % (d, TAG, fmt(tag.w)))
    for x, y, r in tag.dots:
        body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(x), fmt(y), fmt(r), TAG))
    descender = tag.base + 0.42 * tag.h
    if descender + 6 > LABEL_TOP:
        sys.exit("the tag reaches into the version label (%.1f)" % descender)

    # the eight categories
    size, count = 32, 8
    margin = 64
    step = (W - 2 * margin - size) / (count - 1.0)
    top = BAND_TOP + (H - BAND_TOP - size) / 2.0
    for n in range(count):
        x = margin + n * step
        tile = rounded_rect_d(x - 7, top - 7, size + 14, size + 14, 8)
        body.append('<path d="%s" fill="#ffffff" fill-opacity="0.05" stroke="#ffffff" stroke-opacity="0.09" '
                    'stroke-width="1"/>' % tile)
        cat_defs, cat_parts = embedded(ic_.category_icon(n), "k%d" % n, x, top, 1.0)
        defs += cat_defs
        body += cat_parts

    # the card's edge, over everything
    body.append('<path d="%s" stroke="%s" stroke-width="1"/>' % (card, CARD_EDGE))

    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" fill="none">'
            % (W, H, W, H))
    return "\n".join([head, "<defs>" + "".join(defs) + "</defs>"] + body + ["</svg>"]) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--preview", metavar="DIR", help="render PNGs into DIR")
    args = parser.parse_args()
    path = os.path.join(ic_.GFX, "intro.svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(picture())
    print("written: %s" % path)
    if args.preview:
        if shutil.which("rsvg-convert") is None:
            sys.exit("rsvg-convert is needed for --preview (apt-get install librsvg2-bin)")
        os.makedirs(args.preview, exist_ok=True)
        for factor in (1.0, 1.5):
            out = os.path.join(args.preview, "intro@%sx.png" % fmt(factor))
            subprocess.run(["rsvg-convert", "-z", str(factor), "-o", out, path], check=True)
            print("preview: %s" % out)


if __name__ == "__main__":
    main()
