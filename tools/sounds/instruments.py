"""The band. A melodic instrument takes a MIDI note and a length in seconds; a drum takes the random source."""

from functools import lru_cache

import numpy as np

from dsp import (bandpass, decay, faded, glide, hertz, highpass, lowpass, mix, noise, peak_normalised, pulse,
                 saturated, saw, settle, sine, steady, times)

RELEASE = 0.04


def _held(seconds, attack, sustain):
    t = times(seconds)
    return faded(np.minimum(t / attack, 1) * settle(seconds, 1, sustain, 0.15), RELEASE)


def _with_vibrato(note, seconds):
    """The vibrato creeps in, so that short notes stay straight."""
    t = times(seconds)
    return hertz(note) * (1 + 0.006 * np.clip((t - 0.18) / 0.3, 0, 1) * np.sin(2 * np.pi * 5.5 * t))


@lru_cache(maxsize=None)
def saw_lead(note, seconds):
    pitch = _with_vibrato(note, seconds)
    tone = saw(pitch * 1.004) + saw(pitch * 0.996, 0.3) + 0.5 * pulse(pitch / 2)
    return peak_normalised(lowpass(tone, settle(seconds, 6500, 2600, 0.12), q=1.1)) * _held(seconds, 0.008, 0.7)


@lru_cache(maxsize=None)
def reed_lead(note, seconds):
    pitch = _with_vibrato(note, seconds)
    tone = pulse(pitch, 0.3) + 0.6 * sine(pitch)
    return peak_normalised(lowpass(tone, 3400)) * _held(seconds, 0.012, 0.75)


@lru_cache(maxsize=None)
def brass_lead(note, seconds):
    pitch = _with_vibrato(note, seconds)
    opening = 700 + 3200 * np.minimum(times(seconds) / 0.05, 1) * settle(seconds, 1, 0.55, 0.2)
    return saturated(lowpass(saw(pitch * 1.002) + saw(pitch * 0.997, 0.5), opening), 1.5) * _held(seconds, 0.02, 0.8)


@lru_cache(maxsize=None)
def pluck(note, seconds):
    ring = seconds * 2.5
    pitch = steady(ring, hertz(note))
    return sine(pitch, 2.2 * decay(ring, 0.001) ** 0.6 * sine(pitch * 2)) * decay(ring, 0.002) ** 0.7


@lru_cache(maxsize=None)
def pad(note, seconds):
    pitch = steady(seconds, hertz(note))
    tone = saw(pitch * 1.006) + saw(pitch * 0.994, 0.4) + saw(pitch, 0.7)
    return peak_normalised(lowpass(tone, 1500)) * _held(seconds, 0.08, 0.8)


@lru_cache(maxsize=None)
def bass(note, seconds):
    pitch = steady(seconds, hertz(note))
    growl = lowpass(saw(pitch), settle(seconds, 1900, 380, 0.07), q=1.4)
    return saturated(growl + 0.9 * sine(pitch), 1.6) * _held(seconds, 0.004, 0.7)


def kick(rng):
    thump = sine(settle(0.32, 170, 48, 0.028)) * decay(0.32) ** 0.55
    return faded(saturated(mix(thump, 0.25 * highpass(noise(rng, 0.012), 2000) * decay(0.012)), 1.8), RELEASE)


def snare(rng):
    wires = peak_normalised(bandpass(noise(rng, 0.3), 3200, q=0.5)) * decay(0.3) ** 0.8
    return saturated(mix(wires, 0.6 * sine(glide(0.16, 240, 170)) * decay(0.16)), 1.6)


def hat(rng, seconds=0.07):
    return peak_normalised(highpass(noise(rng, seconds), 7500)) * decay(seconds)


def crash(rng):
    return peak_normalised(highpass(noise(rng, 2.0), 4200)) * decay(2.0)
