#!/usr/bin/python3
"""Regenerates assets/audio. Needs python3-numpy and vorbis-tools, which it installs as the build scripts install
their packages; building the game needs neither.

    tools/sounds/generate.py                  everything
    tools/sounds/generate.py shots ui/click   the sounds whose names start like this
"""

import os
import subprocess
import sys
import zlib
from functools import partial
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SYSTEM_PYTHON = "/usr/bin/python3"


def install_missing_packages():
    """Stops with the line to run when they are missing and this user cannot install them."""
    script = 'source "$1" && install_packages sounds'
    done = subprocess.run(["bash", "-c", script, "bash", str(ROOT / "scripts" / "common.sh")])
    if done.returncode:
        sys.exit(done.returncode)


install_missing_packages()
try:
    import numpy as np
except ModuleNotFoundError:
    # The Python that comes first on the path may be another than the one the package installs numpy for.
    if sys.executable == SYSTEM_PYTHON:
        raise
    os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])

import fighter
import gear
import mastering
import music
import reloads
import shots
import ui
from dsp import RATE
from tunes import TUNES

OUTPUT = ROOT / "assets" / "audio"
EFFECT_QUALITY = 4
MUSIC_QUALITY = 3


def recipes():
    """Yields (name, make, master, loudness, quality) for every file."""
    for folder in (shots, reloads, fighter, gear, ui):
        for make, loudness in folder.LOUDNESS.items():
            yield f"{folder.__name__}/{make.__name__}", make, mastering.one_shot, loudness, EFFECT_QUALITY
    for make, loudness in fighter.LOOP_LOUDNESS.items():
        yield f"fighter/{make.__name__}", make, mastering.seamless_loop, loudness, EFFECT_QUALITY
    for name, tune in TUNES.items():
        yield f"music/{name}", partial(music.track, tune), music.mastered, music.LOUDNESS, MUSIC_QUALITY


def main(prefixes):
    for name, make, master, loudness, quality in recipes():
        if not name.startswith(prefixes):
            continue
        # Seeded by name, so that changing one sound leaves all the others as they are.
        signal = master(make(np.random.default_rng(zlib.crc32(name.encode()))), loudness)
        mastering.write_ogg(OUTPUT / f"{name}.ogg", signal, quality)
        print(f"{name:26}{signal.shape[-1] / RATE:6.2f} s   peak {20 * np.log10(np.abs(signal).max()):5.1f} dB"
              f"   loudest {mastering.burst_loudness(signal):5.1f} dB")


if __name__ == "__main__":
    main(tuple(sys.argv[1:]) or "")
