#include "engine/render/draw/sprite_cache.h"

#include "engine/render/art/svg.h"
#include "engine/render/draw/atlas.h"

#include <algorithm>

namespace tf {
namespace {

/// At level 0 a picture's unit is a pixel of a frame this high, which is how the interface is drawn.
constexpr float referenceHeight = 1080;
constexpr float levelsPerDoubling = 2;
constexpr float minLevel = -6;
constexpr float maxLevel = 6;
/// A sprite this much larger than a level still uses it.
constexpr float magnificationAllowed = 1.1f;
/// A stretched sprite gets at most this many times the detail that its shorter side needs.
constexpr float maxStretchDetail = 2;
/// Only backdrops reach these limits, and they are soft anyway.
constexpr float maxFramesPerPicture = 4;
constexpr float maxPixelsPerPicture = 14e6f;
constexpr long framesKeptUnused = 300;
/// How far a colour's channels must lie apart for it to count as an accent.
constexpr float accentChroma = 0.12f;

bool isAccent(const Pixel& pixel) {
    const auto [low, high] = std::minmax({pixel.r, pixel.g, pixel.b});
    return static_cast<float>(high - low) > accentChroma * pixel.a;
}

/// Moves the accents' colours into a bitmap of their own, leaving their alpha behind.
Bitmap takeAccents(Bitmap& bitmap) {
    if (std::ranges::none_of(bitmap.pixels(), isAccent)) return {};
    Bitmap accents(bitmap.width(), bitmap.height());
    for (std::size_t i = 0; i < bitmap.pixels().size(); ++i) {
        Pixel& pixel = bitmap.pixels()[i];
        if (!isAccent(pixel)) continue;
        accents.pixels()[i] = {pixel.r, pixel.g, pixel.b, 0};
        pixel = {.a = pixel.a};
    }
    return accents;
}

void flatten(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

Vec2 sizeOf(const Svg& picture) {
    return {picture.viewBox().width, picture.viewBox().height};
}

} // namespace

SpriteCache::SpriteCache(Atlas& atlas, Vec2 frameSize)
    : atlas_(atlas), frameSize_(frameSize), maxSide_(static_cast<float>(Texture::maxSide())) {}

/// Large pictures are slow to rasterise, so a neighbouring level will do for them while the camera zooms.
bool SpriteCache::Entry::serves(int wantedLevel, RasterKind wantedKind) const {
    return kind == wantedKind && std::abs(level - wantedLevel) <= (ownTextures.empty() ? 0 : 1);
}

const SpriteRaster& SpriteCache::find(const Svg& picture, Vec2 scale, RasterKind kind) {
    const int level = levelFor(picture, scale);
    std::list<Entry>& entries = entries_[&picture];
    auto entry = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.serves(level, kind); });
    if (entry == entries.end()) {
        entry = entries.insert(entries.end(), Entry{.kind = kind, .level = level});
        rasterise(picture, *entry);
    }
    entry->lastFrame = frame_;
    return entry->raster;
}

void SpriteCache::nextFrame() {
    ++frame_;
    for (auto& [picture, entries] : entries_)
        entries.remove_if([this](const Entry& entry) {
            return !entry.ownTextures.empty() && frame_ - entry.lastFrame > framesKeptUnused;
        });
}

int SpriteCache::levelFor(const Svg& picture, Vec2 scale) const {
    const auto levelOf = [this](float density) {
        return std::log2(density * referenceHeight / frameSize_.y) * levelsPerDoubling;
    };
    const Vec2 size = sizeOf(picture);
    const float wanted = std::min(std::max(scale.x, scale.y), std::min(scale.x, scale.y) * maxStretchDetail);
    const float maxPixels = std::min(maxFramesPerPicture * frameSize_.x * frameSize_.y, maxPixelsPerPicture);
    const float affordable =
        std::min(std::sqrt(maxPixels / (size.x * size.y)), maxSide_ / std::max(size.x, size.y));
    const float level = std::clamp(std::ceil(levelOf(wanted / magnificationAllowed)), minLevel, maxLevel);
    return static_cast<int>(std::min(level, std::floor(levelOf(affordable))));
}

void SpriteCache::rasterise(const Svg& picture, Entry& entry) {
    const float density =
        std::exp2(static_cast<float>(entry.level) / levelsPerDoubling) * frameSize_.y / referenceHeight;
    const glm::ivec2 size = glm::max(glm::round(sizeOf(picture) * density), Vec2(1));
    Bitmap bitmap = picture.rasterise(size.x, size.y);
    if (entry.kind.flat) flatten(bitmap);

    SpriteRaster& raster = entry.raster;
    raster.pixel = 1.0f / Vec2(size);
    if (entry.kind.softEdge && atlas_.suits(bitmap))
        raster.patches = {{.area = {-raster.pixel * 0.5f, 1.0f + raster.pixel * 0.5f}}};
    else
        raster.patches = findPatches(bitmap);
    if (const Bitmap accents = entry.kind.splitAccents ? takeAccents(bitmap) : Bitmap(); !accents.empty())
        raster.accents = store(accents, entry);
    raster.base = store(bitmap, entry);
}

TextureRegion SpriteCache::store(const Bitmap& bitmap, Entry& entry) {
    if (atlas_.suits(bitmap))
        return atlas_.add(entry.kind.softEdge ? bitmap.withClearFrame() : bitmap.withRepeatedEdge());
    // A texture repeats its edge by itself, which saves copying a large picture to frame it.
    Texture& texture = entry.ownTextures.emplace_back(bitmap.width(), bitmap.height());
    texture.write(0, 0, bitmap);
    return {&texture, {{0, 1}, {1, 0}}};
}

} // namespace tf
