"""One firing sound for each weapon. Fast weapons are short and quieter, since their shots pile up."""

from dsp import (after, decay, echoes, glide, highpass, in_room, lowpass, mix, noise, pulse, saturated, saw, settle,
                 sine, swell, varied)
from layers import blast, clack, crack, debris, knock, ratchet, ring, rumble, thump, whoosh, zap


def pistol(rng):
    """A small, snappy crack in a bright little room, and the slide racing back."""
    report = mix(crack(rng, 0.03, 2500), blast(rng, 0.14, 8000, 1600), 0.6 * knock(rng, 0.08, 1400),
                 0.4 * thump(0.08, 420, 160))
    slide = mix(after(0.05, 0.3 * clack(rng, 3300, 0.05)), after(0.085, 0.22 * clack(rng, 2700, 0.05)))
    return in_room(rng, highpass(mix(saturated(report, 3), slide), 1000), 0.4, 0.22, brightness=7000)


def revolver(rng):
    """A big crack that rings in the frame, and the cylinder clicking round to the next chamber."""
    report = mix(crack(rng, 0.04, 1800), blast(rng, 0.3, 6000, 900), 0.8 * knock(rng, 0.2, 900, 5),
                 0.5 * thump(0.2, 300, 82))
    frame = mix(saturated(report, 4), 0.25 * ring(rng, 0.5, 1480))
    cylinder = after(0.28, 0.35 * ratchet(rng, 0.08, 3, 2600, 2200))
    return in_room(rng, highpass(mix(frame, cylinder), 400), 0.5, 0.18, brightness=5000)


def smg(rng):
    """A dull, dry thup with no room to speak of, since it comes a dozen times a second."""
    report = mix(0.4 * crack(rng, 0.015, 1800), blast(rng, 0.08, 2600, 500), 0.8 * knock(rng, 0.06, 700, 2),
                 0.8 * thump(0.07, 360, 140))
    bolt = after(0.03, 0.25 * clack(rng, 1300, 0.04))
    return in_room(rng, lowpass(mix(saturated(report, 2.5), bolt), 2600), 0.12, 0.05, brightness=1500)


def rifle(rng):
    """A full report with a solid body, then the bolt worked back and home."""
    report = mix(crack(rng, 0.035, 2000), blast(rng, 0.24, 8000, 600), 0.8 * knock(rng, 0.13, 480),
                 0.8 * thump(0.17, 290, 78))
    bolt = mix(after(0.26, 0.3 * clack(rng, 1900)), after(0.36, 0.35 * clack(rng, 1400)))
    return in_room(rng, lowpass(mix(saturated(report, 4), bolt), 4500), 0.35, 0.12, brightness=2500)


def burst_rifle(rng):
    """A tight, hard-edged crack with a metallic ping as the carrier cycles, dry enough to come three at a time."""
    report = mix(crack(rng, 0.025, 4000), 0.7 * blast(rng, 0.1, 9000, 2500, q=3), 0.6 * thump(0.06, 700, 300))
    carrier = after(0.025, 0.35 * ring(rng, 0.35, 2350, (1, 2.76)))
    return in_room(rng, highpass(mix(saturated(report, 3), carrier), 1800), 0.15, 0.04)


def shotgun(rng):
    report = mix(crack(rng, 0.07, 1400), 1.3 * blast(rng, 0.55, 6000, 420), 0.6 * knock(rng, 0.25, 330, 2),
                 0.9 * thump(0.32, 210, 56))
    pump = mix(after(0.3, clack(rng, 1150)), after(0.4, 1.2 * clack(rng, 1750)))
    return in_room(rng, mix(lowpass(saturated(report, 4.5), 5000), 0.5 * pump), 0.5, 0.16, brightness=5000)


