/*
 * Paints nodes into a texture through a framebuffer of its own, and reads the result back as an
 * image or a PNG. Painting gathers quads in a draw list whose view is the texture's size;
 * rendering adds them to what is already there, then tells the texture that it changed and which
 * part may hold paint.
 */
#include "engine/render_texture.h"

#include "engine/director.h"
#include "engine/files.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

class BlankTexture final : public Texture {
public:
    explicit BlankTexture(Size extent) : Texture(extent) {
        bind();
        // The null pointer reserves storage without filling it, so the contents are undefined
        // until the constructor clears them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(extent.x), static_cast<GLsizei>(extent.y), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
};

GlObject framebufferOf(Texture& texture) {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    return {name, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
}

} // namespace

// The sides become whole pixels, at least one: 10.7 by 0.4 gives 10 by 1. The texture must exist
// before the framebuffer that it is attached to.
RenderTexture::RenderTexture(Size size) {
    setTexture(
        std::make_shared<BlankTexture>(Size{std::max(1.0, std::trunc(size.x)), std::max(1.0, std::trunc(size.y))}));
    framebuffer_ = framebufferOf(*texture());
    clear();
}

void RenderTexture::clear() {
    Renderer::clear(target(), {0, 0, 0, 0});
    painted_ = {};
    texture()->setCoverage({});
}

void RenderTexture::paint(const Node& node, Vec2 corner) {
    DrawList list;
    list.reset({{}, size()});
    node.drawTree(list, Affine::translation(-corner));
    render(list);
}

void RenderTexture::stamp(const Node& brush, std::span<const Vec2> points) {
    DrawList list;
    list.reset({{}, size()});
    for (const Vec2 point : points) {
        // The brush's drawing includes its own position, so that is taken off to land it on the
        // point.
        brush.drawTree(list, Affine::translation(point - brush.position()));
    }
    render(list);
}

void RenderTexture::render(const DrawList& list) {
    director().renderer().render(list, target());
    texture()->changed(); // an eraser adds no paint, but changes pixels all the same
    if (const Rect& added = list.painted(); !added.empty()) {
        // The box grows by 2 on each side and is then cut to the texture. It only ever grows until
        // the next clear, even if paint is erased.
        const Rect withFringe = Rect::around(added.centre(), added.size + Size{4, 4});
        painted_ = intersection(enclosing(painted_, withFringe), {{}, size()});
        texture()->setCoverage({Patch{painted_}});
    }
}

Image RenderTexture::snapshot() const {
    Image image = Renderer::read(target());
    // The blending works with premultiplied colour, so the alpha is divided out here.
    image.unpremultiply();
    return image;
}

bool RenderTexture::saveToFile(const std::filesystem::path& file) const {
    const std::string png = snapshot().encodePng();
    // If encoding yields nothing, the file is not touched.
    return !png.empty() && replaceFile(file, png);
}

} // namespace engine
