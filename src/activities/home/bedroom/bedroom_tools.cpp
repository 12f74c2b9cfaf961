/*
 * Runs seven cleaning tools one after the other, each built here with its own spots and a callback
 * that carries its index. When a tool reports its work done, finished() sends it out with an
 * action that brings in the next tool, hands over to the fan or ends the level. bringIn() is the
 * way in from outside: the first call starts the chain, and a later one resumes it behind the
 * current tool.
 */
#include "activities/home/bedroom/bedroom_tools.h"

namespace game {
namespace {

constexpr int kWetThrough = 250;
/// The third and the last tools go further, since they come back from the other side of the room.
constexpr double kShortExit = 1000;
constexpr double kLongExit = 1300;
constexpr std::size_t kBeforeTheFan = 2;

} // namespace

CobwebBrush::CobwebBrush(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool5.png", "towel_face_clean.mp3", 0.71, false}, std::move(job)) {}

Action CobwebBrush::workingLoop() const {
    return sway("bedroom_sidetool5_1.png", "bedroom_sidetool5_2.png");
}

WaterSpray::WaterSpray(const Room& room, Job job)
    : CleaningTool(room, {"bedroom_sidetool6.png", "HV_spray.mp3", 0.55, false}, std::move(job)) {}

Action WaterSpray::workingLoop() const {
    return forever(showPicture("bedroom_sidetool6_1.png"), wait(0.2), showPicture(kind_.picture), wait(0.3));
}

void WaterSpray::work(std::size_t spot) {
    Sprite* drops = job_.spots[spot];
    // Opacity is the measure of wetness. With step 2, a spot at 246 goes to 248; from 248 it
    // reaches 250 and jumps to kAvailable, the exact value that isDone() compares with.
    const int wetter = drops->opacity() + job_.step;
    drops->setOpacity(wetter >= kWetThrough ? kAvailable : wetter);
}

StainCloth::StainCloth(const Room& room, Job job, std::vector<Sprite*> stains)
    : Cloth(room, std::move(job)), stains_(std::move(stains)) {}

void StainCloth::work(std::size_t spot) {
    Cloth::work(spot);
    // A stain shares its index with its drops, so the stains must be at least as many as the
    // drops; at() throws if they are fewer.
    rubAway(stains_.at(spot), job_.step);
}

BedroomTools::BedroomTools(const CleaningTool::Room& room, Sprite* hinchko, const Dirt& dirt,
                           std::function<void()> onFanTurn)
    : activity_(room.activity), hinchko_(hinchko), onFanTurn_(std::move(onFanTurn)) {
    // The index given to done() must equal the tool's place in tools_, since finished() looks the
    // tool up by it. The callbacks hold `this`, so the object must stay where it was built.
    const auto done = [this](std::size_t tool) { return [this, tool] { finished(tool); }; };
    tools_.push_back(std::make_unique<SteamMop>(
        room, CleaningTool::Job{{125, 295}, 300, {0, -50}, {0, -120}, {dirt.puddle}, 2, done(0)}));
    tools_.push_back(std::make_unique<Broom>(
        room, CleaningTool::Job{{125, 295}, 250, {0, -50}, {0, -120}, {dirt.dust}, 2, done(1)}));
    tools_.push_back(std::make_unique<Duster>(
        room, CleaningTool::Job{{130, 235}, 250, {0, -50}, {0, -120}, dirt.fluff, 2, done(2)}));
    tools_.push_back(std::make_unique<VacuumCleaner>(
        room, CleaningTool::Job{{748, 208}, 165, {-25, 0}, {-115, -60}, dirt.crumbs, 1, done(3)}));
    tools_.push_back(std::make_unique<CobwebBrush>(
        room, CleaningTool::Job{{130, 325}, 300, {0, 0}, {0, 140}, dirt.cobwebs, 1, done(4)}));
    tools_.push_back(std::make_unique<WaterSpray>(
        room, CleaningTool::Job{{80, 280}, 260, {-25, 0}, {-35, 40}, dirt.drops, 2, done(5)}));
    tools_.push_back(std::make_unique<StainCloth>(
        room, CleaningTool::Job{{130, 235}, 250, {0, -50}, {-35, 40}, dirt.drops, 2, done(6)}, dirt.stains));
}

void BedroomTools::bringIn() {
    // started_ is false for the first call alone, which gives tool 0. After the fan current_ is
    // still 2, because finished() did not move it on, so the next call gives 3.
    next(std::exchange(started_, true) ? current_ + 1 : 0);
}

void BedroomTools::next(std::size_t tool) {
    current_ = tool;
    current().slideIn();
}

void BedroomTools::finished(std::size_t tool) {
    CleaningTool& done = *tools_.at(tool);
    const auto praiseAndNext = [this, tool] {
        activity_.Random_Vocal();
        next(tool + 1);
    };
    // For tools 0 and 1 the praise comes together with the next tool; from tool 2 on it is spoken
    // at once.
    if (tool < kBeforeTheFan) {
        return done.leave(kShortExit, tool == 0 ? call(praiseAndNext) : after(1, praiseAndNext));
    }
    activity_.Random_Vocal();
    if (tool == kBeforeTheFan) {
        hinchko_->run(forever(rotateTo(5, 3), rotateTo(5, 0)));
        done.leave(kLongExit, after(1, onFanTurn_));
    } else if (tool + 1 < tools_.size()) {
        done.leave(kLongExit, after(1, [this, tool] { next(tool + 1); }));
    } else {
        // Tool 6 ends up here, as 6 + 1 is not below 7. ViewComplete() follows the finale by a
        // second.
        done.leave(kLongExit,
                   sequence(call([this] { activity_.finale(); }), after(1, [this] { activity_.ViewComplete(); })));
    }
}

} // namespace game
