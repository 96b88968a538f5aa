"""The tunes, as scale degrees: 1 is the key note and 8 its octave; 0 and -1 are the two steps below it.

A melody has eight eighths to a bar: "-" holds a note and "." rests. Chords are one degree to a bar. Bass and
drums repeat one bar of sixteenths; in the bass 1, 5 and 8 count from the chord's root.
"""

from dataclasses import dataclass, field
from typing import Callable

import drums
import instruments as band

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)


@dataclass
class Strain:
    chords: str
    melody: str


@dataclass
class Tune:
    tempo: int
    key: int
    scale: tuple
    lead: Callable
    verse: Strain
    chorus: Strain
    bass: str
    kick: str
    snare: str
    hat: str
    # Each section: its strain, and who plays. Every track takes its own road through its strains.
    form: tuple
    # Who plays the pad, the bells, the arpeggio and the bass.
    band: dict
    # The drums: kick, snare, hat, crash, and the fill that ends each section.
    kit: dict
    # One bar of sixteenths, as steps above the chord's root; None rests.
    arpeggio: tuple
    # The players that this tune sets apart from the shared desk: level, place and room.
    desk: dict = field(default_factory=dict)


_ = None  # A rest in an arpeggio.

TUNES = {
    "hook_line": Tune(
        140, 69, MINOR, band.saw_lead,
        verse=Strain("1 1 6 7 1 1 4 5",
                     "1 . 1 3 5 - 4 3 | 4 3 1 - - . 0 1 | 3 . 3 4 6 - 5 3 | 4 - 2 - 0 - . . |"
                     "1 . 1 3 5 - 4 3 | 4 5 7 - 5 - 4 3 | 4 - 6 - 5 4 3 4 | 5 - - - - - . ."),
        chorus=Strain("6 7 3 1 6 7 1 1",
                      "8 - - 6 - 8 10 - | 9 - - 7 - 5 7 - | 7 - - 5 - 7 10 9 | 8 - - - 5 - 6 7 |"
                      "8 - - 6 - 8 10 - | 11 - 10 - 9 - 7 - | 8 - - 5 - 7 8 - | - - - - . . . ."),
        bass="1-.11-8.1-.11-5.", kick="x...x...x...x...", snare="....x.......x...", hat="..x...x...x...xx",
        form=(("verse", {"arpeggio", "bass", "hat", "kick"}),
              ("verse", {"lead", "pad", "bass", "hat", "kick", "snare"}),
              ("chorus", {"lead", "pad", "arpeggio", "bass", "hat", "kick", "snare"}),
              ("verse", {"bells", "pad", "hat"}),
              ("chorus", {"lead", "bells", "pad", "arpeggio", "bass", "hat", "kick", "snare"})),
        band={"pad": band.pad, "bells": band.pluck, "arpeggio": band.pluck, "bass": band.bass},
        kit=drums.MACHINE, arpeggio=(0, 4, 7, 9, 7, 4, 2, 4) * 2,
        # A wide, driving synth band: the arpeggio out to one side, the hat to the other.
        desk={"arpeggio": (0.17, 0.7, 0.3), "hat": (0.2, -0.55, 0.1), "pad": (0.08, -0.2, 0.5)}),
    "sunny_scuffle": Tune(
        128, 67, MAJOR, band.reed_lead,
        verse=Strain("1 4 1 5 1 4 5 1",
                     "3 . 5 . 8 - 5 . | 6 - 8 6 - 4 . . | 3 4 5 3 - 1 . 3 | 2 - - 5 - - . . |"
                     "3 . 5 . 8 - 9 10 | 11 - 10 8 - 6 . . | 5 6 7 9 - 7 5 . | 8 - - - . . . ."),
        chorus=Strain("4 5 3 6 4 5 1 1",
                      "6 - 6 7 8 - 6 - | 9 - - 8 7 - 5 - | 7 - 7 8 9 - 7 - | 10 - - 9 8 - . . |"
                      "11 - 10 - 8 - 6 - | 5 - 7 - 9 - 10 9 | 8 - - 5 - 6 8 - | - - - - . . . ."),
        bass="1-..1.5-..8.5-1.", kick="x.....x...x.....", snare="....x.......x..x", hat="x.x.x.x.x.x.x.x.",
        # A short song in the old way: the tune twice, a middle, and the tune again.
        form=(("verse", {"lead", "bells", "bass", "kick", "snare", "hat"}),
              ("verse", {"lead", "pad", "arpeggio", "bass", "kick", "snare", "hat"}),
              ("chorus", {"bells", "pad", "bass", "hat"}),
              ("verse", {"lead", "bells", "pad", "arpeggio", "bass", "kick", "snare", "hat"})),
        band={"pad": band.organ, "bells": band.marimba, "arpeggio": band.marimba, "bass": band.round_bass},
        kit=drums.HAND,
        arpeggio=(_, _, 7, _, _, _, 4, _, _, _, 7, _, _, 9, 7, _),
        # Light and open: the bells and the reed to the front, the drums soft, more of the room.
        desk={"lead": (0.38, -0.1, 0.4), "bells": (0.32, 0.25, 0.5), "kick": (0.55, 0, 0.05), "hat": (0.12, 0.4, 0.2)}),
    "loose_limbs": Tune(
        116, 62, DORIAN, band.brass_lead,
        verse=Strain("1 4 1 4 1 4 7 5",
                     "5 . 5 7 . 8 - . | . 6 . 4 6 - 5 4 | 3 . 3 4 . 5 - . | . . 4 3 1 - . . |"
                     "5 . 5 7 . 8 - . | . 11 . 10 8 - 6 8 | 9 - 7 . 4 5 7 . | 5 - - - . . . ."),
        chorus=Strain("3 4 1 1 3 4 5 5",
                      "10 - - 9 10 - 7 - | 11 - - 10 8 - 6 - | 8 . 8 . 10 8 . 5 | 7 8 - - - . . . |"
                      "10 - - 9 10 - 12 - | 11 - - 10 11 - 13 - | 12 . 12 . 11 9 . 7 | 9 - - - - - . ."),
        bass="1-.8..1.5-.1.58.", kick="x..x..x...x..x..", snare="....x.......x...", hat="x.xxx.x.x.xxx.x.",
        # The hook first, then a groove that the band drops out of, down to bass and drums, and the hook twice to
        # close.
        form=(("chorus", {"lead", "pad", "bass", "kick", "snare", "hat"}),
              ("verse", {"arpeggio", "bass", "kick", "snare", "hat"}),
              ("verse", {"lead", "arpeggio", "pad", "bass", "kick", "snare", "hat"}),
              ("verse", {"bass", "kick", "hat"}),
              ("chorus", {"lead", "bells", "arpeggio", "pad", "bass", "kick", "snare", "hat"}),
              ("chorus", {"lead", "arpeggio", "pad", "bass", "kick", "snare", "hat"})),
        band={"pad": band.strings, "bells": band.glass, "arpeggio": band.clav, "bass": band.finger_bass},
        kit=drums.FUNK,
        arpeggio=(0, _, 7, 0, _, 7, 10, _, 0, _, 7, 0, 9, _, 7, _),
        # A groove: the bass and the kick up front, the strings wide and far back.
        desk={"bass": (0.5, 0, 0), "kick": (0.8, 0, 0), "pad": (0.14, -0.6, 0.6), "arpeggio": (0.11, 0.35, 0.2)}),
    "last_one_standing": Tune(
        156, 64, MINOR, band.square_lead,
        verse=Strain("1 1 3 3 4 4 6 7",
                     "5 - - 4 5 - 1 - | 2 3 2 1 0 - 1 - | 5 - - 4 5 - 7 - | 5 - - - . . 3 4 |"
                     "6 - - 5 6 - 8 - | 6 5 4 3 4 - . . | 3 - 6 - 8 - 6 - | 7 - - - 9 - - -"),
        chorus=Strain("1 6 3 7 1 6 7 1",
                      "8 - 8 - 8 9 10 - | 10 - 9 8 - 6 - - | 7 - 7 - 7 8 10 - | 9 - - - 7 - - - |"
                      "8 - 8 - 8 9 10 - | 13 - 12 10 - 8 - - | 11 - 10 - 9 - 7 - | 8 - - - - - . ."),
        bass="1-1-1-1-1-1-8-5-", kick="x.....x.x.....x.", snare="....x.......x...", hat="x.x.x.x.x.x.x.x.",
        # A climb: it starts sparse and only gets heavier, with the chorus three times at the top.
        form=(("verse", {"pad", "bass", "kick"}),
              ("verse", {"lead", "pad", "bass", "kick", "hat"}),
              ("chorus", {"lead", "pad", "arpeggio", "bass", "kick", "snare", "hat"}),
              ("verse", {"bells", "arpeggio", "bass", "kick", "snare", "hat"}),
              ("chorus", {"lead", "pad", "arpeggio", "bass", "kick", "snare", "hat"}),
              ("chorus", {"lead", "bells", "pad", "arpeggio", "bass", "kick", "snare", "hat"}),
              ("chorus", {"lead", "bells", "pad", "arpeggio", "bass", "kick", "snare", "hat"})),
        band={"pad": band.hollow_pad, "bells": band.tubular, "arpeggio": band.stab, "bass": band.drive_bass},
        kit=drums.HEAVY,
        arpeggio=(0, 0, 7, 0, 0, 7, 0, 8, 0, 0, 7, 0, 4, 7, 8, 7),
        # Heavy and dry: the lead close, the bells far to one side, little room.
        desk={"lead": (0.46, 0.1, 0.15), "bells": (0.2, -0.6, 0.3), "kick": (0.8, 0, 0), "snare": (0.48, 0.1, 0.1)}),
}
