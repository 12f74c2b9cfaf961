#pragma once

#include "activities/school/puzzles/puzzle.h"

namespace game {

/// Five things on the tray and their five shadows on the board. A thing dropped on its own shadow takes its place.
class MatchObjectView : public Puzzle {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MatchObjectView>(); }
    MatchObjectView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    std::string thumbnailOf(std::size_t row) const;
    std::string fullPictureOf(std::size_t row) const;
    void match(std::size_t row);
    void refuse(std::size_t row);

    // By row of the tray.
    std::vector<int> objects_;
    std::vector<Sprite*> thumbnails_;
    std::vector<Sprite*> shadows_;

    Sprite* proxy_ = addHitProxy(*this);
    std::size_t handled_ = 0; ///< the row that is held, or was held last
    bool holding_ = false;
    KeptSound wrongSound_;
};

} // namespace game
