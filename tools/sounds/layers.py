"""The parts that effects are stacked from. Each peaks near 1; lengths are in seconds, pitches in Hz."""

import numpy as np

from dsp import (after, bandpass, decay, glide, highpass, lowpass, mix, noise, peak_normalised, saturated, settle,
                 sine, steady, swell)

BAR_MODES = (1, 1.59, 2.76, 3.93, 5.4)
HIGHEST_MODE = 16000


def crack(rng, seconds, above):
    """The bright first instant of an impact."""
    return peak_normalised(lowpass(highpass(noise(rng, seconds), above), 10000) * decay(seconds, attack=0.0002))


def thump(seconds, start, end):
    """A falling tone, driven so that its weight also comes through small speakers."""
    return saturated(sine(settle(seconds, start, end, seconds / 10)) * decay(seconds), 2)


def blast(rng, seconds, bright, dark, q=0.9):
    """Expanding gas: noise that darkens as it fades."""
    gas = lowpass(noise(rng, seconds), settle(seconds, bright, dark, seconds / 7), q)
    return peak_normalised(gas * decay(seconds))


def knock(rng, seconds, pitch, q=3):
    """A hollow body being struck: wood, a grip, a barrel."""
    return peak_normalised(bandpass(noise(rng, seconds), pitch, q) * decay(seconds))


def rumble(rng, seconds, below):
    """A low tail that rolls like thunder."""
    roll = 1 + 0.7 * peak_normalised(lowpass(noise(rng, seconds), 14))
    return peak_normalised(lowpass(noise(rng, seconds), below) * roll * decay(seconds, attack=0.03))


def whoosh(rng, seconds, *pitches, crest=0.4, q=2):
    return peak_normalised(bandpass(noise(rng, seconds), glide(seconds, *pitches), q) * swell(seconds, crest))


def ring(rng, seconds, pitch, modes=BAR_MODES):
    """Struck metal. Every mode is a slightly mistuned pair, which shimmers; high ones die first."""
    partials = []
    for mode in (mode for mode in modes if mode * pitch < HIGHEST_MODE):
        length = seconds / mode**0.5
        pair = sum(sine(steady(length, pitch * mode * rng.uniform(0.996, 1.004))) for _ in range(2))
        partials.append(pair * decay(length) / mode**0.7)
    return peak_normalised(mix(*partials))


def clack(rng, pitch, seconds=0.09):
    """One part of a mechanism meeting its stop, with a small bounce."""
    hit = mix(0.7 * crack(rng, 0.015, 2 * pitch), 0.5 * ring(rng, seconds, pitch), knock(rng, seconds, pitch / 2, 2))
    return saturated(mix(hit, after(0.014, 0.35 * hit)), 1.8)


def scrape(rng, seconds, start, end):
    """Metal sliding over metal."""
    grain = 1 + 0.9 * peak_normalised(lowpass(noise(rng, seconds), 220))
    both = whoosh(rng, seconds, start, end, crest=0.7, q=4) + 0.6 * whoosh(rng, seconds, 2.3 * start, 2.3 * end, q=5)
    return peak_normalised(both * grain)


def ratchet(rng, seconds, count, start, end):
    """A run of small clicks whose pitch moves from start to end."""
    clicks = zip(np.linspace(0, seconds, count), np.geomspace(start, end, count))
    return mix(*(after(time, rng.uniform(0.7, 1) * clack(rng, pitch, 0.03)) for time, pitch in clicks))


def debris(rng, seconds, count, low, high):
    """Bits coming down, fewer and softer as time passes."""
    moments = rng.uniform(0, 1, count) ** 1.6
    bits = (after(seconds * at, (1 - at) * knock(rng, 0.05, rng.uniform(low, high), 5)) for at in moments)
    return peak_normalised(mix(*bits))


def zap(seconds, start, end, ratio=1.5, depth=3):
    """A diving, frequency-modulated energy bolt."""
    pitch = settle(seconds, start, end, seconds / 6)
    return sine(pitch, depth * decay(seconds) ** 0.4 * sine(pitch * ratio)) * decay(seconds)


def bubble(seconds, start, end):
    return sine(glide(seconds, start, end)) * decay(seconds, attack=0.002)
