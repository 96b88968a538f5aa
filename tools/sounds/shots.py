"""One firing sound for each weapon. Fast weapons are short and quieter, since their shots pile up."""

from dsp import (after, decay, echoes, glide, highpass, in_room, lowpass, mix, noise, pulse, saturated, saw, settle,
                 sine, swell, varied)
from layers import blast, clack, crack, debris, knock, ratchet, ring, rumble, thump, whoosh, zap


def pistol(rng):
    report = mix(crack(rng, 0.03, 2500), blast(rng, 0.2, 7000, 900), 0.6 * knock(rng, 0.12, 1100),
                 0.6 * thump(0.14, 380, 110))
    slide = after(0.06, 0.14 * clack(rng, 2900))
    return in_room(rng, highpass(mix(saturated(report, 3), slide), 1000), 0.55, 0.25)


def revolver(rng):
    report = mix(crack(rng, 0.04, 1800), blast(rng, 0.42, 6000, 550), 0.8 * knock(rng, 0.25, 620, 5),
                 0.7 * thump(0.24, 300, 82))
    frame = lowpass(mix(saturated(report, 4), 0.13 * ring(rng, 0.7, 1480)), 2200)
    cylinder = after(0.3, 0.2 * ratchet(rng, 0.05, 2, 2600, 2300))
    return in_room(rng, mix(frame, echoes(frame, 0.135, 0.2, 2), cylinder), 0.9, 0.28)


def smg(rng):
    report = mix(0.8 * crack(rng, 0.02, 3200), blast(rng, 0.11, 6500, 1500), 0.7 * knock(rng, 0.07, 1700),
                 0.55 * thump(0.08, 480, 160))
    return in_room(rng, mix(saturated(report, 2.5), after(0.032, 0.2 * clack(rng, 3600, 0.04))), 0.3, 0.18)


def rifle(rng):
    report = mix(crack(rng, 0.035, 2000), blast(rng, 0.24, 8000, 600), 0.8 * knock(rng, 0.13, 480),
                 0.8 * thump(0.17, 290, 78))
    return in_room(rng, lowpass(mix(saturated(report, 4), after(0.05, 0.2 * clack(rng, 1900))), 4500), 0.6, 0.24)


def burst_rifle(rng):
    report = mix(crack(rng, 0.025, 4000), 0.7 * blast(rng, 0.14, 5200, 1100, q=3), 0.5 * zap(0.1, 2100, 380),
                 0.7 * thump(0.11, 420, 120))
    return in_room(rng, highpass(mix(saturated(report, 3), 0.14 * ring(rng, 0.16, 2350)), 600), 0.4, 0.2)


def shotgun(rng):
    report = mix(crack(rng, 0.07, 1400), 1.3 * blast(rng, 0.55, 6000, 420), 0.6 * knock(rng, 0.25, 330, 2),
                 0.9 * thump(0.32, 210, 56))
    pump = mix(after(0.33, clack(rng, 1150)), after(0.45, 1.2 * clack(rng, 1550)))
    return in_room(rng, mix(lowpass(saturated(report, 4.5), 5000), 0.35 * pump), 0.8, 0.26)


def sawn_off(rng):
    """Both barrels at once out of short tubes: a dark, wide boom with little crack, then the action broken open."""
    def barrel(pitch):
        gas = lowpass(blast(rng, 0.7, 2400, 260, q=1.4), 1800)
        return mix(0.4 * crack(rng, 0.05, 700), 1.6 * gas, 1.1 * thump(0.4, pitch, pitch / 4))

    report = saturated(mix(barrel(150), after(0.018, barrel(128))), 6)
    hinge = mix(after(0.42, 0.3 * clack(rng, 520, 0.12)), after(0.5, 0.12 * knock(rng, 0.3, 240, 6)))
    return in_room(rng, mix(lowpass(report, 3000), hinge), 0.7, 0.3)


