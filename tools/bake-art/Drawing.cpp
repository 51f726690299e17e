// Frames drawn from SVG files and typefaces with librsvg and cairo.
#include "Drawing.h"

#include "BakeError.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace tally::bake {

Rgb parseColor(const std::string& text) {
    unsigned value = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &value) != 1) {
        throw BakeError("\"" + text + "\" is not a colour of the form #RRGGBB");
    }
    return {((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

int toPixels(double units, double density) {
    return std::max(1, static_cast<int>(std::lround(units * density)));
}

std::string frameName(const std::string& prefix, int index) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    return prefix + digits;
}

Frame Drawing::draw(const FrameSpec& plan, double density) const {
    const int width = toPixels(plan.width, density);
    const int height = toPixels(plan.height, density);
    const Surface surface = makeSurface(width, height);
    const Context context{cairo_create(surface.get())};
    for (const auto& layer : plan.layers) {
        cairo_save(context.get());
        if (layer.svg.empty()) {
            drawText(context.get(), layer, plan, density);
        } else {
            drawSvg(context.get(), layer, width, height);
        }
        cairo_restore(context.get());
    }
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError("cairo failed drawing " + plan.name + ": " +
                        cairo_status_to_string(cairo_status(context.get())));
    }
    return {plan.name, Image::fromSurface(surface.get()), plan.pivotX, plan.pivotY, plan.slice, plan.extrude};
}

void Drawing::drawSvg(cairo_t* context, const Layer& layer, int width, int height) const {
    const auto path = artFolder / layer.svg;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw BakeError("the drawing " + path.string() + " is missing");
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    std::string source = buffer.str();
    // One drawing serves several looks: {{name}} stands for a value that the manifest gives per frame.
    for (const auto& [name, value] : layer.vars) {
        const std::string placeholder = "{{" + name + "}}";
        for (auto at = source.find(placeholder); at != std::string::npos; at = source.find(placeholder, at)) {
            source.replace(at, placeholder.size(), value);
        }
    }
    if (const auto left = source.find("{{"); left != std::string::npos) {
        throw BakeError("the drawing " + path.string() + " needs a value for " + source.substr(left, 24));
    }
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error);
    if (handle == nullptr) {
        const std::string message = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw BakeError("the drawing " + path.string() + " does not parse: " + message);
    }
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    cairo_push_group(context);
    const bool drawn = rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, layer.opacity);
    g_object_unref(handle);
    if (!drawn) {
        const std::string message = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw BakeError("the drawing " + path.string() + " could not be drawn: " + message);
    }
}

double Drawing::capitalsSize(const Layer& layer, char32_t character, double capPixels) const {
    std::vector<std::string> roles{layer.font};
    roles.insert(roles.end(), layer.fallbacks.begin(), layer.fallbacks.end());
    return fonts.sizeForCapHeight(fonts.firstWith(roles, character), capPixels);
}

void Drawing::drawText(cairo_t* context, const Layer& layer, const FrameSpec& plan, double density) const {
    std::vector<std::string> roles{layer.font};
    roles.insert(roles.end(), layer.fallbacks.begin(), layer.fallbacks.end());
    const double width = plan.width * density;
    const double height = plan.height * density;
    const double pointX = layer.at ? (*layer.at)[0] * density : width / 2;
    const double pointY = layer.at ? (*layer.at)[1] * density : height / 2;

    // Each character may come from another typeface; sizes are matched by their capitals where they have them.
    struct Placed {
        char32_t character;
        const std::string* role;
        double size;
        double penX;
        InkBox ink;
    };
    const double baseCap = 1000;
    std::vector<Placed> placed;
    double pen = 0;
    InkBox all{1e9, 1e9, -1e9, -1e9, 0};
    for (const char32_t c : layer.text) {
        const std::string& role = fonts.firstWith(roles, c);
        const bool hasCapital = fonts.has(role, U'H');
        const double size = hasCapital ? fonts.sizeForCapHeight(role, baseCap) : baseCap;
        const InkBox ink = fonts.measure(role, c, size);
        placed.push_back({c, &role, size, pen, ink});
        all.left = std::min(all.left, pen + ink.left);
        all.right = std::max(all.right, pen + ink.right);
        all.top = std::min(all.top, ink.top);
        all.bottom = std::max(all.bottom, ink.bottom);
        pen += ink.advance;
    }
    if (placed.empty()) {
        return;
    }
    double scale = 0;
    double originX = 0;
    double baselineY = 0;
    switch (layer.placement) {
    case TextPlacement::fit:
        scale = std::min(width * layer.fit / all.width(), height * layer.fit / all.height());
        originX = pointX - (all.left + all.width() / 2) * scale;
        baselineY = pointY - (all.top + all.height() / 2) * scale;
        break;
    case TextPlacement::capitals:
        scale = layer.capHeight * density / baseCap;
        originX = pointX - (all.left + all.width() / 2) * scale;
        baselineY = pointY + layer.capHeight * density / 2;
        break;
    case TextPlacement::baseline:
        scale = layer.capHeight * density / baseCap;
        originX = pointX;
        baselineY = pointY;
        break;
    }
    const auto paint = [&](double dx, double dy) {
        for (const auto& p : placed) {
            fonts.draw(context, *p.role, p.character, p.size * scale, originX + p.penX * scale + dx, baselineY + dy,
                       layer.embolden * density);
        }
    };
    if (layer.shadow) {
        cairo_set_source_rgba(context, 0, 0, 0, layer.shadowAlpha * layer.opacity);
        paint((*layer.shadow)[0] * density, (*layer.shadow)[1] * density);
    }
    const Rgb color = parseColor(layer.color);
    cairo_set_source_rgba(context, color.red, color.green, color.blue, layer.opacity);
    paint(0, 0);
}

} // namespace tally::bake
