"""The computer players' portraits, and the stranger who stands in for a missing photo."""

from pathlib import Path

from artbuild import svg
from kit.parts import fx, use
from kit.shapes import shape

# Worn over the finished portrait; the face's middle line is x = 0 and the eyes are at y = 126.
EXTRAS = {
    "patch":
    shape("M-50 104L50 136", "none", 'stroke="#1c1412" stroke-width="4"') +
    fx("bevel", shape("M6 116Q22 112 38 124Q36 144 20 143Q6 138 6 116Z", "#2a2020")),
    "monocle":
    fx(
        "shadow-s",
        '<circle cx="21" cy="127" r="16" fill="#fff" fill-opacity=".2" stroke="#f0c25c" stroke-width="3"/>' +
        shape("M35 136Q62 170 50 215", "none", 'stroke="#f0c25c" stroke-width="2" stroke-dasharray="3 1.5"')),
    "pipe":
    fx(
        "shadow-s",
        fx(
            "bevel",
            shape("M8 168Q30 166 40 186L46 184L44 166H70L68 194Q62 206 46 201Q34 196 28 180Q20 172 8 174Z", "#7a3416") +
            shape("M43 163H71V170H43Z", "url(#gold)"))) +
    shape("M57 156q-10-12 2-22t2-26", "none", 'stroke="#fff4dc" stroke-width="6" opacity=".5" filter="url(#blur-s)"'),
    "earring":
    fx("gild", '<circle cx="-53" cy="152" r="9" fill="none" stroke="#000" stroke-width="4"/>'),
    "spectacles":
    fx(
        "shadow-s",
        shape("M-38 116h32v14q0 9-9 9h-14q-9 0-9-9ZM6 116h32v14q0 9-9 9H15q-9 0-9-9ZM-6 121H6", "#fff",
              'fill-opacity=".15" stroke="#2e140c" stroke-width="3"')),
    "freckles":
    "".join(f'<circle cx="{side * x}" cy="{y}" r="1.4" fill="#a8542a"/>' for side in (-1, 1)
            for x, y in ((20, 142), (27, 146), (33, 141), (23, 150), (35, 149))),
    "feather":
    fx("shadow-s", fx("bevel-s", use("leaf", -22, 84, 2.3, -108, "#fff4dc"))) +
    use("gem", -22, 82, 0.65, tint="#c4181e"),
    "poppies":
    fx(
        "shadow-s", "".join(
            fx("bevel-s", use("flower", x, y, 0.8, tint=colour)) + use("stud", x, y)
            for x, y, colour in ((-42, 92, "#e83a34"), (-23, 74, "#fff4dc"), (0, 68, "#e83a34"), (23, 74, "#fff4dc"),
                                 (42, 92, "#e83a34")))),
    "mole":
    '<circle cx="25" cy="158" r="2.2" fill="#4a2010"/>',
}
BACKDROPS = {
    "teal": "#1d6c68",
    "ochre": "#b0702a",
    "brick": "#8e3c2c",
    "sky": "#3c6a92",
    "plum": "#5c3470",
    "moss": "#4c6e2c"
}

# Character, hair and dress as portrait.svg names them; then the backdrop, and what sets this one apart.
# The order is that of the nicknames.
CAST = [
    ("boyar chestnut red", "teal", ""),
    ("merchant ginger green", "brick", ""),
    ("cossack hoary blue", "brick", "pipe"),
    ("merchant hoary amber", "moss", ""),
    ("cossack ginger green", "plum", "patch"),
    ("boyar hoary blue", "plum", "spectacles"),
    ("boyar raven green", "ochre", "feather"),
    ("merchant blond violet", "teal", "pipe"),
    ("cossack raven red", "sky", "earring"),
    ("tsar chestnut blue", "brick", "monocle"),
    ("lad chestnut black", "brick", "earring"),
    ("boyar blond amber", "sky", "freckles"),
    ("lad ginger red", "moss", "freckles"),
    ("tsar hoary violet", "sky", ""),
    ("lad raven amber", "teal", "spectacles"),
    ("merchant raven black", "ochre", "monocle"),
    ("matron chestnut red", "moss", ""),
    ("maiden blond blue", "ochre", ""),
    ("granny hoary green", "plum", ""),
    ("matron blond violet", "sky", "poppies"),
    ("maiden ginger green", "brick", "freckles"),
    ("maiden raven red", "teal", "mole"),
    ("tsar raven red", "moss", "patch"),
    ("lad blond blue", "ochre", ""),
]


def _paint(classes, backdrop, extra=""):
    figure = svg.expand(Path(__file__).with_name("portrait.svg"),
                        backdrop=BACKDROPS[backdrop],
                        extra=EXTRAS.get(extra, ""))
    return svg.picture(figure, classes=classes)


def portrait(number):
    return _paint(*CAST[number - 1])


def stranger():
    return _paint("lad chestnut green", "ochre")
