#!/usr/bin/env python3
"""Draws every picture the shipped content names, under assets/.

    python3 tools/make_pictures.py [assets-folder]
    python3 tools/make_pictures.py --built-in    # only the pictures compiled into the program

Needs Pillow (Debian: python3-pil). Deterministic: each picture is drawn from its own seed.
Run make_content.py first; both build the same world (tools/world.py).
"""
import math
import os
import pathlib
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_content as C  # noqa: E402
import world as W  # noqa: E402

SCREEN = (1274, 691)
HEADER = (897, 42)
LOGO = (260, 150)
PORTRAIT = (160, 160)
BELT = (300, 150)
PREVIEW = (556, 326)
QUALITY = 70

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

PALETTES = {  # background, accent, text
    "ZPG": ((18, 24, 64), (236, 190, 60), (245, 245, 250)),
    "IVA": ((52, 52, 58), (214, 96, 40), (240, 236, 230)),
    "HKP": ((120, 18, 30), (250, 250, 250), (255, 230, 120)),
    "ARC": ((20, 70, 40), (230, 210, 150), (250, 250, 240)),
    "VTW": ((70, 20, 80), (230, 120, 200), (250, 240, 250)),
    "DGC": ((120, 80, 40), (240, 200, 120), (30, 20, 10)),
    "HLW": ((20, 90, 120), (250, 240, 200), (250, 250, 255)),
}


def font(size, serif=False):
    try:
        return ImageFont.truetype(FONT_SERIF if serif else FONT_BOLD, size)
    except OSError:
        return ImageFont.load_default()


def save(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").save(path, "JPEG", quality=QUALITY, optimize=True)


def seeded(name):
    """The random stream of one picture. Pictures of the game folder pass their name within it
    (tree_name), never a full path, so every checkout draws the same files."""
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)) + W.SEED)


def tree_name(root, path):
    """A file's name within the game folder, with forward slashes on every system."""
    return pathlib.PurePath(os.path.relpath(path, root)).as_posix()


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", size)
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(top, bottom, y / max(1, h - 1)))
    return img


def centred(d, box, text, fnt, fill, shadow=None):
    x0, y0, x1, y1 = box
    l, t, r, b = d.textbbox((0, 0), text, font=fnt)
    x = x0 + (x1 - x0 - (r - l)) / 2 - l
    y = y0 + (y1 - y0 - (b - t)) / 2 - t
    if shadow:
        d.text((x + 2, y + 2), text, font=fnt, fill=shadow)
    d.text((x, y), text, font=fnt, fill=fill)


def fit_font(d, text, width, start, serif=False):
    size = start
    while size > 8:
        f = font(size, serif)
        l, _, r, _ = d.textbbox((0, 0), text, font=f)
        if r - l <= width:
            return f
        size -= 1
    return font(8, serif)


def ring(d, w, h, rng, ropes=((200, 40, 40), (240, 240, 240), (40, 60, 200))):
    """A wrestling ring seen from the crowd: apron, mat, posts and three ropes."""
    cx, base = w // 2, int(h * 0.86)
    half_front, half_back, depth = int(w * 0.34), int(w * 0.24), int(h * 0.22)
    mat = [(cx - half_front, base), (cx + half_front, base),
           (cx + half_back, base - depth), (cx - half_back, base - depth)]
    d.polygon(mat, fill=(200, 200, 210))
    d.rectangle([cx - half_front, base, cx + half_front, base + int(h * 0.08)], fill=(30, 30, 36))
    posts = [(cx - half_front, base), (cx + half_front, base), (cx + half_back, base - depth),
             (cx - half_back, base - depth)]
    for i, rope in enumerate(ropes):
        lift = int(h * 0.05) * (i + 1)
        pts = [(x, y - lift) for x, y in posts]
        d.line([pts[3], pts[2]], fill=rope, width=3)
        d.line([pts[0], pts[3]], fill=rope, width=4)
        d.line([pts[1], pts[2]], fill=rope, width=4)
        d.line([pts[0], pts[1]], fill=rope, width=5)
    for x, y in posts:
        d.rectangle([x - 6, y - int(h * 0.19), x + 6, y], fill=(60, 60, 70))


