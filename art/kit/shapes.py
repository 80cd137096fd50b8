"""Markup for shapes that take further attributes, and for gradients made on the spot."""

import math


def rect(x, y, width, height, radius, paint, more=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{paint}" {more}/>'


def shape(outline, paint, more=""):
    return f'<path d="{outline}" fill="{paint}" {more}/>'


def ramp(name, *colours):
    """A top-to-bottom gradient through `colours`."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1)}" stop-color="{c}"/>' for i, c in enumerate(colours))
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>'


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))
