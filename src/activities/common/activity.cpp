/*
 * Builds the rewards and the level's end that activities share. The two particle systems are made
 * stopped by addBursts, which has to run before any burst or finale, as both pointers are null
 * until then.
 */
#include "activities/common/activity.h"

#include "screens/welldone_screen.h"

namespace game {
namespace {

constexpr std::array kPraise{"amzing.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect.mp3", "Well_Done.mp3"};

} // namespace

Activity::Activity(int settingsZ) {
    settings_->setZ(settingsZ);
}

void Activity::addBursts(int z) {
    burst_ = addParticles("tool_complete.plist", ParkedPosition, z);
    burst_->stop();
    finale_ = addParticles("PhaseCompleteParticle.plist", middle(), z);
    finale_->stop();
}

void Activity::successAt(Vec2 place) {
    burstAt(place);
    audio().play("PARTICLE1.mp3");
}

void Activity::praiseAt(Vec2 place) {
    successAt(place);
    Random_Vocal();
}

void Activity::Random_Vocal() {
    praise_.stop();
    // Draws from 1 to 5 and steps back to an index, so a draw of 5 plays entry 4.
    praise_.play(kPraise.at(randomInt(1, kPraise.size()) - 1));
}

void Activity::ViewComplete(bool wellDone) {
    // Later calls return here, so the first caller's wellDone stands and only one end screen is
    // added.
    if (std::exchange(ended_, true)) {
        return;
    }
    settings_->TouchOff();
    state.IsWellDone = wellDone;
    add<WelldoneScreen>()->setZ(100);
}

void Activity::endAfterFinale(Seconds delay, bool wellDone) {
    finale();
    scheduleOnce("end", delay, [this, wellDone] { ViewComplete(wellDone); });
}

} // namespace game
