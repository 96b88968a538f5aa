"""Menu sounds and jingles."""

from dsp import after, decay, echoes, faded, glide, hertz, in_room, lowpass, mix, saw, sine, steady, times, varied
from layers import bubble, crack, debris, knock, ring, thump, whoosh

CHIME_MODES = (1, 2, 3.01, 4.2)


def _brass(note, seconds, droop=1.0):
    """`droop` is the share of its pitch that the note has left at its end."""
    t = times(seconds)
    vibrato = 1 + 0.012 * t.clip(0, 0.6) * sine(steady(seconds, 5.6))
    pitch = hertz(note) * vibrato * glide(seconds, 1, 1, droop)
    breath = (t / 0.03).clip(0, 1) * decay(seconds) ** 0.1
    section = sum(saw(pitch * detune, phase) for detune, phase in ((0.996, 0), (1, 0.3), (1.005, 0.55)))
    return faded(lowpass(section, pitch * (1 + 6 * breath), q=1.2) * breath, seconds / 3) / 3


def _chord(notes, seconds, droop=1.0):
    return mix(*(_brass(note, seconds, droop) for note in notes))


def _chimes(rng, notes, interval, seconds):
    return mix(*(after(interval * i, ring(rng, seconds, hertz(note), CHIME_MODES)) for i, note in enumerate(notes)))


def click(rng):
    pitch = varied(rng, 520, 0.06)
    pop = mix(0.8 * bubble(0.07, pitch, 2 * pitch), 0.7 * knock(rng, 0.03, varied(rng, 1900)), 0.3 * crack(rng, 0.008, 3500),
              0.4 * thump(0.05, varied(rng, 380), 190))
    return in_room(rng, pop, 0.12, 0.08)


def coins(rng):
    clinks = (after(0.045 * i + rng.uniform(0, 0.03), 0.88**i * ring(rng, 0.22, rng.uniform(2900, 4600))) for i in range(10))
    purse = mix(0.5 * mix(*clinks), 0.25 * debris(rng, 0.4, 16, 4000, 8000), 0.4 * knock(rng, 0.06, 700))
    return in_room(rng, mix(purse, 0.6 * _chimes(rng, (86, 93), 0.09, 0.8)), 0.6, 0.2)


def win(rng):
    call = ((0, (55, 64, 67), 0.13), (0.14, (60, 67, 72), 0.13), (0.28, (64, 72, 76), 0.13),
            (0.42, (44, 68, 72, 75), 0.3), (0.74, (46, 70, 74, 77), 0.3), (1.06, (36, 48, 67, 72, 76, 79), 1.3))
    horns = mix(*(after(time, _chord(notes, seconds)) for time, notes, seconds in call))
    drums = mix(*(after(time, thump(0.4, 150, 65)) for time in (0.42, 0.74, 1.06)))
    finish = after(1.06, mix(0.5 * crack(rng, 1.6, 5000), 0.3 * _chimes(rng, (84, 88, 91, 96), 0.07, 1)))
    return in_room(rng, mix(horns, 0.7 * drums, finish), 1.3, 0.3)


def lose(rng):
    sigh = mix(_chord((51, 63, 67), 0.34), after(0.36, _chord((50, 62, 65), 0.34)),
               after(0.72, _chord((49, 61, 65), 0.34)), after(1.08, _chord((36, 48, 60, 63), 1.3, droop=0.84)))
    return in_room(rng, mix(lowpass(sigh, 1900), after(1.08, 0.7 * thump(0.7, 120, 44))), 1.3, 0.28)


def achievement(rng):
    run = _chimes(rng, (74, 81, 86, 90, 93), 0.075, 1)
    glow = after(0.3, 0.3 * _chord((62, 69, 74, 78), 0.8))
    sparkle = 0.12 * whoosh(rng, 0.9, 3000, 9000, q=3)
    return in_room(rng, mix(run, echoes(run, 0.19, 0.3), glow, sparkle), 1.2, 0.3)


# The click answers every press, so it has takes, none of them far from the others.
TAKES = {click: 3}

LOUDNESS = {click: -19, coins: -18, win: -15, lose: -16, achievement: -17}
