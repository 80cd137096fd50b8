"""The gifts that players send each other. Each is drawn about 0,0, within 90 of it."""

from kit.parts import around, at, box, clip, disc, fill, fx, halo, lacquer, line, mirrored, use
from kit.treasure import chest, crown, crystal, glint, sunburst

CREAM, RED, LEAF, EMERALD, RUBY = "#fff4dc", "#c42024", "#3c8c34", "#19b866", "#e01c24"


def _painted(outline, tint):
    return fx("soft", fill(outline, tint))


def _cast(outline, metal="gold"):
    return fx("bevel shadow-s", fill(outline, metal))


def _turned(outline):
    return fill(outline, "brass-turned") + line(outline, "#3a1c06", 0.8)


def _steam(x, y):
    return fx(
        "blur-s",
        line(f"M{x - 9} {y}q-9-10 0-18t0-18M{x + 9} {y}q-9-10 0-18t0-14", CREAM, 4, 0.55) +
        fill(box(x - 30, y - 50, 60, 60), "none"))


def tea():
    glass, holder = "M-34-46H34L28 54H-28Z", "M-33-4Q-16 6 0-8Q16 6 33-4L29 52Q24 60 36 70H-36Q-24 60-29 52Z"
    lemon = fill(disc(0, 0, 22), "#f6cc28") + fill(disc(0, 0, 18), CREAM) + around(
        7, fill("M0-3L-6-15Q0-18 6-15Z", "#f8dc58"))
    return (fx("bevel", fill("M-64 68Q0 56 64 68Q50 84 0 84Q-50 84-64 68Z", "#e8eef0")) +
            line("M-56 72Q0 86 56 72", "#1a5796", 2.5) +
            fx("bevel",
               line("M32-6C74-26 74 46 28 42", "#dba645", 8) + fill(box(0, -40, 90, 110), "none")) +
            at(-34, -44, fx("shadow-s", lemon)) + fill(glass, CREAM, 0.35) + fill("M-32-32H32L28 54H-28Z", "#b8400e") +
            halo(-4, -12, 28) + line(glass, CREAM, 1.6, 0.8) + line("M-25-40L-23-8", CREAM, 4, 0.6) + _turned(holder) +
            fx("gild", use("flower", 0, 27, 0.9)) + _steam(2, -52))


def bagels():
    seeds = "".join(
        fill(disc(x, y, 1.1), "#3a1c0c")
        for x, y in ((-14, -14), (4, -21), (16, -12), (-21, 3), (20, 8), (-6, 20), (9, 18)))
    bagel = fx("bevel-l shadow-s", fill(disc(0, 0, 29) + disc(0, 0, 11), "#de9440")) + seeds
    string = line("M0-68C-80 0-50 52 0 54C50 52 80 0 0-68", "#e8d0a0", 3)
    bow = mirrored(_painted("M0-66C-20-94-44-80-36-62Q-20-54 0-66L-22-40L-10-42Z", RED)) + use(
        "gem", 0, -66, 0.6, tint=RED)
    return string + "".join(
        at(x, y, bagel) for x, y in ((-40, -14), (40, -14), (-44, 20), (44, 20), (-24, 48), (24, 48))) + bow


def honey():
    pot = "M-36-36C-78-10-68 56-36 76H36C68 56 78-10 36-36Z"
    drips = ("M-44-48H44Q50-34 38-30V-14a7 7 0 0 1-14 0V-22Q14-30 8-20V4a8 8 0 0 1-16 0V-18"
             "Q-16-30-24-22a8 8 0 0 1-15-6Q-50-34-44-48Z")
    return (
        at(24, -56, fx("bevel",
                       fill(box(-4, -30, 8, 50, 4), "#c8904c") + fill(disc(0, -28, 8), "#c8904c")), turn=28) +
        _painted(pot, "#b0582a") + fill(pot, "dome") +
        line("M-58 22Q0 40 58 22M-48 56Q0 70 48 56", CREAM, 4, 0.9, "0 9") +
        use("flourish", 0, 52, 0.36, tint="#f6d483") + fx("bevel-l shadow-s", fill(drips, "#ffb820")) +
        glint(-28, -44, 0.7))


