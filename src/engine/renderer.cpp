/*
 * Draws lists of textured quads with OpenGL ES, using one shader program and one vertex buffer
 * that is refilled for each list. Preparation binds the target, uploads the vertices and sets the
 * projection; the batches are then drawn in list order. A full render covers the whole target,
 * while a redraw repeats the batches for each changed area under a scissor, skipping quads that
 * are hidden or elsewhere. Areas count rows from the bottom, but a target may store its top row
 * first, so boxes are converted before they reach the scissor. A current OpenGL context is needed
 * from construction on.
 */
#include "engine/renderer.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The view is an upright box, so a scale and an offset do the work of a projection matrix.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    uniform vec4 projection; // scale, then offset
    varying vec2 vTexel;
    varying vec4 vColor;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        vTexel = texel;
        vColor = color;
    })";

// High precision is optional for fragment shaders in OpenGL ES 2, hence the test. The product
// keeps colours premultiplied only if both the texture and the vertex colour are.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 vTexel;
    varying vec4 vColor;
    void main() {
        gl_FragColor = texture2D(picture, vTexel) * vColor;
    })";

// The values are the attribute locations, which linkProgram binds to the shader's names.
enum Attribute : GLuint { kPosition, kTexel, kColor };

constexpr std::size_t kVertices = 6; // of a quad, whose corners are its vertices 0, 1, 2 and 5

// OpenGL keeps an attached shader alive until its program lets go of it, so the local owner may
// delete it at the end. A source that does not compile shows up as a failed link.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GlObject shader{glCreateShader(kind), glDeleteShader};
    glShaderSource(shader.name(), 1, &source, nullptr);
    glCompileShader(shader.name());
    glAttachShader(program, shader.name());
}

GlObject linkProgram() {
    GlObject program{glCreateProgram(), glDeleteProgram};
    attachShader(program.name(), GL_VERTEX_SHADER, kVertexShader);
    attachShader(program.name(), GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program.name(), kPosition, "position");
    glBindAttribLocation(program.name(), kTexel, "texel");
    glBindAttribLocation(program.name(), kColor, "color");
    glLinkProgram(program.name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name(), GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        throw std::runtime_error{"the graphics driver cannot build the game's shaders"};
    }
    return program;
}

GlObject createBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint buffer) { glDeleteBuffers(1, &buffer); }};
}

// OpenGL ties the pointer to the buffer bound at this moment, so the vertex buffer must be bound
// first. Bytes are normalised: 255 reaches the shader as 1.0.
void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex), start);
}

