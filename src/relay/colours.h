#pragma once

#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"

namespace tf {

/// Draws the colour of this peer's ragdoll.
class ColourSetter final : public Component {
public:
    Color m_NewColor;

private:
    void start() override;
};

/// Paints its object's sprite once, a few frames after its start.
class LatePainter : public Component {
public:
    Color m_NewColor = colors::black;

protected:
    explicit LatePainter(int frames) : frames_(frames) {}

private:
    void start() override { run(paint()); }
    Routine paint();
    virtual Color colour() const = 0;

    int frames_;
};

/// Paints a part of a ragdoll in the colour of the ColourSetter above it.
class Colouriser final : public LatePainter {
public:
    static constexpr int frames = 4;

    Colouriser() : LatePainter(frames) {}

private:
    Color colour() const override;
};

/// Paints a part of a placeholder, once its owner's colour has had time to arrive.
class ColouriserSync final : public LatePainter {
public:
    static constexpr int frames = 12;

    ColouriserSync() : LatePainter(frames) {}

    /// The relay object.
    Ref<GameObject> parent;

private:
    Color colour() const override;
};

/// A marker without behaviour.
class ColouriserSyncAI final : public Component {};

/// Carries a ragdoll's colour from its owner to the other peers, once.
class ColourRelay : public NetworkBehaviour {
public:
    SyncVar<Color> m_NewColor{this};
    /// Rule: an opaque colour, since a clear one would hide the ragdoll.
    Command<Color> CmdSetColor{this, "CmdSetColor", &ColourRelay::setColor, &ColourRelay::opaque};

protected:
    void announce(Ref<GameObject> body);

private:
    bool opaque(const Color& color) const { return color.opaque(); }
    void setColor(Color newColor) { m_NewColor = newColor; }
};

/// Must come after the PlayerSetup on its object, which gives that its name.
class SyncColour final : public ColourRelay {
private:
    void start() override;
};

class SyncColourAI final : public ColourRelay {
private:
    void start() override;
};

} // namespace tf
