#!/usr/bin/env python3
"""Opens the export workbook of a real result in LibreOffice, headless, and converts it to its own
format: the conversion must succeed and keep every sheet and every chart with its curves.

Usage: libreoffice_smoke_plot_workbook.py <write_result_workbook program> <plot-data file>

Exits with 77 (skipped) when LibreOffice is not installed; it is too large for the build's own
package list, so this check runs only where a developer has it.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

SHEETS = ["Legend", "Page_1", "Plot_1", "Page_2", "Plot_2", "Page_3", "Page_4", "Plot_4",
          "Page_5", "Plot_5", "Page_6", "Plot_6"]
SERIES_PER_CHART = [4, 4, 1, 3, 1]
TZ_VALUE_RANGES = ["Page_5.B6:Page_5.B8", "Page_5.D6:Page_5.D8", "Page_5.F6:Page_5.F7"]


def main():
    office = shutil.which("soffice") or shutil.which("libreoffice")
    if office is None:
        print("LibreOffice is not installed; the smoke test is skipped")
        return 77
    writer, plot_data = sys.argv[1], sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        workbook = os.path.join(folder, "golden-plots.xlsx")
        subprocess.run([writer, plot_data, workbook], check=True)
        profile = "file://" + os.path.join(folder, "profile")
        run = subprocess.run([office, "--headless", "--norestore", "-env:UserInstallation=" + profile,
                              "--convert-to", "ods", "--outdir", folder, workbook],
                             capture_output=True, text=True, timeout=180)
        converted = os.path.join(folder, "golden-plots.ods")
        if run.returncode != 0 or not os.path.exists(converted) or "Error" in run.stdout + run.stderr:
            print(run.stdout, run.stderr)
            print("FAIL: LibreOffice could not convert the workbook")
            return 1
        unpacked = os.path.join(folder, "ods")
        with zipfile.ZipFile(converted) as archive:
            archive.extractall(unpacked)
        content = open(os.path.join(unpacked, "content.xml"), encoding="utf-8").read()
        sheets = re.findall(r'<table:table table:name="([^"]*)"', content)
        if sheets != SHEETS:
            failures.append(f"LibreOffice reads the sheets {sheets}")
        charts = sorted(glob.glob(os.path.join(unpacked, "Object *", "content.xml")),
                        key=lambda name: int(re.search(r"Object (\d+)", name).group(1)))
        series = []
        for chart in charts:
            text = open(chart, encoding="utf-8").read()
            if 'chart:class="chart:scatter"' not in text:
                failures.append(f"{chart} is not a scatter chart")
            series.append(re.findall(r'<chart:series [^>]*chart:values-cell-range-address="([^"]*)"', text))
        counts = [len(ranges) for ranges in series]
        if counts != SERIES_PER_CHART:
            failures.append(f"the charts hold {counts} curves, not {SERIES_PER_CHART}")
        elif series[3] != TZ_VALUE_RANGES:
            failures.append(f"the t-z chart reads {series[3]}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print("LibreOffice converts the workbook with all its sheets and charts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
