#!/usr/bin/env python3
"""Generates the installation's default data files that are derived from engineering tables.

This script is the maintained source of these files in data/:

  rdx/1b.rdx                 standard sheets (family file "KTR070-SSheets")
  rdx/3.rdx, rdx/3a.rdx      user-defined profile examples and their picture list
  rdx/4.rdx, rdx/4a.rdx      user-defined sheet examples and their picture list
  rdx/5.rdx, rdx/5a.rdx      user-defined part examples and their picture list
  rdx/uidc.rdx               id counters
  rdx/units_priceconv.rdx    exchange-rate table
  ger|eng/wiztyp.rdb         information types of the wizard's columns
  ger|eng/vftyp.rdb          value types of the value finder
  ger|eng/areacalc.txt       figure descriptions of the area calculator
  ini/Ponderix/ktr.ini       default settings file

Run it from the repository root:  python3 tools/datagen/installation_data.py
The material cells of every family are copied from the default material table rdx/9b.rdx, exactly as the
wizard copies them, so that table must exist first; the standard profile ids are counted in rdx/0b.rdx.

All files are Windows-1252 with CR LF line ends. Numbers use "." as decimal separator.

Masses
------
* Sheets (standard and perforated): kg/m² = thickness [mm] × density [kg/dm³]; perforated sheets are
  multiplied by (1 − open area). Open area of a 60° staggered round-hole pattern (Rv d-p, DIN 24041):
  π d² / (2 √3 p²); of a straight square-hole pattern (Qg c-p): (c / p)².
* Profiles: kg/m = cross-section area [mm²] × density [kg/dm³] / 1000. The example sections are
  sharp-edged (no radii), so their section properties follow exactly from the dimensions:
  - equal angle a × t: A = t (2a − t); perimeter U = 4a; centroid distance from the heel
    e = (a² + a t − t²) / (2 (2a − t)); I about the centroidal axis parallel to a leg
    I = (t (a − e)³ + a e³ − (a − t)(e − t)³) / 3; W = I / (a − e); i = √(I / A).
  - channel h × b × s (uniform wall s, web of height h, flanges of width b): A = h s + 2 (b − s) s;
    U = 2h + 4b − 2s; Iy = (b h³ − (b − s)(h − 2s)³) / 12 about the axis of symmetry; Wy = 2 Iy / h;
    centroid distance from the back of the web e = (h s²/2 + 2 (b − s) s (s + (b − s)/2)) / A.
* Parts: mass of one piece in kg. Hexagon nuts DIN 934 and hexagon screws DIN 933 take the masses of the
  standards' tables (steel, 7.85 kg/dm³, given there in kg per 1000 pieces). Plain washers ISO 7089 are
  computed from their nominal dimensions: π/4 (d2² − d1²) h × 7.85 kg/dm³.
"""

import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DATA = os.path.join(ROOT, "data")


# ---- file helpers -------------------------------------------------------------------------------------

def write_lines(relpath, lines):
    path = os.path.join(DATA, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="cp1252", newline="\r\n") as f:
        for line in lines:
            assert "\r" not in line and "\n" not in line, line
            f.write(line + "\n")


def read_lines(relpath):
    with open(os.path.join(DATA, relpath), "r", encoding="cp1252", newline="") as f:
        text = f.read()
    return [l for l in text.replace("\r\n", "\n").replace("\r", "\n").split("\n")]


def num(x):
    """A number as stored in the tables: up to 15 significant digits, "." separator, no exponent."""
    if isinstance(x, int):
        return str(x)
    text = "%.15g" % x
    if "e" in text:
        text = ("%.15f" % x).rstrip("0").rstrip(".")
    return text


def rounded(x, decimals):
    return num(round(x, decimals))


def mm(x):
    """A dimension in mm: whole numbers without decimals."""
    return num(float(x))


# ---- materials from the default material table ----------------------------------------------------------

def load_materials():
    materials = {}
    for line in read_lines(os.path.join("rdx", "9b.rdx")):
        if not line:
            continue
        cells = line.split("\t")
        cells = (cells + [""] * 8)[:8]
        # The material reader turns "-" in the two moduli and the expansion coefficient into "0"; a
        # family's material is a copy of the record as loaded.
        for i in (4, 5, 7):
            if cells[i] == "-":
                cells[i] = "0"
        materials[cells[0]] = cells
    return materials


def density(material_cells):
    return float(material_cells[2])


# ---- family files -------------------------------------------------------------------------------------

PARTS_MATERIAL = ["0"] * 8


