// Points, rectangles and the affine matrix in which the display list places everything.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace tally {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] bool isEmpty() const { return !(width > 0 && height > 0); }
    /// Left and top edges inside, right and bottom edges outside.
    [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    /// The smallest rectangle holding both; an empty side does not count.
    [[nodiscard]] Rect united(const Rect& other) const {
        if (other.width <= 0 && other.height <= 0) {
            return *this;
        }
        if (width <= 0 && height <= 0) {
            return other;
        }
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// First this, then `outer`.
    [[nodiscard]] Matrix then(const Matrix& outer) const {
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }

    /// None when the matrix squashes the plane onto a line or a point (a scale of 0).
    [[nodiscard]] std::optional<Matrix> inverted() const {
        const double determinant = a * d - b * c;
        if (determinant == 0 || !std::isfinite(determinant)) {
            return std::nullopt;
        }
        return Matrix{d / determinant,
                      -b / determinant,
                      -c / determinant,
                      a / determinant,
                      (c * ty - d * tx) / determinant,
                      (b * tx - a * ty) / determinant};
    }

    /// The bounding box of a rectangle after this transform.
    [[nodiscard]] Rect mapRect(const Rect& r) const {
        const Point corners[] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                                 apply({r.right(), r.bottom()})};
        double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
        for (const Point& p : corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        return {left, top, right - left, bottom - top};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace tally
