"""Makes recipes in parallel into the cache, which several checkouts may fill at the same time."""

import fcntl
from concurrent.futures import ThreadPoolExecutor

from . import CACHE, ArtError


def make_all(outputs, jobs):
    """Makes whatever `outputs` need and the cache lacks, in rounds: a recipe comes after its parts."""
    missing = {}
    for output in outputs:
        _collect(output.recipe, output.origin, missing)
    (CACHE / "locks").mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(jobs) as pool:
        while missing:
            ready = [(recipe, origin) for recipe, origin in missing.values()
                     if not any(part.key in missing for part in recipe.parts)]
            ready.sort(key=lambda job: -job[0].effort)
            for recipe in pool.map(lambda job: _make(*job), ready):
                del missing[recipe.key]


def _collect(recipe, origin, missing):
    if recipe.key not in missing and not recipe.file.exists():
        missing[recipe.key] = (recipe, origin)
        for part in recipe.parts:
            _collect(part, origin, missing)


def _make(recipe, origin):
    # The lock spares a second build the same work; the rename keeps half-written files out of the cache.
    with open(CACHE / "locks" / recipe.key[:3], "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not recipe.file.exists():
            draft = CACHE / f"draft-{recipe.file.name}"
            try:
                recipe.make(draft)
            except Exception as error:
                raise ArtError(f"{origin}: {type(error).__name__}: {error}") from error
            draft.rename(recipe.file)
    return recipe
