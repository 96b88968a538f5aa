"""The drums, as four kits: one for each track, so that no two tracks share a kick, a snare, a hat or a
cymbal, and each kit is built in its own way. Every drum takes the random source."""

import numpy as np

from dsp import (bandpass, decay, faded, glide, highpass, lowpass, mix, noise, peak_normalised, pulse, saturated,
                 settle, sine, steady, swell, times)
from instruments import RELEASE

# Pitches that clash with one another, so that square waves at all of them ring like struck metal.
METAL = (205.3, 304.4, 369.6, 522.7, 540.0, 800.0)


# A drum machine: swept sines and filtered noise.


def machine_kick(rng):
    thump = sine(settle(0.32, 170, 48, 0.028)) * decay(0.32) ** 0.55
    return faded(saturated(mix(thump, 0.25 * highpass(noise(rng, 0.012), 2000) * decay(0.012)), 1.8), RELEASE)


def machine_snare(rng):
    wires = peak_normalised(bandpass(noise(rng, 0.3), 3200, q=0.5)) * decay(0.3) ** 0.8
    return saturated(mix(wires, 0.6 * sine(glide(0.16, 240, 170)) * decay(0.16)), 1.6)


def machine_hat(rng, seconds=0.07):
    return peak_normalised(highpass(noise(rng, seconds), 7500)) * decay(seconds)


def machine_crash(rng):
    return peak_normalised(highpass(noise(rng, 2.0), 4200)) * decay(2.0)


# Hand percussion, light enough for a sunny day.


def felt_kick(rng):
    """A soft beater on a loose head: round, low and short, with no click."""
    thump = sine(settle(0.24, 105, 58, 0.05)) * decay(0.24, attack=0.004) ** 0.8
    skin = lowpass(noise(rng, 0.06), 300) * decay(0.06, attack=0.003)
    return faded(lowpass(mix(thump, 0.2 * peak_normalised(skin)), 500), RELEASE)


def rim(rng):
    """A stick across the rim: a hard wooden click."""
    click = bandpass(noise(rng, 0.06), 1700, q=4) + 0.4 * sine(steady(0.06, 820))
    return peak_normalised(click * decay(0.06))


def shaker(rng, seconds=0.09):
    """Seeds in a gourd: softer and longer than a hat."""
    return peak_normalised(bandpass(noise(rng, seconds), 6000, q=1.2)) * swell(seconds, 0.25)


def long_shake(rng):
    """The gourd swung through a whole beat, where another kit would crash."""
    return shaker(rng, 0.45)


# A dry funk kit: damped drums and cymbals of metal rather than noise.


def tight_kick(rng):
    """A damped kick: a short punch of body under the beater's knock."""
    body = sine(settle(0.16, 130, 62, 0.012)) * decay(0.16) ** 0.9
    knock = peak_normalised(bandpass(noise(rng, 0.03), 900, q=2)) * decay(0.03)
    return faded(saturated(mix(body, 0.5 * knock), 2.2), RELEASE)


def clap(rng):
    """Several hands not quite together, then the room."""
    burst = peak_normalised(bandpass(noise(rng, 0.25), 1500, q=0.9))
    hands = sum(np.roll(decay(0.25, 0.0005) ** 6, delay) for delay in (0, 350, 700, 1100))
    return peak_normalised(burst * (hands + 0.3 * decay(0.25)))


def _metal(seconds):
    return highpass(bandpass(sum(pulse(steady(seconds, pitch)) for pitch in METAL), 9000, q=0.8), 6500)


def metal_hat(rng, seconds=0.06):
    """Six clashing squares filtered high: a closed hat of metal."""
    return peak_normalised(_metal(seconds)) * decay(seconds)


def ride(rng):
    """The same metal left to ring, with the bell of the cymbal in it."""
    bell = sine(steady(1.6, 2480)) * decay(1.6) ** 1.5
    return peak_normalised(mix(_metal(1.6) * decay(1.6) ** 0.8, 0.3 * bell))


def tom(rng):
    return saturated(sine(settle(0.4, 140, 90, 0.05)) * decay(0.4) ** 0.7, 1.4)


# A heavy kit for the last fight: everything driven hard and cut short.


def heavy_kick(rng):
    """Driven until it growls."""
    boom = sine(settle(0.45, 210, 42, 0.02)) * decay(0.45) ** 0.45
    return faded(saturated(mix(boom, 0.4 * highpass(noise(rng, 0.02), 1500) * decay(0.02)), 4), RELEASE)


def gated_snare(rng):
    """A big crack over a low body whose room is cut off short."""
    gate = (times(0.2) < 0.12) * decay(0.2) ** 0.3
    body = sine(settle(0.2, 330, 180, 0.02)) * decay(0.2)
    return saturated(mix(0.7 * body, peak_normalised(highpass(noise(rng, 0.2), 1200)) * gate), 3)


def sizzle_hat(rng, seconds=0.05):
    """Noise rung against a high tone: a hard, glassy tick."""
    return peak_normalised(highpass(noise(rng, seconds) * sine(steady(seconds, 6100)), 5000)) * decay(seconds) ** 1.5


def china(rng):
    """A trashy cymbal: noise bent by a clashing tone, darker and shorter than a crash."""
    raw = noise(rng, 1.2) * (1 + sine(steady(1.2, 1730)))
    return peak_normalised(bandpass(raw, 3500, q=0.7)) * decay(1.2)


MACHINE = {"kick": machine_kick, "snare": machine_snare, "hat": machine_hat, "crash": machine_crash,
           "fill": machine_snare}
HAND = {"kick": felt_kick, "snare": rim, "hat": shaker, "crash": long_shake, "fill": rim}
FUNK = {"kick": tight_kick, "snare": clap, "hat": metal_hat, "crash": ride, "fill": tom}
HEAVY = {"kick": heavy_kick, "snare": gated_snare, "hat": sizzle_hat, "crash": china, "fill": gated_snare}
