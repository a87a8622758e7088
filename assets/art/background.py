"""A willow on a sandy sea shore under an overcast sky, made to look like a faded colour photograph.

Places and lengths are in pixels of the finished picture, colours are red, green and blue from 0 to 255.
Every random choice has a fixed seed, so the picture comes out the same each time.
"""

import cairo
import numpy as np
from PIL import Image, ImageDraw
from scipy import interpolate, ndimage, spatial

WIDTH, HEIGHT = 984, 681
SCALE = 2
Y, X = np.mgrid[: HEIGHT * SCALE, : WIDTH * SCALE].astype(np.float32) / SCALE
HORIZON = 371 - (X - 600) * 23 / 384
TOWER_X, TOWER_FOOT = 739, 440

SKY_COLOURS = {
    (0, 0): (120, 132, 124), (330, 0): (165, 167, 150), (600, 0): (136, 148, 140), (800, 0): (86, 112, 114),
    (984, 0): (40, 82, 90), (984, 130): (96, 118, 118), (780, 130): (156, 160, 146), (520, 150): (200, 190, 164),
    (250, 170): (192, 184, 160), (700, 260): (203, 191, 163), (984, 260): (165, 166, 149),
    (600, 370): (200, 189, 162), (984, 350): (190, 182, 158), (0, 400): (170, 168, 148),
}
WATERLINE = [(0, 412), (380, 436), (520, 464), (600, 492), (676, 532), (742, 580), (800, 632), (846, 681), (930, 800)]
CROWN = [
    (-50, -50), (105, -50), (165, 25), (130, 80), (195, 125), (190, 165), (275, 190), (320, 228), (385, 200),
    (440, 212), (475, 240), (530, 232), (590, 262), (614, 300), (590, 345), (584, 385), (604, 430), (584, 475),
    (618, 530), (575, 566), (490, 568), (440, 544), (385, 562), (325, 548), (285, 478), (200, 440),
    (110, 425), (40, 455), (-50, 470),
]
LIMBS = [  # The width at the base, and the course.
    (54, [(-22, 556), (32, 510), (100, 436), (190, 350), (320, 300), (470, 300), (570, 350)]),
    (26, [(0, 546), (84, 514), (172, 478), (290, 420), (420, 440), (540, 520)]),
    (26, [(0, 530), (30, 380), (60, 230), (95, 90), (110, 0)]),
]
BARE_BRANCHES = [
    (6.5, [(235, 290), (262, 200), (268, 130), (252, 62), (246, -10)]),
    (8.0, [(250, 300), (300, 205), (326, 135), (338, 62), (366, -15)]),
    (6.0, [(290, 290), (352, 208), (394, 148), (420, 84), (456, 22)]),
    (3.6, [(360, 270), (412, 210), (446, 172), (476, 122)]),
    (3.6, [(215, 240), (222, 160), (216, 105), (222, 48)]),
]


def ramp(value, start, end):
    """Rises smoothly from 0 at start to 1 at end; end may be the smaller."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def mix(under, over, amount):
    return under + (np.asarray(over, np.float32) - under) * np.clip(amount, 0, 1)[..., None]


def blur(field, down, across=None):
    sigmas = (down * SCALE, (down if across is None else across) * SCALE, 0)
    return ndimage.gaussian_filter(field, sigmas[: field.ndim])


def patch(x, y, half_width, half_height):
    return np.exp(-(((X - x) / half_width) ** 2) - ((Y - y) / half_height) ** 2)


def sample(field, x, y):
    return ndimage.map_coordinates(field, [y * SCALE, x * SCALE], order=1, mode="nearest")


def noise(u, v, seed, octaves=4, gain=0.5):
    """Fractal noise of about unit spread, with features about one unit of u and v wide."""
    table = ndimage.gaussian_filter(np.random.default_rng(seed).normal(size=(1024, 1024)), 3, mode="wrap")
    table = (table / table.std()).astype(np.float32)
    total = 0
    for octave in range(octaves):
        place = [(axis * 8 * 2.03**octave + 137 * octave) % 1023 for axis in (v, u)]
        total += gain**octave * ndimage.map_coordinates(table, place, order=1)
    return total * (1 - gain**2) ** 0.5


def ground_plane():
    """Where on the level ground each pixel looks: to the side and ahead, in heights of the camera."""
    drop = np.maximum(Y - HORIZON, 0) + 7
    return (X - 560) / drop, 800 / drop


def spline(points, count):
    points = np.array(points, float)
    return interpolate.CubicSpline(np.linspace(0, 1, len(points)), points)(np.linspace(0, 1, count))


def new_layer():
    pen = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, WIDTH * SCALE, HEIGHT * SCALE))
    pen.scale(SCALE, SCALE)
    pen.set_line_cap(cairo.LINE_CAP_ROUND)
    return pen


def layer_pixels(pen):
    """The layer's colours, already multiplied by its opacity, and the opacity."""
    pen.get_target().flush()
    words = np.frombuffer(pen.get_target().get_data(), np.uint32).reshape(X.shape)
    return np.dstack([words >> shift & 255 for shift in (16, 8, 0)]).astype(np.float32), (words >> 24) / 255


