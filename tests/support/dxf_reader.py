#!/usr/bin/python3
"""Reads a DXF file with ezdxf for the hardcopy tests.

count FILE: one line per kind of entity, "TYPE layer colour linetype count" (colour: the true
colour when the entity has one, else the colour number; linetype "-" when none is given).
audit FILE...: each file read and audited; one line per file, "FILE entities errors", and the status
1 when a file has errors.
draw FILE PNG WIDTH HEIGHT PAGE_W PAGE_H...: ezdxf's drawing add-on draws the modelspace on a white
PNG of WIDTH x HEIGHT pixels showing the page of PAGE_W x PAGE_H inches, lines one pixel wide; for
each group of six words, all in one run (python's start and its imports cost more than a drawing).
"""
import collections
import sys

import ezdxf


def count(path):
    doc = ezdxf.readfile(path)
    kinds = collections.Counter()
    for e in doc.modelspace():
        colour = e.dxf.true_color if e.dxf.hasattr("true_color") else e.dxf.color
        linetype = e.dxf.linetype if e.dxf.hasattr("linetype") else "-"
        kinds[(e.dxftype(), e.dxf.layer, colour, linetype)] += 1
    for (kind, layer, colour, linetype), n in sorted(kinds.items()):
        print(kind, layer, colour, linetype, n)


def audit(paths):
    failed = False
    for path in paths:
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        print(path, len(doc.modelspace()), len(auditor.errors))
        failed = failed or auditor.has_errors
    return 1 if failed else 0


def draw(path, png, width, height, page_w, page_h):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties

    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    dpi = 100
    fig = plt.figure(figsize=(width / dpi, height / dpi), dpi=dpi)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_axis_off()
    ctx = RenderContext(doc)
    props = LayoutProperties.from_layout(msp)
    props.set_colors("#ffffff")
    ctx.set_current_layout(msp)
    ctx.current_layout_properties = props
    backend = MatplotlibBackend(ax, adjust_figure=False)
    Frontend(ctx, backend).draw_layout(msp, finalize=False, layout_properties=props)
    ax.set_xlim(0, page_w)
    ax.set_ylim(0, page_h)
    for line in ax.lines:
        line.set_linewidth(72.0 / dpi)
    for collection in ax.collections:
        collection.set_linewidth(72.0 / dpi)
    fig.savefig(png, dpi=dpi, facecolor="white")
    plt.close(fig)


if __name__ == "__main__":
    if sys.argv[1] == "count":
        count(sys.argv[2])
    elif sys.argv[1] == "audit":
        sys.exit(audit(sys.argv[2:]))
    else:
        words = sys.argv[2:]
        for k in range(0, len(words), 6):
            path, png, width, height, page_w, page_h = words[k : k + 6]
            draw(path, png, int(width), int(height), float(page_w), float(page_h))
