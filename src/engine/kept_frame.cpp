#include "engine/kept_frame.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

/// Changes are gathered on a grid of tiles, which then make the boxes.
constexpr int kTile = 32;
/// Past this many quads that come or go, the frame is all new and quicker drawn in full than compared.
constexpr int kMostEdits = 400;
/// Each box costs a pass over the draw list.
constexpr std::size_t kMostBoxes = 6;
/// Past this share of the window, one pass over all of it costs less than several over parts.
constexpr double kMostlyChanged = 0.5;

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

/// Which tiles of a grid over `whole` the boxes touch, row after row.
struct Tiles {
    int columns;
    int rows;
    std::vector<bool> touched;

    Tiles(const std::vector<PixelBox>& boxes, const PixelBox& whole)
        : columns((whole.width + kTile - 1) / kTile), rows((whole.height + kTile - 1) / kTile),
          touched(static_cast<std::size_t>(columns) * rows) {
        for (const PixelBox& box : boxes) {
            const PixelBox within = intersection(box, whole);
            if (within.empty()) {
                continue;
            }
            for (int row = within.y / kTile; row <= (within.top() - 1) / kTile; ++row) {
                for (int column = within.x / kTile; column <= (within.right() - 1) / kTile; ++column) {
                    touched[at(column, row)] = true;
                }
            }
        }
    }

    std::size_t at(int column, int row) const { return static_cast<std::size_t>(row) * columns + column; }
};

/// Runs of touched tiles along each row, where a run just under another of the same span extends its box.
std::vector<PixelBox> boxesOf(const Tiles& tiles) {
    std::vector<PixelBox> found;
    std::vector<std::size_t> open;
    for (int row = 0; row < tiles.rows; ++row) {
        std::vector<std::size_t> stillOpen;
        for (int column = 0; column < tiles.columns;) {
            if (!tiles.touched[tiles.at(column, row)]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < tiles.columns && tiles.touched[tiles.at(column, row)]) {
                ++column;
            }
            const PixelBox run{first * kTile, row * kTile, (column - first) * kTile, kTile};
            const auto above = std::ranges::find_if(open, [&](std::size_t i) {
                return found[i].x == run.x && found[i].width == run.width && found[i].top() == run.y;
            });
            if (above != open.end()) {
                found[*above].height += kTile;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(found.size());
                found.push_back(run);
            }
        }
        open = std::move(stillOpen);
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

/// A few boxes that hold all the given ones, by way of the tiles that they touch.
std::vector<PixelBox> merged(const std::vector<PixelBox>& boxes, const PixelBox& whole) {
    std::vector<PixelBox> found = boxesOf(Tiles{boxes, whole});
    mergeToAFew(found);
    long changed = 0;
    for (PixelBox& box : found) {
        box = intersection(box, whole);
        changed += areaOf(box);
    }
    if (static_cast<double>(changed) > kMostlyChanged * static_cast<double>(areaOf(whole))) {
        return {whole};
    }
    return found;
}

} // namespace

/// A window-sized texture whose rows run as the window's do, to draw into and to copy to the window.
class KeptFrame::Canvas : public Texture {
public:
    explicit Canvas(Size pixels) : Texture(pixels) {
        bind();
        // The same channels as the window's, so that blending that reads what is there reads the same.
        GLint alphaBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        const GLenum format = alphaBits > 0 ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(pixels.x),
                     static_cast<GLsizei>(pixels.y), 0, format, GL_UNSIGNED_BYTE, nullptr);
        // Copied pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        GLuint name = 0;
        glGenFramebuffers(1, &name);
        framebuffer_ = {name, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, bind(), 0);
    }

    Target target() const { return {size(), framebuffer_.name(), true}; }

private:
    GlObject framebuffer_;
};

KeptFrame::KeptFrame() = default;

KeptFrame::~KeptFrame() = default;

std::vector<PixelBox> KeptFrame::changes(const DrawList& before, const DrawList& now, Size pixels) {
    const PixelBox whole{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    if (before.view() != now.view()) {
        return {whole};
    }
    std::vector<PixelBox> boxes;
    const bool few = forEachDifference(before, now, [&](const DrawList& list, std::size_t quad) {
        boxes.push_back(pixelsOf(list.quads()[quad].seen, list.view(), pixels));
    });
    return few ? merged(boxes, whole) : std::vector{whole};
}

bool KeptFrame::show(DrawList& list, Renderer& renderer, Size windowPixels, Where where) {
    std::vector<PixelBox> areas;
    if (where != where_ || pixels_ != windowPixels || (where == Where::InItsOwnTexture && !canvas_)) {
        where_ = where;
        pixels_ = windowPixels;
        canvas_ = where == Where::InItsOwnTexture ? std::make_unique<Canvas>(windowPixels) : nullptr;
        areas = {{0, 0, static_cast<int>(windowPixels.x), static_cast<int>(windowPixels.y)}};
    } else {
        areas = changes(last_, list, windowPixels);
    }
    std::swap(last_, list);
    redrawn_ = 0;
    for (const PixelBox& area : areas) {
        redrawn_ += areaOf(area);
    }
    if (areas.empty()) {
        return false;
    }
    if (!canvas_) {
        renderer.redraw(last_, {windowPixels}, areas, Color::grey(0));
        return true;
    }
    renderer.redraw(last_, canvas_->target(), areas, Color::grey(0));
    DrawList copy;
    copy.reset({{}, windowPixels});
    copy.picture(*canvas_, copy.view(), {{1, 0}, {0, -1}, {0, windowPixels.y}}, kWhite, Blend::Replace);
    renderer.render(copy, {windowPixels});
    return true;
}

void KeptFrame::drawnInFull(DrawList& list, Size windowPixels) {
    // A frame kept in a texture is still there.
    if (where_ == Where::InTheWindow) {
        pixels_ = windowPixels;
        std::swap(last_, list);
    }
}

Image KeptFrame::image() const {
    return Renderer::read(canvas_ ? canvas_->target() : Target{pixels_});
}

} // namespace engine
