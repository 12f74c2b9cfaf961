#include "engine/director.h"

#include "engine/memory.h"

#include <cassert>
#include <limits>

namespace engine {
namespace {

Director* current = nullptr;

} // namespace

Director& director() {
    assert(current);
    return *current;
}

Director::Director(Setup setup)
    : platform_(setup.platform), writableFolder_(std::filesystem::absolute(setup.writableFolder)),
      windowPixels_(setup.windowPixels), assets_(std::move(setup.assetFolder)), audio_(assets_, std::move(setup.mixer)),
      store_(writableFolder_ / "UserDefaults.xml"), random_(setup.randomSeed) {
    assert(!current);
    current = this;
    keepMemoryLean();
}

Director::~Director() {
    // Nodes may use the services as they go.
    changes_.clear();
    stack_.clear();
    overlay_.reset();
    retired_.clear();
    store_.flush();
    current = nullptr;
}

Vec2 Director::windowToWorld(Vec2 pixel) const {
    return Vec2{pixel.x, windowPixels_.y - pixel.y} * winSize() / windowPixels_;
}

Vec2 Director::worldToWindow(Vec2 point) const {
    return Vec2{point.x, winSize().y - point.y} * windowPixels_ / winSize();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    changes_.push_back({1, std::move(scene)});
}

void Director::replaceAllScenes(std::unique_ptr<Scene> scene) {
    changes_.push_back({std::numeric_limits<std::size_t>::max(), std::move(scene)});
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
    changes_.push_back({0, std::move(scene)});
}

void Director::popScene() {
    changes_.push_back({1, nullptr});
}

void Director::applySceneChanges() {
    bool left = false;
    for (SceneChange& change : std::exchange(changes_, {})) {
        const std::size_t keepAtLeast = change.push ? 0 : 1;
        for (; change.pops > 0 && stack_.size() > keepAtLeast; --change.pops) {
            retire(std::move(stack_.back()));
            stack_.pop_back();
            left = true;
        }
        if (change.push) {
            stack_.push_back(std::move(change.push));
        }
    }
    input_.keepOnlyWithin(roots());
    retired_.clear();
    if (left) {
        // The pictures that only a scene that has gone showed would otherwise stay in memory all day.
        assets_.forgetUnusedTextures();
    }
}

std::vector<Node*> Director::roots() const {
    if (stack_.empty()) {
        return {overlay_.get()};
    }
    return {runningScene(), overlay_.get()};
}

void Director::deliverInput() {
    // Once a scene is on its way out, what follows is for the next one.
    input_.deliver(roots(), [this] { return !changes_.empty(); });
}

void Director::step() {
    if (!animating_) {
        return;
    }
    applySceneChanges();
    deliverInput();
    for (Node* root : roots()) {
        root->advanceTree(kStep);
    }
    applySceneChanges();
}

void Director::stopAnimation() {
    input_.touchEnded();
    deliverInput();
    animating_ = false;
}

bool Director::draw(int bufferAge) {
    // The pictures that a scene shows for the first time are decoded side by side, and the frame made again with them.
    makeFrame(true);
    const Target window{windowPixels_};
    if (!frame_.unfetched().empty()) {
        // The first time, the driver compiles its shaders meanwhile, which may leave a pixel in the window.
        if (!renderer().warm()) {
            kept_.forget();
        }
        Texture::fetchAll(frame_.unfetched(), [&] { renderer().warmUp(window); });
        makeFrame(false);
    }
    // A frame is kept in a texture only where it can be copied to the window as it stands.
    const Redraw redraw =
        redraw_ == Redraw::Changes && !renderer().copiesFrameBuffers() ? Redraw::EverythingWhenChanged : redraw_;
    if (redraw == Redraw::EverythingWhenChanged && kept_.shows(frame_, windowPixels_)) {
        return false;
    }
    if (redraw == Redraw::Changes || redraw == Redraw::ChangesInPlace) {
        return kept_.show(frame_, renderer(), window,
                          redraw == Redraw::Changes ? KeptFrame::Where::InItsOwnTexture : KeptFrame::Where::InTheWindow,
                          bufferAge);
    }
    Renderer::clear(window, Color::grey(0));
    renderer().render(frame_, window);
    kept_.drawnInFull(frame_, window);
    return true;
}

void Director::makeFrame(bool deferFetching) {
    frame_.reset({{}, winSize()});
    frame_.deferFetching(deferFetching);
    for (const Node* root : roots()) {
        root->drawTree(frame_, {});
    }
}

Renderer& Director::renderer() {
    return renderer_ ? *renderer_ : renderer_.emplace();
}

} // namespace engine