class Family:
    def __init__(self, designation, short, materials, columns, sizes, kgm, bem="-", price_unit="1",
                 hgw_is_kgm=False, ll_check="", picture=None):
        self.designation = designation
        self.short = short
        self.materials = materials      # list of eight-cell material records
        self.columns = columns          # list of (code, name, symbol, unit), column 0 excluded
        self.sizes = sizes              # list of size rows: designation and one value per column
        self.kgm = kgm                  # function (size index, material cells) -> mass value
        self.bem = bem
        self.price_unit = price_unit
        self.hgw_is_kgm = hgw_is_kgm
        self.ll_check = ll_check
        self.picture = picture          # name of the drawing and the button picture (user-defined families)

    def combination(self, s, m, parts):
        size = self.sizes[s]
        material = self.materials[m]
        kgm = self.kgm(s, material)
        assert kgm > 0, (self.designation, size[0])
        bez = size[0] if parts else size[0] + " - " + material[0]
        hgw = kgm if self.hgw_is_kgm else "0"
        return ["1", bez, "-", "-", "0", self.price_unit, kgm, hgw, "0", "0", "0", "0", "0", self.bem, "0",
                "", "", self.ll_check, ""]


def family_file(header, families, parts=False):
    lines = [header + "\t" + str(len(families))]
    for index, fam in enumerate(families):
        lines.append(str(index + 1))
        lines.append(fam.designation)
        lines.append(fam.short)
        lines.append("-Mat\t" + str(len(fam.materials)))
        for m, material in enumerate(fam.materials):
            lines.append("M" + str(m + 1) + "\t" + "\t".join(material))
        lines.append("-Typ\t" + str(len(fam.sizes)))
        for s in range(len(fam.sizes)):
            for m in range(len(fam.materials)):
                cells = fam.combination(s, m, parts)
                cells[6] = cells[6] if isinstance(cells[6], str) else num(cells[6])
                cells[7] = cells[7] if isinstance(cells[7], str) else num(cells[7])
                assert len(cells) == 19
                lines.append("\t".join(cells))
        columns = [("0", "Bez", "-", "-")] + fam.columns
        lines.append("-Geo\t" + str(len(columns)))
        for field in range(4):
            lines.append("\t".join(col[field] for col in columns))
        for size in fam.sizes:
            assert len(size) == len(columns), (fam.designation, size)
            lines.append("\t".join(size))
    return lines


def picture_list(families):
    """Drawing and button picture of every family, relative to the program folder (family_pictures.py
    draws them)."""
    lines = []
    for fam in families:
        lines += ["gfx/families/%s.svg" % fam.picture, "gfx/buttons/families/%s.svg" % fam.picture]
    return lines


# ---- standard sheets ----------------------------------------------------------------------------------

# The default data tables are written in English, like the material table and the standard profiles.
THICKNESS = ("15", "Thickness", "t", "mm")
DIM_STANDARD = ("2", "Dimension standard", "-", "-")


def sheet_family(designation, short, materials, thicknesses, standard):
    sizes = [[short + " " + mm(t), mm(t), standard] for t in thicknesses]

    def kgm(s, material):
        return round(thicknesses[s] * density(material), 6)

    return Family(designation, short, materials, [THICKNESS, DIM_STANDARD], sizes, kgm,
                  bem="kg/m² = thickness × density")


def standard_sheets(mat):
    return [
        sheet_family("Cold rolled sheet DC01, EN 10130", "Sheet",
                     [mat["1.0330 DC01"]],
                     [0.5, 0.6, 0.7, 0.75, 0.8, 0.88, 1, 1.25, 1.5, 2, 2.5, 3], "EN 10131"),
        sheet_family("Hot rolled sheet, EN 10025-2", "Sheet",
                     [mat["1.0038 S235JR"], mat["1.0577 S355J2"]],
                     [1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12], "EN 10051"),
        sheet_family("Hot rolled plate, EN 10025-2", "Plate",
                     [mat["1.0038 S235JR"], mat["1.0577 S355J2"]],
                     [5, 6, 8, 10, 12, 15, 20, 25, 30, 35, 40, 50, 60, 80, 100], "EN 10029"),
        sheet_family("Hot-dip galvanised sheet DX51D+Z, EN 10346", "Sheet",
                     [mat["1.0226 DX51D"]],
                     [0.5, 0.6, 0.75, 0.8, 0.88, 1, 1.25, 1.5, 2, 2.5, 3], "EN 10143"),
        sheet_family("Stainless steel sheet, cold rolled, EN 10088-2", "Sheet",
                     [mat["1.4301 X5CrNi18-10"], mat["1.4404 X2CrNiMo17-12-2"]],
                     [0.5, 0.6, 0.8, 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6], "EN ISO 9445-2"),
        sheet_family("Stainless steel plate, hot rolled, EN 10088-2", "Plate",
                     [mat["1.4301 X5CrNi18-10"], mat["1.4404 X2CrNiMo17-12-2"]],
                     [4, 5, 6, 8, 10, 12, 15, 20, 25, 30], "EN 10029"),
        sheet_family("Aluminium sheet, EN 485-2", "Sheet",
                     [mat["EN AW-1050A Al99,5"], mat["EN AW-5754 AlMg3"]],
                     [0.5, 0.8, 1, 1.5, 2, 2.5, 3, 4, 5, 6], "EN 485-4"),
        sheet_family("Aluminium plate, EN 485-2", "Plate",
                     [mat["EN AW-5754 AlMg3"], mat["EN AW-5083 AlMg4,5Mn0,7"]],
                     [8, 10, 12, 15, 20, 25, 30, 40, 50], "EN 485-3"),
        sheet_family("Copper sheet Cu-DHP, EN 1652", "Sheet",
                     [mat["CW024A Cu-DHP"]],
                     [0.5, 0.6, 0.8, 1, 1.5, 2, 3, 4, 5], "EN 1652"),
        sheet_family("Brass sheet CuZn37, EN 1652", "Sheet",
                     [mat["CW508L CuZn37"]],
                     [0.5, 0.8, 1, 1.5, 2, 3, 4, 5], "EN 1652"),
    ]


