"""Brings finished signals to a known loudness and writes them as Ogg Vorbis."""

import subprocess

import numpy as np

from dsp import RATE, faded, gain, highpass, resized, samples

CEILING = gain(-2)  # Leaves room for the overshoot that lossy coding adds.
EAR_WINDOW = 0.1  # About the time over which the ear sums a short sound.
INAUDIBLE = gain(-54)


def _perceived_power(signal):
    """Power per sample, weighted roughly as the ear does: less bass, more presence."""
    weighted = highpass(signal, 70) + 0.5 * highpass(signal, 1500, q=0.5)
    return np.atleast_2d(weighted**2).mean(axis=0)


def average_loudness(signal):
    return 10 * np.log10(_perceived_power(signal).mean())


def typical_loudness(signal):
    """The loudness of the middle moment of a long piece: the median over its sounding stretches of the ear's
    window. A dense track and a sparse one that agree on this sit at one level under the effects."""
    window = samples(EAR_WINDOW)
    power = _perceived_power(signal)
    stretches = power[:len(power) // window * window].reshape(-1, window).mean(axis=1)
    return 10 * np.log10(np.median(stretches[stretches > INAUDIBLE**2]))


def burst_loudness(signal):
    """The loudness of the loudest moment, in dB."""
    window = samples(EAR_WINDOW)
    energy = np.cumsum(np.pad(_perceived_power(signal), window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def at_loudness(signal, decibels, measure):
    """Peaks are rounded off under the ceiling. That costs loudness, so it takes a few rounds."""
    scale = gain(decibels - measure(signal))
    for _ in range(3):
        result = CEILING * np.tanh(signal * scale / CEILING)
        scale *= gain(decibels - measure(result))
    return result


def one_shot(signal, decibels):
    signal = highpass(signal, 30)
    audible = np.flatnonzero(np.abs(signal) > INAUDIBLE * np.abs(signal).max())
    return at_loudness(faded(resized(signal, audible[-1]), 0.01), decibels, burst_loudness)


def seamless_loop(signal, decibels, overlap=0.25):
    """Blends the end into the start, so that the last sample leads into the first."""
    signal = highpass(signal, 30)
    count = samples(overlap)
    turn = np.linspace(0, np.pi / 2, count)
    loop = signal[:-count].copy()
    loop[:count] = signal[:count] * np.sin(turn) + signal[-count:] * np.cos(turn)
    return at_loudness(loop, decibels, average_loudness)


def stereo_loop(pair, decibels):
    """Two loops drawn apart, one for each side, brought to one loudness together."""
    left, right = (seamless_loop(side, decibels) for side in pair)
    return np.stack([left, right])


def write_ogg(path, signal, quality):
    """A fixed stream serial makes the same signal give the same bytes."""
    channels = np.atleast_2d(signal)
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    options = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", f"--quality={quality}"]
    subprocess.run(["oggenc", "--quiet", "--serial=1", *options, "-o", path, "-"], input=pcm, check=True)
