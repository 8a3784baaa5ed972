"""Filled-outline glyphs from TrueType contours: the contours flattened to polygons, placed on the
stroke font's grid (a vertical mapping that puts the baseline, the x-height and the cap height on
the grid lines the font names), rounded to whole grid units, and each outer contour joined with
its holes into one polygon by cuts of zero width (in to the hole and back along the same line),
round the hole the other way, so that the even-odd and the non-zero rule both leave the hole
empty. No polygon gets more than MOST_POINTS points: contours are simplified further until it fits."""

import math

MOST_POINTS = 100
FLATNESS = 0.25  # grid units: the most a flattened curve strays from the true one
BOX = 55         # the grid: 0..55 both ways


class GridMapping:
    """Font units to the grid: x scaled evenly (by `x_scale`, font units to grid units) and the
    glyph's advance centred in the box; y by pieces, so that 0, the x-height and the cap height land
    on the grid's baseline, x-height and cap height (without an x-height, one scale from the baseline
    to the cap height)."""

    def __init__(self, baseline, cap, x_height, font_cap, font_x_height, x_scale):
        self.baseline, self.cap, self.x_height = baseline, cap, x_height
        self.font_cap, self.font_x_height = font_cap, font_x_height
        self.scale = (cap - baseline) / font_cap
        self.x_scale = x_scale
        if x_height is None:
            self.low = self.high = self.scale
        else:
            self.low = (x_height - baseline) / font_x_height
            self.high = (cap - x_height) / (font_cap - font_x_height)

    def x(self, value, advance):
        return BOX / 2 + (value - advance / 2) * self.x_scale

    def y(self, value):
        if self.x_height is None or value <= 0:
            return self.baseline + value * self.low
        if value <= self.font_x_height:
            return self.baseline + value * self.low
        return self.x_height + (value - self.font_x_height) * self.high


def flatten(contour, tolerance):
    """A TrueType contour (quadratic, with implied on-curve points between two off-curve ones) as a
    closed polygon of (x, y) points, each curve cut into pieces no further than `tolerance` off."""
    points = list(contour)
    if not any(on for _, _, on in points):
        x0, y0, _ = points[0]
        x1, y1, _ = points[1]
        points.insert(0, ((x0 + x1) / 2, (y0 + y1) / 2, True))
    start = next(k for k, p in enumerate(points) if p[2])
    points = points[start:] + points[:start]
    result = []
    n = len(points)
    k = 0
    current = points[0][:2]
    while k < n:
        nxt = points[(k + 1) % n]
        result.append(current)
        if nxt[2]:
            current = nxt[:2]
            k += 1
            continue
        after = points[(k + 2) % n]
        end = after[:2] if after[2] else ((nxt[0] + after[0]) / 2, (nxt[1] + after[1]) / 2)
        control = nxt[:2]
        deviation = math.hypot(current[0] - 2 * control[0] + end[0], current[1] - 2 * control[1] + end[1]) / 4
        pieces = max(1, math.ceil(math.sqrt(deviation / tolerance))) if tolerance > 0 else 1
        for j in range(1, pieces):
            t = j / pieces
            u = 1 - t
            result.append((u * u * current[0] + 2 * u * t * control[0] + t * t * end[0],
                           u * u * current[1] + 2 * u * t * control[1] + t * t * end[1]))
        current = end
        k += 2 if after[2] else 1
    return result


def area(polygon):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1])) / 2


def contains(polygon, point):
    """Whether the point lies inside the polygon (even-odd, points on an edge count as either)."""
    x, y = point
    inside = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def simplified(polygon, tolerance):
    """The closed polygon with the points dropped that lie within `tolerance` of the line through
    their kept neighbours (Douglas and Peucker, on the polygon cut at its two farthest points)."""
    if tolerance <= 0 or len(polygon) < 4:
        return polygon
    far = max(range(len(polygon)), key=lambda k: math.dist(polygon[0], polygon[k]))

    def reduce(points):
        if len(points) < 3:
            return points
        (ax, ay), (bx, by) = points[0], points[-1]
        length = math.hypot(bx - ax, by - ay)

        def off(p):
            if length == 0:
                return math.dist(p, points[0])
            return abs((bx - ax) * (ay - p[1]) - (ax - p[0]) * (by - ay)) / length

        worst = max(range(1, len(points) - 1), key=lambda k: off(points[k]))
        if off(points[worst]) <= tolerance:
            return [points[0], points[-1]]
        return reduce(points[:worst + 1])[:-1] + reduce(points[worst:])

    first = reduce(polygon[:far + 1])
    second = reduce(polygon[far:] + polygon[:1])
    return first[:-1] + second[:-1]


