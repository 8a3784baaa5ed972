#!/usr/bin/env python3
"""Reads an HTML file as a browser would lay out its formats and prints each piece of body text with
the formats it shows in, one line each, fields separated by tabs:

paragraph  alignment  bullet  bold  italic  underline  strike  points  colour  background  face  text

alignment is left, center or right; bullet, bold, italic, underline and strike are 0 or 1; points
the font size in points (0 unset); colour and background #rrggbb (- unset); face the first family
named (- unset). White space runs are one blank, as HTML shows them; a <br> is a line feed (\\n).
Usage: html_runs.py FILE"""

import html.parser
import re
import sys

BLOCKS = {"p", "li", "div", "h1", "h2", "h3", "h4", "h5", "h6", "td", "th", "dd", "dt", "pre", "blockquote"}
VOID = {"br", "img", "meta", "link", "hr", "input", "col", "area", "base", "wbr"}
NAMED_COLOURS = {"black": "#000000", "white": "#ffffff", "red": "#ff0000", "blue": "#0000ff", "yellow": "#ffff00",
                 "green": "#008000", "grey": "#808080", "gray": "#808080", "transparent": None}


def colour(value):
    value = value.strip().lower()
    if value in NAMED_COLOURS:
        return NAMED_COLOURS[value]
    match = re.match(r"#([0-9a-f]{6})$", value)
    if match:
        return "#" + match.group(1)
    match = re.match(r"#([0-9a-f])([0-9a-f])([0-9a-f])$", value)
    if match:
        return "#" + "".join(c * 2 for c in match.groups())
    match = re.match(r"rgb\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)", value)
    if match:
        return "#%02x%02x%02x" % tuple(int(v) for v in match.groups())
    return None


def points(value):
    match = re.match(r"\s*([\d.]+)\s*pt", value)
    if match:
        return float(match.group(1))
    match = re.match(r"\s*([\d.]+)\s*px", value)
    if match:
        return float(match.group(1)) * 72 / 96
    return None


def first_face(value):
    face = value.split(",")[0].strip().strip("'\"")
    return face or None


class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = [{"tag": "", "align": "left", "bullet": 0, "bold": 0, "italic": 0, "underline": 0,
                       "strike": 0, "points": 0, "colour": None, "background": None, "face": None}]
        self.paragraph = 0
        self.in_body = False
        self.skip = 0
        self.lists = []
        self.pieces = []

    def apply_style(self, state, style):
        for declaration in style.split(";"):
            if ":" not in declaration:
                continue
            name, value = (part.strip().lower() for part in declaration.split(":", 1))
            original = declaration.split(":", 1)[1].strip()
            if name == "font-weight":
                state["bold"] = 1 if value in ("bold", "bolder") or (value.isdigit() and int(value) >= 600) else 0
            elif name == "font-style":
                state["italic"] = 1 if value in ("italic", "oblique") else 0
            elif name in ("text-decoration", "text-decoration-line"):
                if "none" in value:
                    state["underline"] = state["strike"] = 0
                if "underline" in value:
                    state["underline"] = 1
                if "line-through" in value:
                    state["strike"] = 1
            elif name == "font-size" and points(value) is not None:
                state["points"] = points(value)
            elif name == "color":
                state["colour"] = colour(value)
            elif name in ("background", "background-color"):
                state["background"] = colour(value.split()[0]) if value else None
            elif name == "font-family":
                state["face"] = first_face(original)
            elif name == "text-align" and value in ("left", "center", "right", "justify", "start", "end"):
                state["align"] = {"justify": "left", "start": "left", "end": "right"}.get(value, value)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "body":
            self.in_body = True
        if tag in ("style", "script", "title", "head"):
            self.skip += 1
        if tag in VOID:
            if tag == "br":
                self.text("\n")
            return
        state = dict(self.stack[-1])
        state["tag"] = tag
        if tag in ("ul", "ol"):
            self.lists.append(tag)
        if tag in BLOCKS:
            self.paragraph += 1
            state["align"] = "left" if tag != "td" else state["align"]
            if tag == "li":
                state["bullet"] = 1 if self.lists and self.lists[-1] == "ul" else 0
        if tag in ("b", "strong"):
            state["bold"] = 1
        elif tag in ("i", "em"):
            state["italic"] = 1
        elif tag == "u":
            state["underline"] = 1
        elif tag in ("s", "strike", "del"):
            state["strike"] = 1
        elif tag == "font":
            if "color" in attrs:
                state["colour"] = colour(attrs["color"])
            if "face" in attrs:
                state["face"] = first_face(attrs["face"])
        if "align" in attrs and attrs["align"].lower() in ("left", "center", "right", "justify"):
            state["align"] = "left" if attrs["align"].lower() == "justify" else attrs["align"].lower()
        if "bgcolor" in attrs:
            state["background"] = colour(attrs["bgcolor"])
        if "style" in attrs and attrs["style"]:
            self.apply_style(state, attrs["style"])
        self.stack.append(state)

    def handle_endtag(self, tag):
        if tag in ("style", "script", "title", "head"):
            self.skip = max(0, self.skip - 1)
        if tag in ("ul", "ol") and self.lists:
            self.lists.pop()
        if tag in VOID:
            return
        for depth in range(len(self.stack) - 1, 0, -1):
            if self.stack[depth]["tag"] == tag:
                del self.stack[depth:]
                break

    def handle_data(self, data):
        if self.in_body and not self.skip:
            self.text(re.sub(r"\s+", " ", data))

    def text(self, data):
        if data.strip(" ") == "" and data != "\n":
            if not self.pieces or self.pieces[-1][1].endswith(" "):
                return
        state = self.stack[-1]
        self.pieces.append((self.paragraph, data, dict(state)))

    def lines(self):
        for paragraph, data, s in self.pieces:
            fields = [str(paragraph), s["align"], str(s["bullet"]), str(s["bold"]), str(s["italic"]),
                      str(s["underline"]), str(s["strike"]), "%g" % s["points"], s["colour"] or "-",
                      s["background"] or "-", s["face"] or "-", data.replace("\n", "\\n").replace("\t", " ")]
            yield "\t".join(fields)


def main():
    reader = Reader()
    with open(sys.argv[1], encoding="utf-8", errors="replace") as source:
        reader.feed(source.read())
    reader.close()
    for line in reader.lines():
        print(line)


if __name__ == "__main__":
    main()