def lay_over(image, pen):
    colours, opacity = layer_pixels(pen)
    return image * (1 - opacity[..., None]) + colours


def stroke(pen, points, widths, colour):
    pen.set_source_rgb(*np.divide(colour, 255))
    for start, end, width in zip(points, points[1:], np.broadcast_to(widths, len(points))):
        pen.set_line_width(width)
        pen.move_to(*start[:2])
        pen.line_to(*end[:2])
        pen.stroke()


def sky():
    """A bright high sheet of cloud with two broken, darker decks below it, all receding to the horizon."""
    tones = interpolate.RBFInterpolator(list(SKY_COLOURS), list(SKY_COLOURS.values()))
    image = tones(np.column_stack([X.ravel(), Y.ravel()])).reshape(*X.shape, 3)
    height = np.maximum(HORIZON - Y, 0)
    u, v = (X - 560) / (height + 130), 900 / (height + 130)
    u, v = u + 0.03 * noise(u * 5, v * 5, 1), v + 0.035 * noise(u * 5, v * 5, 2)
    clearness = ramp(height, -30, 170)
    image *= 1 + (0.03 * noise(u * 2, v * 2.6, 3, 6, 0.55) * clearness)[..., None]
    for seed, size, shade in (4, 2.3, (0.89, 0.905, 0.93)), (7, 1.5, (0.83, 0.86, 0.90)):
        cloud = noise(u * size + 0.3 * v, v * size * 1.25, seed, 7, 0.56)
        soft = blur(cloud, 2.5)
        relief = sample(soft, X + 2, Y - 6) - soft
        image = mix(image, image * shade, ramp(cloud, -0.25, 1.0) * clearness)
        image *= 1 + (0.035 - 0.05 * np.tanh(relief * 1.5) * ramp(cloud, -0.9, 0.2) * clearness)[..., None]
    return image


def offshore():
    """How far each pixel is out from the water's edge, in heights of the camera; negative on the beach."""
    u, v = ground_plane()
    x, y = spline(WATERLINE, 200).T
    across = (X - np.interp(Y, y, x, left=-400)) / (np.maximum(Y - HORIZON, 0) + 7)
    return across + 0.055 * noise(u * 1.5, v * 2.2, 10, 4, 0.42)


def sand(sky_image, out):
    u, v = ground_plane()
    trodden = ramp(out, -0.3, -0.9)
    bumps = noise(X / 46, v * 5, 11, 5, 0.56)
    hollows = ramp(noise(X / 24, v * 7, 12, 3, 0.4), 0.7, 2.0)
    relief = np.tanh(np.gradient(bumps - 2.2 * hollows, axis=0) * SCALE * 1.5)
    grit = noise(X / 1.3, Y / 0.9, 13, 2, 0.7)
    tone = 1 + 0.04 * noise(u * 1.2, v * 1.6, 14) + (0.03 + 0.13 * trodden) * relief - 0.1 * hollows * trodden
    image = (tone + 0.045 * grit)[..., None] * (145, 124, 104)
    damp = ramp(out + 0.04 * noise(out * 7, v * 2.5, 15), -0.7, -0.36)
    image = mix(image, image * (0.66, 0.68, 0.71), damp)
    gloss = ramp(out + 0.06 * noise(u * 4, v * 11, 16), -0.3, 0.02)
    mirrored_sky = np.dstack([sample(band, X, 2 * HORIZON - Y + 14 * bumps) for band in sky_image.transpose(2, 0, 1)])
    return mix(image, mirrored_sky, 0.35 * gloss)