def sniper(rng):
    report = saturated(mix(1.5 * crack(rng, 0.06, 3000), blast(rng, 0.36, 11000, 700), 0.4 * zap(0.07, 5200, 900),
                           0.8 * thump(0.3, 260, 60)), 5)
    valley = mix(echoes(report, 0.23, 0.3), 0.22 * rumble(rng, 1.8, 420))
    return in_room(rng, highpass(mix(report, valley), 220), 1.5, 0.3)


def minigun(rng):
    rotor = lowpass(saw(glide(0.11, 235, 215)), 2600, q=3) * decay(0.11)
    report = mix(0.7 * crack(rng, 0.015, 2200), blast(rng, 0.1, 4600, 700), 0.45 * rotor, 0.8 * thump(0.1, 260, 92))
    return in_room(rng, lowpass(highpass(saturated(report, 4), 300), 3500), 0.25, 0.15)


def hand_cannon(rng):
    report = mix(crack(rng, 0.05, 1600), blast(rng, 0.5, 5000, 260, q=1.8), 0.35 * ring(rng, 0.45, 410),
                 1.2 * thump(0.45, 240, 48))
    slide = after(0.12, 0.2 * clack(rng, 950, 0.14))
    return in_room(rng, mix(saturated(report, 5), slide, 0.2 * rumble(rng, 1, 260)), 1, 0.27)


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
    air = highpass(noise(rng, 0.17), 4200) * decay(0.17, attack=0.012)
    piston = mix(clack(rng, 1350, 0.06), 0.7 * thump(0.07, 620, 190), 0.35 * ring(rng, 0.14, 3300))
    return in_room(rng, mix(saturated(piston, 2), after(0.015, 0.16 * lowpass(air, 9000))), 0.25, 0.12)


def blaster(rng):
    buzz = lowpass(pulse(settle(0.3, 1500, 170, 0.05), 0.3), settle(0.3, 7000, 600, 0.06), q=4) * decay(0.3)
    bolt = saturated(mix(zap(0.36, 2700, 260), 0.35 * buzz, 0.4 * crack(rng, 0.02, 3000), 0.6 * thump(0.12, 300, 95)), 2)
    return in_room(rng, mix(bolt, echoes(bolt, 0.075, 0.24)), 0.5, 0.2)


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
    """The heaviest gun: the crack of its charge and the clang of its barrel over a long, low blast."""
    report = mix(1.4 * crack(rng, 0.1, varied(rng, 1200)), 1.3 * blast(rng, 1.1, 7000, 1000), 0.35 * knock(rng, 0.45, 190, 4),
                 0.35 * thump(0.85, varied(rng, 150), 38), 1.3 * knock(rng, 0.2, varied(rng, 1700), 1))
    clang = 0.35 * ring(rng, 0.9, varied(rng, 466, 0.05))
    tail = mix(0.35 * rumble(rng, 2, 230), clang, after(0.08, 0.3 * debris(rng, 0.8, 24, 1200, 4500)))
    return in_room(rng, mix(saturated(report, 5), tail), 1.5, 0.3)


def golden_gun(rng):
    """A light, bright report that leaves the metal singing: a chord of bells rather than a boom."""
    report = mix(crack(rng, 0.03, 4500), 0.6 * blast(rng, 0.2, 12000, 2500), 0.3 * thump(0.15, 420, 140))
    chord = (1319, 1976, 2637, 3322)
    glitter = mix(*(after(0.03 * i, ring(rng, 1.4, pitch, (1, 2, 3.01))) for i, pitch in enumerate(chord)))
    return in_room(rng, mix(highpass(saturated(report, 3), 900), 0.55 * glitter), 1.1, 0.3)


LOUDNESS = {
    pistol: -13, revolver: -11, smg: -16, rifle: -13.5, burst_rifle: -14.5, shotgun: -10, sawn_off: -9.5,
    sniper: -10, minigun: -16.5, hand_cannon: -10, crossbow: -14, nailgun: -16.5, blaster: -14, railgun: -10.5,
    cannon: -9.5, golden_gun: -11,
}

# Every gun fires often enough that one recording would soon be heard as one.
TAKES = dict.fromkeys(LOUDNESS, 3)
