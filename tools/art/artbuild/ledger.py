"""Remembers what a resources folder was made from, so that a build touches only what changed."""

import hashlib
import json
import os
import shutil

from . import ART, CONTENT, ROOT

LEDGER = ".ledger.json"


def fingerprint():
    """A digest of the name, size and age of every source: far cheaper than reading them."""
    digest = hashlib.sha256()
    for folder in (ART, CONTENT, ROOT / "tools/art"):
        for parent, _, names in sorted(os.walk(folder)):
            for name in sorted(names):
                status = os.stat(os.path.join(parent, name))
                digest.update(f"{parent}/{name} {status.st_size} {status.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def _read(out):
    try:
        return json.loads((out / LEDGER).read_text())
    except (OSError, ValueError):
        return {"sources": None, "files": {}}


def is_current(out, sources):
    ledger = _read(out)
    return ledger["sources"] == sources and all(os.path.exists(f"{out}/{path}") for path in ledger["files"])


def install(out, sources, outputs):
    """Brings `out` in line with `outputs`, and removes what an earlier build put there and nobody makes now."""
    before = _read(out)["files"]
    files = {output.path: output.recipe.key for output in outputs}
    out.mkdir(parents=True, exist_ok=True)
    for path in before.keys() - files.keys():
        (out / path).unlink(missing_ok=True)
    for output in outputs:
        target = out / output.path
        if before.get(output.path) == output.recipe.key and target.exists():
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.unlink(missing_ok=True)
        if output.recipe.linked:
            target.symlink_to(output.recipe.file)
        else:
            shutil.copyfile(output.recipe.file, target)
    (out / LEDGER).write_text(json.dumps({"sources": sources, "files": files}))