def sawn_off(rng):
    """Both barrels at once out of short tubes: a dark, wide boom with little crack, then the action broken open."""
    def barrel(pitch):
        gas = lowpass(blast(rng, 0.7, 2400, 260, q=1.4), 1800)
        return mix(0.4 * crack(rng, 0.05, 700), 1.6 * gas, 1.1 * thump(0.4, pitch, pitch / 4))

    report = saturated(mix(barrel(150), after(0.018, barrel(128))), 6)
    hinge = mix(after(0.42, 0.3 * clack(rng, 520, 0.12)), after(0.5, 0.12 * knock(rng, 0.3, 240, 6)))
    return in_room(rng, mix(lowpass(report, 3000), hinge), 0.7, 0.3)


def sniper(rng):
    """A supersonic crack, sharp and high, the valley slapping it back twice, and then the bolt worked."""
    report = saturated(mix(1.5 * crack(rng, 0.05, 3500), 0.7 * blast(rng, 0.25, 11000, 1500),
                           0.3 * zap(0.05, 6000, 1500), 0.4 * thump(0.15, 300, 90)), 5)
    valley = mix(after(0.22, 0.35 * lowpass(report, 3000)), after(0.41, 0.18 * lowpass(report, 2000)))
    bolt = mix(after(0.62, 0.25 * clack(rng, 1700)), after(0.74, 0.3 * clack(rng, 1250)))
    return in_room(rng, highpass(mix(report, valley, bolt), 500), 0.3, 0.08, brightness=6000)


def minigun(rng):
    """A mid-range buzz of a report over the whine of the spinning barrels."""
    rotor = lowpass(saw(glide(0.11, 235, 215)), 2600, q=3) * decay(0.11)
    report = mix(0.7 * crack(rng, 0.015, 2200), blast(rng, 0.1, 4600, 700), 0.45 * rotor, 0.8 * thump(0.1, 260, 92))
    motor = mix(sine(glide(0.5, 880, 860)), 0.5 * sine(glide(0.5, 1760, 1720))) * swell(0.5, 0.3)
    return in_room(rng, mix(lowpass(highpass(saturated(report, 4), 300), 3500), 0.1 * motor), 0.2, 0.1)


def hand_cannon(rng):
    """A boom too big for a hand: the barrel rings low, the slide slams, and the blast rolls on."""
    report = mix(crack(rng, 0.05, 1600), blast(rng, 0.3, 5000, 400, q=1.8), 1.2 * thump(0.3, 240, 60))
    barrel = 0.5 * ring(rng, 0.9, 410, (1, 2.1, 3.3))
    slide = after(0.12, 0.4 * clack(rng, 950, 0.14))
    return in_room(rng, lowpass(mix(saturated(report, 5), barrel, slide), 3500), 0.6, 0.12, brightness=2000)


def crossbow(rng):
    """No powder at all: the latch lets go, the string sings at its own pitch, and the bolt hisses away."""
    pitch = varied(rng, 196, 0.04)
    string = mix(*(sine(settle(0.5, pitch * n * 1.03, pitch * n, 0.03)) * decay(0.5) ** n**0.5 / n**0.8
                   for n in range(1, 9)))
    latch = 0.5 * clack(rng, 3100, 0.03)
    bolt = 0.22 * whoosh(rng, 0.3, 6500, 2600, crest=0.2, q=3)
    limbs = 0.5 * knock(rng, 0.16, 300, 6)
    return in_room(rng, mix(latch, after(0.01, mix(saturated(string, 1.5), limbs, bolt))), 0.35, 0.14)


def nailgun(rng):
    """A piston's bright clack, then the air hissing back into the chamber."""
    piston = mix(clack(rng, 2200, 0.05), 0.5 * ring(rng, 0.1, 3700), 0.3 * crack(rng, 0.02, 5000))
    recharge = highpass(noise(rng, 0.3), 5000) * swell(0.3, 0.35)
    return in_room(rng, highpass(mix(saturated(piston, 2), after(0.1, 0.45 * lowpass(recharge, 11000))), 1500), 0.15,
                   0.06)


