#!/usr/bin/env python3
"""Writes the spreadsheet files of tests/fixtures/spreadsheet_files, read by
tests/shell/separator_files_session_test.cpp through File > Import > DC Resistivity Data.

Six Schlumberger readings (AB/2, MN/2, apparent resistivity, error in percent, mask), every
resistivity above a thousand ohm-m, in a spreadsheet whose cells carry a number format of an English
(en-US) or a German (de-DE) locale, saved as text by LibreOffice (headless, from a flat OpenDocument
sheet) with the cell contents as shown, as a user's "Save As > Text CSV" does. Run it again (it
needs LibreOffice Calc, from tools/setup) to write the files anew; the tests read the files kept
in the repository.
"""
import pathlib
import shutil
import subprocess
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent / "fixtures" / "spreadsheet_files"

HEADING = ["AB/2", "MN/2", "rho", "err", "mask"]
ROWS = [[1.5 * 2 ** (i - 1), 0.5, rho, 5, 0]
        for i, rho in enumerate([1042.394, 2310.5, 1998.25, 1500.0, 12045.75, 5860.125], start=1)]

# Number formats: (language, country, thousands grouped).
FORMATS = {
    "english_grouped": ("en", "US", True),   # #,##0.000
    "english_plain": ("en", "US", False),    # 0.000
    "german_grouped": ("de", "DE", True),    # #.##0,000
    "german_plain": ("de", "DE", False),     # 0,000
}
# The files: name, number format, field separator (its code for LibreOffice's CSV filter).
FILES = [
    ("dc_english_grouped_tabs.txt", "english_grouped", 9),
    ("dc_english_grouped_commas.csv", "english_grouped", 44),
    ("dc_english_plain_tabs.txt", "english_plain", 9),
    ("dc_english_plain_commas.csv", "english_plain", 44),
    ("dc_german_grouped_tabs.txt", "german_grouped", 9),
    ("dc_german_plain_tabs.txt", "german_plain", 9),
    ("dc_german_plain_semicolons.csv", "german_plain", 59),
]


def sheet(language, country, grouped):
    """A flat OpenDocument sheet of the readings, each number in the format given."""
    cell = '<table:table-cell table:style-name="ce1" office:value-type="float" office:value="{0!r}"><text:p>{0!r}</text:p></table:table-cell>'
    text = '<table:table-cell office:value-type="string"><text:p>{}</text:p></table:table-cell>'
    rows = ["<table:table-row>" + "".join(text.format(h) for h in HEADING) + "</table:table-row>"]
    rows += ["<table:table-row>" + "".join(cell.format(float(v)) for v in row) + "</table:table-row>" for row in ROWS]
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:number-style style:name="N1" number:language="{language}" number:country="{country}">
<number:number number:decimal-places="3" number:min-decimal-places="3" number:min-integer-digits="1" number:grouping="{str(grouped).lower()}"/>
</number:number-style>
<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Readings">
{chr(10).join(rows)}
</table:table></office:spreadsheet></office:body></office:document>
'''


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        profile = (work / "profile").as_uri()
        for name, form, separator in FILES:
            source = work / (pathlib.Path(name).stem + ".fods")
            source.write_text(sheet(*FORMATS[form]), encoding="utf-8")
            # Field separator, text delimiter ", UTF-8, from line 1, cell formats as they are,
            # language of the file, quoted fields not as text, special numbers, contents as shown.
            target = f"csv:Text - txt - csv (StarCalc):{separator},34,76,1,,0,false,true,true"
            subprocess.run(["soffice", f"-env:UserInstallation={profile}", "--headless", "--norestore",
                            "--convert-to", target, "--outdir", str(work), str(source)],
                           check=True, capture_output=True)
            shutil.copyfile(work / (source.stem + ".csv"), OUT / name)


if __name__ == "__main__":
    main()
