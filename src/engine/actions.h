#pragma once

#include "engine/action.h"

#include <functional>
#include <string>
#include <vector>

/// The vocabulary of motion. Durations come first, angles are clockwise degrees.
namespace engine {

// Changes over time. Moves and jumps on one node add up; each change ends exactly on its target.

Action wait(Seconds duration);
Action moveTo(Seconds duration, Vec2 target);
Action moveBy(Seconds duration, Vec2 offset);
/// Jumps in place.
Action hop(Seconds duration, double height, int jumps = 1);
Action scaleTo(Seconds duration, Vec2 scale);
Action scaleTo(Seconds duration, double scale);
/// Turns the short way round.
Action rotateTo(Seconds duration, double degrees);
Action rotateBy(Seconds duration, double degrees);
Action fadeTo(Seconds duration, int opacity);
Action tintTo(Seconds duration, Color tint);
/// Hides for the first half of the time and shows for the second.
Action blink(Seconds duration);
/// Calls `apply` with the progress, from 0 to 1.
Action tween(Seconds duration, std::function<void(double)> apply);

// Things that take no time.

Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action placeAt(Vec2 position);
Action removeSelf();
/// Plays an effect once.
Action sound(std::string name);
/// For sprites: changes the picture.
Action showPicture(std::string name);

/// For sprites: shows the numbered pictures from `first` to `last`, up or down, and stays on the last.
Action animate(std::string_view pattern, int first, int last, Seconds perFrame);

// Easing.

Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticInOut(Action action);

// Combining.

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(int times, Action round);

template <std::same_as<Action>... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action together(Actions... parts) {
    return together(listOf(std::move(parts)...));
}

/// Repeats without end. A round that takes no time runs once a frame.
Action forever(Action round);

template <std::same_as<Action>... Actions>
Action forever(Action first, Action second, Actions... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

/// Waits, then calls.
Action after(Seconds delay, std::function<void()> callback);

} // namespace engine
