#pragma once

#include "engine/renderer.h"

#include <memory>
#include <vector>

namespace engine {

/// The window's last frame, kept in its buffer or in a texture, so that the next one need draw only where it differs. A
/// frame differs where a quad of its draw list has no equal in the last one's, in the same order among the others, or
/// the other way round: everywhere else both lists paint the same quads over each pixel, one after the other.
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
        /// In a texture, for a window whose buffer is not known to keep anything. The texture is copied into the
        /// buffer, the changes are drawn over it there, and what they drew is copied back. Its texels have the window's
        /// channels and keep its top row first, as the window's memory does, so that both copies go byte for byte. A
        /// frame that changed all over is drawn whole and not kept.
        InItsOwnTexture,
    };

    /// Brings the kept frame up to `list`, drawing it again only where it changed, and copies it to the window, unless
    /// nothing changed: returns whether it did. It keeps the list, and hands back the last one in its place. Whatever
    /// else draws into the window must first let it know that it is no longer kept there.
    ///
    /// Kept in the window, the frame is drawn over what its buffer holds: the frame that was presented `age` frames
    /// ago, 1 for the last, as in a window that keeps its pixels; 0 when that is not known.
    bool show(DrawList& list, Renderer& renderer, const Target& window, Where where, int age = 1);
    /// Whether the window already shows what `list` would draw: it was the last list drawn there, in full or by its
    /// changes, and has not been forgotten since.
    bool shows(const DrawList& list, Size windowPixels) const {
        return where_ == Where::InTheWindow && window_.pixels == windowPixels &&
               changes(last_, list, windowPixels).empty();
    }
    /// The list has been drawn into the window in full, over all that was there.
    void drawnInFull(DrawList& list, const Target& window);
    /// The next frame is drawn in full.
    void forget() { window_ = {}; }
    /// The number of pixels that the last `show` drew again.
    long redrawnPixels() const { return redrawn_; }
    /// What the window's buffer holds, upright and premultiplied.
    Image image() const;

private:
    class Canvas;

    /// Notes where a frame that is presented differs from the one before.
    void presented(std::vector<PixelBox> changed);

    Where where_ = Where::InTheWindow;
    Target window_;
    std::unique_ptr<Canvas> canvas_;
    /// Whether the texture holds the last frame, or only the window does.
    bool canvasCurrent_ = false;
    DrawList last_;
    /// Where each of the last few frames presented differed from the one before, the last first.
    std::vector<std::vector<PixelBox>> recent_;
    long redrawn_ = 0;
};

} // namespace engine
