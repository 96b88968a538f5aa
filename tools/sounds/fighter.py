"""What fighters, their pods and their hooks sound like."""

from dsp import (after, bandpass, decay, glide, highpass, in_room, lowpass, mix, noise, peak_normalised, saturated, saw,
                 settle, sine, steady, swell, varied)
from layers import blast, bubble, clack, crack, debris, knock, ratchet, ring, rumble, scrape, thump, whoosh


def jump(rng):
    pitch = glide(0.24, varied(rng, 170), varied(rng, 400), varied(rng, 520))
    spring = sine(pitch, 1.2 * sine(pitch)) * decay(0.24, attack=0.008)
    push = mix(0.7 * thump(0.09, varied(rng, 210), 85), 0.5 * knock(rng, 0.06, varied(rng, 900, 0.2), 1))
    air = whoosh(rng, 0.26, varied(rng, 600), varied(rng, 2000), varied(rng, 2800), crest=0.2)
    return in_room(rng, mix(push, 0.55 * spring, 0.5 * air), 0.25, 0.1)


def footstep(rng):
    heel = mix(0.6 * thump(0.08, varied(rng, 210, 0.2), varied(rng, 85, 0.2)), blast(rng, 0.09, varied(rng, 2400, 0.2), 450))
    sole = after(varied(rng, 0.025, 0.3), 0.45 * knock(rng, 0.07, varied(rng, 1700, 0.2), 1))
    return mix(heel, sole, 0.3 * debris(rng, 0.07, 8, 2200, 5200))


def land(rng):
    """Both feet hitting the ground at once: a thud under the slap of the soles, with grit."""
    thud = mix(0.5 * thump(0.14, varied(rng, 170), 58), 0.5 * knock(rng, 0.08, varied(rng, 420), 1))
    slap = knock(rng, 0.07, varied(rng, 1900, 0.2), 1.2)
    grit = 0.5 * scrape(rng, 0.12, varied(rng, 2600, 0.2), 1700)
    return in_room(rng, mix(thud, 0.9 * slap, after(0.008, grit)), 0.2, 0.08)


def punch(rng):
    """The weight of the blow under the smack of knuckles on a body."""
    weight = mix(0.3 * thump(0.15, varied(rng, 240), 66), 0.3 * knock(rng, 0.06, varied(rng, 700), 2))
    smack = mix(knock(rng, 0.1, varied(rng, 1900, 0.15), 1.1), after(0.01, 0.7 * crack(rng, 0.05, varied(rng, 2200))))
    return in_room(rng, saturated(mix(weight, smack, 0.5 * blast(rng, 0.12, 5000, 1100)), 3), 0.3, 0.14)


def splat(rng):
    """A body hit, the sound that a player listens for: a crack between 1 and 4 kHz over a little weight."""
    crack_ = knock(rng, 0.07, varied(rng, 2300, 0.15), 1.1)
    slap = after(0.004, 0.6 * knock(rng, 0.05, varied(rng, 1400, 0.15), 3))
    squelch = bandpass(noise(rng, 0.16), glide(0.16, varied(rng, 3000), varied(rng, 1700), 1100), 5) * decay(0.16)
    drops = (after(rng.uniform(0.015, 0.1), bubble(0.04, pitch, 1.6 * pitch)) for pitch in rng.uniform(900, 2000, 3))
    weight = 0.3 * thump(0.08, varied(rng, 260), 120)
    bright = lowpass(mix(crack_, slap, 0.4 * peak_normalised(squelch), 0.15 * mix(*drops)), 4500)
    return in_room(rng, saturated(mix(bright, weight), 2.5), 0.15, 0.08)


def ping(rng):
    whine = bandpass(noise(rng, 0.3), glide(0.3, 3900, 2500, 1900), 45) * decay(0.3, attack=0.012)
    chip = mix(0.7 * crack(rng, 0.02, 2500), 0.8 * knock(rng, 0.06, 950, 2), 0.4 * ring(rng, 0.16, 2150))
    return in_room(rng, mix(chip, 0.4 * peak_normalised(whine)), 0.25, 0.14)


def death(rng):
    """The body bursts: a bright crack and crackle over the weight of the blast, then its machinery dies."""
    burst = mix(1.2 * crack(rng, 0.09, varied(rng, 1300)), 1.2 * blast(rng, 0.75, 7000, 900),
                0.45 * thump(0.5, varied(rng, 220), 42), 0.9 * splat(rng), 0.8 * knock(rng, 0.12, varied(rng, 2400), 1))
    pitch = glide(0.8, varied(rng, 620), 260, 70) * (1 + 0.05 * sine(steady(0.8, 17)))
    power_down = lowpass(saw(pitch), pitch * 3, q=3) * swell(0.8, 0.15)
    scraps = after(0.05, 0.4 * debris(rng, 0.7, 26, 1200, 5000))
    return in_room(rng, mix(saturated(burst, 4), 0.12 * power_down, scraps), 0.9, 0.24)