# ---- user-defined profiles ----------------------------------------------------------------------------

def equal_angle(a, t):
    area = t * (2 * a - t)
    e = (a * a + a * t - t * t) / (2 * (2 * a - t))
    inertia = (t * (a - e) ** 3 + a * e ** 3 - (a - t) * (e - t) ** 3) / 3
    return area, 4 * a, e, inertia


def channel(h, b, s):
    area = h * s + 2 * (b - s) * s
    perimeter = 2 * h + 4 * b - 2 * s
    iy = (b * h ** 3 - (b - s) * (h - 2 * s) ** 3) / 12
    e = (h * s * s / 2 + 2 * (b - s) * s * (s + (b - s) / 2)) / area
    return area, perimeter, iy, e


AREA = ("11", "Cross-section area", "Aq", "cm²")
SURFACE = ("12", "Surface per metre", "Am", "m²/m")


def user_profiles(mat):
    aluminium = mat["EN AW-6060 AlMgSi"]

    angles = [(20, 2), (25, 2), (30, 3), (40, 4), (50, 5)]
    angle_sizes = []
    angle_areas = []
    for a, t in angles:
        area, perimeter, e, inertia = equal_angle(a, t)
        angle_areas.append(area)
        angle_sizes.append([
            "L %dx%dx%d" % (a, a, t), mm(a), mm(t), rounded(area / 100, 4), rounded(perimeter / 1000, 4),
            rounded(e / 10, 3), rounded(inertia / 1e4, 4), rounded(inertia / (a - e) / 1e3, 4),
            rounded(math.sqrt(inertia / area) / 10, 3)])
    angle_family = Family(
        "Aluminium equal angle, sharp-edged", "L", [aluminium],
        [("30", "Leg length", "a", "mm"), ("16", "Thickness", "t", "mm"), AREA, SURFACE,
         ("27", "Centroid distance", "e", "cm"), ("19", "Second moment of area", "Iy=Iz", "cm4"),
         ("20", "Section modulus", "Wy=Wz", "cm³"), ("21", "Radius of gyration", "iy=iz", "cm")],
        angle_sizes, lambda s, m: round(angle_areas[s] * density(m) / 1000, 4),
        bem="sharp-edged section without radii", hgw_is_kgm=True, ll_check="00010", picture="alu_angle")

    channels = [(20, 20, 2), (30, 30, 3), (40, 20, 2), (40, 40, 4), (50, 30, 3), (60, 40, 4)]
    channel_sizes = []
    channel_areas = []
    for h, b, s in channels:
        area, perimeter, iy, e = channel(h, b, s)
        channel_areas.append(area)
        channel_sizes.append([
            "U %dx%dx%d" % (h, b, s), mm(h), mm(b), mm(s), rounded(area / 100, 4),
            rounded(perimeter / 1000, 4), rounded(iy / 1e4, 4), rounded(2 * iy / h / 1e3, 4),
            rounded(e / 10, 3)])
    channel_family = Family(
        "Aluminium U-channel, sharp-edged", "U", [aluminium],
        [("13", "Height", "h", "mm"), ("14", "Flange width", "b", "mm"), ("15", "Wall thickness", "s", "mm"),
         AREA, SURFACE, ("19", "Second moment of area", "Iy", "cm4"), ("20", "Section modulus", "Wy", "cm³"),
         ("27", "Centroid distance from the web", "e", "cm")],
        channel_sizes, lambda s, m: round(channel_areas[s] * density(m) / 1000, 4),
        bem="sharp-edged section without radii", hgw_is_kgm=True, ll_check="00010", picture="alu_channel")

    return [angle_family, channel_family]


# ---- user-defined sheets ------------------------------------------------------------------------------

OPEN_AREA = ("1", "Open area", "A0", "%")
PITCH = ("1", "Pitch", "p", "mm")


