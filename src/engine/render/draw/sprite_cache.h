#pragma once

#include "engine/render/art/patches.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/gl/texture.h"

#include <list>
#include <map>

namespace tf {

class Atlas;
class Svg;

/// The ways in which one picture is prepared for drawing, its size aside.
struct RasterKind {
    /// Fades out beyond the picture's edge, which smooths a turned sprite but would put seams between tiles.
    bool softEdge = false;
    /// Keeps the pixels with a clear hue apart from the greys.
    bool splitAccents = false;
    /// White wherever the picture is: its shape alone.
    bool flat = false;

    auto operator<=>(const RasterKind&) const = default;
};

struct SpriteRaster {
    /// All of the picture's alpha, and its colours except the accents.
    TextureRegion base;
    /// The accents' colours without alpha, to be added to the base. Without a texture if there are none.
    TextureRegion accents;
    std::vector<Patch> patches;
    /// One pixel, as a share of the picture's width and height.
    Vec2 pixel{};
};

/// Pictures as textures, rasterised at about the size at which they are first drawn, and again at other
/// sizes.
class SpriteCache final {
public:
    SpriteCache(Atlas& atlas, Vec2 frameSize);

    /// `scale` is in pixels per unit of the picture, along its two axes.
    const SpriteRaster& find(const Svg& picture, Vec2 scale, RasterKind kind);
    /// Lets go of the large pictures that have not been drawn for a while. Call between frames.
    void nextFrame();

private:
    struct Entry {
        SpriteRaster raster;
        RasterKind kind;
        int level = 0;
        long lastFrame = 0;
        std::list<Texture> ownTextures;

        bool serves(int wantedLevel, RasterKind wantedKind) const;
    };

    int levelFor(const Svg& picture, Vec2 scale) const;
    void rasterise(const Svg& picture, Entry& entry);
    TextureRegion store(const Bitmap& bitmap, Entry& entry);

    Atlas& atlas_;
    Vec2 frameSize_;
    float maxSide_;
    long frame_ = 0;
    std::map<const Svg*, std::list<Entry>> entries_;
};

} // namespace tf
