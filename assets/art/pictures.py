"""Turns each drawing into its JPEG file: rendered large, reduced, encoded by cjpeg, then given its header."""

import io
import struct
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageCms
from PIL.TiffImagePlugin import IFDRational

import background
import icon

ART = Path(__file__).parent
OVERSAMPLING = 4


def segment(app, payload):
    return struct.pack(">BBH", 0xFF, 0xE0 + app, len(payload) + 2) + payload


def jfif(minor_version=1, dpi=None):
    """Without a density the header gives only the aspect ratio, 1:1."""
    unit, density = (1, dpi) if dpi else (0, 1)
    return segment(0, b"JFIF\0" + struct.pack(">BBBHHBB", 1, minor_version, unit, density, density, 0, 0))


def exif(dpi):
    x_resolution, y_resolution, resolution_unit, gamma, rendering_intent = 0x11A, 0x11B, 0x128, 0x301, 0x303
    inch, perceptual = 2, 0
    tags = Image.Exif()
    tags[x_resolution] = tags[y_resolution] = IFDRational(dpi)
    tags[resolution_unit] = inch
    tags[gamma] = IFDRational(22, 10)
    tags[rendering_intent] = perceptual
    return segment(1, tags.tobytes())


def editor_note():
    return segment(12, b"Ryaba\0seven rebuses\0")


def srgb_profile():
    profile = bytearray(ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes())
    profile[24:36] = struct.pack(">6H", 2026, 1, 1, 0, 0, 0)  # Little CMS stamps the present time here.
    return segment(2, b"ICC_PROFILE\0\1\1" + profile)


def adobe_ycbcr():
    return segment(14, b"Adobe" + struct.pack(">HHHB", 100, 0, 0, 1))


@dataclass
class Picture:
    size: tuple
    quality: int
    header: bytes
    options: tuple = ("-sample", "2x2")


PICTURES = {
    "background": Picture((984, 681), 84, jfif(dpi=96) + exif(dpi=96)),
    "rebus_title": Picture((225, 225), 95, jfif(), ("-sample", "1x1")),
    "workbook": Picture((172, 201), 97, jfif(dpi=96)),
    "rebus": Picture(
        (550, 227),
        96,
        jfif(minor_version=2) + editor_note() + srgb_profile() + adobe_ycbcr(),
        ("-sample", "2x2", "-scans", ART / "rebus.scans"),
    ),
    "hen": Picture((250, 178), 95, jfif(dpi=72)),
    "golden_egg": Picture((300, 138), 96, jfif(dpi=72)),
    "old_couple": Picture((250, 161), 96, jfif(dpi=72)),
}


def run(*command, stdin=None):
    return subprocess.run(command, input=stdin, stdout=subprocess.PIPE, check=True).stdout


def draw(name):
    if name == "background":
        return background.draw()
    png = run("rsvg-convert", f"--zoom={OVERSAMPLING}", "--background-color=white", ART / f"{name}.svg")
    return Image.open(io.BytesIO(png))


def encode(drawing, picture):
    pixels = io.BytesIO()
    drawing.convert("RGB").resize(picture.size, Image.LANCZOS).save(pixels, "PPM")
    jpeg = run("cjpeg", "-optimize", "-quality", str(picture.quality), *picture.options, stdin=pixels.getvalue())
    start_of_image, image_data = jpeg[:2], jpeg[2 + len(jfif()) :]
    return start_of_image + picture.header + image_data


def remake(name):
    if name == "icon":
        file, data = "ryaba.ico", icon.encode()
    else:
        file, data = f"{name}.jpg", encode(draw(name), PICTURES[name])
    (ART.parent / file).write_bytes(data)
    print(f"{file}: {len(data)} bytes")


if __name__ == "__main__":
    for name in sys.argv[1:] or [*PICTURES, "icon"]:
        remake(name)