def kvass():
    mug = "M-52-36H32L38 74Q-10 84-58 74Z"
    foam = "".join(
        fill(disc(x, y, r), CREAM) for x, y, r in ((-44, -42, 16), (-24, -54, 19), (2, -56, 19), (24, -44, 16),
                                                   (-12, -38, 16), (-38, -22, 9), (-38, -10, 7), (12, -34, 12)))
    return (fx("bevel-l",
               line("M32-14H56Q70-14 70 2V32Q70 50 36 52", "#8a5228", 13) + fill(box(10, -40, 80, 110), "none")) +
            _painted(mug, "#a8642c") + line("M-34-36L-38 76M-10-36V79M14-36L18 76", "#3a1c0c", 1.6, 0.6) +
            fill(mug, "dome", 0.7) + _cast("M-55-8Q-10 2 35-8V4Q-10 14-56 4ZM-58 46Q-10 56 38 46V58Q-10 68-59 58Z") +
            fx("bevel-l shadow-s", foam))


def _blossom(tint):
    return (around(5, _painted("M0 4C-30-4-26-36 0-32C26-36 30-4 0 4Z", tint)) +
            at(0, 0, around(3, fx("shadow-s", _painted("M-16 4C-22-22 16-28 18-4Q0-12-16 4Z", tint)))) +
            line("M-2 2a4 4 0 1 1 6-4a8 8 0 1 1-13-2", "#4a060c", 2, 0.6))


def rose():
    leaves = fx("bevel", use("leaf", 0, 42, 1.7, -24, LEAF) + use("leaf", 0, 24, (-1.6, 1.6), 20, LEAF))
    return at(0,
              0,
              line("M0-20Q6 30-4 86", "#2c6a28", 6) + leaves + at(0, -40, _blossom("#e0282e"), 1.35) +
              glint(-22, -62, 0.6),
              turn=16)


def bouquet():
    greens = fx("bevel", "".join(use("leaf", 0, -14, 2.6, turn, LEAF) for turn in (-175, -140, -100, -62, -24, 14)))
    daisy = fx("bevel-s shadow-s",
               around(2, use("flower", turn=22, tint=CREAM)) + use("flower", tint=CREAM)) + use("stud", scale=1.6)
    return (greens + _painted("M-56-10Q0 10 56-10L10 56L22 84H-22L-10 56Z", "#f0d8a0") + at(-48, -26, daisy) +
            at(48, -26, daisy) + at(0, -66, daisy) + at(-26, -46, _blossom("#f078a0"), 0.72) +
            at(26, -46, _blossom("#f6b030"), 0.72) + at(0, -16, _blossom("#e0282e"), 0.85) +
            mirrored(_painted("M0 54C-18 32-40 42-32 58Q-18 64 0 54L-20 80L-8 76Z", RED)) +
            use("gem", 0, 54, 0.55, tint=RED))


def heart():
    return (fx("bevel", use("heart", 0, 4, 1.7, tint="#e2ae4c")) +
            fx("bevel-l", use("heart", 0, 2, 1.48, tint="#d81c2c")) + use("heart", 0, 2, 1.48, tint="url(#dome)") +
            fx("gild", use("flourish", 0, 6, 0.46)) + line("M-56-30Q-54-52-34-52", CREAM, 6, 0.55) + glint(44, -58))


def cake():

    def tier(half, top, height):
        icing = f"M{-half - 3} {top + 14}V{top + 4}Q0 {top - 18} {half + 3} {top + 4}V{top + 14}"
        icing += f"a{(half + 3) / 5:g} 12 0 0 1 {-(half + 3) * 0.4:g} 0" * 5
        return (
            _painted(f"M{-half} {top}H{half}v{height}Q0 {top + height + 16} {-half} {top + height}Z", "#8a4820") +
            line(f"M{3 - half} {top + height - 12}Q0 {top + height + 3} {half - 3} {top + height - 12}", "#f49ab0", 5) +
            fx("bevel shadow-s", fill(icing, CREAM)))

    berries = "".join(
        use("gem", x, y, 0.62, tint=RUBY) for x, y in ((-54, 16), (54, 16), (-26, -28), (26, -28), (0, -23)))
    candle = fx("bevel-s", fill(box(-4, -62, 8, 32, 2), "#58a0e0")) + halo(0, -72, 22) + fill(
        "M0-86Q12-68 0-64Q-12-68 0-86Z", "#ffe08a")
    return _cast("M-84 62Q0 48 84 62Q70 82 0 82Q-70 82-84 62Z") + tier(66, 16, 46) + tier(43, -28,
                                                                                          40) + candle + berries