def crowd(d, w, h, rng, top, bottom, colour):
    for _ in range(int(w * (bottom - top) / 60)):
        x = rng.randint(0, w)
        y = rng.randint(top, bottom)
        r = rng.randint(3, 6)
        c = mix(colour, (255, 255, 255), rng.random() * 0.3)
        d.ellipse([x - r, y - r, x + r, y + r], fill=c)


def spotlights(img, rng, count, colour=(255, 250, 220)):
    w, h = img.size
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    for _ in range(count):
        x = rng.randint(0, w)
        tx = rng.randint(int(w * 0.3), int(w * 0.7))
        spread = rng.randint(60, 140)
        d.polygon([(x - 8, 0), (x + 8, 0), (tx + spread, int(h * 0.8)),
                   (tx - spread, int(h * 0.8))], fill=colour + (38,))
    layer = layer.filter(ImageFilter.GaussianBlur(12))
    return Image.alpha_composite(img.convert("RGBA"), layer).convert("RGB")


def arena(size, seed, sky, floor, crowd_colour):
    rng = seeded(seed)
    w, h = size
    img = gradient(size, sky, floor)
    d = ImageDraw.Draw(img)
    crowd(d, w, h, rng, int(h * 0.35), int(h * 0.75), crowd_colour)
    img = spotlights(img, rng, 5)
    d = ImageDraw.Draw(img)
    ring(d, w, h, rng)
    return img


# ----------------------------------------------------------------------------- program's own

def title_picture(path):
    img = arena(SCREEN, "titlebg", (8, 10, 30), (40, 14, 60), (70, 60, 110))
    d = ImageDraw.Draw(img)
    centred(d, (0, 60, SCREEN[0], 200), "TURNBRAWL", font(120), (250, 210, 80), (0, 0, 0))
    centred(d, (0, 200, SCREEN[0], 260), "ZENTHAR EDITION", font(44), (235, 235, 250), (0, 0, 0))
    save(img, path)


def screen_pictures(root, folder, tint, caption):
    """Headings, backgrounds and loading pictures of one images folder under the game folder root."""
    for name, (a, b) in {"header_standard.jpg": ((30, 40, 90), (80, 110, 190)),
                         "header_steel.jpg": ((60, 64, 70), (150, 156, 166)),
                         "header_ember.jpg": ((90, 20, 10), (210, 110, 40))}.items():
        img = Image.new("RGB", HEADER)
        d = ImageDraw.Draw(img)
        for x in range(HEADER[0]):
            t = 0.5 + 0.5 * math.sin(x / HEADER[0] * math.pi)
            d.line([(x, 0), (x, HEADER[1])], fill=mix(a, b, t))
        d.line([(0, 1), (HEADER[0], 1)], fill=mix(b, (255, 255, 255), 0.5), width=2)
        save(img, os.path.join(folder, "Screens", name))
    backgrounds = {"bg_normal1.jpg": ((12, 16, 40), (34, 44, 90)),
                   "bg_normal2.jpg": ((20, 12, 34), (60, 30, 80)),
                   "bg_steel.jpg": ((28, 30, 34), (70, 74, 82)),
                   "bg_dusk.jpg": ((40, 16, 14), (110, 60, 30))}
    for name, (a, b) in backgrounds.items():
        path = os.path.join(folder, "Screens", name)
        rng = seeded(tree_name(root, path))
        img = gradient(SCREEN, mix(a, tint, 0.15), b)
        d = ImageDraw.Draw(img)
        for _ in range(26):  # faint rope lines and rings, dark enough for text to stay readable
            y = rng.randint(0, SCREEN[1])
            d.line([(0, y), (SCREEN[0], y + rng.randint(-80, 80))],
                   fill=mix(b, (255, 255, 255), 0.08), width=rng.randint(1, 3))
        for _ in range(8):
            x, y, r = rng.randint(0, SCREEN[0]), rng.randint(0, SCREEN[1]), rng.randint(40, 180)
            d.ellipse([x - r, y - r, x + r, y + r], outline=mix(b, (255, 255, 255), 0.1), width=2)
        save(img.filter(ImageFilter.GaussianBlur(1)), path)
    for name, (sky, floor) in {"loading_standard.jpg": ((6, 8, 26), (30, 30, 70)),
                               "loading_arena.jpg": ((20, 6, 6), (70, 30, 20))}.items():
        path = os.path.join(folder, "Screens", name)
        img = arena(SCREEN, tree_name(root, path), sky, floor, (90, 80, 120))
        d = ImageDraw.Draw(img)
        centred(d, (0, 30, SCREEN[0], 110), caption, font(48),
                (240, 240, 250), (0, 0, 0))
        save(img, path)


