#pragma once

#include "engine/renderer.h"

#include <memory>

namespace engine {

/// The window's last frame, kept in a texture of its own, so that the next one need draw only where it differs. A frame
/// differs where a quad of its draw list has no equal in the last one's, in the same order among the others, or the
/// other way round: everywhere else both lists paint the same quads over each pixel, one after the other.
class KeptFrame {
public:
    KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;
    ~KeptFrame();

    /// The boxes of window pixels in which `now` may show other pixels than `before`, merged into a few; none if it
    /// shows the same. Two lists of different views differ all over.
    static std::vector<PixelBox> changes(const DrawList& before, const DrawList& now, Size pixels);

    enum class Where {
        /// The window keeps its pixels from one frame to the next, as an offscreen one does.
        InTheWindow,
        /// In a texture, which is copied to the window. The driver may round a blend in a texture otherwise than in
        /// the window, by one level of a channel at most.
        InItsOwnTexture,
    };

    /// Brings the kept frame up to `list`, drawing it again only where it changed, and copies it to the window, unless
    /// nothing changed: returns whether it did. It keeps the list, and hands back the last one in its place. Whatever
    /// else draws into the window must first let it know that it is no longer kept there.
    bool show(DrawList& list, Renderer& renderer, Size windowPixels, Where where);
    /// Whether the window already shows what `list` would draw: it was the last list drawn there, in full or by its
    /// changes, and has not been forgotten since.
    bool shows(const DrawList& list, Size windowPixels) const {
        return where_ == Where::InTheWindow && pixels_ == windowPixels && changes(last_, list, windowPixels).empty();
    }
    /// The list has been drawn into the window in full, over all that was there.
    void drawnInFull(DrawList& list, Size windowPixels);
    /// The next frame is drawn in full.
    void forget() { pixels_ = {}; }
    /// The number of pixels that the last `show` drew again.
    long redrawnPixels() const { return redrawn_; }
    /// Upright and premultiplied.
    Image image() const;

private:
    class Canvas;

    Where where_ = Where::InTheWindow;
    Size pixels_;
    std::unique_ptr<Canvas> canvas_;
    DrawList last_;
    long redrawn_ = 0;
};

} // namespace engine