def perforated_sheets(mat):
    materials = [mat["1.0330 DC01"], mat["1.4301 X5CrNi18-10"], mat["EN AW-5754 AlMg3"]]

    round_holes = [(3, 5, 1), (3, 5, 1.5), (5, 8, 1.5), (5, 8, 2), (10, 15, 2), (10, 15, 3)]
    round_sizes = []
    round_open = []
    for d, p, s in round_holes:
        open_area = math.pi * d * d / (2 * math.sqrt(3) * p * p)
        round_open.append(open_area)
        round_sizes.append(["Rv %d-%d x %s" % (d, p, mm(s)), mm(s), mm(d), mm(p), rounded(open_area * 100, 2)])
    round_family = Family(
        "Perforated sheet, round holes staggered 60° (Rv), DIN 24041", "Rv", materials,
        [THICKNESS, ("18", "Hole diameter", "d", "mm"), PITCH, OPEN_AREA], round_sizes,
        lambda s, m: round(round_holes[s][2] * density(m) * (1 - round_open[s]), 4),
        bem="kg/m² of the perforated area = t × density × (1 - A0)", picture="perforated_rv")

    square_holes = [(5, 8, 1), (10, 14, 2), (10, 15, 2), (20, 25, 3)]
    square_sizes = []
    square_open = []
    for c, p, s in square_holes:
        open_area = (c / p) ** 2
        square_open.append(open_area)
        square_sizes.append(["Qg %d-%d x %s" % (c, p, mm(s)), mm(s), mm(c), mm(p), rounded(open_area * 100, 2)])
    square_family = Family(
        "Perforated sheet, square holes in line (Qg), DIN 24041", "Qg", materials,
        [THICKNESS, ("30", "Hole width", "c", "mm"), PITCH, OPEN_AREA], square_sizes,
        lambda s, m: round(square_holes[s][2] * density(m) * (1 - square_open[s]), 4),
        bem="kg/m² of the perforated area = t × density × (1 - A0)", picture="perforated_qg")

    return [round_family, square_family]


# ---- user-defined parts -------------------------------------------------------------------------------

def parts():
    # DIN 934: thread, width across flats s, height m, kg per 1000 pieces (steel).
    nuts = [("M4", 7, 3.2, 0.81), ("M5", 8, 4, 1.23), ("M6", 10, 5, 2.50), ("M8", 13, 6.5, 5.20),
            ("M10", 17, 8, 11.6), ("M12", 19, 10, 17.3), ("M16", 24, 13, 33.3), ("M20", 30, 16, 64.4),
            ("M24", 36, 19, 110)]
    nut_family = Family(
        "Hexagon nuts DIN 934, steel", "DIN 934", [PARTS_MATERIAL],
        [("18", "Nominal thread diameter", "d", "mm"), ("34", "Width across flats", "s", "mm"),
         ("13", "Nut height", "m", "mm")],
        [["DIN 934 " + t, t[1:], mm(s), mm(m)] for t, s, m, _ in nuts],
        lambda i, m: round(nuts[i][3] / 1000, 7),
        bem="mass as given by DIN 934 (steel)", price_unit="6", picture="hexagon_nut")

    # DIN 933: thread d, length l, width across flats s, head height k, kg per 1000 pieces (steel).
    screws = [(6, 16, 10, 4, 5.11), (6, 20, 10, 4, 5.80), (8, 20, 13, 5.3, 12.3), (8, 25, 13, 5.3, 13.9),
              (10, 25, 17, 6.4, 23.7), (10, 30, 17, 6.4, 26.2), (12, 30, 19, 7.5, 37.7),
              (12, 40, 19, 7.5, 44.9), (16, 40, 24, 10, 90.2), (16, 50, 24, 10, 103),
              (20, 50, 30, 12.5, 176), (20, 60, 30, 12.5, 196)]
    screw_family = Family(
        "Hexagon head screws DIN 933, steel", "DIN 933", [PARTS_MATERIAL],
        [("18", "Nominal thread diameter", "d", "mm"), ("1", "Length", "l", "mm"),
         ("34", "Width across flats", "s", "mm"), ("1", "Head height", "k", "mm")],
        [["DIN 933 M%dx%d" % (d, l), mm(d), mm(l), mm(s), mm(k)] for d, l, s, k, _ in screws],
        lambda i, m: round(screws[i][4] / 1000, 7),
        bem="mass as given by DIN 933 (steel)", price_unit="6", picture="hexagon_screw")

    # ISO 7089: thread, hole d1, outer diameter d2, thickness h.
    washers = [("M5", 5.3, 10, 1), ("M6", 6.4, 12, 1.6), ("M8", 8.4, 16, 1.6), ("M10", 10.5, 20, 2),
               ("M12", 13, 24, 2.5), ("M16", 17, 30, 3), ("M20", 21, 37, 3), ("M24", 25, 44, 4)]

    def washer_mass(i, m):
        _, d1, d2, h = washers[i]
        return round(math.pi / 4 * (d2 * d2 - d1 * d1) * h * 7.85e-6, 6)

    washer_family = Family(
        "Plain washers ISO 7089 (DIN 125-1 A), steel", "ISO 7089", [PARTS_MATERIAL],
        [("18", "Hole diameter", "d1", "mm"), ("18", "Outside diameter", "d2", "mm"),
         ("13", "Thickness", "h", "mm")],
        [["ISO 7089 " + t, mm(d1), mm(d2), mm(h)] for t, d1, d2, h in washers],
        washer_mass, bem="mass from the nominal dimensions (steel, 7.85 kg/dm³)", price_unit="6",
        picture="washer")

    return [nut_family, screw_family, washer_family]