def beach_litter(out):
    """Pebbles, bits of shell and fallen leaves, most of them along the last tide's mark."""
    rng, pen = np.random.default_rng(17), new_layer()
    for x, y in rng.uniform((0, 500), (WIDTH, HEIGHT - 1), (3000, 2)):
        inland = -out[int(y * SCALE), int(x * SCALE)]
        if inland < 0.15 or rng.random() > 0.15 + np.exp(-(((inland - 0.6) / 0.08) ** 2)):
            continue
        size = min(rng.lognormal(-0.2, 0.5), 2.6) * (y - 380) / 240
        body = np.array([(x, y), (x + rng.uniform(0, 1.5) * size, y + rng.normal(0, 0.5))])
        stroke(pen, body + (0.3, 0.4 * size), size * 1.2, (58, 50, 45))
        stroke(pen, body, size, np.multiply((112, 100, 84), rng.uniform(0.55, 1.3)))
    return pen


def sea(out):
    u, v = ground_plane()
    drop = Y - HORIZON
    swell = noise(u * 0.7, (v + 0.5 * u) * 1.1, 20, 3)
    chop = noise(u * 4.5, (v + 0.3 * u) * 4.5 + 0.4 * swell, 21, 4, 0.68)
    distant = noise(X / 16, np.sqrt(np.maximum(drop, 0)) * 3.5, 22, 3, 0.7)
    ripples = noise(u * 17, (v + 0.2 * u) * 19 + 0.5 * chop, 23, 3, 0.6) * ramp(drop, 40, 160)
    slope = 0.45 * swell + 0.65 * chop + 0.5 * ripples + 0.6 * distant * ramp(drop, 130, 20)
    image = mix(np.float32((96, 109, 110)), (109, 117, 104), ramp(drop, 4, 85))
    image = mix(image, (116, 113, 96), ramp(out, 0.9, 0.1))
    image = mix(image, (62, 79, 76), 0.55 * ramp(slope, 0, -2) * ramp(drop, -15, 50))
    image = mix(image, (178, 175, 156), 0.5 * ramp(slope, 0, 2.2) * ramp(drop, -15, 50))
    return mix(image, (170, 170, 153), 0.4 * ramp(drop, 7, -2))


def lace(u, v, seed):
    """A net of foam: 0 on its threads, growing towards the middles of the holes."""
    u, v = u + 0.22 * noise(u, v, seed, 3), v + 0.22 * noise(u, v, seed + 1, 3)
    holes = spatial.cKDTree(np.random.default_rng(seed).uniform(0, 40, (1600, 2)), boxsize=40)
    distances, _ = holes.query(np.dstack([u, v]) % 40, k=2)
    return 1 - distances[..., 0] / distances[..., 1]


def surf(image, out):
    """Each wave has a dark face, a ragged white crest and a wake of lacy foam behind it."""
    u, v = ground_plane()
    froth = noise(X / 7, Y / 3.6, 30, 4, 0.72)
    patchiness = noise(u * 3, v * 3, 31, 5, 0.65)
    net = 0.6 * lace(u * 8, v * 7, 32) + 0.4 * lace(u * 21, v * 17, 34)
    foam = ramp(out, -0.005, 0.012) * (0.7 * np.exp(-np.abs(out) / 0.22) + 0.3 * np.exp(-np.abs(out)))
    crests = ramp(out + 0.012 * froth, -0.012, 0.004) * ramp(out + 0.03 * patchiness + 0.02 * froth, 0.1, 0)
    crests *= 1 - 0.7 * ramp(net + 0.06 * froth, 0.15, 0.6)
    image = mix(image, image * 0.72, ramp(out, -0.04, 0) * ramp(out, 0.02, 0))
    for seed, (start, fall, height) in enumerate([(408, 0.02, 2), (446, 0.07, 4), (474, 0.17, 7), (508, 0.3, 7)], 40):
        front = start + fall * (X - 700) + height * 0.6 * noise(X / 70, Y / 70, seed, 4, 0.45)
        behind = (front - Y) / height
        breaking = ramp(noise(X / 75, Y / 200, seed + 10, 3), -1.0, 0.7) * ramp(out, 0.05, 0.3)
        image = mix(image, (58, 71, 66), 0.5 * np.exp(-(((behind + 0.3) / 0.8) ** 2)) * ramp(out, 0.1, 0.4))
        crests += ramp(breaking * np.exp(-((behind - 0.5) ** 2) * 1.6) * (1 + 0.3 * froth), 0.25, 0.85)
        foam += 0.6 * breaking * ramp(behind, 0, 0.6) * np.exp(-np.abs(behind) / 3.5)
    foam *= 1 + 0.35 * patchiness
    image = mix(image, (176, 175, 156), 0.3 * foam)
    bubbles = noise(X / 2.6, Y / 1.5, 36, 2, 0.7)
    threads = ramp(np.minimum(foam, 0.7) * 0.75 - net + 0.04 * bubbles, -0.14, 0.3) * ramp(foam, 0.03, 0.3)
    image = mix(image, (220, 216, 198), 0.85 * threads)
    underside = ramp(crests - sample(crests, X - 1, Y + 2.5), 0, 1)
    whiteness = 1 + 0.05 * froth + 0.035 * bubbles - 0.2 * underside
    return mix(image, whiteness[..., None] * (240, 234, 216), 0.92 * crests)


