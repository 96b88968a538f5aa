"""Reloading sounds: little sequences of mechanics, about a second long."""

from dsp import after, glide, in_room, lowpass, mix, saw, sine, swell
from layers import clack, knock, ratchet, ring, scrape, thump, whoosh, zap


def _sequence(rng, *steps):
    """Each step is (time, level, sound)."""
    return in_room(rng, mix(*(after(time, level * sound) for time, level, sound in steps)), 0.3, 0.13)


def _seat(rng, pitch):
    """Something solid being pushed home."""
    return mix(clack(rng, pitch), 0.6 * thump(0.09, pitch / 4, pitch / 10))


def pistol(rng):
    return _sequence(rng, (0, 0.5, clack(rng, 3000, 0.04)), (0.03, 0.25, scrape(rng, 0.14, 2200, 1400)),
                     (0.3, 0.25, scrape(rng, 0.09, 1400, 2100)), (0.38, 0.8, _seat(rng, 1600)),
                     (0.56, 0.35, scrape(rng, 0.08, 1900, 3000)), (0.63, 0.5, clack(rng, 2700)),
                     (0.73, 1, clack(rng, 2100, 0.13)))


def revolver(rng):
    rounds = ((0.2 + 0.11 * i, 0.4, mix(knock(rng, 0.05, 1300), 0.6 * ring(rng, 0.1, 3300 + 170 * i))) for i in range(3))
    return _sequence(rng, (0, 0.7, clack(rng, 2000)), *rounds, (0.55, 0.4, ratchet(rng, 0.27, 9, 3600, 2900)),
                     (0.9, 1, _seat(rng, 1800)))


def rifle(rng):
    return _sequence(rng, (0, 0.6, clack(rng, 1900)), (0.04, 0.3, scrape(rng, 0.2, 1500, 800)),
                     (0.38, 0.3, scrape(rng, 0.12, 800, 1400)), (0.49, 0.9, _seat(rng, 1100)),
                     (0.72, 0.4, scrape(rng, 0.12, 1200, 2400)), (0.83, 0.6, clack(rng, 2100)),
                     (0.96, 1, _seat(rng, 1450)))


def shells(rng):
    def shell(pitch):
        return mix(0.4 * scrape(rng, 0.07, 900, 1500), after(0.06, mix(knock(rng, 0.12, pitch, 7), 0.4 * clack(rng, 2500))))

    return _sequence(rng, *((0.21 * i, 0.6, shell(520 + 60 * i)) for i in range(3)),
                     (0.68, 0.4, scrape(rng, 0.1, 1400, 800)), (0.77, 0.9, _seat(rng, 1050)),
                     (0.84, 0.4, scrape(rng, 0.09, 900, 1700)), (0.92, 1, _seat(rng, 1450)))


def heavy(rng):
    return _sequence(rng, (0, 0.8, clack(rng, 800, 0.2)), (0.08, 0.35, scrape(rng, 0.3, 700, 380)),
                     (0.42, 0.4, ratchet(rng, 0.36, 8, 1100, 1600)), (0.82, 0.35, scrape(rng, 0.18, 420, 850)),
                     (1, 1, mix(clack(rng, 620, 0.22), thump(0.22, 190, 62), 0.3 * ring(rng, 0.5, 340))),
                     (1.18, 0.5, clack(rng, 1500)))


def crossbow(rng):
    creak = lowpass(saw(glide(0.62, 45, 70, 130)), glide(0.62, 600, 1500), q=7) * swell(0.62, 0.8)
    return _sequence(rng, (0, 0.5, ratchet(rng, 0.58, 9, 1200, 2100)), (0, 0.1, creak), (0.68, 0.9, _seat(rng, 1300)),
                     (0.8, 0.2, scrape(rng, 0.12, 1000, 1600)), (0.92, 0.9, knock(rng, 0.1, 720, 6)))


def energy(rng):
    pitch = glide(0.6, 110, 420, 880)
    charge = lowpass(saw(pitch) + saw(pitch * 1.505), pitch * 3, q=3) * (1 + 0.5 * sine(glide(0.6, 12, 42)))
    return _sequence(rng, (0, 0.6, clack(rng, 1700)), (0, 0.4, zap(0.3, 900, 110)),
                     (0.02, 0.2, whoosh(rng, 0.25, 6000, 3000, crest=0.15)), (0.28, 1, _seat(rng, 1250)),
                     (0.32, 0.08, charge * swell(0.6, 0.85)), (0.9, 0.22, ring(rng, 0.25, 1319, (1, 2, 3))),
                     (0.98, 0.25, ring(rng, 0.4, 1760, (1, 2, 3))))


LOUDNESS = dict.fromkeys((pistol, revolver, rifle, shells, heavy, crossbow, energy), -23)
