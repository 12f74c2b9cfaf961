#pragma once

#include "app/game.h"

namespace game {

/// One sprite of the picture at each place of a layout table.
template <class Places>
std::vector<Sprite*> addAll(Node& parent, std::string_view picture, const Places& places, const Look& look = {}) {
    std::vector<Sprite*> sprites;
    sprites.reserve(std::size(places));
    for (const Vec2 place : places) {
        sprites.push_back(parent.addSprite(picture, place, look));
    }
    return sprites;
}

/// The numbered pictures from 1, one at each place of a layout table.
template <class Places>
std::vector<Sprite*> addNumbered(Node& parent, const char* pattern, const Places& places, const Look& look = {}) {
    std::vector<Sprite*> sprites;
    sprites.reserve(std::size(places));
    for (const Vec2 place : places) {
        sprites.push_back(parent.addSprite(numbered(pattern, static_cast<int>(sprites.size()) + 1), place, look));
    }
    return sprites;
}

} // namespace game