def tower():
    pen, iron, far_iron = new_layer(), (27, 31, 33), (50, 55, 55)

    def leg(side, y):
        return TOWER_X + side * np.interp(y, (220, TOWER_FOOT), (10, 33)), y

    levels = [220, 243, 269, 299, 333, 372, 417]
    for left, right, foot, colour in (-0.5, 0.62, -5, far_iron), (-1, 1, 0, iron):
        for side in left, right:
            stroke(pen, [leg(side, 220), leg(side, TOWER_FOOT + foot)], 2.2, colour)
            stroke(pen, [leg(side, TOWER_FOOT + foot - 7), leg(side, TOWER_FOOT + foot)], 4, colour)
        for top, bottom in zip(levels, levels[1:]):
            top, bottom = top - foot * (372 - top) / 250, bottom - foot * (372 - bottom) / 250
            stroke(pen, [leg(left, top), leg(right, bottom), leg(left, bottom), leg(right, top)], 0.9, colour)
    ladder = np.linspace((721, 208), (699, TOWER_FOOT - 3), 46)
    for offset in 0, 5.5:
        stroke(pen, ladder[[0, -1]] + (offset, 0), 1, iron)
    for x, y in ladder[1:]:
        stroke(pen, [(x, y), (x + 5.5, y)], 0.8, iron)
    for y in levels:
        stroke(pen, [leg(-1, y), (leg(-1, y)[0] - 6, y)], 0.9, iron)
    for across in np.linspace(-1, 1, 60):  # The drum, as upright strips: seen from below, its rims curve upwards.
        x, bulge = TOWER_X + 15 * across, 1.6 * (1 - across**2) ** 0.5
        stroke(pen, [(x, 197 - bulge), (x, 219 + bulge)], 1, np.add(iron, 24 * np.exp(-((across + 0.45) ** 2) * 7)))
        stroke(pen, [(TOWER_X + 16.5 * across, 196.5 - bulge), (TOWER_X, 189)], 0.9, iron)
    stroke(pen, [(TOWER_X - 19, 220), (TOWER_X + 19, 220)], 1.6, iron)
    stroke(pen, np.linspace((TOWER_X, 190), (TOWER_X, 165), 9), np.linspace(2.6, 0.6, 9), iron)
    stroke(pen, np.linspace((TOWER_X + 9, 175), (TOWER_X - 10, 177), 7), (4, 3, 1, 1, 2.2, 0.8, 0), iron)
    return pen


def stand_in_water(image, pen):
    """Adds the tower together with its reflection, which the ripples break up, and the wash round its feet."""
    _, opacity = layer_pixels(pen)
    below = Y - TOWER_FOOT
    sway = noise(X / 30, Y / 2.2, 60, 2) * (1 + np.abs(below) / 22)
    reflection = blur(sample(opacity, X + sway, TOWER_FOOT - below), 0.8)
    image = mix(image, (44, 54, 53), 0.75 * reflection * ramp(below, -2, 1) * ramp(below, 110, 0))
    wash = sum(patch(x, y, 8, 1.7) for x, y in [(704, 442), (723, 437), (760, 437), (773, 442)])
    return mix(lay_over(image, pen), (200, 198, 180), wash * (0.6 + 0.3 * noise(X / 3, Y, 61, 2)))


