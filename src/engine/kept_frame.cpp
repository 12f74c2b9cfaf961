#include "engine/kept_frame.h"

#include <GLES3/gl3.h>
// After the core header, whose types it takes.
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>

namespace engine {
namespace {

/// Changes are gathered on a grid of tiles, which then make the boxes: the finest grid that makes few enough of them to
/// merge quickly. Coarsest first.
constexpr std::array kTileSides{64, 32, 16, 8, 4};
constexpr std::size_t kMostRuns = 64;
/// Past this many quads that come or go, the frame is all new and quicker drawn in full than compared.
constexpr int kMostEdits = 400;
/// Each box costs a pass over the quads that meet it.
constexpr std::size_t kMostBoxes = 16;
/// Past this share of the window, one pass over all of it costs less than several over parts: within boxes, a software
/// renderer spends up to twice as much on a pixel, and a frame kept in a texture is copied too.
constexpr double kMostlyChanged = 0.25;
/// A window's buffer older than this many frames is drawn in full; windows go round two or three.
constexpr std::size_t kOldestBuffer = 4;

/// The pixels that a box of the world may paint: those whose centres it holds, and one more all round, since the
/// scissor of a clip is rounded to whole pixels on each edge and its width.
PixelBox pixelsOf(const Rect& seen, const Rect& view, Size pixels) {
    const Vec2 scale = pixels / view.size;
    const Vec2 low = (seen.origin - view.origin) * scale;
    const Vec2 high = low + seen.size * scale;
    const int left = static_cast<int>(std::floor(low.x)) - 1;
    const int bottom = static_cast<int>(std::floor(low.y)) - 1;
    return {left, bottom, static_cast<int>(std::ceil(high.x)) + 1 - left,
            static_cast<int>(std::ceil(high.y)) + 1 - bottom};
}

/// Every pixel of a window of the given size.
PixelBox allOf(Size pixels) {
    return {0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

long areaOf(const PixelBox& box) {
    return static_cast<long>(box.width) * box.height;
}

PixelBox enclosing(const PixelBox& a, const PixelBox& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

/// Pairs the quads of two lists as a shortest edit of one into the other does (Myers' difference), and calls `differs`
/// with each that is left over, of either list. Returns false, having called nothing, past `kMostEdits`.
bool forEachDifference(const DrawList& a, const DrawList& b,
                       const std::function<void(const DrawList&, std::size_t)>& differs) {
    std::size_t start = 0;
    std::size_t endA = a.quads().size();
    std::size_t endB = b.quads().size();
    while (start < endA && start < endB && a.sameQuad(start, b, start)) {
        ++start;
    }
    while (endA > start && endB > start && a.sameQuad(endA - 1, b, endB - 1)) {
        --endA;
        --endB;
    }
    const int n = static_cast<int>(endA - start);
    const int m = static_cast<int>(endB - start);
    const int most = std::min(n + m, kMostEdits);
    const int zero = most + 1;
    const auto same = [&](int x, int y) { return a.sameQuad(start + x, b, start + y); };
    // furthest[zero + k]: how far along `a` the furthest path with `d` edits reaches on diagonal k = x - y.
    std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 3);
    std::vector<std::vector<int>> trace;
    const auto comesDown = [&zero](const std::vector<int>& reach, int k, int d) {
        return k == -d || (k != d && reach[zero + k - 1] < reach[zero + k + 1]);
    };
    for (int d = 0; d <= most; ++d) {
        trace.push_back(furthest);
        for (int k = -d; k <= d; k += 2) {
            int x = comesDown(furthest, k, d) ? furthest[zero + k + 1] : furthest[zero + k - 1] + 1;
            for (int y = x - k; x < n && y < m && same(x, y); ++y) {
                ++x;
            }
            furthest[zero + k] = x;
            if (x < n || x - k < m) {
                continue;
            }
            // Back along the path, noting each step that is not a pair.
            int y = m;
            for (int back = d; back > 0; --back) {
                const std::vector<int>& reach = trace[back];
                const int diagonal = x - y;
                const int before = comesDown(reach, diagonal, back) ? diagonal + 1 : diagonal - 1;
                const int fromX = reach[zero + before];
                const int fromY = fromX - before;
                const int pairs = std::min(x - fromX, y - fromY);
                x -= pairs;
                y -= pairs;
                fromX == x ? differs(b, start + fromY) : differs(a, start + fromX);
                x = fromX;
                y = fromY;
            }
            return true;
        }
    }
    return false;
}

/// Which tiles of a grid over `area` the boxes touch, row after row.
struct Tiles {
    PixelBox area;
    int side;
    int columns;
    int rows;
    std::vector<std::uint8_t> touched;

    Tiles(const std::vector<PixelBox>& boxes, const PixelBox& area, int side)
        : area(area), side(side), columns((area.width + side - 1) / side), rows((area.height + side - 1) / side),
          touched(static_cast<std::size_t>(columns) * rows) {
        for (const PixelBox& box : boxes) {
            const PixelBox within = intersection(box, area);
            if (within.empty()) {
                continue;
            }
            const int left = (within.x - area.x) / side;
            const int right = (within.right() - 1 - area.x) / side;
            for (int row = (within.y - area.y) / side; row <= (within.top() - 1 - area.y) / side; ++row) {
                std::fill(touched.begin() + at(left, row), touched.begin() + at(right, row) + 1, 1);
            }
        }
    }

    std::ptrdiff_t at(int column, int row) const { return static_cast<std::ptrdiff_t>(row) * columns + column; }
};

/// Runs of touched tiles along each row, where a run just under another of the same span extends its box.
std::vector<PixelBox> boxesOf(const Tiles& tiles) {
    std::vector<PixelBox> found;
    std::vector<std::size_t> open;
    for (int row = 0; row < tiles.rows; ++row) {
        std::vector<std::size_t> stillOpen;
        const auto start = tiles.touched.begin() + tiles.at(0, row);
        const auto end = start + tiles.columns;
        for (auto from = std::find(start, end, 1); from != end;) {
            const auto to = std::find(from, end, 0);
            const PixelBox run{tiles.area.x + static_cast<int>(from - start) * tiles.side,
                               tiles.area.y + row * tiles.side, static_cast<int>(to - from) * tiles.side, tiles.side};
            from = std::find(to, end, 1);
            const auto above = std::ranges::find_if(open, [&](std::size_t i) {
                return found[i].x == run.x && found[i].width == run.width && found[i].top() == run.y;
            });
            if (above != open.end()) {
                found[*above].height += tiles.side;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(found.size());
                found.push_back(run);
            }
        }
        open = std::move(stillOpen);
    }
    // The last column and row of tiles may reach past the area.
    for (PixelBox& box : found) {
        box = intersection(box, tiles.area);
    }
    return found;
}

/// Merges the two whose box adds the least, until few are left.
void mergeToAFew(std::vector<PixelBox>& boxes) {
    while (boxes.size() > kMostBoxes) {
        std::pair<std::size_t, std::size_t> cheapest;
        long leastAdded = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const long added = areaOf(enclosing(boxes[i], boxes[j])) - areaOf(boxes[i]) - areaOf(boxes[j]);
                if (leastAdded < 0 || added < leastAdded) {
                    leastAdded = added;
                    cheapest = {i, j};
                }
            }
        }
        boxes[cheapest.first] = enclosing(boxes[cheapest.first], boxes[cheapest.second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
}

/// A few boxes that hold all the given ones, by way of the tiles that they touch, on a grid over the box that holds
/// them all.
std::vector<PixelBox> merged(const std::vector<PixelBox>& boxes, const PixelBox& whole) {
    if (boxes.empty()) {
        return {};
    }
    const auto mostly = [&whole](long area) {
        return static_cast<double>(area) > kMostlyChanged * static_cast<double>(areaOf(whole));
    };
    PixelBox bounds = boxes.front();
    for (const PixelBox& box : boxes) {
        // However they are gathered, the boxes cover this one.
        if (mostly(areaOf(intersection(box, whole)))) {
            return {whole};
        }
        bounds = enclosing(bounds, box);
    }
    bounds = intersection(bounds, whole);
    // A finer grid makes more runs, so the search goes down from the coarsest and stops at the first with too many.
    std::vector<PixelBox> found;
    for (const int side : kTileSides) {
        std::vector<PixelBox> finer = boxesOf(Tiles{boxes, bounds, side});
        if (!found.empty() && finer.size() > kMostRuns) {
            break;
        }
        found = std::move(finer);
    }
    const auto areaOfAll = [](const std::vector<PixelBox>& all) {
        long area = 0;
        for (const PixelBox& box : all) {
            area += areaOf(box);
        }
        return area;
    };
    // The runs do not overlap, and whatever boxes they are merged into cover them all.
    if (mostly(areaOfAll(found))) {
        return {whole};
    }
    mergeToAFew(found);
    return mostly(areaOfAll(found)) ? std::vector{whole} : found;
}

} // namespace

/// A window-sized texture that keeps a copy of the frame. Its texels are laid out as the window's pixels are, in
/// channels and rows, so that a software renderer copies the one to the other byte for byte: through a shader, pixel by
/// pixel, the copy alone would cost it as much as drawing the whole frame.
class KeptFrame::Canvas : public Texture {
public:
    explicit Canvas(Size pixels) : Texture(pixels) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint alphaBits = 0;
        GLint windowFormat = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &windowFormat);
        GLenum format = alphaBits > 0 ? GL_RGBA : GL_RGB;
        if (format == GL_RGBA && windowFormat == GL_BGRA_EXT && Renderer::has("GL_EXT_texture_format_BGRA8888")) {
            format = GL_BGRA_EXT;
        }
        bind();
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(pixels.x),
                     static_cast<GLsizei>(pixels.y), 0, format, GL_UNSIGNED_BYTE, nullptr);
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        framebuffer_ = {name, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bind(), 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    /// Puts the kept frame back into the window's buffer.
    void copyTo(const Target& window) const {
        const PixelBox whole = allOf(size());
        copy(framebuffer_.name(), window.framebuffer, {&whole, 1});
    }

    /// Keeps the boxes of the window's buffer.
    void keep(const Target& window, std::span<const PixelBox> boxes) const {
        copy(window.framebuffer, framebuffer_.name(), boxes);
    }

private:
    void copy(GLuint from, GLuint to, std::span<const PixelBox> boxes) const {
        // The texture keeps its top row first and OpenGL counts the window's rows from the bottom, so each copy between
        // them turns the rows over, which leaves them in memory as they were.
        const auto rows = [height = static_cast<GLint>(size().y)](GLuint framebuffer, const PixelBox& box) {
            return framebuffer == 0 ? std::pair{box.y, box.top()} : std::pair{height - box.y, height - box.top()};
        };
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glDisable(GL_SCISSOR_TEST);
        for (const PixelBox& box : boxes) {
            const auto [fromFirst, fromEnd] = rows(from, box);
            const auto [toFirst, toEnd] = rows(to, box);
            glBlitFramebuffer(box.x, fromFirst, box.right(), fromEnd, box.x, toFirst, box.right(), toEnd,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    GlObject framebuffer_;
};

KeptFrame::KeptFrame() = default;

KeptFrame::~KeptFrame() = default;

std::vector<PixelBox> KeptFrame::changes(const DrawList& before, const DrawList& now, Size pixels) {
    const PixelBox whole = allOf(pixels);
    if (before.view() != now.view()) {
        return {whole};
    }
    std::vector<PixelBox> boxes;
    const bool few = forEachDifference(before, now, [&](const DrawList& list, std::size_t quad) {
        boxes.push_back(pixelsOf(list.quads()[quad].seen, list.view(), pixels));
    });
    return few ? merged(boxes, whole) : std::vector{whole};
}

bool KeptFrame::show(DrawList& list, Renderer& renderer, const Target& window, Where where, int age) {
    const PixelBox whole = allOf(window.pixels);
    // What changed since the last frame, and what must be drawn again for the buffer to show it all.
    std::vector<PixelBox> changed;
    std::vector<PixelBox> areas;
    if (where != where_ || window_.pixels != window.pixels || (where == Where::InItsOwnTexture && !canvas_)) {
        where_ = where;
        canvas_ = where == Where::InItsOwnTexture ? std::make_unique<Canvas>(window.pixels) : nullptr;
        recent_.clear();
        changed = areas = {whole};
    } else {
        changed = areas = changes(last_, list, window.pixels);
        if (where == Where::InTheWindow && !areas.empty() && age != 1) {
            // The buffer also lacks the changes of every frame presented after it.
            const auto missed = static_cast<std::size_t>(age - 1);
            if (age < 1 || missed > recent_.size()) {
                areas = {whole};
            } else {
                for (std::size_t frame = 0; frame < missed; ++frame) {
                    areas.insert(areas.end(), recent_[frame].begin(), recent_[frame].end());
                }
                areas = merged(areas, whole);
            }
        }
    }
    // A frame that changed all over is drawn whole, and not kept, since it would cost a copy of all of it that the next
    // frame is unlikely to need; the next frame that changes only in part is drawn whole again, and kept.
    const bool changedAllOver = areas.size() == 1 && areas.front() == whole;
    if (canvas_ && !canvasCurrent_ && !areas.empty()) {
        areas = {whole};
    }
    window_ = window;
    std::swap(last_, list);
    redrawn_ = 0;
    for (const PixelBox& area : areas) {
        redrawn_ += areaOf(area);
    }
    if (areas.empty()) {
        return false;
    }
    // The changes are drawn in the window, whose buffer gets back the last frame from the texture first: drawn there,
    // each pixel is rounded as in a full redraw.
    if (canvas_ && canvasCurrent_ && !changedAllOver) {
        canvas_->copyTo(window);
    }
    renderer.redraw(last_, window, areas, Color::grey(0));
    if (canvas_) {
        canvasCurrent_ = !changedAllOver;
        if (canvasCurrent_) {
            canvas_->keep(window, areas);
        }
    }
    presented(std::move(changed));
    return true;
}

void KeptFrame::drawnInFull(DrawList& list, const Target& window) {
    // A frame kept in a texture is still there.
    if (where_ == Where::InTheWindow) {
        window_ = window;
        std::swap(last_, list);
        presented({allOf(window.pixels)});
    }
}

void KeptFrame::presented(std::vector<PixelBox> changed) {
    recent_.insert(recent_.begin(), std::move(changed));
    if (recent_.size() > kOldestBuffer) {
        recent_.pop_back();
    }
}

Image KeptFrame::image() const {
    return Renderer::read(window_);
}

} // namespace engine
