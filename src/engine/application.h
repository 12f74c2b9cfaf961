#pragma once

namespace engine {

/// The bits per channel that the game would like its window to have.
struct GlContextAttributes {
    int red, green, blue, alpha, depth, stencil, multisamples;
};

/// A game, as its host sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Called once, when the director exists.
    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