def branch(pen, rng, course, width):
    """Draws a tapering branch and, on alternate sides, the thinner ones that fork from it."""
    course = course + np.cumsum(rng.normal(0, 0.45, course.shape), axis=0) * np.linspace(0, 1, len(course))[:, None]
    widths = 0.35 + (width - 0.35) * np.linspace(1, 0, len(course)) ** 1.2
    stroke(pen, course, widths, (48, 46, 42))
    side, joint = rng.choice((-1, 1)), rng.integers(2, 5)
    while joint < len(course) - 2:
        steps = int(min(len(course) - joint + 2, 32) * rng.uniform(0.25, 0.85))
        x, y = course[joint + 1] - course[joint - 1]
        heading = np.arctan2(x, -y) + side * rng.uniform(0.4, 0.85)
        headings = 0.15 + (heading - 0.15) * np.linspace(1, 0.55, steps) + np.cumsum(rng.normal(0, 0.09, steps))
        if steps > 2:
            moves = 3.6 * np.column_stack([np.sin(headings), -np.cos(headings)])
            branch(pen, rng, course[joint] + np.cumsum([(0, 0), *moves], axis=0), max(widths[joint] * 0.5, 0.4))
        side, joint = -side, joint + rng.integers(2, 5)


def wood():
    rng, pen = np.random.default_rng(70), new_layer()
    for width, course in BARE_BRANCHES:
        branch(pen, rng, spline(course, int((course[0][1] - course[-1][1]) / 4.5)), width)
    for width, course in LIMBS:
        points, widths = spline(course, 160), np.linspace(width, 3, 160)
        stroke(pen, points, widths, (33, 31, 29))
        for _ in range(900):  # Ridges of bark, lighter on the upper side.
            start, across = rng.integers(150), rng.uniform(-0.45, 0.45)
            part = slice(start, start + rng.integers(3, 8))
            ridge = points[part] + widths[part, None] * across * 0.75 + rng.normal(0, 0.4, points[part].shape)
            stroke(pen, ridge, rng.uniform(0.5, 1.4), np.multiply((56, 52, 45), rng.uniform(0.45, 1.4) - across * 0.7))
    return pen


def crown_mask():
    mask = Image.new("1", (WIDTH + 200, HEIGHT + 200))
    ImageDraw.Draw(mask).polygon([(x + 100, y + 100) for x, y in CROWN], fill=1)
    return np.array(mask)


def grow_shoots(rng):
    """Drooping shoots, gathered in sprays, as rows of points (x, y, nearness), and a tint for each."""
    depth = ndimage.distance_transform_edt(crown_mask())
    places = np.argwhere(depth[::22, ::22] > 0) * 22
    shoots, tints = [], []
    along = np.linspace(0, 1, 22)[:, None]
    for row, column in places + rng.integers(-9, 10, places.shape):
        x, y = column - 100, row - 100
        billow = 30 * np.sin(x / 33 + 2 * np.sin(y / 70)) + 34 * np.sin((y - 0.45 * x) / 21)
        centre = np.array((x, y, 13 * depth[row, column] ** 0.5 * rng.uniform(0.1, 1) + billow + 0.2 * (y - 300)))
        heading = -0.75 + 1.1 * ramp(y, 60, 520) + 0.55 * ramp(x, 150, 600) + rng.normal(0, 0.35)
        tint, size = rng.normal(), rng.uniform(0.7, 1.25)
        for _ in range(int(11 * size)):
            angle, length = heading + rng.normal(0, 0.5), size * rng.uniform(28, 68)
            direction = np.array((np.cos(angle), np.sin(angle), rng.normal(0.2, 0.3)))
            root = centre - 30 * np.array((np.cos(heading), np.sin(heading) + 0.3, 0)) + rng.normal(0, 8, 3)
            shoots.append(root + length * (along * direction + along**2 * (-0.08, rng.uniform(0.15, 0.5), 0)))
            tints.append(tint + rng.normal(0, 0.5))
    for row, column in rng.choice(np.argwhere((depth > 0) & (depth < 12)), 170):  # Strays that fray the outline.
        angle = -1.2 + 2.4 * ramp(row - 100, 150, 580) + rng.normal(0, 0.4)
        curve = along * (np.cos(angle), np.sin(angle), 0) + along**2 * (0, 0.3, 0)
        shoots.append((column - 100, row - 100, rng.normal(30, 20)) + rng.uniform(25, 65) * curve)
        tints.append(rng.normal(-2, 1))
    return np.array(shoots), np.array(tints)