// Colours are premultiplied, so Normal takes the source as it is. Erase adds nothing and fades
// what is there by the source's alpha; Stencil scales the source by the alpha already there, so
// nothing lands on empty pixels. Replace turns blending off, which leaves its function without
// effect.
void setBlend(Blend blend) {
    (blend == Blend::Replace ? glDisable : glEnable)(GL_BLEND);
    switch (blend) {
    case Blend::Replace:
    case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
    case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Stencil: return glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// From "OpenGL ES N.M", followed by whatever the driver adds.
bool isAtLeastVersion3() {
    constexpr std::string_view kPrefix = "OpenGL ES ";
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string_view said = version ? version : "";
    int major = 0;
    return said.starts_with(kPrefix) &&
           std::from_chars(said.data() + kPrefix.size(), said.data() + said.size(), major).ec == std::errc{} &&
           major >= 3;
}

// Rounds to the nearest, so that a product such as 2.9999 becomes 3 and not 2.
GLint whole(double value) {
    return static_cast<GLint>(std::lround(value));
}

void scissor(const PixelBox& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

/// The pixels that a clip lets through, in the target's own rows.
PixelBox pixelsWithin(const Rect& clip, const Rect& view, const Target& target) {
    const Vec2 scale = target.pixels / view.size;
    const Rect box{(clip.origin - view.origin) * scale, clip.size * scale};
    // With 2 pixels to a unit and a target 200 pixels high, a clip from 10 to 30 spans rows 20 to
    // 60 from the bottom. If the top row comes first, it starts at row 200 - 60 = 140.
    const double firstRow = target.topRowFirst() ? target.pixels.y - box.top() : box.bottom();
    return {whole(box.left()), whole(firstRow), whole(box.size.x), whole(box.size.y)};
}

/// Limits drawing to the clip, and to `within` if there is one, in the target's own rows.
void setClip(const Rect& clip, const Rect& view, const Target& target, const PixelBox* within) {
    // A clip equal to the view limits nothing, so only the area counts, or no scissor at all.
    if (clip == view) {
        return within ? scissor(*within) : glDisable(GL_SCISSOR_TEST);
    }
    const PixelBox clipped = pixelsWithin(clip, view, target);
    scissor(within ? intersection(clipped, *within) : clipped);
}

/// Whether the quad is an upright box that holds the centre of every pixel of the area, each well inside.
bool holdsEveryPixel(const DrawList& list, std::size_t quad, Size pixels, const PixelBox& area) {
    constexpr double kMargin = 1.0 / 64; // of a pixel, past any rounding of the corners
    const auto* corners = &list.vertices()[kVertices * quad];
    const Vec2 scale = pixels / list.view().size;
    const auto at = [&](int corner) {
        return (Vec2{corners[corner].x, corners[corner].y} - list.view().origin) * scale;
    };
    // In this order the corners go round the quad, so a and c lie opposite each other.
    const Vec2 a = at(0);
    const Vec2 b = at(1);
    const Vec2 c = at(2);
    const Vec2 d = at(5);
    // The first edge may be vertical or horizontal, so mirrored quads and quarter turns pass as
    // well. Equality is exact: a quad turned by the slightest angle does not count as covering.
    const bool upright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                         (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    // For an area from x = 10 with a width of 5, the pixel centres run from 10.5 to 14.5, so the
    // box must start before 10.484 and end after 14.516.
    return upright && std::min(a.x, c.x) < area.x + 0.5 - kMargin &&
           std::max(a.x, c.x) > area.right() - 0.5 + kMargin && std::min(a.y, c.y) < area.y + 0.5 - kMargin &&
           std::max(a.y, c.y) > area.top() - 0.5 + kMargin;
}

/// The last quad that leaves nothing of what is under it within the area: a solid picture over all of it, unclipped
/// there. The area counts rows from the bottom, and `rows` is the same in the target's own.
std::optional<std::size_t> lastCovering(const DrawList& list, const Target& target, const PixelBox& area,
                                        const PixelBox& rows) {
    const std::vector<DrawList::Quad>& quads = list.quads();
    // Going from the top down, the first match is the last covering quad, and so the one that
    // hides the most.
    for (std::size_t quad = quads.size(); quad-- > 0;) {
        const DrawList::Quad& q = quads[quad];
        // Only Replace ignores what is under it. The cheaper tests stand before the one that
        // transforms the corners.
        if (q.blend == Blend::Replace &&
            (q.clip == list.view() || intersection(pixelsWithin(q.clip, list.view(), target), rows) == rows) &&
            holdsEveryPixel(list, quad, target.pixels, area)) {
            return quad;
        }
    }
    return std::nullopt;
}

void bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, whole(target.pixels.x), whole(target.pixels.y));
    // Clearing obeys the scissor, so one left over from an earlier batch would confine it.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

// Boxes that do not meet give a size of 0, never a negative one, which glScissor rejects: spans 0
// to 4 and 6 to 9 give 4 - 6 = -2, raised to 0.
PixelBox intersection(const PixelBox& a, const PixelBox& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.right(), b.right()) - x, 0), std::max(std::min(a.top(), b.top()) - y, 0)};
}

// Compares whole words, since a plain search would also find a name that is merely the start of a
// longer one. After the last word, the missing space makes the rest empty and ends the loop.
bool listsName(std::string_view names, std::string_view name) {
    for (std::string_view rest = names; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space) == name) {
            return true;
        }
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return false;
}

// The uniform is looked up in the program, so program_ has to be declared ahead of
// projectionUniform_.
Renderer::Renderer()
    : program_(linkProgram()), vertexBuffer_(createBuffer()),
      projectionUniform_(glGetUniformLocation(program_.name(), "projection")),
      copiesFrameBuffers_(isAtLeastVersion3()) {
    // Dithering is on by default and may vary a colour with its pixel's position.
    glDisable(GL_DITHER);
}

bool Renderer::has(std::string_view extension) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return listsName(all ? all : "", extension);
}

void Renderer::clear(const Target& target, Color color) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    bindTarget(target);
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Nothing is cleared here, so the list goes over what the target already holds; render textures
// build up their paint that way.
void Renderer::render(const DrawList& list, const Target& target) {
    prepare(list, target);
    drawBatches(list, target, std::nullopt);
}

