/*
 * Sorts the big textures below a root by their distance from the window, then fetches the near
 * ones and releases the far ones. It acts only after the walk, because a shared texture may be met
 * far away first and near later.
 */
#include "engine/nearby_pictures.h"

#include "engine/director.h"
#include "engine/sprite.h"

#include <algorithm>

namespace engine {
namespace {

/// Smaller pictures cost too little to be worth fetching again.
constexpr double kBigPicture = 256 * 256;

Rect grown(const Rect& area, double by) {
    return {area.origin - Vec2{by, by}, area.size + Vec2{2 * by, 2 * by}};
}

} // namespace

void keepPicturesNear(Node& root, double reach) {
    const Rect window{{}, director().winSize()};
    std::vector<Texture*> near;
    std::vector<Texture*> far;
    root.forEach([&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        Texture* texture = sprite ? sprite->texture().get() : nullptr;
        if (!texture || texture->size().x * texture->size().y < kBigPicture) {
            return;
        }
        const Rect box = node.toWorld()(Rect{{}, node.size()});
        if (box.meets(grown(window, reach))) {
            // With a reach of 100, a box within 100 of the window is fetched and one beyond 200 is
            // let go. Between the two nothing changes, so small scrolls back and forth don't
            // decode repeatedly.
            near.push_back(texture);
        } else if (!box.meets(grown(window, 2 * reach))) {
            far.push_back(texture);
        }
    });
    for (Texture* texture : near) {
        texture->fetchAhead();
    }
    // A picture that two sprites show stays while either is near.
    for (Texture* texture : far) {
        if (std::ranges::find(near, texture) == near.end()) {
            texture->letGo();
        }
    }
}

} // namespace engine