def daylight(points):
    """The share of the sky's light that reaches each point through the leaves at all the others."""
    cells = ((points - points.min(axis=0)) / 5).astype(int)
    leaves = np.zeros(cells.max(axis=0) + 1, np.float32)
    np.add.at(leaves, tuple(cells.T), 1)
    leaves = ndimage.gaussian_filter(leaves, 0.7)
    rays = [(0, -1, 0.2), (0.6, -0.8, 0.25), (-0.4, -0.8, 0.4), (0.3, -0.8, 0.55), (0.2, -0.4, 0.9)]
    light = 0
    for ray in np.array(rays):
        passed = sum(ndimage.map_coordinates(leaves, (cells + ray * step).T, order=1) for step in range(2, 36))
        light += np.exp(-0.42 * passed)
    return light / len(rays)


def leaf(pen, x, y, angle, length, breadth, colour):
    pen.save()
    pen.translate(x, y)
    pen.rotate(angle)
    pen.move_to(0, 0)
    pen.curve_to(0.25 * length, -breadth, 0.65 * length, -breadth, length, 0.4 * breadth)
    pen.curve_to(0.65 * length, 0.3 * breadth, 0.3 * length, 0.6 * breadth, 0, 0)
    pen.set_source_rgb(*colour / 255)
    pen.fill()
    pen.restore()


def foliage():
    rng, pen = np.random.default_rng(80), new_layer()
    shoots, tints = grow_shoots(rng)
    each = shoots.shape[:2]
    x, y, nearness = shoots.transpose(2, 0, 1)
    sides = np.resize((-1, 1), each[1])
    angles = np.arctan2(np.gradient(y, axis=1), np.gradient(x, axis=1)) + sides * rng.uniform(0.15, 0.8, each)
    angles += 0.3 * np.cos(angles)  # The leaves hang under their own weight.
    lengths = rng.uniform(5, 12, each) * (1 + nearness / 700)
    breadths = lengths * rng.uniform(0.07, 0.21, each)
    young = ramp(x + 0.45 * y, 330, 640)
    green = mix(np.float32((75, 80, 60)), (101, 108, 77), young) + tints[:, None, None] * (4, 3, 1)
    green = mix(green, (138, 143, 120), ramp(rng.random(each), 0.88, 1) * 0.6)  # Silvery undersides.
    light = daylight(shoots.reshape(-1, 3)).reshape(each) * rng.uniform(0.7, 1.3, each)
    colours = mix(np.float32((25, 29, 28)), green, 0.05 + 1.35 * light**1.3)
    for shoot in np.argsort(nearness.mean(axis=1)):
        stroke(pen, shoots[shoot, ::3], np.linspace(1, 0.4, 8), colours[shoot].mean(axis=0) * (0.85, 0.75, 0.75))
        for details in zip(*(values[shoot] for values in (x, y, angles, lengths, breadths, colours))):
            leaf(pen, *details)
    return pen


def tree(image):
    leaves = foliage()
    _, cover = layer_pixels(leaves)
    dapple = noise(X / 34, Y / 7, 90, 4, 0.6)
    shadow = 0.95 * patch(110, 480, 290, 75) + 0.8 * patch(470, 595, 150, 42) + 0.35 * patch(490, 636, 160, 35)
    shadow += 0.7 * patch(10, 580, 120, 20)
    image = mix(image, image * (0.32, 0.36, 0.40), shadow * (1 + 0.13 * dapple) * ramp(Y, 400, 450))
    heart = ramp(blur(cover, 13), 0.62, 0.88)  # The far side of the crown, too deep in shade to show any leaves.
    return lay_over(lay_over(mix(image, (27, 32, 30), heart), wood()), leaves)


def finish(image):
    """What a lens and old film add: softness, glare round the lights, dark corners, faded blacks and grain."""
    rng = np.random.default_rng(99)
    image = blur(image, 0.33)
    image += 0.16 * np.maximum(blur(image, 5) - image, 0)
    radius = np.hypot(X / WIDTH - 0.54, Y / HEIGHT - 0.48)
    image = mix(image, image * (0.58, 0.63, 0.66), ramp(radius, 0.36, 0.8))
    image = image * 0.93 + (14, 13, 12)
    image += 6 * blur(rng.normal(size=X.shape), 0.45)[..., None] + 7 * blur(rng.normal(size=image.shape), 1.1)
    return Image.fromarray(np.clip(image, 0, 255).round().astype(np.uint8))


def draw():
    clouds, out = sky(), offshore()
    beach = lay_over(sand(clouds, out), beach_litter(out))
    shore = surf(mix(beach, sea(out), ramp(out, -0.01, 0.25)), out)
    image = mix(clouds, shore, ramp(Y - HORIZON, -0.8, 0.8))
    return finish(tree(stand_in_water(image, tower())))