def blaster(rng):
    """No powder and no metal: a diving bolt of light, buzzing, that echoes off into the distance while the cell
    whines back up."""
    buzz = lowpass(pulse(settle(0.3, 1500, 170, 0.05), 0.3), settle(0.3, 7000, 600, 0.06), q=4) * decay(0.3)
    bolt = saturated(mix(zap(0.3, 3400, 420), 0.35 * buzz), 2)
    recharge = after(0.2, sine(glide(0.35, 500, 2200)) * swell(0.35, 0.8))
    return in_room(rng, highpass(mix(bolt, echoes(bolt, 0.11, 0.35, 4), 0.06 * recharge), 350), 0.3, 0.08,
                   brightness=8000)


def railgun(rng):
    """A capacitor whines up, dumps into the rails with an electric tear, and the rails buzz as they settle."""
    charge = sine(glide(0.07, 1800, 7200)) * swell(0.07, 0.9)
    mains = glide(1.1, 124, 62)
    arc = lowpass(saw(mains) + saw(mains * 1.02), glide(1.1, 7000, 1400, 250), q=5) * decay(1.1)
    tear = highpass(noise(rng, 0.12), 5000) * decay(0.12, attack=0.002)
    discharge = mix(0.8 * tear, zap(0.3, 7000, 150, 2.41, 5), 0.5 * thump(0.3, 260, 90), 0.7 * arc)
    sparks = 0.25 * debris(rng, 0.6, 40, 4000, 9000)
    shot = mix(0.25 * charge, after(0.06, mix(saturated(discharge, 3), sparks)))
    return in_room(rng, highpass(shot, 1500), 1.2, 0.28)


def cannon(rng):
    """The heaviest gun: the firing pin's snap and the charge catching, then a low roar that goes on and the
    barrel clanging over it like a bell."""
    ignition = mix(0.5 * clack(rng, 2600, 0.03), 0.3 * highpass(noise(rng, 0.05), 6000) * swell(0.05, 0.8))
    report = mix(1.2 * crack(rng, 0.06, varied(rng, 1500)), 1.4 * blast(rng, 1.3, 4000, 300, q=1.2),
                 0.6 * thump(0.9, varied(rng, 120), 32))
    clang = 1.3 * ring(rng, 1.6, varied(rng, 1180, 0.04), (1, 1.51, 2.27, 3.4))
    tail = mix(0.3 * rumble(rng, 2.5, 160), clang)
    shot = after(0.05, mix(saturated(report, 5), tail))
    return in_room(rng, mix(ignition, shot), 2, 0.3, brightness=1200)


def golden_gun(rng):
    """A light, bright report that leaves the metal singing, a chord of bells rather than a boom, and the hammer
    drawn back for the next."""
    report = mix(crack(rng, 0.03, 4500), 0.6 * blast(rng, 0.2, 12000, 2500), 0.3 * thump(0.15, 420, 140))
    chord = (1319, 1976, 2637, 3322)
    glitter = mix(*(after(0.03 * i, ring(rng, 1.4, pitch, (1, 2, 3.01))) for i, pitch in enumerate(chord)))
    hammer = after(0.35, 0.15 * clack(rng, 3800, 0.03))
    return in_room(rng, mix(highpass(saturated(report, 3), 900), 0.55 * glitter, hammer), 1.1, 0.3)


LOUDNESS = {
    pistol: -13, revolver: -11, smg: -16, rifle: -13.5, burst_rifle: -14.5, shotgun: -10, sawn_off: -9.5,
    sniper: -10, minigun: -16.5, hand_cannon: -10, crossbow: -14, nailgun: -16.5, blaster: -14, railgun: -10.5,
    cannon: -9.5, golden_gun: -11,
}

# Every gun fires often enough that one recording would soon be heard as one.
TAKES = dict.fromkeys(LOUDNESS, 3)
