#!/usr/bin/env python3
"""Reads the export workbook of a real result back with openpyxl and the file's own XML.

Usage: read_back_plot_workbook.py <write_result_workbook program> <plot-data file>

Checks the sheet names and order, the index sheet, the points as numbers equal to those of the
plot-data file, and each chart's series references, axes and type. The workbook is written twice,
once more under a locale with a decimal comma when one can be built, and both files must hold the
same sheets and charts. Exits with 77 (skipped) when openpyxl is missing.
"""

import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import PurePosixPath

try:
    import openpyxl
except ImportError:
    print("openpyxl is not installed (Debian package python3-openpyxl); read-back skipped")
    sys.exit(77)

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PACKAGE_REL = "{http://schemas.openxmlformats.org/package/2006/relationships}"
CHART = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
DRAWING = "{http://schemas.openxmlformats.org/drawingml/2006/main}"

SHEETS = ["Legend", "Page_1", "Plot_1", "Page_2", "Plot_2", "Page_3", "Page_4", "Plot_4",
          "Page_5", "Plot_5", "Page_6", "Plot_6"]
CAPTIONS = ["Load Distribution", "Displacement Distribution", "Displacement/Soil Settlement",
            "Axial Load vs Settlement", "t-z Curves", "Tip Resistance Curve"]
HEADERS = ["     N    ", " " * 29 + "Plot Name" + " " * 29, "  Sheet Name  ", "  Chart Name  ",
           " " * 10 + "Status" + " " * 10]
