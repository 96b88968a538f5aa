#!/usr/bin/env python3
"""Draws the small picture of each arena that the menu shows. Run it after changing an arena."""

import json
import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
HALF_WIDTH, HALF_HEIGHT = 214, 126  # Of the picture, inside its frame.
VIEW_WIDTH = 300  # In world units.
SEA_SHOWN = 4
INK = "#1c1a22"

# A match draws its biome by chance, so a picture draws the arena as on paper, in colours that belong to no biome.
SKY = ("#fff6df", "#eadcb8")
EARTH = "#8b7f9e"
GRASS_TOP = "#c4b9da"
MATERIALS = {"stone": "#b9c0cc", "wood": "#d99550", "steel": "#7f93b0"}
LIQUIDS = {"water": "#3aa0e8", "lava": "#ff6a28"}
BALLOONS = ["#f0484f", "#ffd23e", "#61d14a"]


def clipped(points):
    """The part of a polygon that lies inside the frame."""
    for axis, sign, limit in [(0, 1, HALF_WIDTH), (0, -1, HALF_WIDTH), (1, 1, HALF_HEIGHT), (1, -1, HALF_HEIGHT)]:
        kept = []
        for a, b in zip(points, points[1:] + points[:1]):
            past_a, past_b = sign * a[axis] - limit, sign * b[axis] - limit
            if past_a <= 0:
                kept.append(a)
            if past_a * past_b < 0:
                t = past_a / (past_a - past_b)
                kept.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
        points = kept
    return points


def box(x, top, width, height):
    return [(x - width / 2, top), (x + width / 2, top), (x + width / 2, top - height), (x - width / 2, top - height)]


def rounded(points, radius):
    """Cuts every corner twice, which is round enough at this size."""
    for reach in (radius * 0.7, radius * 0.25) if radius else ():
        cut = []
        for a, b in zip(points, points[1:] + points[:1]):
            t = min(reach / math.dist(a, b), 0.3)
            cut += [(a[0] + (b[0] - a[0]) * s, a[1] + (b[1] - a[1]) * s) for s in (t, 1 - t)]
        points = cut
    return points


class Picture:
    def __init__(self, arena):
        self.arena, self.shapes = arena, []
        self.scale = 2 * HALF_WIDTH / VIEW_WIDTH
        self.middle = arena["sea"]["level"] - SEA_SHOWN + HALF_HEIGHT / self.scale

    def add(self, outline, fill, style=f'stroke="{INK}" stroke-width="4"'):
        points = clipped([(x * self.scale, (self.middle - y) * self.scale) for x, y in outline])
        if points:
            path = " ".join(f"{x:.0f} {y:.0f}" for x, y in points)
            self.shapes.append(f'  <path d="M{path}Z" fill="{fill}" {style}/>')

    def each(self, kind):
        return self.arena.get(kind, [])

    def land(self, form):
        colour = MATERIALS.get(form["material"], EARTH)
        return rounded(form["outline"], form.get("round", 0)), colour

    def draw_land(self):
        for outline, colour in map(self.land, self.each("walls")):
            self.add(outline, colour, "")
            self.add(outline, INK, 'opacity="0.35"')
        for form in self.each("ground"):
            outline, colour = self.land(form)
            self.add(outline, colour)
            if form["material"] == "earth":
                self.draw_grass(outline)

    def draw_grass(self, outline, depth=5.5, edge=1.3):
        turn = sum((b[0] - a[0]) * (b[1] + a[1]) for a, b in zip(outline, outline[1:] + outline[:1]))
        outline = outline if turn > 0 else outline[::-1]
        colour = GRASS_TOP
        for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
            if bx - ax > abs(by - ay) * 0.8:
                strip = [(ax, ay - edge), (bx, by - edge), (bx, by - depth), (ax, ay - depth)]
                self.add(strip, colour, f'stroke="{colour}"')

    def draw_platforms(self):
        for index, platform in enumerate(self.each("platforms")):
            (x, y), chain = platform["at"], platform["chain"]
            self.add(box(x, y + chain, 1.5, chain), INK, "")
            self.add(box(x, y, platform["width"], 5), MATERIALS["wood"])
            if platform.get("balloon"):
                turns = [step * math.tau / 16 for step in range(16)]
                ball = [(x + 10 * math.cos(a), y + chain + 8 + 11 * math.sin(a)) for a in turns]
                self.add(ball, BALLOONS[index % len(BALLOONS)])

    def draw_spinners(self):
        for spinner in self.each("spinners"):
            (x, y), reach = spinner["at"], spinner["radius"]
            for arm in range(spinner["arms"]):
                angle = 0.5 + arm * math.tau / spinner["arms"]
                tips = [(x + reach * math.cos(a), y + reach * math.sin(a)) for a in (angle - 0.16, angle + 0.16)]
                self.add([(x, y)] + tips, "#fff6df")

    def draw_pieces(self):
        for ledge in self.each("ledges"):
            self.add(box(*ledge["at"], ledge["width"], 6), MATERIALS["stone"])
        for x, y in self.each("crates"):
            self.add(box(x, y + 3, 6, 6), MATERIALS["wood"], f'stroke="{INK}" stroke-width="2"')
        for row in self.each("spikes"):
            (ax, ay), (bx, by) = row["from"], row["to"]
            steps = 2 * max(1, round(abs(bx - ax) / 7))
            rise = math.copysign(8, bx - ax)
            teeth = [(ax + (bx - ax) * i / steps, ay + (by - ay) * i / steps + i % 2 * rise) for i in range(steps + 1)]
            self.add(teeth, "#ffffff", f'stroke="{INK}" stroke-width="2"')

    def svg(self):
        sea = self.arena["sea"]
        self.add(box(0, sea["level"] + 10, 2 * VIEW_WIDTH, VIEW_WIDTH), LIQUIDS[sea["liquid"]], "")
        for pool in self.each("lavaPools"):
            self.add(box(*pool["at"], pool["width"], pool["depth"]), LIQUIDS["lava"], "")
        self.draw_land()
        self.draw_platforms()
        self.draw_spinners()
        self.draw_pieces()
        top, bottom = SKY
        frame = f'x="-{HALF_WIDTH}" y="-{HALF_HEIGHT}" width="{2 * HALF_WIDTH}" height="{2 * HALF_HEIGHT}" rx="14"'
        return "\n".join([
            '<svg xmlns="http://www.w3.org/2000/svg" width="440" height="264" viewBox="-220 -132 440 264">',
            '  <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">',
            f'    <stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/>',
            "  </linearGradient></defs>",
            f'  <rect {frame} fill="url(#sky)"/>',
            '  <g stroke-linejoin="round">', *self.shapes, "  </g>",
            f'  <rect {frame} fill="none" stroke="{INK}" stroke-width="12"/>',
            "</svg>\n",
        ])


def load(folder):
    return [json.loads(file.read_text()) for file in sorted((ASSETS / folder).glob("*.json"))]


def main():
    folder = ASSETS / "art" / "arenas"
    folder.mkdir(exist_ok=True)
    for index, arena in enumerate(load("arenas")):
        (folder / f"{index + 1}.svg").write_text(Picture(arena).svg())


if __name__ == "__main__":
    main()
