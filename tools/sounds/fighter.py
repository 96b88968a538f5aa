"""What fighters, their pods and their hooks sound like."""

from dsp import (after, bandpass, decay, glide, highpass, in_room, lowpass, mix, noise, peak_normalised, saturated, saw,
                 settle, sine, steady, swell)
from layers import blast, bubble, clack, crack, debris, knock, ratchet, ring, rumble, scrape, thump, whoosh


def jump(rng):
    pitch = glide(0.24, 170, 400, 520)
    spring = sine(pitch, 1.2 * sine(pitch)) * decay(0.24, attack=0.008)
    push = mix(0.7 * thump(0.09, 210, 85), 0.5 * knock(rng, 0.06, 900, 1))
    return in_room(rng, mix(push, 0.55 * spring, 0.5 * whoosh(rng, 0.26, 600, 2000, 2800, crest=0.2)), 0.25, 0.1)


def footstep(rng):
    heel = mix(0.7 * thump(0.08, 210, 85), blast(rng, 0.09, 2400, 450))
    return mix(heel, after(0.025, 0.35 * knock(rng, 0.07, 1700, 1)), 0.2 * debris(rng, 0.07, 8, 2200, 5200))


def land(rng):
    """Both feet hitting the ground at once: a heavy thud, with grit."""
    thud = mix(thump(0.16, 170, 55), 0.6 * knock(rng, 0.08, 420, 1), 0.3 * sine(glide(0.1, 90, 60)) * decay(0.1))
    grit = 0.25 * scrape(rng, 0.12, 2600, 1700)
    return in_room(rng, mix(thud, after(0.01, grit)), 0.2, 0.08)


def punch(rng):
    hit = mix(thump(0.2, 250, 62), 0.9 * knock(rng, 0.06, 1500, 1), blast(rng, 0.14, 3200, 300),
              after(0.013, 0.5 * crack(rng, 0.03, 1800)))
    return in_room(rng, saturated(hit, 3.5), 0.3, 0.14)


def splat(rng):
    squelch = bandpass(noise(rng, 0.2), glide(0.2, 2300, 700, 420), 4) * decay(0.2)
    drops = (after(rng.uniform(0.015, 0.13), bubble(0.05, pitch, 1.9 * pitch)) for pitch in rng.uniform(350, 1100, 6))
    body = mix(0.7 * thump(0.12, 270, 90), peak_normalised(squelch), 0.5 * crack(rng, 0.04, 1700), 0.18 * mix(*drops))
    return in_room(rng, saturated(body, 2), 0.2, 0.1)


def ping(rng):
    whine = bandpass(noise(rng, 0.3), glide(0.3, 3900, 2500, 1900), 45) * decay(0.3, attack=0.012)
    chip = mix(0.7 * crack(rng, 0.02, 2500), 0.8 * knock(rng, 0.06, 950, 2), 0.4 * ring(rng, 0.16, 2150))
    return in_room(rng, mix(chip, 0.4 * peak_normalised(whine)), 0.25, 0.14)


def death(rng):
    burst = mix(crack(rng, 0.06, 1300), 1.2 * blast(rng, 0.75, 4600, 240), thump(0.55, 220, 42), 0.9 * splat(rng))
    pitch = glide(0.8, 620, 260, 70) * (1 + 0.05 * sine(steady(0.8, 17)))
    power_down = lowpass(saw(pitch), pitch * 3, q=3) * swell(0.8, 0.15)
    scraps = after(0.12, 0.22 * debris(rng, 0.7, 20, 500, 3200))
    return in_room(rng, mix(saturated(burst, 4), 0.12 * power_down, scraps), 0.9, 0.24)


def pod_explosion(rng):
    burst = mix(crack(rng, 0.08, 1100), 1.4 * blast(rng, 1.2, 5200, 230), 1.1 * thump(0.8, 170, 36))
    panels = mix(*(after(time, ring(rng, 0.55, pitch)) for time, pitch in ((0.02, 310), (0.2, 540), (0.37, 760))))
    steam = after(0.1, whoosh(rng, 0.9, 6500, 3200, crest=0.15, q=1))
    tail = mix(0.35 * rumble(rng, 2, 240), 0.15 * panels, 0.1 * steam, after(0.15, 0.2 * debris(rng, 1, 34, 700, 4500)))
    return in_room(rng, mix(saturated(burst, 4.5), tail), 1.3, 0.26)


def grapple_swoosh(rng):
    launch = mix(0.6 * thump(0.08, 420, 150), 0.5 * clack(rng, 1700, 0.05))
    reel = 0.13 * ratchet(rng, 0.25, 14, 3400, 2300)
    return in_room(rng, mix(launch, whoosh(rng, 0.38, 900, 3200, 1300, crest=0.25, q=3), after(0.03, reel)), 0.3, 0.12)


def grapple_hit(rng):
    bite = mix(clack(rng, 1250, 0.12), 0.9 * thump(0.14, 290, 85), 0.4 * ring(rng, 0.3, 930))
    rope = lowpass(saw(settle(0.32, 90, 165, 0.04)), settle(0.32, 2200, 450, 0.07), q=2) * decay(0.32, attack=0.006)
    return in_room(rng, mix(saturated(bite, 2.5), after(0.04, 0.3 * rope)), 0.35, 0.14)


def grapple_fail(rng):
    bounces = ((0, 1, 1750), (0.1, 0.5, 1480), (0.17, 0.25, 1320), (0.22, 0.12, 1250))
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


# Heard at their volumes in play, deaths and the pod's landing stand above every gun, and a punch with the smack of
# its landing stays under a death. Hits are played much louder than the rest and come in hails, so their files are
# the quiet ones.
LOUDNESS = {
    jump: -15, footstep: -15, land: -16, punch: -10, splat: -28, ping: -27, death: -6, pod_explosion: -6,
    grapple_swoosh: -14, grapple_hit: -18, grapple_fail: -20,
}
LOOP_LOUDNESS = {pod_engine: -20, jet: -22}