# ---- id counters --------------------------------------------------------------------------------------

def family_count(relpath):
    first = read_lines(relpath)[0]
    return int(first.rsplit("\t", 1)[1])


def id_counters(counts):
    keys = ["sprofil_uidc:,", "ssheet_uidc:,", "cprofil_uidc:,", "csheet_uidc:,", "cparts_uidc:,"]
    return [key + '"' + str(count) + '"' for key, count in zip(keys, counts)]


# ---- exchange rates -----------------------------------------------------------------------------------

# ECB euro foreign exchange reference rates of 14 March 2025 (units per euro).
RATE_DATE = "14.03.2025"
RATES = [("EUR", "1", "Euro"), ("USD", "1.0889", "US dollar"), ("GBP", "0.84183", "Pound sterling"),
         ("CHF", "0.9641", "Swiss franc"), ("JPY", "161.88", "Japanese yen")]


def exchange_rates():
    return ["\t".join([str(i + 1), code, rate, name, RATE_DATE, code]) for i, (code, rate, name) in
            enumerate(RATES)]


# ---- information and value types ----------------------------------------------------------------------

UNUSED = (".", "-", "-")

# Rows 1..39 of the information type table; the row number is the code. Codes 1, 2, 10, 11 and 12 have
# the meanings the program gives them (10 is obsolete and not offered); 13..36 are the section properties
# used by the standard profiles and the examples; the others are unused (".").
INFO_TYPES = {
    "ger": {
        1: ("Zahlenwert (frei)", "-", "-"),
        2: ("Text (frei)", "-", "-"),
        11: ("Querschnittsfläche", "Aq", "cm²"),
        12: ("Mantelfläche je Meter", "Am", "m²/m"),
        13: ("Höhe", "h", "mm"),
        14: ("Breite", "b", "mm"),
        15: ("Steg-, Wand- oder Blechdicke", "s", "mm"),
        16: ("Flanschdicke", "t", "mm"),
        17: ("Ausrundungsradius", "r", "mm"),
        18: ("Durchmesser", "d", "mm"),
        19: ("Flächenträgheitsmoment (y-Achse)", "Iy", "cm4"),
        20: ("Widerstandsmoment (y-Achse)", "Wy", "cm³"),
        21: ("Trägheitsradius (y-Achse)", "iy", "cm"),
        22: ("Flächenträgheitsmoment (z-Achse)", "Iz", "cm4"),
        23: ("Widerstandsmoment (z-Achse)", "Wz", "cm³"),
        24: ("Trägheitsradius (z-Achse)", "iz", "cm"),
        25: ("Torsionsträgheitsmoment", "It", "cm4"),
        26: ("Torsionswiderstandsmoment", "Wt", "cm³"),
        27: ("Schwerpunktabstand e bzw. ey", "e", "cm"),
        28: ("Schwerpunktabstand ez", "ez", "cm"),
        29: ("Statisches Moment (y-Achse)", "Sy", "cm³"),
        30: ("Seitenlänge", "a", "mm"),
        31: ("Kantenradius (Schenkel-/Flanschende)", "r1", "mm"),
        32: ("Plastisches Widerstandsmoment (y-Achse)", "Wpl,y", "cm³"),
        33: ("Plastisches Widerstandsmoment (z-Achse)", "Wpl,z", "cm³"),
        34: ("Schlüsselweite", "s", "mm"),
        35: ("Trägheitsradius (u-Achse)", "iu", "cm"),
        36: ("Trägheitsradius (v-Achse)", "iv", "cm"),
    },
    "eng": {
        1: ("Number (free)", "-", "-"),
        2: ("Text (free)", "-", "-"),
        11: ("Cross-section area", "Aq", "cm²"),
        12: ("Surface per metre", "Am", "m²/m"),
        13: ("Height", "h", "mm"),
        14: ("Width", "b", "mm"),
        15: ("Web, wall or sheet thickness", "tw", "mm"),
        16: ("Flange thickness", "tf", "mm"),
        17: ("Root radius", "r", "mm"),
        18: ("Diameter", "d", "mm"),
        19: ("Second moment of area (y axis)", "Iy", "cm4"),
        20: ("Section modulus (y axis)", "Wy", "cm³"),
        21: ("Radius of gyration (y axis)", "iy", "cm"),
        22: ("Second moment of area (z axis)", "Iz", "cm4"),
        23: ("Section modulus (z axis)", "Wz", "cm³"),
        24: ("Radius of gyration (z axis)", "iz", "cm"),
        25: ("Torsion constant", "It", "cm4"),
        26: ("Torsional section modulus", "Wt", "cm³"),
        27: ("Centroid distance e or ey", "e", "cm"),
        28: ("Centroid distance ez", "ez", "cm"),
        29: ("First moment of area (y axis)", "Sy", "cm³"),
        30: ("Side length", "a", "mm"),
        31: ("Toe radius", "r1", "mm"),
        32: ("Plastic section modulus (y axis)", "Wpl,y", "cm³"),
        33: ("Plastic section modulus (z axis)", "Wpl,z", "cm³"),
        34: ("Width across flats", "s", "mm"),
        35: ("Radius of gyration (u axis)", "iu", "cm"),
        36: ("Radius of gyration (v axis)", "iv", "cm"),
    },
}
INFO_TYPE_COUNT = 39

