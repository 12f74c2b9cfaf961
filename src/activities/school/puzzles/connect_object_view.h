#pragma once

#include "activities/school/puzzles/puzzle.h"
#include "engine/line.h"

namespace game {

/// Four pairs that belong together, in two shuffled columns. The child draws a line from each picture on the right to
/// its partner on the left. `WhichConnectObjectOpen` says which group of pairs it is.
class ConnectObjectView : public Puzzle {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<ConnectObjectView>(); }
    ConnectObjectView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void addHintHand();
    void drawLine(std::size_t pair, Vec2 end);
    void join(std::size_t pair);
    void refuse(std::size_t pair, Vec2 finger);

    // By pair.
    std::vector<Sprite*> lefts_;
    std::vector<Sprite*> rights_;
    std::vector<Line*> lines_;
    std::span<const Color> inks_;

    Sprite* proxy_ = addHitProxy(*this);
    ParticleSystem* sparkle_ = nullptr;
    std::optional<std::size_t> drawing_;
};

} // namespace game