def horseshoe():
    shoe = "M-58-72H-22L-26-56C-52-6-36 46 0 46C36 46 52-6 26-56L22-72H58L56-54C92 10 62 78 0 78C-62 78-92 10-56-54Z"
    nails = mirrored("".join(use("stud", x, y, 1.2) for x, y in ((44, -44), (55, -8), (50, 28), (28, 55))))
    clover = fx("bevel shadow-s", around(4, use("heart", 0, -15, 0.3, tint="#48a838")))
    return fx("bevel-l", fill(shoe, "gold")) + nails + at(0, -2, clover, turn=45) + glint(-52, -66)


def doll():
    body = ("M0-86C30-86 42-62 38-38Q36-26 44-12C66 24 56 62 38 84H-38C-56 62-66 24-44-12"
            "Q-36-26-38-38C-42-62-30-86 0-86Z")
    eye = fill(disc(10, -48, 3.6), "#1c2c48") + fill(disc(9, -49.2, 1.1), "#fff") + line(
        "M5-55q5-3 11 0", "#5a2c14", 1.3) + fill(disc(15, -38, 5.5), "#f0706a", 0.7)
    return (_painted(body, RED) + clip(
        body,
        fill("M-60-90H60V-14Q24-18 0 2Q-24-18-60-14Z", "#f0b030") +
        line("M-60-14Q-24-18 0 2Q24-18 60-14", "#7a1014", 2)) + fill("M0 6C44 6 44 76 0 76C-44 76-44 6 0 6Z", CREAM) +
            mirrored(use("leaf", 2, 56, 0.9, -14, LEAF)) + at(0, 38, _blossom("#e0282e"), 0.55) +
            fill(disc(0, -47, 26), "#ffdfba") + fill("M-26-48A26 26 0 0 1 26-48Q8-54 0-67Q-8-54-26-48Z", "#7a3c18") +
            mirrored(eye) + fill("M-5-33Q0-35 5-33Q0-26-5-33Z", RED) + line(disc(0, -47, 29), RED, 3.4, dash="0 6.5") +
            mirrored(use("drop", 0, -10, 0.7, 50, "#7a1014")) + fill(body, "dome", 0.7) +
            line("M-44 6Q-52 26-48 46", CREAM, 4, 0.4))


def balalaika():
    board = "M0-14Q-22 20-62 66Q0 82 62 66Q22 20 0-14Z"
    frets = "".join(f"M-6 {y}H6" for y in range(-66, -6, 10))
    pegs = mirrored(use("stud", 13, -88) + use("stud", 12, -78))
    return at(
        -6, 2,
        fx("bevel", fill(board, "#f0b860")) + line(board, "#6a2c10", 4) +
        mirrored(fill("M62 66Q48 70 38 71Q38 56 48 50Z", "#6a2c10")) + mirrored(use("sprig", 6, 56, 0.3, -8, RED)) +
        fill(disc(0, 26, 9), "#2a1004") + line(disc(0, 26, 13), RED, 2.6, dash="0 5") + pegs +
        fx("bevel-s shadow-s", fill("M-6 6V-72L-10-96H10L6-72V6Z", "#5a2c14")) + line(frets, "#e8c37a") +
        fill(box(-13, 50, 26, 4, 2), "#3a1c0c") + line("M-3-74L-6 70M0-74V72M3-74L6 70", CREAM, 0.8), 0.94, 28)


def samovar():
    belly = "M-40-34C-66-6-48 36-14 48H14C48 36 66-6 40-34Z"
    handles = mirrored(line("M48-20C80-34 80 16 46 12", "#b98b3e", 5) + line("M68-17Q74-6 68 4", "#5a2010", 9))
    teapot = (line("M13-80q16-2 12 10l-10 4M-14-68L-27-80", "#e8eef0", 4) +
              _painted("M-12-84H12C26-72 18-58 10-58H-10C-18-58-26-72-12-84Z", "#f4f6f4") +
              use("flower", 0, -71, 0.36, tint="#1a5796") + use("gem", 0, -86, 0.3, tint="#1a5796"))
    return (handles + _turned("M-11 46H11Q10 62 36 72L42 84H28L24 78H-24L-28 84H-42L-36 72Q-10 62-11 46Z") +
            _turned(belly) + _turned("M-43-32Q-36-46-15-48L-19-59H19L15-48Q36-46 43-32Q0-25-43-32Z") + teapot +
            line("M-50-14Q0-4 50-14M-46 16Q0 28 46 16", "#ffe49a", 2.6, dash="0 5") +
            use("flourish", 0, 10, 0.36, tint="#ffe49a") + _cast(box(-4, 30, 8, 24, 4)) + use("stud", 0, 32, 1.8) +
            glint(-30, -26, 0.8))