# Value types of the value finder, rows 1..9. The information codes each one searches are fixed by the
# program (type 3: 13..16, in standard profiles also 34..36; type 4: 17..20, in standard profiles also
# 37..39; 5: 21..24; 6: 25..28; 7: 29..31; 8: 32; 9: 33), so a type's name lists what it finds and its
# unit text the units of those codes.
VALUE_TYPES = {
    "ger": [
        ("Querschnittsfläche", "Aq", "cm²"),
        ("Mantelfläche je Meter", "Am", "m²/m"),
        ("Abmessungen h, b, s, t (Normprofile auch Schlüsselweite, iu, iv)", "h/b/s/t", "mm"),
        ("Radius r, Durchmesser d, Iy, Wy", "r/d/Iy/Wy", "mm, cm4, cm³"),
        ("Trägheitsradius iy, Iz, Wz, Trägheitsradius iz", "iy/Iz/Wz/iz", "cm, cm4, cm³"),
        ("Torsion It, Wt, Schwerpunktabstände e, ez", "It/Wt/e/ez", "cm4, cm³, cm"),
        ("Statisches Moment Sy, Seitenlänge a, Kantenradius r1", "Sy/a/r1", "cm³, mm"),
        ("Plastisches Widerstandsmoment (y-Achse)", "Wpl,y", "cm³"),
        ("Plastisches Widerstandsmoment (z-Achse)", "Wpl,z", "cm³"),
    ],
    "eng": [
        ("Cross-section area", "Aq", "cm²"),
        ("Surface per metre", "Am", "m²/m"),
        ("Dimensions h, b, tw, tf (standard profiles also across flats, iu, iv)", "h/b/tw/tf", "mm"),
        ("Radius r, diameter d, Iy, Wy", "r/d/Iy/Wy", "mm, cm4, cm³"),
        ("Radius of gyration iy, Iz, Wz, radius of gyration iz", "iy/Iz/Wz/iz", "cm, cm4, cm³"),
        ("Torsion It, Wt, centroid distances e, ez", "It/Wt/e/ez", "cm4, cm³, cm"),
        ("First moment Sy, side length a, toe radius r1", "Sy/a/r1", "cm³, mm"),
        ("Plastic section modulus (y axis)", "Wpl,y", "cm³"),
        ("Plastic section modulus (z axis)", "Wpl,z", "cm³"),
    ],
}


def info_types(lang):
    table = INFO_TYPES[lang]
    return ["\t".join([str(code)] + list(table.get(code, UNUSED))) for code in range(1, INFO_TYPE_COUNT + 1)]


def value_types(lang):
    return ["\t".join([str(i + 1)] + list(row)) for i, row in enumerate(VALUE_TYPES[lang])]


# ---- area calculator ----------------------------------------------------------------------------------