def pod_explosion(rng):
    """A pod slamming down and bursting open: the crack of its shell over the blast, then panels and steam."""
    burst = mix(1.2 * crack(rng, 0.1, varied(rng, 1100)), 1.4 * blast(rng, 1.2, 7500, 900), 0.55 * thump(0.7, varied(rng, 170), 36),
                0.8 * knock(rng, 0.15, varied(rng, 2000), 1))
    panels = mix(*(after(time, ring(rng, 0.55, pitch)) for time, pitch in ((0.02, 310), (0.2, 540), (0.37, 760))))
    steam = after(0.1, whoosh(rng, 0.9, 6500, 3200, crest=0.15, q=1))
    tail = mix(0.3 * rumble(rng, 2, 240), 0.2 * panels, 0.15 * steam, after(0.1, 0.35 * debris(rng, 1, 34, 1000, 5000)))
    return in_room(rng, mix(saturated(burst, 4.5), tail), 1.3, 0.26)


def grapple_swoosh(rng):
    """The hook fired: a sharp release, then the line whistling out behind it."""
    launch = mix(0.5 * thump(0.08, varied(rng, 420), 150), 0.7 * clack(rng, varied(rng, 1700), 0.05),
                 0.6 * crack(rng, 0.02, varied(rng, 2600)))
    reel = 0.16 * ratchet(rng, 0.25, rng.integers(11, 17), varied(rng, 3400), varied(rng, 2300))
    line = whoosh(rng, 0.38, varied(rng, 900), varied(rng, 3200), varied(rng, 1300), crest=0.25, q=3)
    return in_room(rng, mix(launch, line, after(0.03, reel)), 0.3, 0.12)


def grapple_hit(rng):
    """The hook biting: a bright clack of its claws, then the line pulled taut."""
    bite = mix(clack(rng, varied(rng, 1250), 0.12), 0.6 * thump(0.14, varied(rng, 290), 85),
               0.5 * ring(rng, 0.3, varied(rng, 930)), 0.6 * crack(rng, 0.03, varied(rng, 2000)))
    twang = settle(0.32, varied(rng, 90), varied(rng, 165), 0.04)
    rope = lowpass(saw(twang), settle(0.32, 2200, 450, 0.07), q=2) * decay(0.32, attack=0.006)
    return in_room(rng, mix(saturated(bite, 2.5), after(0.04, 0.3 * rope)), 0.35, 0.14)


def grapple_fail(rng):
    bounces = ((0, 1, varied(rng, 1750)), (varied(rng, 0.1, 0.2), 0.5, varied(rng, 1480)),
               (varied(rng, 0.17, 0.15), 0.25, varied(rng, 1320)), (varied(rng, 0.22, 0.1), 0.12, varied(rng, 1250)))
    glances = (after(time, level * mix(ring(rng, 0.22, pitch), 0.6 * crack(rng, 0.012, 2500), 0.6 * knock(rng, 0.05, 500)))
               for time, level, pitch in bounces)
    return in_room(rng, mix(*glances), 0.35, 0.16)


def _flame(rng, seconds, pitch, flutter):
    unrest = 1 + 0.6 * peak_normalised(lowpass(noise(rng, seconds), flutter))
    return peak_normalised(bandpass(noise(rng, seconds), pitch, 0.7) * unrest)


def pod_engine(rng):
    seconds = 2.25
    turbine = lowpass(saw(steady(seconds, 56)) + 0.4 * saw(steady(seconds, 336)), 900)
    roar = mix(_flame(rng, seconds, 110, 30), 0.6 * _flame(rng, seconds, 520, 60), 0.15 * _flame(rng, seconds, 2400, 140))
    return lowpass(saturated(roar + 0.1 * turbine, 2), 5000)


def jet(rng):
    seconds = 1.75
    whistle = peak_normalised(bandpass(noise(rng, seconds), 2900, 30))
    burn = mix(0.6 * _flame(rng, seconds, 240, 45), _flame(rng, seconds, 1250, 90), 0.16 * whistle)
    return lowpass(highpass(saturated(burn, 1.5), 90), 7000)


# Events that come again and again, each with takes of its own.
TAKES = {jump: 3, footstep: 4, land: 3, punch: 3, splat: 4, death: 3, grapple_swoosh: 3, grapple_hit: 3, grapple_fail: 3}

# Heard at their volumes in play, deaths and the pod's landing stand above every gun, and a punch with the smack of
# its landing stays under a death. Hits are played much louder than the rest and come in hails, so their files are
# the quiet ones.
LOUDNESS = {
    jump: -13, footstep: -13, land: -14, punch: -10, splat: -22, ping: -27, death: -6, pod_explosion: -6,
    grapple_swoosh: -12, grapple_hit: -18, grapple_fail: -20,
}
LOOP_LOUDNESS = {pod_engine: -20, jet: -22}
