"""Contact sheets: many pictures side by side at their real size, to be judged by eye."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import ArtError

WIDTH = 1700
LARGEST = (840, 800)
GAP = 8
CAPTION_HEIGHT = 14
CAPTION_FONT = "/usr/share/fonts/truetype/paratype/PTS55F.ttf"


def pictures_among(outputs):
    """The pictures, without the double-size twin of any that is there in single size."""
    paths = {output.path for output in outputs}
    pictures = [output for output in outputs if output.path.endswith((".png", ".jpg"))
                and not ("@2x" in output.path and output.path.replace("@2x", "") in paths)]
    if not pictures:
        raise ArtError("no picture matches")
    return pictures


def draw(outputs, background):
    font = ImageFont.truetype(CAPTION_FONT, 12)
    placed, x, y, bottom = [], GAP, GAP, 0
    for image, caption in sorted(map(_exhibit, outputs), key=lambda exhibit: exhibit[0].height):
        width = max(image.width, round(font.getlength(caption)))
        if x + width > WIDTH:
            x, y = GAP, bottom + GAP
        placed.append((image, caption, x, y))
        x += width + GAP
        bottom = max(bottom, y + CAPTION_HEIGHT + image.height)

    sheet = _backdrop(background, (WIDTH, bottom + GAP))
    for image, caption, x, y in placed:
        sheet.alpha_composite(image, (x, y + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((x, y), caption, "#f3e7c9", font)
    return sheet


def _exhibit(output):
    image = Image.open(output.recipe.file).convert("RGBA")
    if "@2x" in output.path:
        image = image.reduce(2)
    image.thumbnail(LARGEST, Image.LANCZOS)
    return image, Path(output.path).stem


def _backdrop(background, size):
    if Path(background).is_file():
        return Image.open(background).convert("RGBA").resize(size)
    return Image.new("RGBA", size, background)
