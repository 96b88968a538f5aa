"""The tunes, as scale degrees: 1 is the key note and 8 its octave; 0 and -1 are the two steps below it.

A melody has eight eighths to a bar: "-" holds a note and "." rests. Chords are one degree to a bar. Bass and
drums repeat one bar of sixteenths; in the bass 1, 5 and 8 count from the chord's root.
"""

from dataclasses import dataclass
from typing import Callable

from instruments import brass_lead, reed_lead, saw_lead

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


TUNES = {
    "hook_line": Tune(
        140, 69, MINOR, saw_lead,
        verse=Strain("1 1 6 7 1 1 4 5",
                     "1 . 1 3 5 - 4 3 | 4 3 1 - - . 0 1 | 3 . 3 4 6 - 5 3 | 4 - 2 - 0 - . . |"
                     "1 . 1 3 5 - 4 3 | 4 5 7 - 5 - 4 3 | 4 - 6 - 5 4 3 4 | 5 - - - - - . ."),
        chorus=Strain("6 7 3 1 6 7 1 1",
                      "8 - - 6 - 8 10 - | 9 - - 7 - 5 7 - | 7 - - 5 - 7 10 9 | 8 - - - 5 - 6 7 |"
                      "8 - - 6 - 8 10 - | 11 - 10 - 9 - 7 - | 8 - - 5 - 7 8 - | - - - - . . . ."),
        bass="1-.11-8.1-.11-5.", kick="x...x...x...x...", snare="....x.......x...", hat="..x...x...x...xx"),
    "sunny_scuffle": Tune(
        128, 67, MAJOR, reed_lead,
        verse=Strain("1 4 1 5 1 4 5 1",
                     "3 . 5 . 8 - 5 . | 6 - 8 6 - 4 . . | 3 4 5 3 - 1 . 3 | 2 - - 5 - - . . |"
                     "3 . 5 . 8 - 9 10 | 11 - 10 8 - 6 . . | 5 6 7 9 - 7 5 . | 8 - - - . . . ."),
        chorus=Strain("4 5 3 6 4 5 1 1",
                      "6 - 6 7 8 - 6 - | 9 - - 8 7 - 5 - | 7 - 7 8 9 - 7 - | 10 - - 9 8 - . . |"
                      "11 - 10 - 8 - 6 - | 5 - 7 - 9 - 10 9 | 8 - - 5 - 6 8 - | - - - - . . . ."),
        bass="1-..1.5-..8.5-1.", kick="x.....x...x.....", snare="....x.......x..x", hat="x.x.x.x.x.x.x.x."),
    "loose_limbs": Tune(
        116, 62, DORIAN, brass_lead,
        verse=Strain("1 4 1 4 1 4 7 5",
                     "5 . 5 7 . 8 - . | . 6 . 4 6 - 5 4 | 3 . 3 4 . 5 - . | . . 4 3 1 - . . |"
                     "5 . 5 7 . 8 - . | . 11 . 10 8 - 6 8 | 9 - 7 . 4 5 7 . | 5 - - - . . . ."),
        chorus=Strain("3 4 1 1 3 4 5 5",
                      "10 - - 9 10 - 7 - | 11 - - 10 8 - 6 - | 8 . 8 . 10 8 . 5 | 7 8 - - - . . . |"
                      "10 - - 9 10 - 12 - | 11 - - 10 11 - 13 - | 12 . 12 . 11 9 . 7 | 9 - - - - - . ."),
        bass="1-.8..1.5-.1.58.", kick="x..x..x...x..x..", snare="....x.......x...", hat="x.xxx.x.x.xxx.x."),
    "last_one_standing": Tune(
        156, 64, MINOR, saw_lead,
        verse=Strain("1 1 3 3 4 4 6 7",
                     "5 - - 4 5 - 1 - | 2 3 2 1 0 - 1 - | 5 - - 4 5 - 7 - | 5 - - - . . 3 4 |"
                     "6 - - 5 6 - 8 - | 6 5 4 3 4 - . . | 3 - 6 - 8 - 6 - | 7 - - - 9 - - -"),
        chorus=Strain("1 6 3 7 1 6 7 1",
                      "8 - 8 - 8 9 10 - | 10 - 9 8 - 6 - - | 7 - 7 - 7 8 10 - | 9 - - - 7 - - - |"
                      "8 - 8 - 8 9 10 - | 13 - 12 10 - 8 - - | 11 - 10 - 9 - 7 - | 8 - - - - - . ."),
        bass="1-1-1-1-1-1-8-5-", kick="x.....x.x.....x.", snare="....x.......x...", hat="x.x.x.x.x.x.x.x."),
}
