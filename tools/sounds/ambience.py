"""A quiet bed of sound for each biome, heard under the music. Each side is drawn on its own, so that the bed is
wide rather than in the middle, and every loop joins its end to its start."""

import numpy as np

from dsp import after, bandpass, decay, glide, lowpass, mix, noise, peak_normalised, sine, steady
from layers import bubble, crack, knock, ring

SECONDS = 8


def _gusts(rng, seconds, rate):
    """A slow, uneven swell between calm and a gust."""
    return 0.35 + 0.65 * np.clip(peak_normalised(lowpass(noise(rng, seconds), rate)), 0, 1) ** 2


def _wind(rng, pitch, q, rate=0.4):
    return peak_normalised(bandpass(noise(rng, SECONDS), pitch, q) * _gusts(rng, SECONDS, rate))


def _scattered(rng, count, sound):
    """`count` sounds at random moments, none cut by the loop's end."""
    return mix(*(after(rng.uniform(0, SECONDS - 1), sound(rng)) for _ in range(count)))


def _chirp(rng):
    pitch = rng.uniform(2600, 4200)
    notes = (after(0.09 * i, sine(glide(0.07, pitch, pitch * rng.uniform(1.1, 1.4))) * decay(0.07, attack=0.005))
             for i in range(rng.integers(2, 5)))
    return mix(*notes)


def meadow(rng):
    return mix(_wind(rng, 500, 0.7), 0.12 * _scattered(rng, 5, _chirp))


def autumn(rng):
    leaves = _scattered(rng, 14, lambda rng: bandpass(noise(rng, 0.3), rng.uniform(3000, 6000), 2) * decay(0.3, 0.05))
    return mix(_wind(rng, 420, 0.8, 0.6), 0.25 * peak_normalised(leaves))


def canyon(rng):
    hollow = _wind(rng, 330, 3, 0.25)
    return mix(hollow, 0.5 * _wind(rng, 900, 1.5, 0.3))


def ember(rng):
    rumble = peak_normalised(lowpass(noise(rng, SECONDS), 120))
    crackles = _scattered(rng, 40, lambda rng: crack(rng, 0.006, rng.uniform(1500, 5000)) * rng.uniform(0.3, 1))
    return mix(0.8 * rumble, 0.25 * crackles, 0.3 * _wind(rng, 700, 0.8))


def frost(rng):
    tinkles = _scattered(rng, 6, lambda rng: ring(rng, 0.6, rng.uniform(3500, 6000), (1, 2.76)))
    return mix(_wind(rng, 1800, 2.5, 0.5), 0.4 * _wind(rng, 400, 0.8), 0.08 * tinkles)


def glowcap(rng):
    drops = _scattered(rng, 7, lambda rng: bubble(0.06, rng.uniform(900, 1700), rng.uniform(2000, 2600)))
    hum = sine(steady(SECONDS, 55)) * 0.5 + sine(steady(SECONDS, 110.3)) * 0.25
    return mix(0.35 * drops, 0.3 * hum, 0.5 * _wind(rng, 250, 1.2, 0.2), 0.2 * knock(rng, 0.05, 600))


LOOP_LOUDNESS = dict.fromkeys((meadow, autumn, canyon, ember, frost, glowcap), -44)
