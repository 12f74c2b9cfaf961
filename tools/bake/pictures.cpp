/*
 * Draws SVG pictures with librsvg and cairo, checks them and returns them as PNG bytes. picturesOf
 * parses a sheet once and hands out a job for each picture; when a job runs, its picture is drawn
 * with a margin, checked against its box, cut to the box and encoded. drawnAsPng takes a finished
 * document instead and scales it into a square, with no box to check. Failures are thrown, and the
 * caller adds the names of file and picture.
 */
#include "bake/sheet.h"
#include "engine/handle.h"

#include <librsvg/rsvg.h>
#include <optional>

namespace bake {
namespace {

using Surface = engine::Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = engine::Handle<cairo_t, cairo_destroy>;

constexpr int kMargin = 48;       // drawn around a picture, to see whether it fits its box
constexpr unsigned kVisible = 40; // fainter than this, a cut edge does not show

Surface render(const Sheet& sheet, const std::string& id, const Box& view) {
    const std::string svg = sheet.svgShowing(view);
    GError* error = nullptr;
    const engine::Handle<RsvgHandle, g_object_unref> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, view.width, view.height)};
    const Context context{cairo_create(surface.get())};
    const RsvgRectangle viewport{0, 0, static_cast<double>(view.width), static_cast<double>(view.height)};
    if (!handle || !rsvg_handle_render_layer(handle.get(), context.get(), ("#" + id).c_str(), &viewport, &error)) {
        // Takes over the error, so that it is freed when fail throws; the message is formatted
        // into the exception before that.
        const engine::Handle<GError, g_error_free> reason{error};
        fail("{}", reason ? reason->message : "cannot be drawn");
    }
    // Cairo may still hold back drawing, and inkOf reads the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

struct Extent {
    int left, top, right, bottom;
};

// Finds the smallest rectangle that holds every pixel at least as opaque as `faintest`, or nothing
// when there is none. Right and bottom are exclusive: one pixel at (5, 7) gives 5, 7, 6, 8. Rows
// run downwards, so the first hit fixes the top.
std::optional<Extent> inkOf(cairo_surface_t* surface, unsigned faintest) {
    std::optional<Extent> ink;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            // ARGB32 keeps alpha in the top eight bits of each native 32-bit word.
            if (row[x] >> 24U >= faintest) {
                const Extent so = ink.value_or(Extent{x, y, x, y});
                ink = {std::min(so.left, x), so.top, std::max(so.right, x + 1), y + 1};
            }
        }
    }
    return ink;
}

void checkFit(cairo_surface_t* withMargin, const Box& box) {
    const auto ink = inkOf(withMargin, kVisible);
    if (!ink) {
        return;
    }
    // Positive numbers are overruns. With a box 100 wide, ink from 45 to 150 gives 48 - 45 = 3 on
    // the left and 150 - 48 - 100 = 2 on the right. The surface ends at the margin, so no side
    // reports more than 48.
    const Extent over{kMargin - ink->left, kMargin - ink->top, ink->right - kMargin - box.width,
                      ink->bottom - kMargin - box.height};
    if (std::max({over.left, over.top, over.right, over.bottom}) > 0) {
        fail(R"(runs over its box by {} left, {} top, {} right, {} bottom (if it should, say data-cropped="true"))",
             over.left, over.top, over.right, over.bottom);
    }
}

std::string encode(cairo_surface_t* surface) {
    std::string png;
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) {
        fail("cannot be encoded");
    }
    return png;
}

std::string bakePicture(const Sheet& sheet, const Sheet::Picture& picture) {
    const Box& box = picture.box;
    const int margin = picture.cropped ? 0 : kMargin;
    const Surface drawn = render(
        sheet, picture.name, {box.left - margin, box.top - margin, box.width + 2 * margin, box.height + 2 * margin});
    if (!picture.cropped) {
        checkFit(drawn.get(), box);
    }
    const Surface cut{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height)};
    const Context context{cairo_create(cut.get())};
    // Shifting the drawing by the margin puts the corner of the box at 0, 0; the ring around it
    // falls outside the smaller surface.
    cairo_set_source_surface(context.get(), drawn.get(), -margin, -margin);
    cairo_paint(context.get());
    cairo_surface_flush(cut.get());
    if (!picture.blank && !inkOf(cut.get(), 1)) {
        fail("draws nothing inside its box");
    }
    return encode(cut.get());
}

} // namespace

std::string drawnAsPng(const std::string& svg, int size) {
    GError* error = nullptr;
    const engine::Handle<RsvgHandle, g_object_unref> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
    const Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)};
    const Context context{cairo_create(surface.get())};
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const engine::Handle<GError, g_error_free> reason{error};
        fail("{}", reason ? reason->message : "cannot be drawn");
    }
    cairo_surface_flush(surface.get());
    if (!inkOf(surface.get(), 1)) {
        fail("draws nothing");
    }
    return encode(surface.get());
}

Jobs picturesOf(const fs::path& sheetFile) {
    // The jobs share one parsed sheet and keep it alive after this function returns. It is const,
    // since several threads may draw from it at once.
    const auto sheet = std::make_shared<const Sheet>(sheetFile);
    // One fingerprint serves all the pictures, so a change to one shape redraws the whole sheet.
    const std::size_t fingerprint = sheet->fingerprint();
    Jobs jobs;
    for (const Sheet::Picture& picture : sheet->pictures()) {
        jobs.push_back(
            {picture.name, sheetFile, fingerprint, [sheet, picture] { return bakePicture(*sheet, picture); }});
    }
    return jobs;
}

} // namespace bake