def built_in_pictures(folder):
    """The pictures compiled into the program: the default title picture, and the title menu's
    logo, link strip and link pictures. Drawn at the size each control shows them."""
    img = arena(SCREEN, "title_default", (10, 6, 24), (60, 18, 30), (110, 60, 70))
    d = ImageDraw.Draw(img)
    centred(d, (0, 60, SCREEN[0], 200), "TURNBRAWL", font(120), (240, 240, 250), (0, 0, 0))
    centred(d, (0, 200, SCREEN[0], 260), "ZENTHAR EDITION", font(44), (250, 200, 70), (0, 0, 0))
    save(img, os.path.join(folder, "title_default.jpg"))

    gold, ink = (250, 210, 80), (14, 16, 36)
    logo = gradient((324, 117), (20, 24, 60), (6, 8, 20))
    d = ImageDraw.Draw(logo)
    d.rectangle([3, 3, 320, 113], outline=gold, width=2)
    centred(d, (0, 8, 324, 72), "TURNBRAWL", fit_font(d, "TURNBRAWL", 290, 52), gold, (0, 0, 0))
    centred(d, (0, 70, 324, 108), "ZENTHAR EDITION", font(20), (235, 235, 250))
    save_png(logo, os.path.join(folder, "about_logo.png"))

    # The strip along the top of the menu: the site's name on the left, four round icons on the
    # right where the four link areas lie (their left edges at 776, 824, 880 and 936 pixels).
    strip = gradient((990, 46), (24, 28, 70), (10, 12, 30))
    d = ImageDraw.Draw(strip)
    d.rectangle([0, 0, 989, 45], outline=gold, width=1)
    d.text((18, 9), "turnbrawl.example.org  -  the official home of Turnbrawl", font=font(19), fill=gold)
    icons = (("f", (60, 90, 170)), ("t", (40, 150, 220)), ("r", (240, 90, 40)), ("y", (210, 30, 30)))
    for (letter, colour), left in zip(icons, (776, 824, 880, 936)):
        cx = left + 28
        d.ellipse([cx - 19, 4, cx + 19, 42], fill=colour, outline=(250, 250, 250), width=2)
        centred(d, (cx - 19, 4, cx + 19, 42), letter, font(22), (255, 255, 255))
    save_png(strip, os.path.join(folder, "socials_strip.png"))

    for name, caption, top, bottom in (("shop.png", "TURNBRAWL SHOP", (120, 30, 40), (40, 8, 14)),
                                       ("forum.png", "TURNBRAWL FORUM", (20, 80, 60), (6, 30, 22))):
        pic = gradient((224, 93), top, bottom)
        d = ImageDraw.Draw(pic)
        d.rectangle([2, 2, 221, 90], outline=(250, 250, 250), width=2)
        centred(d, (0, 10, 224, 60), caption, fit_font(d, caption, 200, 24), (255, 255, 255), ink)
        centred(d, (0, 58, 224, 86), "click to visit", font(13), (240, 230, 200))
        save_png(pic, os.path.join(folder, name))
    feud_bars(folder)
    weekly_show_pictures(folder)


