"""Signal basics. A signal is a numpy array at RATE: one row of samples, or two for stereo."""

import numpy as np

RATE = 44100
BUTTERWORTH = 0.707


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def varied(rng, value, spread=0.1):
    """The value moved at random by up to `spread` of itself either way, so that every take is its own."""
    return value * rng.uniform(1 - spread, 1 + spread)


def hertz(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def peak_normalised(signal):
    return signal / np.abs(signal).max()


def resized(signal, count):
    """The signal cut, or padded with silence, to `count` samples."""
    result = np.zeros(signal.shape[:-1] + (count,))
    kept = min(count, signal.shape[-1])
    result[..., :kept] = signal[..., :kept]
    return result


def mix(*layers):
    count = max(layer.shape[-1] for layer in layers)
    return sum(resized(layer, count) for layer in layers)


def after(seconds, signal):
    silence = np.zeros(signal.shape[:-1] + (samples(seconds),))
    return np.concatenate([silence, signal], axis=-1)


# Envelopes


def glide(seconds, *values):
    """Passes through the values at even intervals, in steps that sound even as pitch."""
    stops = np.linspace(0, seconds, len(values))
    return np.exp(np.interp(times(seconds), stops, np.log(values)))


def settle(seconds, start, end, time):
    """Falls from start towards end, most of the way within `time`."""
    return end + (start - end) * np.exp(-times(seconds) / time)


def decay(seconds, attack=0.0005):
    """Rises within `attack`, then dies away by 60 dB over `seconds`."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * gain(-60 * t / seconds)


def swell(seconds, crest=0.5):
    """A smooth hump whose top lies at the fraction `crest` of its length."""
    return np.sin(np.interp(times(seconds) / seconds, [0, crest, 1], [0, np.pi / 2, np.pi])) ** 2


def faded(signal, seconds):
    """The signal with its last `seconds` faded out."""
    left = np.arange(signal.shape[-1])[::-1]
    return signal * np.minimum(left / samples(seconds), 1)


# Oscillators. Each takes a frequency for every sample.


def steady(seconds, frequency):
    return np.full(samples(seconds), float(frequency))


def sine(frequency, bend=0):
    """`bend` is added to the phase, in radians: feed it another sine for FM timbres."""
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE + bend)


def saw(frequency, phase=0):
    """A sawtooth whose jump is rounded over two samples, which keeps aliasing low."""
    step = frequency / RATE
    position = (np.cumsum(step) + phase) % 1
    just_after = np.maximum(1 - position / step, 0)
    just_before = np.maximum(1 - (1 - position) / step, 0)
    return 2 * position - 1 + just_after**2 - just_before**2


def pulse(frequency, width=0.5):
    return saw(frequency) - saw(frequency, width)


def noise(rng, seconds):
    return rng.standard_normal(samples(seconds))


# Two-pole filters. The cutoff is a number, or one value for every sample.


def lowpass(signal, cutoff, q=BUTTERWORTH):
    return _filtered(signal, cutoff, q, order=0)


def bandpass(signal, cutoff, q=1.0):
    return _filtered(signal, cutoff, q, order=1) / q


def highpass(signal, cutoff, q=BUTTERWORTH):
    return _filtered(signal, cutoff, q, order=2)


def _filtered(signal, cutoff, q, order):
    if np.ndim(cutoff):
        return _swept(signal, cutoff, q)[order]
    count = signal.shape[-1]
    size = _fft_size(count + RATE // 2)
    s = 1j * np.fft.rfftfreq(size, 1 / RATE) / cutoff
    response = s**order / (s * s + s / q + 1)
    return np.fft.irfft(np.fft.rfft(signal, size) * response, size)[..., :count]


def _swept(signal, cutoff, q):
    """A state-variable filter: its low, band and high outputs."""
    slopes = np.tan(np.pi * np.minimum(cutoff, 0.45 * RATE) / RATE)
    outputs = []
    band_state = low_state = 0.0
    for value, g in zip(signal.tolist(), slopes.tolist()):
        high = (value - (1 / q + g) * band_state - low_state) / (1 + g / q + g * g)
        band = g * high + band_state
        low = g * band + low_state
        band_state, low_state = g * high + band, g * band + low
        outputs.append((low, band, high))
    return np.array(outputs).T


def _fft_size(count):
    return 1 << (count - 1).bit_length()


# Effects


def saturated(signal, drive):
    """Soft clipping that peaks at 1. A drive of 1 warms, 5 crunches."""
    return np.tanh(peak_normalised(signal) * drive) / np.tanh(drive)


def reverberation(rng, signal, seconds, brightness=4000):
    """The room's answer alone. Highs die sooner than lows, as they do in air."""
    dark = lowpass(noise(rng, seconds), brightness / 3) * decay(seconds, attack=0.02)
    bright = lowpass(noise(rng, seconds / 2), brightness) * decay(seconds / 2, attack=0.01)
    response = highpass(after(0.012, mix(dark, 0.6 * bright)), 140)
    response /= np.sqrt(np.sum(response**2))
    count = len(signal) + len(response)
    size = _fft_size(count)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)[:count]


def in_room(rng, signal, seconds, wet, brightness=4000):
    return mix(signal, wet * reverberation(rng, signal, seconds, brightness))


def echoes(signal, delay, feedback, count=3):
    """The repeats alone, each duller than the last."""
    repeats = []
    for _ in range(count):
        signal = after(delay, feedback * lowpass(signal, 3200))
        repeats.append(signal)
    return mix(*repeats)
