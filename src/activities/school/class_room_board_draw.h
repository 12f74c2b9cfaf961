#pragma once

#include "activities/common/activity.h"
#include "engine/render_texture.h"

namespace game {

/// The class board close up, pushed over the classroom. The old writing is wiped off with the duster, then the child
/// draws with coloured chalk; Done keeps the drawing as "avatar.png" for the classroom to show, and goes back to it.
class ClassRoomBoardDraw : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<ClassRoomBoardDraw>(); }
    ClassRoomBoardDraw();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void viewStart();
    void pickDuster();
    void pickChalk(std::size_t chalk);
    void wipe(const Touch& touch, Vec2 finger);
    void boardIsClean();
    void drawWithChalk(const Touch& touch, Vec2 finger);
    void ChokEffect();
    void Save();

    Sprite* done_;
    Sprite* board_;
    Sprite* oldWriting_;
    Sprite* duster_;
    std::vector<Sprite*> chalks_;
    Sprite* marker_;
    Sprite* writingClock_; ///< busy while the chalk's sound plays
    Sprite* proxy_;
    std::vector<Sprite*> writing_; ///< unseen marks along the old writing
    RenderTexture* canvas_;
    std::unique_ptr<Sprite> sponge_;
    std::unique_ptr<Sprite> chalk_;
    KeptSound sound_;
    bool holdingDuster_ = false;
    bool drawing_ = false;
    int wiped_ = 0;
};

} // namespace game