# Figures 0..19 with their entries (description, symbol, unit code) in the order the calculator reads them.
AREA_FIGURES = {
    "ger": ("Flächenrechner", "Figur", [
        ("Rechteck", [("Seitenlänge", "a", 1), ("Seitenlänge", "b", 1)]),
        ("Rechteckrahmen", [("Außenbreite", "a", 1), ("Außenhöhe", "b", 1), ("Rahmenbreite", "s", 1)]),
        ("Trapez", [("Große Grundseite", "a1", 1), ("Kleine Grundseite", "a2", 1), ("Höhe", "h", 1)]),
        ("Parallelogramm", [("Grundseite", "a", 1), ("Höhe", "h", 1)]),
        ("Dreieck", [("Grundseite", "a", 1), ("Höhe", "h", 1)]),
        ("Gleichschenkliges Dreieck", [("Schenkellänge", "s", 1), ("Grundseite", "a", 1)]),
        ("Gleichseitiges Dreieck", [("Seitenlänge", "a", 1)]),
        ("Gleichschenklig-rechtwinkliges Dreieck", [("Kathetenlänge", "a", 1)]),
        ("Kreis", [("Durchmesser", "d", 1)]),
        ("Kreisring", [("Außendurchmesser", "D", 1), ("Ringbreite", "s", 1)]),
        ("Kreisring mit Ausschnitt", [("Außendurchmesser", "D", 1), ("Ringbreite", "s", 1),
                                      ("Winkel des Ausschnitts", "alpha", 99)]),
        ("Halbkreis", [("Durchmesser", "d", 1)]),
        ("Kreisabschnitt (Segment)", [("Kreisdurchmesser", "d", 1), ("Höhe des Abschnitts", "h", 1)]),
        ("Kreisausschnitt (Sektor)", [("Radius", "r", 1), ("Öffnungswinkel", "alpha", 99)]),
        ("Hohlkehle (Quadrat ohne Viertelkreis)", [("Radius", "r", 1)]),
        ("Ellipse", [("Große Achse (Gesamtlänge)", "a", 1), ("Kleine Achse (Gesamtbreite)", "b", 1)]),
        ("Langloch (Rechteck mit Halbkreisenden)", [("Gesamtlänge über die Rundungen", "a", 1),
                                                    ("Breite", "b", 1)]),
        ("Rechteck mit einem Halbkreisende", [("Gesamtlänge über die Rundung", "a", 1), ("Breite", "b", 1)]),
        ("Regelmäßiges Vieleck", [("Anzahl der Ecken", "n", 0), ("Inkreisradius", "ri", 1),
                                  ("Umkreisradius", "ru", 1)]),
        ("Vieleckring (regelmäßig)", [("Anzahl der Ecken", "n", 0), ("Inkreisradius außen", "ri", 1),
                                      ("Umkreisradius außen", "ru", 1), ("Wanddicke", "s", 1)]),
    ]),
    "eng": ("Area calculator", "Figure", [
        ("Rectangle", [("Side length", "a", 1), ("Side length", "b", 1)]),
        ("Rectangular frame", [("Outer width", "a", 1), ("Outer height", "b", 1), ("Frame width", "s", 1)]),
        ("Trapezoid", [("Long base", "a1", 1), ("Short base", "a2", 1), ("Height", "h", 1)]),
        ("Parallelogram", [("Base", "a", 1), ("Height", "h", 1)]),
        ("Triangle", [("Base", "a", 1), ("Height", "h", 1)]),
        ("Isosceles triangle", [("Leg length", "s", 1), ("Base", "a", 1)]),
        ("Equilateral triangle", [("Side length", "a", 1)]),
        ("Right isosceles triangle", [("Leg length", "a", 1)]),
        ("Circle", [("Diameter", "d", 1)]),
        ("Annulus (circular ring)", [("Outer diameter", "D", 1), ("Ring width", "s", 1)]),
        ("Annulus with cut-out", [("Outer diameter", "D", 1), ("Ring width", "s", 1),
                                  ("Angle of the cut-out", "alpha", 99)]),
        ("Semicircle", [("Diameter", "d", 1)]),
        ("Circular segment", [("Circle diameter", "d", 1), ("Height of the segment", "h", 1)]),
        ("Circular sector", [("Radius", "r", 1), ("Sector angle", "alpha", 99)]),
        ("Fillet (square without quarter circle)", [("Radius", "r", 1)]),
        ("Ellipse", [("Major axis (overall length)", "a", 1), ("Minor axis (overall width)", "b", 1)]),
        ("Slot (rectangle with semicircular ends)", [("Overall length over the rounded ends", "a", 1),
                                                      ("Width", "b", 1)]),
        ("Rectangle with one semicircular end", [("Overall length over the rounded end", "a", 1),
                                                 ("Width", "b", 1)]),
        ("Regular polygon", [("Number of corners", "n", 0), ("Inscribed circle radius", "ri", 1),
                             ("Circumscribed circle radius", "ru", 1)]),
        ("Regular polygon ring", [("Number of corners", "n", 0), ("Outer inscribed circle radius", "ri", 1),
                                  ("Outer circumscribed circle radius", "ru", 1), ("Wall thickness", "s", 1)]),
    ]),
}


def area_calc(lang):
    title, word, figures = AREA_FIGURES[lang]
    assert len(figures) == 20
    lines = [title + "\t" + str(len(figures)), ""]
    for number, (name, entries) in enumerate(figures):
        head = "[-- %s %d " % (word, number)
        lines.append(head + "-" * (60 - len(head)))
        lines.append(str(number) + "\t" + name)
        lines.append("Input\t" + str(len(entries)))
        for description, symbol, unit in entries:
            lines.append("\t".join([description, symbol, str(unit)]))
        # The figures have no result lines. A reader of the body description grammar tests the line after
        # the inputs for a results header and goes on behind it, so a closing line stands there; without
        # it that reader would pass over the next figure's header.
        lines.append("End")
        lines.append("")
    return lines


# ---- settings -----------------------------------------------------------------------------------------

# The 55 columns of the parts-list grid: (key, minimum width, width) in twips. Hidden columns are 1 twip
# wide; picture columns are fixed at 350.
PARTS_LIST_COLUMNS = (
    [("id", 1, 1), ("pos", 400, 600), ("stck", 400, 600), ("sachnr", 500, 1400), ("benennung", 500, 2200),
     ("hauswahl", 1, 1), ("auswahl", 1, 1), ("ico", 350, 350), ("auswahlbez", 500, 2200)]
    + [(key + str(n), 1, 1) for n in range(1, 9) for key in ("mass", "unit", "unittyp")]
    + [("abmessungen", 500, 2800), ("matico", 350, 350), ("matbez", 500, 2000), ("rho", 400, 800),
       ("erp", 500, 1200), ("hg_ico", 350, 350), ("ve", 500, 1100), ("vg", 500, 1100), ("me", 500, 1100),
       ("mg", 500, 1100), ("surface_ico", 350, 350), ("ae", 500, 1100), ("ag", 500, 1100), ("price", 1, 1),
       ("priceunittyp", 1, 1), ("pricebase", 500, 1600), ("pe", 500, 1200), ("pg", 500, 1200),
       ("bem", 500, 2500), ("editable", 1, 1), ("erpcheck", 1, 1), ("pricecheck", 1, 1)])

