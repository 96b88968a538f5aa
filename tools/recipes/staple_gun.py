def staple_gun(rng):
    snap = mix(clack(rng, 1800, 0.05), 0.6 * thump(0.06, 700, 240), 0.3 * ring(rng, 0.1, 4100))
    return in_room(rng, saturated(snap, 2), 0.2, 0.1)
