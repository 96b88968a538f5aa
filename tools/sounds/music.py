"""Arranges a tune for the band and mixes it. A track ends on a bar line, so any other can follow it."""

import numpy as np

from dsp import after, echoes, faded, highpass, mix, resized, reverberation, samples
from mastering import at_loudness, typical_loudness

# Under the effects: a fight has to be heard over the band, not the other way round.
LOUDNESS = -46
# The deepest bass is left to the impacts, whose weight it would only blur.
LOWEST = 60
BARS = 8
# Level, place from left (-1) to right (1), and how much goes to the room. Each tune changes some of it.
DESK = {"lead": (0.42, 0, 0.3), "bells": (0.26, 0.3, 0.45), "pad": (0.1, -0.35, 0.4), "arpeggio": (0.13, 0.5, 0.35),
        "bass": (0.42, 0, 0), "kick": (0.7, 0, 0), "snare": (0.42, 0, 0.2), "hat": (0.16, -0.3, 0.1)}


def _notes(symbols):
    """Yields (step, degree, steps held)."""
    for step, symbol in enumerate(symbols):
        if symbol not in ("-", "."):
            rest = symbols[step + 1:] + ["."]
            yield step, int(symbol), 1 + next(i for i, following in enumerate(rest) if following != "-")


class Recording:
    """One mono track for each player. Places and lengths are in sixteenths."""

    def __init__(self, tune, rng):
        self.tune = tune
        self.sixteenth = 15 / tune.tempo
        self.length = samples(len(tune.form) * BARS * 16 * self.sixteenth)
        self.tracks = {player: np.zeros(self.length) for player in DESK}
        self.drums = {name: make(rng) for name, make in tune.kit.items()}

    def put(self, player, place, sound):
        stretch = self.tracks[player][samples(place * self.sixteenth):][:len(sound)]
        stretch += sound[:len(stretch)]

    def play(self, player, instrument, place, degree, length, octave=0):
        octaves, step = divmod(degree - 1, 7)
        note = self.tune.key + 12 * (octaves + octave) + self.tune.scale[step]
        self.put(player, place, instrument(note, length * self.sixteenth))

    def section(self, start, strain, players):
        for step, degree, held in _notes(strain.melody.replace("|", " ").split()):
            for player, instrument in (("lead", self.tune.lead), ("bells", self.tune.band["bells"])):
                if player in players:
                    self.play(player, instrument, start + 2 * step, degree, 2 * held)
        for bar, root in enumerate(map(int, strain.chords.split())):
            # Roots above the fourth drop an octave, to keep the harmony in one register.
            self.harmony(start + 16 * bar, root - 7 if root > 4 else root, players)
            self.rhythm(start + 16 * bar, players)
        self.put("hat", start, 1.5 * self.drums["crash"])
        for hit in range(4):
            self.put("snare", start + 16 * BARS - 4 + hit, (0.4 + 0.15 * hit) * self.drums["fill"])

    def harmony(self, start, root, players):
        if "pad" in players:
            for interval in (0, 2, 4):
                self.play("pad", self.tune.band["pad"], start, root + interval, 16, octave=-1)
        if "arpeggio" in players:
            for step, interval in enumerate(self.tune.arpeggio):
                if interval is not None:
                    self.play("arpeggio", self.tune.band["arpeggio"], start + step, root + interval, 1)
        if "bass" in players:
            for step, degree, held in _notes(list(self.tune.bass)):
                self.play("bass", self.tune.band["bass"], start + step, root + degree - 1, held, octave=-2)

    def rhythm(self, start, players):
        for drum in ("kick", "snare", "hat"):
            for step, symbol in enumerate(getattr(self.tune, drum)):
                if symbol == "x" and drum in players:
                    self.put(drum, start + step, (1 if step % 2 == 0 else 0.6) * self.drums[drum])


def track(tune, rng):
    recording = Recording(tune, rng)
    for index, (strain, players) in enumerate(tune.form):
        recording.section(index * BARS * 16, getattr(tune, strain), players)

    desk = {**DESK, **tune.desk}

    def side(sign):
        dry = sum(level * (1 + sign * place) * recording.tracks[player] for player, (level, place, _) in desk.items())
        send = sum(level * room * recording.tracks[player] for player, (level, _, room) in desk.items())
        repeats = echoes(after(0.01 * (sign + 1), 0.3 * recording.tracks["lead"]), 3 * recording.sixteenth, 0.35)
        return resized(mix(dry, repeats, reverberation(rng, send, 1.6)), recording.length)

    return np.array([side(-1), side(1)])


def mastered(signal, decibels):
    """Every track is brought to one typical loudness, so that whichever plays, the fight sits as far above it."""
    return at_loudness(faded(highpass(signal, LOWEST), 0.01), decibels, typical_loudness)