def cup():
    bowl = "M-48-68H48C50-10 30 14 9 22Q4 42 26 52H-26Q-4 42-9 22C-30 14-50-10-48-68Z"
    handles = fx("bevel",
                 mirrored(line("M46-52C88-66 80-6 30 2", "#dba645", 8)) + fill(box(-90, -80, 180, 100), "none"))
    return (handles + _turned(bowl) + _cast(box(-54, -76, 108, 11, 5)) +
            fx("bevel", fill(box(-40, 52, 80, 30, 4), "#6a3418")) + _cast(box(-22, 60, 44, 13, 2)) +
            fx("shadow-s", use("star", 0, -28, 0.46)) + glint(-40, -72))


def ring():
    return (fx("bevel-l", fill(disc(0, 28, 54) + disc(0, 25, 40), "gold")) +
            fx("gild", use("flourish", 0, -12, (0.42, 0.5))) + _cast("M-30-52L-14-14H14L30-52L18-46H-18Z") +
            crystal(0, -52, 78) + mirrored(_cast("M36-62L20-22H12L29-62Z")) + glint(44, 50, 0.7))


def egg():
    shell = "M0-76C32-76 54-26 54 6C54 40 28 56 0 56C-28 56-54 40-54 6C-54-26-32-76 0-76Z"
    lattice = mirrored(line("".join(f"M-60 {y}q50 20 120 110" for y in range(-160, 60, 32)), "#f0c25c", 2))
    stand = mirrored(fx("gild",
                        line("M24 46Q12 66 34 78q10 2 8-7", "#000", 7) +
                        fill(box(0, 30, 60, 60), "none"))) + _cast("M-12 50H12L5 80H-5Z")
    return (stand + fill(shell, "#1c62c0") + clip(shell, lattice) + fill(shell, "dome") +
            line("M-34-30Q-28-52-14-62", CREAM, 6, 0.5) + _cast("M-55-6Q0 8 55-6V6Q0 20-55 6Z") +
            fx("gild",
               use("flower", 0, 6, 1.1) + use("club", 0, -80, 0.2)) + use("gem", 0, 6, 0.75, tint=RUBY) +
            mirrored(use("gem", 38, 3, 0.42, tint=EMERALD)) + glint(30, -50, 0.8))


def parcel():
    bow = mirrored(
        fx("bevel shadow-s", fill("M0-36C-14-84-66-82-52-50Q-40-34 0-36ZM-10-42Q-36-44-42-56Q-30-66-10-42Z", "gold")))
    return (lacquer(box(-58, -14, 116, 92, 5), "#2a9a58") + _cast(box(-11, -14, 22, 92)) +
            fx("bevel shadow", fill(box(-66, -38, 132, 30, 5), "#2a9a58")) + _cast(box(-13, -39, 26, 32)) + bow +
            use("gem", 0, -41, 0.9, tint=RUBY) + glint(-52, -32, 0.8))


def diadem():
    return crown(0, 10, 176)


def treasure():
    return chest(0, 78, 164)


def gift(w, h, name):
    return at(w / 2, h / 2, fx("shadow", globals()[name]()), w / 196)


def backing(w, h, tint, metal):
    """The cushion that a gift lies on; its rim tells how dear the gift was."""
    outline, face = box(-59, -60, 118, 118, 16), box(-54, -55, 108, 108, 12)
    pins = "".join(
        use("diamond", x, y - 1, (0.11, 0.15), 45 if x * y < 0 else -45, metal) for x in (-48, 48) for y in (-48, 48))
    return at(
        w / 2, h / 2,
        fx("bevel shadow-s", fill(outline, metal)) + lacquer(face, tint) + clip(face, sunburst(0, 0, 70, 0.16)) +
        fx("bevel-s", pins), w / 128)
