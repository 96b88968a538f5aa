#!/usr/bin/python3
"""Regenerates assets/audio. Needs python3-numpy and vorbis-tools; building the game needs neither.

    tools/sounds/generate.py                  everything
    tools/sounds/generate.py shots ui/click   the sounds whose names start like this
"""

import sys
import zlib
from functools import partial
from pathlib import Path

import numpy as np

import fighter
import gear
import mastering
import music
import reloads
import shots
import ui
from dsp import RATE
from tunes import TUNES

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "audio"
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