# Axis titles in English units and whether the y axis grows downward, by plot.
AXES = {
    1: ("Total Capacity  (kips)", "Depth  (ft)", True),
    2: ("Axial Displacement (in)", "Depth  (ft)", True),
    4: ("Axial Load  (kips)", "Settlement  (in)", True),
    5: ("Displacement, z (in)", "Unit Load Transfer, t (lbs/in^2)", False),
    6: ("Q (lbs)", "w (in)", True),
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def column_letters(index):
    letters = ""
    while index > 0:
        index, remainder = divmod(index - 1, 26)
        letters = chr(ord("A") + remainder) + letters
    return letters


def read_plot_data(path):
    """The t-z curves as (depth, [(t, z), ...]) and the Q-w points [(Q, w), ...]."""
    words = open(path).read().split()
    position = 0

    def take():
        nonlocal position
        position += 1
        return words[position - 1]

    curves = []
    for _ in range(int(take())):
        take()
        count = int(take())
        depth = float(take())
        curves.append((depth, [(float(take()), float(take())) for _ in range(count)]))
    tip = [(float(take()), float(take())) for _ in range(int(take()))]
    return curves, tip


def close(a, b):
    return math.isclose(a, b, rel_tol=1e-6, abs_tol=1e-12)


def check_legend(book):
    legend = book["Legend"]
    for offset, header in enumerate(HEADERS):
        cell = legend.cell(row=2, column=2 + offset)
        check(cell.value == header, f"Legend header {cell.coordinate} is {cell.value!r}")
        check(cell.font.b, f"Legend header {cell.coordinate} is not bold")
        check(cell.alignment.vertical == "center", f"Legend header {cell.coordinate} is not centred")
    check(legend.column_dimensions["C"].width > legend.column_dimensions["D"].width > 1,
          "Legend columns are not sized to their headers")
    for k, caption in enumerate(CAPTIONS, start=1):
        row = k + 2
        number = legend.cell(row=row, column=2)
        check(number.data_type == "n" and number.value == k, f"Legend B{row} is {number.value!r}, not the number {k}")
        check(legend.cell(row=row, column=3).value == caption, f"Legend C{row} is not {caption!r}")
        page = legend.cell(row=row, column=4)
        check(page.value == f"Page_{k}", f"Legend D{row} is {page.value!r}")
        check(page.hyperlink is not None and page.hyperlink.location == f"Page_{k}!A1",
              f"Legend D{row} does not link to Page_{k}!A1")
        chart = legend.cell(row=row, column=5).value
        expected = None if k == 3 else f"Plot_{k}"
        check(chart == expected, f"Legend E{row} is {chart!r}, not {expected!r}")
        check(legend.cell(row=row, column=6).value == "Complete", f"Legend F{row} is not Complete")


def check_points(sheet, column, expected, what):
    """expected: the (x, y) pairs of one curve, from row 6 down; the cell below stays empty."""
    for offset, (x, y) in enumerate(expected):
        row = 6 + offset
        for value, cell in ((x, sheet.cell(row=row, column=column)), (y, sheet.cell(row=row, column=column + 1))):
            check(cell.data_type == "n" and isinstance(cell.value, (int, float)),
                  f"{sheet.title}!{cell.coordinate} ({what}) holds {cell.value!r}, not a number")
            if isinstance(cell.value, (int, float)):
                check(close(cell.value, value), f"{sheet.title}!{cell.coordinate} ({what}) is {cell.value}, not {value}")
    below = sheet.cell(row=6 + len(expected), column=column)
    check(below.value is None, f"{sheet.title}!{below.coordinate} below {what} is not empty")


def check_data_sheets(book, plot_data):
    curves, tip = read_plot_data(plot_data)
    for k, caption in enumerate(CAPTIONS, start=1):
        sheet = book[f"Page_{k}"]
        check(sheet.title == f"Page_{k}" and sheet["A1"].value == caption, f"Page_{k}!A1 is not {caption!r}")
        check(sheet["A2"].value == "X" and sheet["A3"].value == "Y", f"Page_{k} lacks its X and Y rows")
        if k in AXES:
            check(sheet["B2"].value == AXES[k][0], f"Page_{k}!B2 is {sheet['B2'].value!r}")
            check(sheet["B3"].value == AXES[k][1], f"Page_{k}!B3 is {sheet['B3'].value!r}")
    tz = book["Page_5"]
    for i, (depth, points) in enumerate(curves):
        column = 2 * i + 1
        check(tz.cell(row=4, column=column).value == f"{depth:g} in", f"t-z curve {i + 1} is named {tz.cell(row=4, column=column).value!r}")
        check(tz.cell(row=5, column=column).value == "X" and tz.cell(row=5, column=column + 1).value == "Y",
              f"t-z curve {i + 1} lacks its X and Y headings")
        check_points(tz, column, [(z, t) for t, z in points], f"t-z curve {i + 1}")
    check_points(book["Page_6"], 1, tip, "Q-w curve")
    check(book["Page_3"].max_row == 3, "the plot without curves has rows beyond its titles")


def part(archive, name):
    return ElementTree.fromstring(archive.read(name))


def relationship_targets(archive, owner):
    """Targets of the relationships of the part owner, as paths inside the archive."""
    owner = PurePosixPath(owner)
    rels = owner.parent / "_rels" / (owner.name + ".rels")
    targets = {}
    for relation in part(archive, str(rels)).iter(PACKAGE_REL + "Relationship"):
        target = PurePosixPath(os.path.normpath(str(owner.parent / relation.get("Target"))))
        targets[relation.get("Id")] = str(target)
    return targets


def chart_parts(archive):
    """Sheet names in workbook order, and the chart part behind each chart sheet."""
    workbook = part(archive, "xl/workbook.xml")
    targets = relationship_targets(archive, "xl/workbook.xml")
    names, charts = [], {}
    for sheet in workbook.iter(MAIN + "sheet"):
        name = sheet.get("name")
        names.append(name)
        target = targets[sheet.get(REL + "id")]
        if "/chartsheets/" in target:
            drawing_id = part(archive, target).find(MAIN + "drawing").get(REL + "id")
            drawing = relationship_targets(archive, target)[drawing_id]
            charts[name] = next(iter(relationship_targets(archive, drawing).values()))
    return names, charts


def check_charts(archive):
    names, charts = chart_parts(archive)
    check(names == SHEETS, f"sheets are {names}")
    series_points = {1: [4] * 4, 2: [4] * 4, 4: [5], 5: [3, 3, 2], 6: [10]}
    for k, counts in series_points.items():
        name = f"Plot_{k}"
        if name not in charts:
            check(False, f"{name} has no chart")
            continue
        chart = part(archive, charts[name])
        check(chart.find(f".//{CHART}scatterChart/{CHART}scatterStyle").get("val") == "lineMarker",
              f"{name} is not a scatter chart with lines and markers")
        check(chart.find(f".//{CHART}autoTitleDeleted").get("val") == "1", f"{name} has a chart title")
        series = chart.findall(f".//{CHART}ser")
        check(len(series) == len(counts), f"{name} has {len(series)} series, not {len(counts)}")
        for i, (one, count) in enumerate(zip(series, counts)):
            x, y = column_letters(2 * i + 1), column_letters(2 * i + 2)
            references = [one.find(f"{CHART}{axis}/{CHART}numRef/{CHART}f") for axis in ("xVal", "yVal")]
            if None in references:
                check(False, f"{name} series {i + 1} does not refer to numbers")
                continue
            formulas = [reference.text for reference in references]
            expected = [f"Page_{k}!${x}$6:${x}{5 + count}", f"Page_{k}!${y}$6:${y}{5 + count}"]
            check(formulas == expected, f"{name} series {i + 1} reads {formulas}, not {expected}")
            title = one.find(f"{CHART}tx/{CHART}strRef/{CHART}f").text
            check(title == f"Page_{k}!${x}$4", f"{name} series {i + 1} takes its name from {title}")
        axes = chart.findall(f".//{CHART}valAx")
        check(len(axes) == 2, f"{name} has {len(axes)} value axes")
        if len(axes) != 2:
            continue
        x_title, y_title, downward = AXES[k]
        for axis, title, reversed_axis in ((axes[0], x_title, False), (axes[1], y_title, downward)):
            text = "".join(t.text for t in axis.iter(DRAWING + "t"))
            check(text == title, f"{name} axis title is {text!r}, not {title!r}")
            check(axis.find(f"{CHART}majorGridlines") is not None, f"{name} axis {title!r} has no major gridlines")
            orientation = axis.find(f"{CHART}scaling/{CHART}orientation").get("val")
            check(orientation == ("maxMin" if reversed_axis else "minMax"), f"{name} axis {title!r} runs {orientation}")


def comma_locale(folder):
    """Environment of a locale whose decimal separator is a comma, or None when none can be built."""
    environment = dict(os.environ, LC_ALL="de_DE.UTF-8")
    try:
        installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        if "de_DE.utf8" not in installed:
            subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.UTF-8")],
                           check=True, capture_output=True)
            environment["LOCPATH"] = folder
            # glibc's newlocale leaks its copy of LOCPATH (built by __argz_add_sep, whose caller a fast
            # unwind does not see); a sanitizer build must not count that as ours.
            suppressions = os.path.join(folder, "lsan-suppressions")
            with open(suppressions, "w") as file:
                file.write("leak:__argz_add_sep\n")
            leak_options = environment.get("LSAN_OPTIONS", "")
            environment["LSAN_OPTIONS"] = (leak_options + ":" if leak_options else "") + "suppressions=" + suppressions
    except (OSError, subprocess.CalledProcessError):
        return None
    return environment


