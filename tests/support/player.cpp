/*
 * Plays the game as a child would: it finds sprites by picture name, turns stage points into
 * window touches, and lets a guide registered for the running layer choose the next gesture. Each
 * press, move and lift feeds the input queue and then takes one step, after which the player
 * checks whether the guide's scene is still running. If it is not, an exception unwinds the guide
 * back to playStep, which lifts the finger. Finger position, guided scene and remaining touches
 * are the only state carried between gestures.
 */
#include "support/player.h"

#include "screens/welldone_screen.h"

#include <cxxabi.h>
#include <fnmatch.h>
#include <typeindex>

namespace game {
namespace {

constexpr double kPace = 30; // units a frame

// Being a local static, the map is built on first use, so a Guide constructed during static
// initialisation can register whatever the order of the source files.
std::map<std::type_index, void (*)(Player&)>& guides() {
    static std::map<std::type_index, void (*)(Player&)> known;
    return known;
}

/// A finger cannot leave the window.
Vec2 throughTheWindow(Vec2 stagePoint) {
    const Vec2 pixel = director().worldToWindow(Player::stage().toWorld()(stagePoint));
    const Size limit = director().windowPixels();
    return director().windowToWorld({std::clamp(pixel.x, 0.0, limit.x), std::clamp(pixel.y, 0.0, limit.y)});
}

/// Sits through a video, closes any other card, and accepts a video when one is offered.
bool attendToPopups(Player& player) {
    // Handles at most one popup a call. Returning true uses up the player's step, so the guide is
    // not asked until the next one.
    if (Player::seen("Host_Video.png")) {
        player.wait(1);
    } else if (!Player::all<Card>().empty()) {
        player.tap(Player::seen("Host_Message.png") ? "CommonDoneButton.png" : "Host_Close.png");
    } else if (state.isVideoPopup && !Player::levelHasEnded()) {
        player.wait(1);
        // Offline the refusal is pressed instead. If neither button shows after the second's wait,
        // nothing is tapped and the next call tries again.
        if (Sprite* button = Player::seen(player.host.online ? "video_popupyes.png" : "video_popupno.png")) {
            player.tap(button);
            player.wait(1);
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

Guide::Guide(const std::type_info& stage, void (*nextStep)(Player&)) {
    guides()[stage] = nextStep;
}

std::string nameOfStage() {
    const Layer& layer = Player::stage();
    // The demangled name is allocated with malloc, so it has to be released with free.
    const Handle<char, std::free> full{abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr)};
    const std::string name = full.get();
    // Keeps what follows the last colon: "game::BurgerView" gives "BurgerView". Without a colon,
    // rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

Player::Player(Screen screen, int child, DeviceSetup setup) : Device(std::move(setup)) {
    state.WhichCharacter = child;
    jumpTo(screen);
}

Layer& Player::stage() {
    Scene* scene = director().runningScene();
    const auto layers = scene->children();
    // The layer has to be the scene's first child; any other kind of node there makes the cast
    // throw.
    return layers.empty() ? *scene : dynamic_cast<Layer&>(*layers.front());
}

void Player::forEachNode(const std::function<void(Node&)>& visitor) {
    // The overlay is visited after the scene, so its sprites come last in every list, and the
    // searches that take the last match prefer them.
    director().runningScene()->forEach(visitor);
    director().overlay().forEach(visitor);
}

std::vector<Sprite*> Player::findAll(std::string_view picture) {
    auto sprites = all<Sprite>();
    std::erase_if(sprites, [pattern = std::string{picture}](const Sprite* sprite) {
        // fnmatch returns 0 for a match, so this erases the sprites that do not fit the pattern.
        return ::fnmatch(pattern.c_str(), sprite->picture().c_str(), 0) != 0;
    });
    return sprites;
}

Sprite* Player::find(std::string_view picture) {
    const auto sprites = findAll(picture);
    if (sprites.empty()) {
        throw std::runtime_error{"nothing in " + nameOfStage() + " shows " + std::string{picture}};
    }
    return sprites.back();
}

std::vector<Sprite*> Player::allSeen(std::string_view picture) {
    auto sprites = findAll(picture);
    std::erase_if(sprites, [](const Sprite* sprite) { return !canSee(sprite); });
    return sprites;
}

Sprite* Player::seen(std::string_view picture) {
    const auto sprites = allSeen(picture);
    return sprites.empty() ? nullptr : sprites.back();
}

Sprite* Player::offered(std::string_view picture) {
    auto sprites = allSeen(picture);
    std::erase_if(sprites, [](const Sprite* sprite) { return !isAvailable(sprite); });
    return sprites.empty() ? nullptr : sprites.back();
}

bool Player::canSee(const Node* node) {
    // One hidden ancestor is enough to hide the node, so the walk goes up to the root.
    for (const Node* each = node; each; each = each->parent()) {
        if (!each->visible()) {
            return false;
        }
    }
    return node->opacity() > 0 && node->toWorld()(Rect{{}, node->size()}).meets({{}, director().winSize()});
}

Vec2 Player::centreOf(const Node* node) {
    return stage().fromWorld(node->toWorld()(node->middle()));
}

bool Player::levelHasEnded() {
    const auto children = stage().children();
    return std::any_of(children.begin(), children.end(),
                       [](Node* child) { return dynamic_cast<WelldoneScreen*>(child); });
}

std::string Player::boardChoice(const char* pattern, int wanted) const {
    // Without a network no video can be had, so choice 1, the free one, is named whatever was
    // wanted.
    return numbered(pattern, host.online ? wanted : 1);
}

void Player::press(Vec2 point) {
    finger_ = point;
    director().input().touchBegan(throughTheWindow(point));
    step();
    stopIfLedOut(true);
}

void Player::moveTo(Vec2 point) {
    finger_ = point;
    director().input().touchMoved(throughTheWindow(point));
    step();
    stopIfLedOut(true);
}

namespace {

/// Thrown out of a guide whose scene has gone in the middle of a gesture.
struct LedOut {};

} // namespace

void Player::stopIfLedOut(bool touched) {
    // The countdown runs only for presses and moves made by a guide. With 3 touches to go, a press
    // and two moves bring it to 0 and the second move throws; a count that starts at 0 never lets
    // go.
    const bool lettingGo = guided_ && touched && touchesBeforeLettingGo_ > 0 && --touchesBeforeLettingGo_ == 0;
    if (lettingGo || (guided_ && director().runningScene() != guided_)) {
        throw LedOut{};
    }
}

void Player::lift() {
    director().input().touchEnded();
    step();
    stopIfLedOut();
}

void Player::slideTo(Vec2 point) {
    const Vec2 start = finger_;
    // A distance of 100 gives 1 + 3 = 4 moves of 25 units, so no move is longer than the pace. A
    // distance of 0 still makes one move.
    const int moves = 1 + static_cast<int>(distance(start, point) / kPace);
    for (int i = 1; i <= moves; ++i) {
        moveTo(lerp(start, point, static_cast<double>(i) / moves));
    }
}

bool Player::rubAt(Vec2 point, const std::function<bool()>& done, double reach, Seconds patience) {
    for (int i = 0; !done() && i * Director::kStep < patience; ++i) {
        // The two differing frequencies make the finger sweep an area instead of retracing one
        // line, as far as `reach` sideways and half that up and down.
        moveTo(point + Vec2{std::sin(i * 0.7), std::cos(i * 0.45) / 2} * reach);
        if (i == 60) {
            shot("rubbing");
        }
    }
    return done();
}

void Player::tap(Vec2 point) {
    shot("before-tap");
    press(point);
    lift();
}

void Player::drag(Vec2 from, Vec2 to) {
    shot("before-drag");
    press(from);
    // The slide is split only to take a screenshot halfway; the second half starts from where the
    // finger was left.
    slideTo(lerp(from, to, 0.5));
    shot("dragging");
    slideTo(to);
    lift();
}

bool Player::rub(const Node* tool, Vec2 point, const std::function<bool()>& done, double reach) {
    shot("before-rub");
    press(centreOf(tool));
    slideTo(point);
    const bool finished = rubAt(point, done, reach);
    lift();
    return finished;
}

void Player::pressBack() {
    director().input().backKey();
    step();
}

void Player::wait(Seconds duration) {
    Device::wait(duration);
    stopIfLedOut();
}

void Player::playStep() {
    const Layer& layer = stage();
    // The lookup goes by the exact class of the layer, so a guide for a base class does not serve
    // a derived one. A scene without a guide just lets time pass.
    if (const auto guide = guides().find(typeid(layer)); !attendToPopups(*this) && guide != guides().end()) {
        // A guide holds on to the scene's nodes, and a touch that a toddler has made stray (a home button left out)
        // may take the scene away while it still means to use them: it then stops at that touch or wait, as it does
        // where the finger is to let go.
        guided_ = director().runningScene();
        try {
            guide->second(*this);
        } catch (const LedOut&) {
            // Cleared before the lift, since lifting checks the guided scene again and would throw
            // a second time, out of this handler.
            guided_ = nullptr;
            lift();
        }
        guided_ = nullptr;
    }
    wait(0.25);
}

void Player::playStepLettingGoAfter(int touches) {
    touchesBeforeLettingGo_ = touches;
    playStep();
    // A step may end before using up its touches; the rest must not cut short a later one.
    touchesBeforeLettingGo_ = 0;
}

void Player::playUntil(const std::function<bool()>& happened, Seconds patience) {
    for (const Seconds deadline = elapsed() + patience; !happened(); playStep()) {
        // The deadline is looked at only between steps of play, so a long step may run past it.
        if (elapsed() > deadline) {
            shot("stuck");
            throw std::runtime_error{"the player is stuck in " + nameOfStage()};
        }
    }
}

void Player::finishLevel() {
    playUntil(levelHasEnded);
    shot("level-ends");
    wait(3.5);
    shot("level-end");
}

void Player::goHome() {
    wait(1.5);
    if (isAvailable(find("SettingItem1.png"))) {
        tap("SettingItem1.png");
        wait(0.7);
    }
    tap("SettingItem2.png");
    wait(0.5);
}

} // namespace game