// Pixels outside the areas keep what they held, so the target must still contain the earlier
// picture. The vertices are uploaded once and serve every area.
void Renderer::redraw(const DrawList& list, const Target& target, std::span<const PixelBox> areas, Color background) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    prepare(list, target);
    glClearColor(unit(background.r), unit(background.g), unit(background.b), unit(background.a));
    const Vec2 pixelSize = list.view().size / target.pixels;
    for (const PixelBox& area : areas) {
        // The whole target is cleared and drawn as in full, which the driver does quicker than within a scissor.
        if (area == PixelBox{0, 0, whole(target.pixels.x), whole(target.pixels.y)}) {
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_COLOR_BUFFER_BIT);
            drawBatches(list, target, std::nullopt);
            continue;
        }
        // One pixel more all round, since a quad's box is rounded to whole pixels on its edges.
        const Rect seen{list.view().origin + Vec2{area.x - 1.0, area.y - 1.0} * pixelSize,
                        Vec2{area.width + 2.0, area.height + 2.0} * pixelSize};
        PixelBox rows = area;
        if (target.topRowFirst()) {
            // In a target 100 rows high, an area from row 10 to 30 starts at row 100 - 30 = 70
            // when counted from the top.
            rows.y = static_cast<int>(target.pixels.y) - area.top();
        }
        // The scissor comes before the clear, which would otherwise wipe the whole target.
        scissor(rows);
        // A solid picture over all of the area hides whatever is under it, and the clear too.
        const std::optional<std::size_t> cover = lastCovering(list, target, area, rows);
        if (!cover) {
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Drawing starts with the covering quad itself, or with the first quad if there is none.
        drawBatches(list, target, Within{rows, seen}, cover.value_or(0));
    }
}

// Every draw of the list relies on the state set here: target, program, projection and vertex
// layout.
void Renderer::prepare(const DrawList& list, const Target& target) {
    using Vertex = DrawList::Vertex;
    bindTarget(target);
    glUseProgram(program_.name());
    // Maps the view to OpenGL's range of -1 to 1. A view from 0 to 200 gives a scale of 0.01 and
    // an offset of -1, so 0 lands on -1 and 200 on 1. A negative vertical scale turns the picture
    // over for targets that store the top row first.
    const Vec2 scale = Vec2{2, target.topRowFirst() ? -2 : 2} / list.view().size;
    const Vec2 offset = -list.view().centre() * scale;
    glUniform4f(projectionUniform_, static_cast<float>(scale.x), static_cast<float>(scale.y),
                static_cast<float>(offset.x), static_cast<float>(offset.y));

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// Draws the batches in order, as later quads go over earlier ones. `from` counts quads through the
// whole list, not within a batch.
void Renderer::drawBatches(const DrawList& list, const Target& target, const std::optional<Within>& within,
                           std::size_t from) {
    const std::vector<DrawList::Quad>& quads = list.quads();
    const auto mayPaint = [&](std::size_t quad) { return !within || quads[quad].seen.meets(within->seen); };
    std::size_t next = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        // Batches lie end to end in the vertex buffer, so this one holds the quads from `next` up
        // to `end`. If `from` lies beyond them, the loop below does not run, but `next` still
        // moves on.
        const std::size_t end = next + static_cast<std::size_t>(batch.vertexCount) / kVertices;
        bool set = false;
        // Each run of quads that may paint within is drawn at once.
        for (std::size_t first = std::max(next, from); first < end;) {
            if (!mayPaint(first)) {
                ++first;
                continue;
            }
            std::size_t last = first;
            while (last < end && mayPaint(last)) {
                ++last;
            }
            // State is set at the first run that draws, so a batch with nothing to paint costs no
            // texture, blend or scissor change. Later runs of the batch share it.
            if (!std::exchange(set, true)) {
                (batch.texture ? *batch.texture : white_).bind();
                setBlend(batch.blend);
                setClip(batch.clip, list.view(), target, within ? &within->pixels : nullptr);
            }
            // Quads 3 and 4 are the 12 vertices from number 18 on.
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(kVertices * first),
                         static_cast<GLsizei>(kVertices * (last - first)));
            first = last;
        }
        next = end;
    }
}

// Works only once, and paints on the target, so it belongs before a picture that is to be kept.
// Drivers may put off part of their shader and state work until a first draw, which these small
// quads bring about.
void Renderer::warmUp(const Target& target) {
    if (std::exchange(warm_, true)) {
        return;
    }
    // A picture's sides are powers of two or not, and its parts solid or blended.
    Image oblong{3, 2, kWhite};
    oblong.at(0, 0) = Color::grey(0);
    Texture unsquare{oblong};
    DrawList list;
    list.reset({{}, target.pixels});
    // Each texture is drawn with both blends, which gives four combinations of state.
    for (Texture* texture : {&white_, &unsquare}) {
        for (const Blend blend : {Blend::Replace, Blend::Normal}) {
            list.picture(*texture, {{}, {1, 1}}, {}, kWhite, blend);
        }
    }
    render(list, target);
}

// The image comes out with its top row first. OpenGL reads from the lowest row up, so the rows are
// flipped unless the target already stores the top one first. Pixels of four bytes fit the default
// row alignment, so no padding creeps in.
Image Renderer::read(const Target& target) {
    Image image{whole(target.pixels.x), whole(target.pixels.y)};
    bindTarget(target);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (!target.topRowFirst()) {
        image.flipVertically();
    }
    return image;
}

} // namespace engine