def on_grid(polygon):
    """The polygon rounded to whole grid units within the box, without repeated points and without
    points on a straight line between their neighbours."""
    points = []
    for x, y in polygon:
        p = (min(BOX, max(0, round(x))), min(BOX, max(0, round(y))))
        if not points or points[-1] != p:
            points.append(p)
    while len(points) > 1 and points[0] == points[-1]:
        points.pop()
    changed = True
    while changed and len(points) >= 3:
        changed = False
        for k in range(len(points)):
            a, b, c = points[k - 1], points[k], points[(k + 1) % len(points)]
            if (b[0] - a[0]) * (c[1] - b[1]) == (b[1] - a[1]) * (c[0] - b[0]):
                del points[k]
                changed = True
                break
    return points


def crosses(p, q, a, b):
    """Whether segments p-q and a-b cross at a point inside both (a shared end does not count)."""
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    if p in (a, b) or q in (a, b):
        return False
    d1, d2, d3, d4 = side(p, q, a), side(p, q, b), side(a, b, p), side(a, b, q)
    if d1 * d2 < 0 and d3 * d4 < 0:
        return True
    on = [d1 == 0 and between(p, q, a), d2 == 0 and between(p, q, b), d3 == 0 and between(a, b, p),
          d4 == 0 and between(a, b, q)]
    return any(on)


def between(p, q, r):
    return min(p[0], q[0]) <= r[0] <= max(p[0], q[0]) and min(p[1], q[1]) <= r[1] <= max(p[1], q[1])


def edges(polygon):
    return list(zip(polygon, polygon[1:] + polygon[:1]))


def bridged(outer, holes):
    """The outer polygon (anticlockwise) with each hole (clockwise) joined in by a cut of zero width
    from the hole's rightmost point to the nearest point of the polygon it can see."""
    merged = list(outer)
    for hole in sorted(holes, key=lambda h: -max(x for x, _ in h)):
        m = max(range(len(hole)), key=lambda k: (hole[k][0], -hole[k][1]))
        start = hole[m]
        blockers = edges(merged) + [e for other in holes for e in edges(other)]
        choices = sorted(range(len(merged)), key=lambda k: math.dist(start, merged[k]))
        chosen = next((k for k in choices if not any(crosses(start, merged[k], a, b) for a, b in blockers)), choices[0])
        ring = hole[m:] + hole[:m]
        merged = merged[:chosen + 1] + ring + [start, merged[chosen]] + merged[chosen + 1:]
    return merged


def glyph_polygons(contours, advance, mapping):
    """The filled polygons of a glyph on the grid: outer contours with their holes joined in."""
    tolerance = FLATNESS
    while True:
        polygons = _polygons(contours, advance, mapping, tolerance)
        if all(len(p) <= MOST_POINTS for p in polygons):
            return polygons
        tolerance *= 1.5


def _polygons(contours, advance, mapping, tolerance):
    placed = []
    for contour in contours:
        flat = flatten(contour, FLATNESS / max(mapping.scale, mapping.x_scale))
        grid = [(mapping.x(x, advance), mapping.y(y)) for x, y in flat]
        if abs(area(grid)) > 0.25:
            placed.append(grid)
    placed = _within_box(placed)
    # Nesting: a contour inside an odd number of others is a hole of the smallest that holds it.
    depth = [sum(1 for j, other in enumerate(placed) if j != k and contains(other, _inner_point(c)))
             for k, c in enumerate(placed)]
    groups = {}
    for k, contour in enumerate(placed):
        if depth[k] % 2 == 0:
            groups.setdefault(k, [])
    for k, contour in enumerate(placed):
        if depth[k] % 2 == 1:
            parents = [j for j in groups if contains(placed[j], _inner_point(contour))]
            if parents:
                groups[min(parents, key=lambda j: abs(area(placed[j])))].append(k)
    result = []
    for k in sorted(groups, key=lambda j: (min(y for _, y in placed[j]), min(x for x, _ in placed[j]))):
        outer = on_grid(simplified(placed[k], tolerance))
        if len(outer) < 3 or area(outer) == 0:
            continue
        if area(outer) < 0:
            outer.reverse()
        holes = []
        for j in groups[k]:
            hole = on_grid(simplified(placed[j], tolerance))
            if len(hole) < 3 or area(hole) == 0:
                continue
            if area(hole) > 0:
                hole.reverse()
            holes.append(hole)
        result.append(bridged(outer, holes))
    return result


def _within_box(polygons):
    """The polygons narrowed about the box's middle when they reach beyond its sides."""
    if not polygons:
        return polygons
    reach = max(abs(x - BOX / 2) for polygon in polygons for x, _ in polygon)
    if reach <= BOX / 2:
        return polygons
    factor = (BOX / 2) / reach
    return [[(BOX / 2 + (x - BOX / 2) * factor, y) for x, y in polygon] for polygon in polygons]


def _inner_point(polygon):
    """A point just inside the polygon near its first vertex (off its own edges)."""
    (x0, y0), (x1, y1), (x2, y2) = polygon[-1], polygon[0], polygon[1]
    cx, cy = (x0 + x1 + x2) / 3, (y0 + y1 + y2) / 3
    point = (x1 + (cx - x1) * 0.01, y1 + (cy - y1) * 0.01)
    return point if contains(polygon, point) else (x1 - (cx - x1) * 0.01, y1 - (cy - y1) * 0.01)
