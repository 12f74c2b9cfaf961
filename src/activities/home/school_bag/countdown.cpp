/*
 * Draws a clock set once to the local time, and a separate display that loses a second with each
 * check_Timer() call. The caller sets the pace and must watch for Tick::TimeUp, which comes on the
 * call after the display has reached 00:00.
 */
#include "activities/home/school_bag/countdown.h"

#include <ctime>

namespace game {
namespace {

constexpr Vec2 kClock{443, 719};
constexpr Vec2 kPivot{380, 718};
constexpr Vec2 kMinutesPlace{457, 715};
constexpr Vec2 kColonPlace{489, 718};
constexpr Vec2 kSecondsPlace{518, 715};
constexpr int kDisplayZ = 50;
constexpr int kWarningSeconds = 10;

std::tm localTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(director().platform().now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string twoDigits(int number) {
    return numbered(number < 10 ? "0%d" : "%d", number);
}

Label* addDigits(Node& room, std::string_view text, Vec2 place) {
    auto* label = room.add<Label>(text, "ARLRDBD.TTF", 40);
    label->arrange(place, {.z = kDisplayZ});
    return label;
}

} // namespace

Countdown::Countdown(Node& room) : clock_(room.addSprite("BagPack_Clock.png", kClock, {.z = kDisplayZ})) {
    const std::tm now = localTime();
    // Anchored at the lower end, so that a hand turns about kPivot.
    const Look hand{.z = kDisplayZ, .anchor = {0.5, 0}};
    // 30 degrees an hour; afternoon hours go past a full turn, so 15 gives 450, which looks like
    // 90.
    room.addSprite("BagPack_Clock_Pin_Small.png", kPivot, hand)->setRotation(now.tm_hour * 30);
    room.addSprite("BagPack_Clock_Pin_Big.png", kPivot, hand)->setRotation(now.tm_min * 6);
    minutes_ = addDigits(room, twoDigits(minutesLeft_), kMinutesPlace);
    addDigits(room, ":", kColonPlace);
    seconds_ = addDigits(room, twoDigits(secondsLeft_), kSecondsPlace);
}

Countdown::Tick Countdown::check_Timer() {
    if (minutesLeft_ != 0) {
        // The minute turns into sixty seconds, one more than it holds: the display reads 01:00 for two ticks.
        --minutesLeft_;
        secondsLeft_ = 60;
    } else if (secondsLeft_ == 0) {
        return Tick::TimeUp;
    } else if (secondsLeft_-- <= kWarningSeconds) {
        // Reached with 10 to 1 seconds left before the decrement, so the first tick sounds as the
        // display turns to 09 and the tenth at 00.
        audio().play("Time clock.mp3");
        seconds_->run(forever(tintTo(0.3, {255, 0, 0}), tintTo(0.3, kWhite)));
    }
    showTimeLeft();
    return Tick::Counting;
}

void Countdown::showTimeLeft() {
    // Splitting the total again makes 0 minutes and 60 seconds read 01:00, not 00:60.
    const int left = minutesLeft_ * 60 + secondsLeft_;
    minutes_->setText(twoDigits(left / 60));
    seconds_->setText(twoDigits(left % 60));
}

void Countdown::stop() {
    seconds_->stopActions();
    // The flash may have been stopped halfway to red.
    seconds_->setTint(kWhite);
}

} // namespace game
