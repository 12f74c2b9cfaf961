/*
 * Renders a string with SDL_ttf into a picture and hands it to the sprite as its texture. The font
 * is opened and closed again within one call, so a change of text pays for the whole path: locate,
 * open, render, convert, upload.
 */
#include "engine/label.h"

#include "engine/director.h"
#include "engine/handle.h"

#include <SDL_ttf.h>
#include <algorithm>

namespace engine {
namespace {

/// SDL_ttf counts its users, so each may start and stop it.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

std::optional<Image> typeset(const std::string& text, std::string_view fontName, int pointSize) {
    const FontLibrary library;
    const auto file = assets().locate(fontName);
    // Declared after the library, so that the font is closed before TTF_Quit runs.
    const Handle<TTF_Font, TTF_CloseFont> font{file ? TTF_OpenFont(file->c_str(), pointSize) : nullptr};
    if (!font) {
        assets().noteMissed(fontName);
        return std::nullopt;
    }
    const Handle<SDL_Surface, SDL_FreeSurface> line{
        TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})};
    auto image = line ? Image::fromSurface(*line) : std::nullopt;
    // A damaged font may open and then write blanks.
    const bool blank = !image || std::ranges::all_of(image->pixels, [](Color pixel) { return pixel.a == 0; });
    // Spaces alone, or no text at all, rightly give no visible pixel; blankness counts against the
    // font only when the text holds some other character.
    if (blank && text.find_first_not_of(' ') != std::string::npos) {
        assets().noteMissed(fontName);
    }
    return image;
}

} // namespace

Label::Label(std::string_view text, std::string_view font, int pointSize) : font_(font), pointSize_(pointSize) {
    setText(text);
}

void Label::setText(std::string_view text) {
    text_ = text;
    const auto image = typeset(text_, font_, pointSize_);
    // Without an image the label keeps its text but has a null texture.
    setTexture(image ? std::make_shared<Texture>(*image) : nullptr);
}

} // namespace engine
