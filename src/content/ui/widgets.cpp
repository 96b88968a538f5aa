/*
 * Builds the passive widgets by giving an object a RectTransform and then an Image or a Text,
 * whose values are copied from a Place and a theme look. The functions that append a child create
 * it through addWidget and leave the styling to their counterparts for existing objects. Scrolling
 * containers nest a frame, a touch area with the ScrollView and a content object with the layout.
 * The track is a sibling of that touch area, so it is not part of what scrolls.
 */
#include "content/ui/widgets.h"

#include "engine/ui/grid_layout.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"

namespace tf {
namespace {

// The caption takes the left 45 percent of a row and the control the rest.
constexpr float captionShare = 0.45f;
// Left free above and below the view, and between the track and the well's right edge.
constexpr float wellRim = 6;
constexpr float scrollPadding = 12;
constexpr float scrollBarWidth = 10;
constexpr float entrySpacing = 12;
/// Between an open grid and its thumb, which lies in the margin beside it.
constexpr float openTrackGap = 14;

/// Makes `view` scroll the content that `layout` arranges, with a thumb inside `track` to show where it is.
void makeScrolling(GameObject& view, Layout& layout, GameObject& track, bool followsEnd) {
    // The thumb is created filling the track, and the ScrollView is handed its RectTransform.
    Image& thumb = addSurface(track, "Thumb", whole, theme::pill, theme::violet);
    auto& scroll = view.add<ScrollView>();
    scroll.content = &layout;
    scroll.thumb = thumb.object().get<RectTransform>();
    scroll.followsEnd = followsEnd;
}

// Shared by lists and grids, which differ only in the layout component put on "Content".
template <typename Arrangement>
Arrangement& addScrollingWell(GameObject& parent, std::string name, const Place& place, bool followsEnd) {
    // 12 + 10 = 22 on both sides, so the content stays centred. The track covers 6 to 16 units
    // from the right edge, which leaves 6 between it and the entries.
    constexpr float sidePadding = scrollPadding + scrollBarWidth;
    GameObject& well = addSurface(parent, std::move(name), place, theme::well).object();
    GameObject& view = addTouchArea(well, "View", whole.inset(0, wellRim, 0, wellRim));
    auto& layout =
        addWidget(view, "Content", whole.inset(sidePadding, scrollPadding, sidePadding, scrollPadding))
            .add<Arrangement>();
    layout.spacing = entrySpacing;

    // Anchored along the whole right edge, so its height follows the well's. The negative size
    // takes 22 off each end: a well 400 tall gets a track of 356.
    const Place track{anchor::bottomRight,
                      anchor::topRight,
                      anchor::right,
                      {-wellRim, 0},
                      {scrollBarWidth, -2 * sidePadding}};
    makeScrolling(view, layout, addWidget(well, "Track", track), followsEnd);
    return layout;
}

} // namespace

RectTransform& makeWidget(GameObject& object, const Place& place) {
    auto& rect = object.add<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.size = place.size;
    rect.setOffset(place.offset);
    return rect;
}

GameObject& addWidget(GameObject& parent, std::string name, const Place& place) {
    return makeWidget(parent.addChild(std::move(name)), place).object();
}

Image& addPicture(GameObject& parent, std::string name, const Place& place, Sprite sprite, Color color) {
    auto& image = addWidget(parent, std::move(name), place).add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.keepAspect = true;
    return image;
}

Image& addIcon(GameObject& parent, const Place& place, std::string_view icon) {
    return addPicture(parent, "Icon", place, Sprite("ui/icons/" + std::string(icon)));
}

// Stretches with its place, unlike a picture, because the border keeps the corners from being
// distorted. White leaves the art's own colours as they are.
Image& makeSurface(GameObject& object, PanelArt art, Color color) {
    auto& image = object.add<Image>();
    image.sprite = Sprite(std::string(art.sprite));
    image.sliceBorder = art.border;
    image.color = color;
    return image;
}

Image& addSurface(GameObject& parent, std::string name, const Place& place, PanelArt art, Color color) {
    return makeSurface(addWidget(parent, std::move(name), place), art, color);
}

// The look is copied, so a temporary one such as `theme::body.left()` may be passed.
Text& makeLabel(GameObject& object, std::string text, const TextLook& look) {
    auto& label = object.add<Text>();
    label.text = std::move(text);
    label.font = look.font;
    label.color = look.color;
    label.outline = look.outline;
    label.shadow = look.shadow;
    label.align = look.align;
    label.wrap = look.wrap;
    return label;
}

Text& addLabel(GameObject& parent, std::string name, const Place& place, std::string text,
               const TextLook& look) {
    return makeLabel(addWidget(parent, std::move(name), place), std::move(text), look);
}

GameObject& addTouchArea(GameObject& parent, std::string name, const Place& place) {
    auto& image = addWidget(parent, std::move(name), place).add<Image>();
    // Alpha hides the image while catchesPointer still lets it take the pointer, so the gaps
    // between a view's entries respond too.
    image.color.a = 0;
    image.catchesPointer = true;
    return image.object();
}

// Both parts are shares of `row`, not of a new object, so the control must go under the same
// `parent`.
Place addCaption(GameObject& parent, const Place& row, std::string caption) {
    addLabel(parent, "Caption", row.part(0, captionShare), std::move(caption), theme::body.left());
    return row.part(captionShare, 1);
}

GameObject& addScrollList(GameObject& parent, std::string name, const Place& place, bool followsEnd) {
    return addScrollingWell<ListLayout>(parent, std::move(name), place, followsEnd).object();
}

GameObject& addScrollGrid(GameObject& parent, std::string name, const Place& place, Vec2 cellSize) {
    auto& grid = addScrollingWell<GridLayout>(parent, std::move(name), place, false);
    grid.cellSize = cellSize;
    return grid.object();
}

// `name` goes to the grid, while the outer object is always "Scroll".
GameObject& addOpenScrollGrid(GameObject& parent, std::string name, const Place& place, Vec2 cellSize,
                              float spacing) {
    GameObject& frame = addWidget(parent, "Scroll", place);
    GameObject& view = addTouchArea(frame, "View", whole);
    auto& grid = addWidget(view, std::move(name), whole).add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    // The pivot on the left edge makes the track grow outwards, from 14 to 24 units beyond the
    // frame's right side, so it takes no width from the cells.
    const Place track{
        anchor::bottomRight, anchor::topRight, anchor::left, {openTrackGap, 0}, {scrollBarWidth, 0}};
    makeScrolling(view, grid, addWidget(frame, "Track", track), false);
    return grid.object();
}

} // namespace tf
