#pragma once

#include "activities/common/seated_children.h"
#include "activities/school/drawing/colouring_popup.h"
#include "activities/school/drawing/table_setting.h"
#include "screens/video_offer.h"

namespace game {

/// Level 8: the sketch books and colour boxes go onto the drawing table, and then the child colours a sketch of their
/// own choosing. It ends with everyone's books open, the child's showing what they have coloured.
class Drawing_MainView : public Activity, public VideoUnlockTarget {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<Drawing_MainView>(); }
    Drawing_MainView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void UnlockVideoItems() override { popup_->UnlockVideoItems(); }

private:
    void addTable();
    void showTheRing();
    void showTheBooks(bool withDrawing);

    Sprite* background_;
    SeatedChildren children_;
    TableSetting table_;
    std::vector<Sprite*> doneBooks_;
    std::vector<Sprite*> holdingHands_; ///< over the done books, one pair for each
    Sprite* ring_ = nullptr;
    Sprite* clock_ = nullptr; ///< busy while the eraser's rubbing sound plays
    ParticleSystem* sparkle_ = nullptr;
    std::optional<ColouringPopup> popup_;
};

} // namespace game
