#!/usr/bin/python3
"""Makes everything the game reads at run time from art/ and content/. See art/README.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from artbuild import ROOT, ArtError, ledger  # noqa: E402


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/resources", help="the folder to fill")
    parser.add_argument("--contact", type=Path, metavar="PNG",
                        help="draw the pictures that match the patterns on one sheet, and build nothing else")
    parser.add_argument("--on", default="#0f5a50", metavar="BACKGROUND",
                        help="the contact sheet's background: a colour or a picture file")
    parser.add_argument("--list", action="store_true", help="print the matching outputs and where each is declared")
    parser.add_argument("patterns", nargs="*", help="a feature's folder name, or a glob over output paths")
    return parser.parse_args()


def run(options):
    building = not (options.contact or options.list)
    sources = ledger.fingerprint()
    if building and ledger.is_current(options.out, sources):
        return

    # Imported late: a build with nothing to do should not pay for loading the imaging library.
    from artbuild import cache, contact, manifest

    outputs = manifest.read_all()
    jobs = int(os.environ.get("BRAMBEK_JOBS") or os.cpu_count() or 1)
    if building:
        cache.make_all(outputs, jobs)
        ledger.install(options.out, sources, outputs)
        return

    chosen = [output for output in outputs if output.matches(options.patterns)]
    if options.list:
        for output in chosen:
            print(f"{output.path}  {output.origin}")
    else:
        chosen = contact.pictures_among(chosen)
        cache.make_all(chosen, jobs)
        contact.draw(chosen, options.on).save(options.contact)


if __name__ == "__main__":
    try:
        run(parse_arguments())
    except ArtError as error:
        sys.exit(f"error: {error}")