def sheet_parts(path):
    with zipfile.ZipFile(path) as archive:
        return {name: archive.read(name) for name in archive.namelist()
                if re.match(r"xl/(worksheets|charts|chartsheets)/.*\.xml$", name)}


def main():
    writer, plot_data = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        workbook = os.path.join(folder, "golden-plots.xlsx")
        subprocess.run([writer, plot_data, workbook], check=True)

        book = openpyxl.load_workbook(workbook)
        check(book.sheetnames == SHEETS, f"openpyxl reads the sheets {book.sheetnames}")
        check_legend(book)
        check_data_sheets(book, plot_data)
        with zipfile.ZipFile(workbook) as archive:
            check(archive.testzip() is None, "the archive is damaged")
            check_charts(archive)

        environment = comma_locale(folder)
        if environment is None:
            print("no locale with a decimal comma could be built; the locale check is skipped")
        else:
            comma_workbook = os.path.join(folder, "comma-plots.xlsx")
            subprocess.run([writer, plot_data, comma_workbook], check=True, env=environment)
            check(sheet_parts(comma_workbook) == sheet_parts(workbook),
                  "the workbook written under a decimal-comma locale differs")

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print("workbook read back: sheets, index, numbers and charts as planned")
    return 0


if __name__ == "__main__":
    sys.exit(main())