def feud_bars(folder):
    """The feuds screen's heat bars, 675 x 35, stretched to a feud's heat: red at full heat, dark
    blue once the feud has cooled, and yellow shading to orange-red while it warms up."""
    size = (675, 35)
    for name, left, right in (("FeudHot.png", (200, 20, 20), (200, 20, 20)),
                              ("FeudCold.png", (20, 30, 110), (20, 30, 110)),
                              ("FeudWarm.png", (250, 220, 40), (235, 70, 25))):
        bar = Image.new("RGB", size)
        d = ImageDraw.Draw(bar)
        for x in range(size[0]):
            d.line([(x, 0), (x, size[1] - 1)], fill=mix(left, right, x / (size[0] - 1)))
        # A lighter band along the top gives the bar some depth.
        band = Image.new("RGB", (size[0], 6), (255, 255, 255))
        bar.paste(Image.blend(bar.crop((0, 4, size[0], 10)), band, 0.35), (0, 4))
        save_png(bar, os.path.join(folder, name))


def weekly_show_pictures(folder):
    """The weekly shows screen's tiles, 295 x 170 like a slot tile: a locked slot, a free slot
    that takes a new A-Show or B-Show, and the logo of a show without one of its own."""
    size = (295, 170)
    for name, caption, top, bottom, sign in (
            ("LockedPic.png", "LOCKED", (48, 48, 56), (18, 18, 22), "lock"),
            ("AddAShowPic.png", "ADD AN A-SHOW", (24, 80, 40), (8, 30, 14), "plus"),
            ("AddBShowPic.png", "ADD A B-SHOW", (24, 50, 100), (8, 16, 40), "plus")):
        pic = gradient(size, top, bottom)
        d = ImageDraw.Draw(pic)
        d.rectangle([2, 2, size[0] - 3, size[1] - 3], outline=(200, 200, 210), width=2)
        cx, cy = size[0] // 2, 62
        if sign == "lock":
            d.arc([cx - 20, cy - 40, cx + 20, cy], 180, 360, fill=(210, 210, 220), width=7)
            d.rectangle([cx - 30, cy - 20, cx + 30, cy + 24], fill=(210, 210, 220))
            d.ellipse([cx - 6, cy - 6, cx + 6, cy + 6], fill=(40, 40, 48))
        else:
            d.ellipse([cx - 34, cy - 34, cx + 34, cy + 34], outline=(240, 240, 240), width=4)
            d.rectangle([cx - 5, cy - 22, cx + 5, cy + 22], fill=(240, 240, 240))
            d.rectangle([cx - 22, cy - 5, cx + 22, cy + 5], fill=(240, 240, 240))
        centred(d, (0, 112, size[0], 156), caption, fit_font(d, caption, 260, 24), (245, 245, 245), (0, 0, 0))
        save_png(pic, os.path.join(folder, name))
    logo = gradient(size, (30, 30, 40), (6, 6, 10))
    d = ImageDraw.Draw(logo)
    d.rectangle([6, 6, size[0] - 7, size[1] - 7], outline=(250, 210, 80), width=3)
    centred(d, (0, 30, size[0], 100), "WEEKLY", fit_font(d, "WEEKLY", 240, 48), (250, 210, 80), (0, 0, 0))
    centred(d, (0, 96, size[0], 140), "SHOW", font(30), (235, 235, 245), (0, 0, 0))
    save_png(logo, os.path.join(folder, "DefaultLogo.png"))


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").save(path, "PNG", optimize=True)


# ----------------------------------------------------------------------------- the pack

