/*
 * Runs the cycle of a cleaning tool from picking up to putting back. A press starts the hold, each
 * drag moves the sprite and the shared proxy and looks for an unfinished spot under the proxy, and
 * rubbing goes on until the last spot is done. Subclasses change the pictures, the sound and the
 * rub through virtual hooks, while the held and working flags stay private here.
 */
#include "activities/common/cleaning_tool.h"

#include "activities/common/rubbing.h"

namespace game {
namespace {

constexpr Vec2 kWings{-1000, 0};

} // namespace

CleaningTool::CleaningTool(const Room& room, const Kind& kind, Job job)
    : room_(room), kind_(kind), job_(std::move(job)),
      sprite_(room.activity.addSprite(kind.picture, job_.place + kWings, {.z = 11})) {
    // Pulses from the start, though still 1000 to the left of its place until slideIn.
    invite();
}

void CleaningTool::invite() {
    sprite_->run(forever(pulse(0.5, 0.9)));
}

void CleaningTool::slideIn() {
    sprite_->run(easeBackOut(moveTo(0.5, job_.place)));
}

void CleaningTool::leave(double distance, Action afterwards) {
    sprite_->run(sequence(easeBackIn(moveBy(0.5, {-distance, 0})), vanish(), std::move(afterwards)));
}

void CleaningTool::press(Vec2 finger) {
    if (!canPick(sprite_, finger)) {
        return;
    }
    audio().play("common put.mp3");
    held_ = true;
    stopBeckoning(sprite_);
    if (!kind_.soundEvery) {
        room_.sound.loop(kind_.sound);
    }
    for (std::size_t i = 0; i < job_.spots.size(); ++i) {
        if (!isDone(job_.spots[i])) {
            room_.rings.Show_Round_Indication(i, job_.spots[i]->position(), kind_.worksByItself ? 0.1 : 0);
        }
    }
    onPicked();
}

void CleaningTool::drag(Vec2 finger) {
    if (!held_) {
        return;
    }
    finger = raisedTo(job_.floor, finger);
    sprite_->setPosition(finger + job_.hold);
    room_.proxy->setPosition(finger + job_.reach);
    const auto spot = spotUnderProxy();
    // Called with nothing under the proxy too, so that a subclass can react to leaving a spot.
    onMoved(spot);
    if (!spot) {
        return stopWorking();
    }
    if (kind_.soundEvery && room_.sound.playEvery(*kind_.soundEvery, kind_.sound, room_.proxy)) {
        onSound();
    }
    room_.rings.hide(*spot);
    // The actions start only on the move that makes contact; starting them on every move would
    // pile them up.
    if (!std::exchange(working_, true)) {
        if (Action loop = workingLoop()) {
            sprite_->run(std::move(loop));
        }
        if (kind_.worksByItself) {
            sprite_->run(forever(call([this, spot] { rub(*spot); })));
        }
    }
    if (!kind_.worksByItself) {
        rub(*spot);
    }
}

void CleaningTool::release() {
    if (!std::exchange(held_, false)) {
        return;
    }
    room_.sound.stop();
    room_.rings.Hide_Round_Indication();
    park(room_.proxy);
    stopWorking();
    onReleased();
    // The actions have to be stopped before this: stopWorking clears everything on the sprite, and
    // would take the new pulse with it.
    sprite_->setPosition(job_.place);
    invite();
}

std::optional<std::size_t> CleaningTool::spotUnderProxy() const {
    for (std::size_t i = 0; i < job_.spots.size(); ++i) {
        // Finished spots are passed over, and where two overlap the lower index wins.
        if (!isDone(job_.spots[i]) && room_.proxy->meets(job_.spots[i])) {
            return i;
        }
    }
    return std::nullopt;
}

void CleaningTool::work(std::size_t spot) {
    rubAway(job_.spots[spot], job_.step);
}

void CleaningTool::rub(std::size_t spot) {
    work(spot);
    if (!isDone(job_.spots[spot])) {
        return;
    }
    room_.activity.successAt(job_.spots[spot]->position());
    onSpotDone();
    if (std::all_of(job_.spots.begin(), job_.spots.end(), [this](const Sprite* each) { return isDone(each); })) {
        room_.sound.stop();
        // Cleared here so that the finger's later release returns early and does not send a
        // finished tool back to its place, pulsing.
        held_ = false;
        markUsed(sprite_);
        stopWorking();
        // Comes last, because stopWorking would cancel any action, such as leave, that the
        // callback starts on the sprite.
        job_.onFinished();
    }
}

void CleaningTool::stopWorking() {
    working_ = false;
    sprite_->stopActions();
}

Action CleaningTool::sway(const char* first, const char* second) const {
    return forever(showPicture(first), wait(0.2), showPicture(second), wait(0.2), showPicture(kind_.picture));
}

} // namespace game