# The ten columns of the material grid: id, ico, bez1, bez2, rho, ico_id, emodul, gmodul, w_koeff, bem.
MATERIAL_GRID_WIDTHS = [1, 350, 2800, 4000, 1000, 1, 1100, 1100, 1100, 2500]

FAVOURITES = ["1.0038 S235JR", "1.0577 S355J2", "1.4301 X5CrNi18-10", "EN AW-6060 AlMgSi", "PA6"]


def setting(key, *values):
    return key + ",".join('"' + str(v) + '"' for v in values)


def settings_file(mat):
    assert len(PARTS_LIST_COLUMNS) == 55
    minimum = [c[1] for c in PARTS_LIST_COLUMNS]
    width = [c[2] for c in PARTS_LIST_COLUMNS]

    def groups(values):
        return [values[i:i + 10] for i in range(0, 55, 10)]

    lines = [
        setting("ktr-version:,", "7000045"),
        setting("runs:,", 0),
        setting("language:,", "ger"),
        setting("decimal:,", 3),
        setting("shared_path:,", ""),
        setting("trz_path:,", ""),
        setting("user_pw:,", ""),
        setting("mode_db:,", 0),
        setting("mode_trz:,", 0),
        setting("recent_1:,", ""),
        setting("recent_2:,", ""),
        setting("recent_3:,", ""),
        setting("recent_4:,", ""),
        setting("loadlast:,", 0),
        setting("mainmax:,", 0),
        setting("mainwidth:,", 12555),
        setting("mainheight:,", 9930),
        setting("imc_bgcol:,", 0),
    ]
    lines += [setting("trz_gcwmin%d:," % (i + 1), *g) for i, g in enumerate(groups(minimum))]
    lines += [setting("trz_gcw%d:," % (i + 1), *g) for i, g in enumerate(groups(width))]
    lines += [
        setting("matmax:,", 0),
        setting("matwidth:,", 12555),
        setting("matheight:,", 8370),
        setting("mat_gcw1:,", *MATERIAL_GRID_WIDTHS),
    ]
    for i, name in enumerate(FAVOURITES):
        cells = [c.replace('"', "×") for c in mat[name]]
        lines.append(setting("matfav_%d:," % (i + 1), *cells))
    lines += [
        setting("mat_dc_edit:,", 0),
        setting("link_trz:,", 0),
        setting("decimal_ac:,", 3),
        setting("trzsetcopy:,", "1" * 20),
        setting("trzsetprint:,", "1" * 19),
        setting("bWizSetAutokgm:,", 1),
        setting("bWizSetAutoAktiv:,", 1),
        setting("bWizSetAutoPriceUnit:,", 1),
        setting("bSetAutoCurrency:,", 0),
        setting("bSetAutoUpdateCheck:,", 0),
    ]
    assert len(lines) == 49
    return lines


# ---- main ---------------------------------------------------------------------------------------------

def main():
    mat = load_materials()

    sheets = standard_sheets(mat)
    assert len(sheets) <= 18
    write_lines("rdx/1b.rdx", family_file("KTR070-SSheets", sheets))

    profiles = user_profiles(mat)
    write_lines("rdx/3.rdx", family_file("KTR070-CProfile", profiles))
    write_lines("rdx/3a.rdx", picture_list(profiles))

    csheets = perforated_sheets(mat)
    write_lines("rdx/4.rdx", family_file("KTR070-CSheets", csheets))
    write_lines("rdx/4a.rdx", picture_list(csheets))

    cparts = parts()
    write_lines("rdx/5.rdx", family_file("KTR070-CParts", cparts, parts=True))
    write_lines("rdx/5a.rdx", picture_list(cparts))

    standard_profiles = family_count("rdx/0b.rdx")
    write_lines("rdx/uidc.rdx", id_counters(
        [standard_profiles, len(sheets), len(profiles), len(csheets), len(cparts)]))

    write_lines("rdx/units_priceconv.rdx", exchange_rates())

    for lang in ("ger", "eng"):
        write_lines(lang + "/wiztyp.rdb", info_types(lang))
        write_lines(lang + "/vftyp.rdb", value_types(lang))
        write_lines(lang + "/areacalc.txt", area_calc(lang))

    write_lines("ini/Ponderix/ktr.ini", settings_file(mat))


if __name__ == "__main__":
    sys.exit(main())