def emblem(size, key, title, subtitle=None, shape="shield"):
    bg, accent, text = PALETTES[key]
    w, h = size
    img = gradient(size, mix(bg, (0, 0, 0), 0.3), bg)
    d = ImageDraw.Draw(img)
    rng = seeded(title)
    if shape == "shield":
        r = (h - (34 if subtitle else 12)) // 2
        cx, cy = w // 2, r + 6
        pts = [(cx - r, cy - r), (cx + r, cy - r), (cx + r, cy + r // 3), (cx, cy + r),
               (cx - r, cy + r // 3)]
        d.polygon(pts, fill=accent)
        inner = [(x + (cx - x) * 0.12, y + (cy - y) * 0.12) for x, y in pts]
        d.polygon(inner, fill=bg)
        centred(d, (cx - r, cy - r, cx + r, cy + r // 2), key, font(int(r * 0.7)), accent)
    else:  # a banner for shows
        d.rectangle([8, h // 2 - 34, w - 8, h // 2 + 34], fill=accent)
        d.polygon([(0, h // 2 - 34), (18, h // 2), (0, h // 2 + 34)], fill=bg)
        d.polygon([(w, h // 2 - 34), (w - 18, h // 2), (w, h // 2 + 34)], fill=bg)
        for _ in range(12):
            x, y = rng.randint(0, w), rng.randint(0, h)
            d.ellipse([x - 1, y - 1, x + 1, y + 1], fill=accent)
        f = fit_font(d, title, w - 50, 30)
        centred(d, (20, h // 2 - 34, w - 20, h // 2 + 34), title, f, bg)
    if subtitle:
        f = fit_font(d, subtitle, w - 16, 16)
        centred(d, (0, h - 26, w, h - 4), subtitle, f, text)
    return img


def portrait(path, w):
    rng = seeded(w["names"])
    size = PORTRAIT
    bg = (rng.randint(30, 110), rng.randint(30, 110), rng.randint(40, 130))
    img = gradient(size, mix(bg, (255, 255, 255), 0.25), bg)
    d = ImageDraw.Draw(img)
    skin = rng.choice([(241, 206, 180), (224, 172, 135), (198, 134, 94), (141, 85, 54),
                       (92, 56, 36), (250, 220, 196)])
    cx = size[0] // 2
    shirt = (rng.randint(0, 255), rng.randint(0, 255), rng.randint(0, 255))
    if w["kind"] != "wrestler":
        shirt = (30, 30, 40)  # suits for the people behind the curtain
    d.ellipse([cx - 62, 112, cx + 62, 220], fill=skin if w["kind"] == "wrestler" else shirt)
    if w["kind"] == "wrestler":
        d.rectangle([cx - 62, 150, cx + 62, 160], fill=shirt)
    else:
        d.polygon([(cx - 10, 112), (cx + 10, 112), (cx, 150)], fill=(230, 230, 235))
    d.rectangle([cx - 14, 92, cx + 14, 122], fill=skin)
    hair = rng.choice([(20, 16, 14), (90, 60, 30), (200, 160, 80), (150, 40, 20),
                       (120, 120, 125), (230, 230, 230)])
    if w["gender"] == "Female":  # long hair falling past the shoulders
        d.ellipse([cx - 40, 22, cx + 40, 100], fill=hair)
        d.rectangle([cx - 40, 60, cx - 24, 130], fill=hair)
        d.rectangle([cx + 24, 60, cx + 40, 130], fill=hair)
    d.ellipse([cx - 30, 30, cx + 30, 104], fill=skin)
    if rng.random() < 0.15 and w["kind"] == "wrestler":  # a mask
        mask = (rng.randint(0, 255), rng.randint(0, 255), rng.randint(0, 255))
        d.ellipse([cx - 31, 29, cx + 31, 105], fill=mask)
        d.ellipse([cx - 18, 55, cx - 6, 65], fill=(255, 255, 255))
        d.ellipse([cx + 6, 55, cx + 18, 65], fill=(255, 255, 255))
    else:
        if w["gender"] == "Male" and rng.random() < 0.7:
            d.chord([cx - 31, 26, cx + 31, 70], 180, 360, fill=hair)
        elif w["gender"] == "Female":
            d.chord([cx - 31, 26, cx + 31, 66], 180, 360, fill=hair)
        d.ellipse([cx - 16, 60, cx - 8, 66], fill=(30, 30, 30))
        d.ellipse([cx + 8, 60, cx + 16, 66], fill=(30, 30, 30))
        d.arc([cx - 12, 76, cx + 12, 92], 20, 160, fill=(90, 40, 40), width=2)
        if w["gender"] == "Male" and rng.random() < 0.35:
            d.chord([cx - 26, 70, cx + 26, 108], 0, 180, fill=hair)
    save(img, path)


def belt(path, key, name, level):
    bg, accent, text = PALETTES[key]
    rng = seeded(name)
    img = gradient(BELT, (24, 24, 28), (56, 56, 64))
    d = ImageDraw.Draw(img)
    strap = rng.choice([(20, 20, 20), (110, 20, 20), (20, 40, 110), (230, 230, 230)])
    d.rounded_rectangle([6, 48, BELT[0] - 6, 104], radius=24, fill=strap)
    gold = (222, 184, 70) if level in ("U", "M") else (190, 196, 206)
    for x in (40, BELT[0] - 40):
        d.ellipse([x - 22, 56, x + 22, 96], fill=gold, outline=mix(gold, (0, 0, 0), 0.4), width=2)
    d.ellipse([BELT[0] // 2 - 78, 14, BELT[0] // 2 + 78, 136], fill=gold,
              outline=mix(gold, (0, 0, 0), 0.4), width=3)
    d.ellipse([BELT[0] // 2 - 52, 34, BELT[0] // 2 + 52, 116], fill=bg)
    centred(d, (BELT[0] // 2 - 50, 40, BELT[0] // 2 + 50, 110), key, font(30), accent)
    save(img, path)


# The recap caption's label on the message screen in pixels (x, width, height; its twips over 15),
# and its top at each of the slide's positions. Its lines may fall anywhere in that rectangle: they
# are centred up and down, and a long caption fills its width.
CAPTION = (272, 705, 121)
CAPTION_TOP = {"top": 8, "bottom": 560}
BLOCK = 16  # a JPEG block with its halved colour samples
BAND_LUMINANCE = 0.18  # white text and black text stand apart from it alike, by 4.6:1


def luminance(c):
    """The relative luminance of an sRGB colour, as contrast ratios are reckoned."""
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2])


def band_colour(tint):
    """A grey with a touch of the promotion's colour, lightened or darkened to BAND_LUMINANCE."""
    base = mix((128, 128, 128), tint, 0.25)
    low, high = 0.0, 255 / max(base)
    for _ in range(40):
        k = (low + high) / 2
        low, high = (k, high) if luminance(tuple(v * k for v in base)) < BAND_LUMINANCE else (low, k)
    return tuple(round(v * low) for v in base)


def caption_band(img, position, bg, accent):
    """The band the recap caption is read on: one even mid grey under the caption's whole label.
    It reaches out to whole JPEG blocks, so that no block the label covers holds anything else:
    half a block further along, and a whole block further up and down, which leaves the edge
    facing the picture a block row of its own for an accent rule. Clipped to the picture."""
    x, width, height = CAPTION
    top = CAPTION_TOP[position]
    w, h = img.size

    def out(start, end, margin, limit):
        return max((start - margin) // BLOCK * BLOCK, 0), min(-(-(end + margin) // BLOCK) * BLOCK, limit)

    x0, x1 = out(x, x + width, BLOCK // 2, w)
    y0, y1 = out(top, top + height, BLOCK, h)
    d = ImageDraw.Draw(img)
    d.rectangle([x0, y0, x1 - 1, y1 - 1], fill=band_colour(bg))
    rule = y1 - 4 if y0 == 0 else y0
    d.rectangle([x0, rule, x1 - 1, rule + 3], fill=accent)


def recap_picture(root, path, key, n, logo, position):
    bg, accent, _ = PALETTES[key]
    seed = tree_name(root, path)
    img = arena(SCREEN, seed, mix(bg, (0, 0, 0), 0.6), bg, mix(accent, bg, 0.5))
    if n == 1:
        img.paste(logo.resize((390, 225)), (SCREEN[0] // 2 - 195, 230))
    elif n == 2:
        d = ImageDraw.Draw(img)
        rng = seeded(seed)
        for i in range(2):  # two silhouettes squaring off in the ring
            x = SCREEN[0] // 2 + (-140 if i == 0 else 140)
            d.ellipse([x - 30, 300, x + 30, 360], fill=(10, 10, 14))
            d.polygon([(x - 60, 370), (x + 60, 370), (x + 40, 520), (x - 40, 520)],
                      fill=(10, 10, 14))
            d.line([(x, 380), (x + (70 if i == 0 else -70), 330 + rng.randint(0, 30))],
                   fill=(10, 10, 14), width=22)
    else:
        d = ImageDraw.Draw(img)
        d.rectangle([SCREEN[0] // 2 - 230, 250, SCREEN[0] // 2 + 230, 470], fill=(12, 12, 18))
        centred(d, (SCREEN[0] // 2 - 220, 260, SCREEN[0] // 2 + 220, 460), "THE BOOK IS YOURS",
                font(36), accent)
    caption_band(img, position, bg, accent)
    save(img, path)


def draw_all(root):
    world = W.build_world()
    own = os.path.join(root, "Images")
    title_picture(os.path.join(own, "Screens", "titlebg.jpg"))
    screen_pictures(root, own, (30, 40, 90), "TURNBRAWL")

    pack = os.path.join(root, "Data Packs", W.PACK, "Images")
    screen_pictures(root, pack, (60, 30, 90), W.PACK_TITLE)
    for p in W.PROMOTIONS:
        key = p["key"]
        names = C.logo_names(p)
        logo = emblem(LOGO, key, p["name"], p["name"])
        save(logo, os.path.join(pack, names["logo"]))
        for k, slot in enumerate(p["slots"]):
            if slot:
                save(emblem(LOGO, key, slot[0], shape="banner"), os.path.join(pack, names["slots"][k]))
        if p["split"]:
            save(emblem(LOGO, key, p["brand1"], shape="banner"), os.path.join(pack, names["brand1"]))
            save(emblem(LOGO, key, p["brand2"], shape="banner"), os.path.join(pack, names["brand2"]))
        for m, show in enumerate(p["bigshows"]):
            if show != "-":
                save(emblem(LOGO, key, show, shape="banner"), os.path.join(pack, names["big"][m]))
        recap = C.recap_slides(p, world)
        for i in range(0, len(recap), 3):
            recap_picture(root, os.path.join(pack, "Recap", recap[i]), key, i // 3 + 1, logo, recap[i + 1])
    for t in world["titles"]:
        if t[19] != "-":
            belt(os.path.join(pack, "Championships", t[19]), t[0], t[1], t[18])
    for w in world["workers"]:
        if w["picture"] in ("own", "auto"):
            portrait(os.path.join(pack, "People", W.slug(w["names"]) + ".jpg"), w)
    prev = arena(PREVIEW, "preview", (10, 10, 40), (50, 20, 70), (90, 80, 130))
    d = ImageDraw.Draw(prev)
    centred(d, (0, 20, PREVIEW[0], 90), W.PACK_TITLE, font(34), (250, 220, 120), (0, 0, 0))
    save(prev, os.path.join(pack, "preview.jpg"))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    if sys.argv[1:] == ["--built-in"]:  # only the pictures compiled into the program
        built_in_pictures(os.path.join(here, "..", "src", "ui", "pictures"))
    else:
        target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
        draw_all(target)
        built_in_pictures(os.path.join(here, "..", "src", "ui", "pictures"))
