#pragma once

#include "activities/common/activity.h"
#include "activities/common/seated_children.h"

namespace game {

/// Level 7: four children at a table, each thinking of a different puzzle. A tap on a thought opens that puzzle over
/// the room, and the level ends when all four have been solved.
class Puzzle_MainView : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<Puzzle_MainView>(); }
    Puzzle_MainView();

    void onTouchesBegan(const Touch& touch) override;

private:
    Sprite* addBubble(int number);
    void choose(Sprite* bubble);
    void CheckViewComplete();

    /// Bubble 1 offers the kind at place 1, and so on; the first and the last sit this visit out.
    std::vector<int> kinds_;
    SeatedChildren children_;
    std::vector<Sprite*> bubbles_;
};

} // namespace game
