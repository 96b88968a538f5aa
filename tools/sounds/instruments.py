"""The band's melodic instruments. Each takes a MIDI note and a length in seconds."""

from functools import lru_cache

import numpy as np

from dsp import (bandpass, decay, faded, hertz, lowpass, mix, peak_normalised, pulse, saturated, saw, settle, sine,
                 steady, times)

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
def square_lead(note, seconds):
    """Hollow and hard: a square with its octave below, whose pitch snaps down into the note."""
    pitch = _with_vibrato(note, seconds) * settle(seconds, 1.03, 1, 0.015)
    tone = pulse(pitch) + 0.35 * pulse(pitch / 2, 0.25)
    return peak_normalised(lowpass(tone, settle(seconds, 5200, 3000, 0.08), q=1.4)) * _held(seconds, 0.004, 0.65)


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


@lru_cache(maxsize=None)
def marimba(note, seconds):
    """Struck wood: a quick knock over a round tone, with the bar's high partial dying first."""
    ring = min(seconds * 2, 0.9)
    partial = sine(steady(ring / 4, 3.93 * hertz(note))) * decay(ring / 4, 0.001)
    return mix(sine(steady(ring, hertz(note))) * decay(ring, 0.001), 0.35 * partial)


@lru_cache(maxsize=None)
def glass(note, seconds):
    """A cold bell: a clangorous ratio that rings long."""
    ring = seconds * 3
    pitch = steady(ring, hertz(note))
    clang = 1.4 * decay(ring, 0.001) ** 2 * sine(pitch * 3.5)
    return sine(pitch, clang) * decay(ring, 0.003) ** 0.8


@lru_cache(maxsize=None)
def clav(note, seconds):
    """A thin, funky string that is damped at once."""
    pitch = steady(seconds, hertz(note))
    tone = bandpass(pulse(pitch, 0.15), 1800, q=0.8) + 0.3 * sine(pitch)
    return peak_normalised(tone) * decay(max(seconds, 0.12), 0.002) ** 1.4


@lru_cache(maxsize=None)
def organ(note, seconds):
    """Drawbars: the note, its octave and its twelfth, steady as a held key."""
    pitch = steady(seconds, hertz(note))
    tone = sine(pitch) + 0.7 * sine(2 * pitch) + 0.45 * sine(3 * pitch) + 0.2 * sine(4 * pitch)
    return peak_normalised(tone) * _held(seconds, 0.01, 0.95)


@lru_cache(maxsize=None)
def strings(note, seconds):
    """A section that bows in slowly and breathes with its vibrato."""
    pitch = _with_vibrato(note, seconds)
    tone = saw(pitch * 1.003) + saw(pitch * 0.997, 0.3) + saw(pitch * 1.5, 0.6) * 0.2
    return peak_normalised(lowpass(tone, 2400)) * _held(seconds, 0.35, 0.9)


@lru_cache(maxsize=None)
def hollow_pad(note, seconds):
    """Square waves through a closed filter: darker and wider than the saw pad."""
    pitch = steady(seconds, hertz(note))
    tone = pulse(pitch * 1.004, 0.5) + pulse(pitch * 0.996, 0.5)
    return peak_normalised(lowpass(tone, 900, q=1.3)) * _held(seconds, 0.25, 0.85)


@lru_cache(maxsize=None)
def round_bass(note, seconds):
    """Plucked and round, with no growl: a bass for a sunny day."""
    pitch = steady(seconds, hertz(note))
    return saturated(sine(pitch) + 0.25 * sine(2 * pitch), 1.2) * _held(seconds, 0.003, 0.45)


@lru_cache(maxsize=None)
def finger_bass(note, seconds):
    """Plucked by a thumb: the knock of the string on the frets, then a round note that dies on its own."""
    ring = max(seconds, 0.25)
    pitch = steady(ring, hertz(note))
    body = lowpass(saw(pitch), settle(ring, 1400, 260, 0.05)) + 0.8 * sine(pitch)
    thumb = bandpass(pulse(steady(0.03, 2 * hertz(note)), 0.1), 1100, q=1.5) * decay(0.03, attack=0.001)
    return faded(saturated(mix(body * decay(ring, attack=0.002) ** 0.5, 0.5 * thumb), 1.3), RELEASE)


@lru_cache(maxsize=None)
def drive_bass(note, seconds):
    """A square with its octave, driven through an amplifier that is turned up too far."""
    pitch = steady(seconds, hertz(note))
    tone = pulse(pitch, 0.5) + 0.6 * pulse(2 * pitch, 0.3)
    return lowpass(saturated(tone, 4), 1200, q=1.2) * _held(seconds, 0.003, 0.85)


# A struck tube rings at these multiples of its note, which no string would.
TUBE_PARTIALS = ((1, 1.0), (2.32, 0.6), (4.25, 0.35), (6.63, 0.2))


@lru_cache(maxsize=None)
def tubular(note, seconds):
    """A tubular bell: inharmonic partials, the high ones dying first."""
    ring = seconds * 3
    partials = (level * sine(steady(ring / ratio**0.5, ratio * hertz(note))) * decay(ring / ratio**0.5, 0.002)
                for ratio, level in TUBE_PARTIALS)
    return peak_normalised(mix(*partials))


@lru_cache(maxsize=None)
def stab(note, seconds):
    """A short, hard chord stab whose filter snaps shut."""
    ring = max(seconds, 0.12)
    pitch = steady(ring, hertz(note))
    tone = pulse(pitch, 0.25) + saw(pitch * 1.005)
    return peak_normalised(lowpass(tone, settle(ring, 5000, 700, 0.03), q=2)) * decay(ring)
