#pragma once

#include "activities/common/activity.h"
#include "activities/common/dustbin.h"
#include "activities/common/litter.h"

namespace game {

/// Level 9: four children, each with a broken instrument, in a dusty music room. Once the dust is in the bin, a tap on
/// a child opens the repair of that child's instrument over the room, and the room shows each instrument mended as it
/// comes back. The level ends when all four play again.
class MusicView_PlayArea : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MusicView_PlayArea>(); }
    MusicView_PlayArea();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& /*touch*/) override { litter_.release(); }

private:
    struct Child {
        Sprite* back;
        Sprite* instrument;
    };

    std::vector<Sprite*> addDust();
    void ViewStart();
    void callChildren();
    void isToolRepaired();

    std::vector<Sprite*> dust_;
    std::vector<Child> children_;
    Dustbin bin_;
    HintRings rings_{*this, 7, 10, HintRings::Style::Winking};
    Sprite* arrow_;
    Litter litter_;
};

} // namespace game
