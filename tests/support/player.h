#pragma once

#include "support/device.h"

namespace game {

/// The simulated player: one finger and a pair of eyes. It names places in stage coordinates, those of the layout
/// tables, and every touch goes through window pixels into the engine's real input queue.
class Player : public Device {
public:
    using Device::Device;
    /// Launches and goes straight to `screen`, as child `child`.
    explicit Player(Screen screen, int child = 1, DeviceSetup setup = {});

    // Looking.

    /// The layer that fills the running scene.
    static Layer& stage();
    template <class T>
    static bool isIn() {
        return dynamic_cast<T*>(&stage()) != nullptr;
    }
    /// Every node of a type in the running scene and the overlay, in drawing order.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        forEachNode([&found](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) {
                found.push_back(match);
            }
        });
        return found;
    }
    /// The sprites that show a picture, seen or not, in drawing order. A "*" in the name stands for anything.
    static std::vector<Sprite*> findAll(std::string_view picture);
    /// The topmost of them. It is an error if there is none.
    static Sprite* find(std::string_view picture);
    /// Those of them that can be seen: not hidden, transparent, shrunk away or outside the window.
    static std::vector<Sprite*> allSeen(std::string_view picture);
    /// The topmost that can be seen, or null.
    static Sprite* seen(std::string_view picture);
    /// The topmost that can be seen and is available, or null.
    static Sprite* offered(std::string_view picture);
    static bool canSee(const Node* node);
    /// The centre of a node's box, on the stage.
    static Vec2 centreOf(const Node* node);
    /// The level-end screen is up.
    static bool levelHasEnded();
    /// Of a board of choices whose first is free and whose others wear video badges: choice `wanted` while a video can
    /// be had, or else the free one. The pattern has a "%d" for the choice.
    std::string boardChoice(const char* pattern, int wanted) const;

    // Touching. Each of the first three takes one frame; the gestures are made of them, and take screenshots.

    void press(Vec2 point);
    void moveTo(Vec2 point);
    void lift();
    /// Moves in a straight line, at a child's pace.
    void slideTo(Vec2 point);
    /// Moves to and fro about a point until `done`, or for `patience`. Returns whether it is done.
    bool rubAt(Vec2 point, const std::function<bool()>& done, double reach = 6, Seconds patience = 15);

    void tap(Vec2 point);
    void tap(const Node* node) { tap(centreOf(node)); }
    void tap(std::string_view picture) { tap(find(picture)); }
    /// Presses, slides and lifts.
    void drag(Vec2 from, Vec2 to);
    void drag(const Node* node, Vec2 to) { drag(centreOf(node), to); }
    /// Presses, slides, rubs and lifts.
    bool rub(const Node* tool, Vec2 point, const std::function<bool()>& done, double reach = 6);
    void pressBack();
    /// Lets time pass. In a guide's step, where the scene has gone meanwhile, the step ends there.
    void wait(Seconds duration);

    // Playing, by the guide of whichever scene is running.

    /// Does the next open step, if there is one, and waits a moment.
    void playStep();
    /// The same, but the finger lets go after `touches` presses and moves, wherever it is, and the step ends there.
    void playStepLettingGoAfter(int touches);
    /// Throws if it has not happened after `patience` seconds of play.
    void playUntil(const std::function<bool()>& happened, Seconds patience = 900);
    /// Plays until the level-end screen is up, and then watches it until its buttons are out.
    void finishLevel();
    /// Opens the gear and presses home, as far as the loading screen.
    void goHome();

private:
    static void forEachNode(const std::function<void(Node&)>& visitor);
    /// Ends the guide's step once the scene that it was guiding has gone, or, after a press or a move, once the finger
    /// is to let go.
    void stopIfLedOut(bool touched = false);

    Vec2 finger_;
    const Scene* guided_ = nullptr;
    int touchesBeforeLettingGo_ = 0; ///< none, while it is 0
};

/// The class of the running scene's layer, without its namespace.
std::string nameOfStage();

/// Teaches the player one scene. `nextStep` looks at the screen and does the one thing that can be done now, or nothing
/// while the game is busy. It remembers nothing, so it can take over in any state. Guides live in tests/guides/.
struct Guide {
    Guide(const std::type_info& stage, void (*nextStep)(Player&));
};

} // namespace game
