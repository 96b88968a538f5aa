/*
 * Turns two constant tables, one of projectiles and one of casings, into named templates, and adds
 * the wisp and smoke effects beside them. Each row is copied into the builder of its template, for
 * whenever that is built. A projectile is a swept sphere that deals damage, with its picture on a
 * child so that the picture can be scaled without touching the collider. A casing is plain debris
 * with a bounce and a spin. Both carry a Despawn that bounds their life.
 */
#include "content/combat/ammunition.h"

#include "combat/bullet_avoid.h"
#include "combat/lifetimes.h"
#include "combat/streak.h"
#include "content/combat/effects.h"
#include "engine/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {
namespace {

/// A projectile leaves at 0.8 x (impact / 3) / mass, and knocks its target back by its momentum.
struct Projectile {
    std::string_view name;
    std::string_view sprite;
    float mass;
    float radius;
    float size; ///< The picture's scale.
    float gravityScale;
    float lifetime; ///< Seconds from its first frame.
};

// clang-format off
constexpr Projectile projectiles[] = {
    // name           sprite                       mass   radius size  gravity lifetime
    {"Bullet",        "projectiles/bullet",        0.08f, 0.35f, 1.5f, 0.0f,   1.5f},
    {"Rifle Round",   "projectiles/bullet",        0.08f, 0.35f, 1.7f, 0.0f,   1.5f},
    {"Magnum",        "projectiles/heavy_bullet",  0.10f, 0.45f, 1.6f, 0.0f,   1.5f},
    {"Slugs",         "projectiles/slug",          0.05f, 0.35f, 1.1f, 0.0f,   0.6f},
    {"Pellet",        "projectiles/pellet",        0.04f, 0.30f, 1.4f, 0.0f,   0.4f},
    {"Tracer",        "projectiles/tracer",        0.10f, 0.35f, 2.2f, 0.0f,   2.0f},
    {"Bolt",          "projectiles/bolt",          0.12f, 0.40f, 1.3f, 0.6f,   3.0f},
    {"Nail",          "projectiles/nail",          0.08f, 0.35f, 1.2f, 1.0f,   2.0f},
    {"Plasma",        "projectiles/plasma",        0.08f, 0.70f, 1.5f, 0.0f,   2.0f},
    {"Rail",          "projectiles/rail",          0.12f, 0.50f, 2.0f, 0.0f,   2.0f},
    {"Cannonball",    "projectiles/cannonball",    0.65f, 1.10f, 1.3f, 0.7f,   4.0f},
    {"Golden Bullet", "projectiles/golden_bullet", 0.10f, 0.45f, 1.6f, 0.0f,   2.0f},
};
// clang-format on

/// However a shot is fired, it is gone within this many seconds.
constexpr float longestShot = 5.0f;
// A row that outlives this limit stops the build: the Cannonball's 4 seconds pass, while 5.5 would
// not compile.
static_assert(std::ranges::all_of(projectiles,
                                  [](const Projectile& shot) { return shot.lifetime <= longestShot; }));

constexpr std::pair<std::string_view, std::string_view> casings[] = {
    {"Casing", "projectiles/casing"},
    {"Shotgun Shell", "projectiles/shotgun_shell"},
    {"Cell", "projectiles/cell"},
};

void addStreak(GameObject& root, RigidBody& body, const Projectile& projectile) {
    constexpr Vec3 overFighters{0.0f, 0.0f, -1.5f};
    const Sprite sprite(projectile.sprite);
    GameObject& picture = root.addChild("Picture", overFighters);
    picture.setLocalScale(Vec3(projectile.size));

    Streak& streak = root.add<Streak>();
    streak.rb = body;
    streak.picture = picture.add<SpriteRenderer>(sprite);
    // The art's bounds are in sprite units and take no account of the child's scale, so both are
    // applied here: a picture 2 world units long at size 1.5 gives a streak of length 3.
    streak.length = root.game().art().bounds(sprite).size().x / Sprite::unitsPerWorldUnit * projectile.size;
}

void buildProjectile(GameObject& root, const Projectile& projectile) {
    root.setLayer(layers::projectile);
    RigidBody& body = root.add<RigidBody>(projectile.mass);
    body.gravityScale = projectile.gravityScale;
    // The sweep uses the collider's own radius, so the two agree on what the shot reaches.
    body.sweptRadius = projectile.radius;
    // No axis is left to turn about, so the body keeps its rotation however it is struck.
    body.turnsAbout = {};
    root.add<Collider>(SphereShape{projectile.radius});

    addDamageDealer(root);
    addStreak(root, body, projectile);
    root.add<MissLinks>();
    root.add<DestroyOnCollide>();
    root.add<Despawn>().secondsLeft = projectile.lifetime;
}

void buildCasing(GameObject& root, std::string_view sprite) {
    constexpr float mass = 0.6f, radius = 0.3f, bounciness = 0.5f, lifetime = 1.3f;
    constexpr Span spin{-18.0f, 18.0f};
    root.setLayer(layers::debris);
    // Drawn when the casing is built, so casings from the same template tumble at different rates,
    // either way round.
    root.add<RigidBody>(mass).setAngularVelocity(axis::forward * root.game().random().within(spin));
    root.add<Collider>(SphereShape{radius}).bounciness = bounciness;
    root.add<SpriteRenderer>(Sprite(sprite));
    root.add<Despawn>().secondsLeft = lifetime;
}

} // namespace

void addAmmunition(TemplateLibrary& templates) {
    // The lambda copies the row, and its string views stay valid because they point at literals.
    for (const Projectile& projectile : projectiles)
        templates.add({std::string(projectile.name),
                       [projectile](GameObject& root) { buildProjectile(root, projectile); }});
    for (const auto& casing : casings)
        templates.add(
            {std::string(casing.first), [casing](GameObject& root) { buildCasing(root, casing.second); }});
    templates.add(effects::wisp());
    templates.add(effects::smoke());
}

} // namespace tf
