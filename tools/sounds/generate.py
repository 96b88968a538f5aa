#!/usr/bin/python3
"""Regenerates assets/audio. Needs python3-numpy and vorbis-tools, which it installs as the build scripts install
their packages; building the game needs neither.

    tools/sounds/generate.py                  everything
    tools/sounds/generate.py shots ui/click   the sounds whose names start like this
"""

import os
import shutil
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

import ambience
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
# A quiet bed under the music needs no more.
AMBIENCE_QUALITY = 0


def recipes():
    """Yields (name, make, master, loudness, quality, takes) for every sound."""
    for folder in (shots, reloads, fighter, gear, ui):
        takes = getattr(folder, "TAKES", {})
        for make, loudness in folder.LOUDNESS.items():
            name = f"{folder.__name__}/{make.__name__}"
            yield name, make, mastering.one_shot, loudness, EFFECT_QUALITY, takes.get(make, 1)
    for make, loudness in fighter.LOOP_LOUDNESS.items():
        yield f"fighter/{make.__name__}", make, mastering.seamless_loop, loudness, EFFECT_QUALITY, 1
    for make, loudness in ambience.LOOP_LOUDNESS.items():
        yield f"ambience/{make.__name__}", partial(_sides, make), mastering.stereo_loop, loudness, AMBIENCE_QUALITY, 1
    for name, tune in TUNES.items():
        yield f"music/{name}", partial(music.track, tune), music.mastered, music.LOUDNESS, MUSIC_QUALITY, 1


def _sides(make, rng):
    return [make(rng), make(rng)]


def files(name, takes):
    """One file, or a folder of numbered takes that the game picks from in turn; the other form is removed."""
    single, folder = OUTPUT / f"{name}.ogg", OUTPUT / name
    if takes == 1:
        shutil.rmtree(folder, ignore_errors=True)
        return [(name, single)]
    single.unlink(missing_ok=True)
    for stale in folder.glob("*.ogg"):
        if not stale.stem.isdigit() or int(stale.stem) > takes:
            stale.unlink()
    return [(f"{name}/{take}", folder / f"{take}.ogg") for take in range(1, takes + 1)]


def main(prefixes):
    for name, make, master, loudness, quality, takes in recipes():
        if not name.startswith(prefixes):
            continue
        for seed_name, path in files(name, takes):
            # Seeded by name, so that changing one sound leaves all the others as they are.
            signal = master(make(np.random.default_rng(zlib.crc32(seed_name.encode()))), loudness)
            mastering.write_ogg(path, signal, quality)
            print(f"{seed_name:26}{signal.shape[-1] / RATE:6.2f} s   peak {20 * np.log10(np.abs(signal).max()):5.1f} dB"
                  f"   loudest {mastering.burst_loudness(signal):5.1f} dB")


if __name__ == "__main__":
    main(tuple(sys.argv[1:]) or "")
