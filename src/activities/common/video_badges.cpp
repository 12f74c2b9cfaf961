/*
 * Uses each badge's visibility as the lock itself, with no separate flag to keep in step.
 */
#include "activities/common/video_badges.h"

namespace game {

Sprite* VideoBadges::add(Node& parent, Vec2 position, bool locked) {
    // An open choice gets a badge too, a hidden one, so that indices keep matching the choices.
    Sprite* badge = parent.addSprite("Video_Btn_1.png", position, {.visible = locked});
    badge->run(forever(wait(1), showPicture("Video_Btn_2.png"), wait(0.1), showPicture("Video_Btn_1.png")));
    return badges_.emplace_back(badge);
}

bool VideoBadges::offerVideo(std::size_t choice, Vec2 finger) {
    // isLocked checks the range, so it must come before the unchecked badges_[choice].
    if (state.IsVideoPopUpOpn || busyLock_->busy() || !isLocked(choice) || !badges_[choice]->holds(finger)) {
        return false;
    }
    state.IsVideoPopUpOpn = true;
    busyLock_->run(wait(1));
    audio().play("common put.mp3");
    activity_.settings()->OpenVideo();
    return true;
}

void VideoBadges::unlockAll() {
    for (Sprite* badge : badges_) {
        badge->hide();
    }
}

} // namespace game
