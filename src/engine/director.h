#pragma once

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/kept_frame.h"
#include "engine/mixer.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/user_defaults.h"

#include <random>

namespace engine {

/// The heart of the engine: the scene stack, the step, and the services that scenes use. The host makes one, feeds it
/// input, and calls `step` sixty times a second; nothing in here looks at a clock to see how much time has passed.
class Director {
public:
    static constexpr Seconds kStep = 1.0 / 60;

    struct Setup {
        Platform& platform;
        std::filesystem::path assetFolder;
        std::filesystem::path writableFolder;
        Size windowPixels;
        unsigned randomSeed;
        std::unique_ptr<Mixer> mixer; ///< null for silence
    };

    explicit Director(Setup setup);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    // The window. Once a design size is set, it is stretched over the whole window.

    Size windowPixels() const { return windowPixels_; }
    void resizeWindow(Size pixels) { windowPixels_ = pixels; }
    void setDesignSize(Size size) { designSize_ = size; }
    /// The size of the world.
    Size winSize() const { return designSize_.value_or(windowPixels_); }
    /// From window pixels, counted from the top left, and back.
    Vec2 windowToWorld(Vec2 pixel) const;
    Vec2 worldToWindow(Vec2 point) const;

    // Scenes. Changes take effect between steps, in the order in which they were asked for.

    void replaceScene(std::unique_ptr<Scene> scene);
    /// Also releases every scene beneath the running one.
    void replaceAllScenes(std::unique_ptr<Scene> scene);
    void pushScene(std::unique_ptr<Scene> scene);
    /// The last scene is never popped.
    void popScene();
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t sceneDepth() const { return stack_.size(); }
    /// Drawn over every scene, and outlives them all.
    Node& overlay() { return *overlay_; }
    /// Keeps a removed node until the end of the step, since a callback of its own may still be running.
    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

    // The frame loop.

    /// How much of the window a frame draws.
    enum class Redraw {
        Everything,
        /// Everything, but only when anything changed: a frame that would show the same pixels as the last draws
        /// nothing, and there is nothing to present. For a window that keeps showing what was last presented.
        EverythingWhenChanged,
        /// Only what changed since the last frame drawn so, over that frame, kept in a texture and put back into the
        /// window first. A driver that cannot copy one frame buffer into another draws as `EverythingWhenChanged`.
        Changes,
        /// The same, straight into the window, over the frame that its buffer holds: see `draw`.
        ChangesInPlace,
    };
    void setRedraw(Redraw redraw) { redraw_ = redraw; }
    /// The next frame is drawn and presented in full, as when the window has lost what it showed.
    void redrawEverythingNext() { kept_.forget(); }
    /// Does nothing while the loop is stopped.
    void step();
    /// Returns whether the window has a new frame to present: drawing changes only, a frame that would show the same
    /// pixels as the last leaves the window as it was. Drawing changes in place, the window's buffer holds the frame
    /// presented `bufferAge` frames ago: 1 for the last, in a window that keeps its pixels; 0 if that is not known.
    bool draw(int bufferAge = 1);
    /// The frame of the last draw of changes.
    const KeptFrame& keptFrame() const { return kept_; }
    /// A touch in progress ends.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool animating() const { return animating_; }

    // Services.

    Platform& platform() const { return platform_; }
    const std::filesystem::path& writableFolder() const { return writableFolder_; }
    Input& input() { return input_; }
    Assets& assets() { return assets_; }
    Audio& audio() { return audio_; }
    UserDefaults& store() { return store_; }
    std::mt19937& random() { return random_; }
    /// Made on first use: only drawing needs OpenGL.
    Renderer& renderer();

private:
    struct SceneChange {
        std::size_t pops;
        std::unique_ptr<Scene> push;
    };

    std::vector<Node*> roots() const;
    void deliverInput();
    void applySceneChanges();
    void makeFrame(bool deferFetching);

    Platform& platform_;
    std::filesystem::path writableFolder_;
    Size windowPixels_;
    std::optional<Size> designSize_;
    Assets assets_;
    Audio audio_;
    UserDefaults store_;
    std::mt19937 random_;
    Input input_;
    std::optional<Renderer> renderer_;
    DrawList frame_;
    Redraw redraw_ = Redraw::Everything;
    KeptFrame kept_;
    std::unique_ptr<Node> overlay_ = std::make_unique<Node>();
    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<SceneChange> changes_;
    std::vector<std::unique_ptr<Node>> retired_;
    bool animating_ = true;
};

/// The one that is alive.
Director& director();

inline Assets& assets() {
    return director().assets();
}

inline Audio& audio() {
    return director().audio();
}

inline UserDefaults& store() {
    return director().store();
}

} // namespace engine
