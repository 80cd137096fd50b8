"""The art build: manifests name recipes, recipes fill a cache, and the cache fills the resources folder."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
ART = ROOT / "art"
CONTENT = ROOT / "content"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brambek" / "art"


class ArtError(Exception):
    """A fault in the sources, worded for whoever has to mend it."""
