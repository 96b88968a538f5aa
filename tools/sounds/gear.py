"""Handling the kit: taking a weapon up, changing hands, a medkit, and a trigger with nothing behind it."""

from dsp import after, glide, in_room, lowpass, mix, saw, swell, varied
from layers import clack, knock, ratchet, ring, scrape, thump, whoosh


def pickup(rng):
    """A weapon snatched up and slapped into the hand, with a bright chime so that it reads as a gain."""
    grab = mix(0.5 * whoosh(rng, 0.12, 900, 2600, crest=0.6), after(0.09, mix(clack(rng, 1500), 0.6 * thump(0.1, 300, 110))))
    chime = mix(*(after(time, level * ring(rng, 0.35, pitch)) for time, level, pitch in ((0.1, 0.5, 1318), (0.16, 0.4, 1976))))
    return in_room(rng, mix(grab, 0.35 * chime), 0.25, 0.12)


def switch(rng):
    """One weapon slung, the next drawn: two quick clicks around a short rub of cloth."""
    slung = 0.5 * clack(rng, varied(rng, 2400), 0.05)
    rub = after(varied(rng, 0.03, 0.3), 0.3 * scrape(rng, varied(rng, 0.12, 0.2), varied(rng, 1300), varied(rng, 2200)))
    drawn = after(varied(rng, 0.15, 0.15), mix(clack(rng, varied(rng, 1800)), 0.4 * knock(rng, 0.06, varied(rng, 700))))
    return in_room(rng, mix(slung, rub, drawn), 0.2, 0.1)


def medkit(rng):
    """A case clicked open and a rising, gentle glow: the one sound of the game that is kind."""
    latch = mix(clack(rng, 2600, 0.05), after(0.07, 0.7 * clack(rng, 2100, 0.06)))
    pitch = glide(0.6, 520, 780)
    glow = lowpass(saw(pitch) + 0.6 * saw(pitch * 1.5), 2200) * swell(0.6, 0.4)
    sparkle = mix(*(after(0.18 + 0.09 * i, 0.3 * ring(rng, 0.3, 1568 * 1.26**i)) for i in range(3)))
    return in_room(rng, mix(latch, after(0.12, 0.25 * glow), sparkle), 0.35, 0.18)


def empty(rng):
    """A hammer that falls on nothing: small, dry and high, so that it cannot pass for a shot."""
    click = mix(clack(rng, 3200, 0.03), after(0.012, 0.5 * knock(rng, 0.04, 1900, 6)))
    return mix(click, after(0.05, 0.25 * ratchet(rng, 0.05, 2, 2600, 2300)))


# A player switches all the time.
TAKES = {switch: 3}

LOUDNESS = {pickup: -17, switch: -20, medkit: -17, empty: -22}
