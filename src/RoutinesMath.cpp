// Random picks, distances, rectangle operations and the HSV colour conversion.
#include "Routines.h"
#include "platform/loop/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tally {

// Both ends can be drawn, and they may come in either order. For 3 and 5 the span is 3, so a draw
// of 0.7 gives 3 + floor(2.1) = 5.
std::int32_t Routines::randomIntNumberFromToIncl(std::int32_t a, std::int32_t b, Random& random) {
    if (b < a) {
        std::swap(a, b);
    }
    // The count is taken in 64 bits because the full int32 range holds 2^32 numbers, which would
    // overflow 32.
    const auto span = static_cast<double>(std::int64_t{b} - a + 1);
    return static_cast<std::int32_t>(a + static_cast<std::int64_t>(std::floor(random.next() * span)));
}

// Walks the weights, taking each from a draw scaled to their sum. With weights 1 and 3 and a draw
// of 0.5, x starts at 2, passes the first weight, becomes 1 and stops at index 1. Returns -1 when
// nothing can be picked.
int Routines::getRandomIndexFromWeightedAr(const std::vector<double>& ar, Random& random) {
    if (ar.size() == 1) {
        return ar.front() == 0 ? -1 : 0;
    }
    const double sum = std::accumulate(ar.begin(), ar.end(), 0.0);
    // Written as a negation so that a NaN sum also ends here, as does the zero sum of an empty
    // array. No random number is drawn on this path.
    if (!(sum > 0)) {
        return -1;
    }
    double x = sum * random.next();
    std::size_t index = 0;
    // With >= a zero weight is stepped over even when x is exactly 0; with > it could be picked.
    while (index < ar.size() && x >= ar[index]) {
        x -= ar[index];
        ++index;
    }
    if (index < ar.size()) {
        return static_cast<int>(index);
    }
    // Rounding let the walk pass the last weight: the last weight that can be picked stands in.
    const auto last = std::find_if(ar.rbegin(), ar.rend(), [](double weight) { return weight > 0; });
    // base() points one past the element found, hence the minus one: for 2, 5, 0 it stands at 2
    // and the result is 1.
    return static_cast<int>(std::distance(ar.begin(), last.base()) - 1);
}

double Routines::getDistBetweenPoints(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// Compares squares to spare the root, and the limit itself counts: points 3 and 4 apart on the
// axes pass a threshold of 5, as 25 <= 25.
bool Routines::isDistBetweenPointsSmallerThan(double x1, double y1, double x2, double y2, double threshold) {
    return (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) <= threshold * threshold;
}

void Routines::rotatePointByAngle(Point& pt, double phi) {
    const double cosine = std::cos(phi);
    const double sine = std::sin(phi);
    // Both coordinates are computed before pt is assigned, so the new y still uses the old x.
    pt = {pt.x * cosine - pt.y * sine, pt.x * sine + pt.y * cosine};
}

// Turns the corners about the origin, not the rectangle's centre, and keeps the upright box around
// them. A quarter turn of x 0 to 4, y 0 to 2 gives x -2 to 0, y 0 to 4.
void Routines::rotateRect(Rect& rct, double rot) {
    Point corners[] = {{rct.left, rct.top}, {rct.right, rct.top}, {rct.right, rct.bottom}, {rct.left, rct.bottom}};
    for (Point& corner : corners) {
        rotatePointByAngle(corner, rot);
    }
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    rct = {minX, maxX, minY, maxY};
}

// Acts on a factor of exactly -1, as a mirror; other factors change nothing. The sides swap as
// they change sign, so 2 to 5 becomes -5 to -2 and left stays below right.
void Routines::scaleRect(Rect& rct, double scaleX, double scaleY) {
    if (scaleX == -1) {
        rct = {-rct.right, -rct.left, rct.top, rct.bottom};
    }
    if (scaleY == -1) {
        rct = {rct.left, rct.right, -rct.bottom, -rct.top};
    }
}

// Takes the hue in degrees and the other two in percent. For 84, 100, 100: p is 0, t is 100 * 24 /
// 60 = 40, and sector 1 gives 60, 100, 0, which scales to 153, 255, 0.
std::array<int, 3> Routines::convertHSV2RGB(std::int32_t h, std::int32_t s, std::int32_t v) {
    // 360 is the same hue as 0, but 360 / 60 = 6 would match no case and come out black.
    if (h == 360) {
        h = 0;
    }
    const double value = v;
    const double p = (100.0 - s) * value / 100;
    const double t = (value - p) * (h % 60) / 60;
    const double rise = p + t;
    const double fall = value - t;
    std::array<double, 3> channels{};
    switch (h / 60) {
    case 0:
        channels = {value, rise, p};
        break;
    case 1:
        channels = {fall, value, p};
        break;
    case 2:
        channels = {p, value, rise};
        break;
    case 3:
        channels = {p, fall, value};
        break;
    case 4:
        channels = {rise, p, value};
        break;
    case 5:
        channels = {value, p, fall};
        break;
    default:
        break;
    }
    std::array<int, 3> rgb{};
    std::transform(channels.begin(), channels.end(), rgb.begin(),
                   [](double channel) { return static_cast<int>(std::floor(2.55 * channel + 0.5)); });
    return rgb;
}

// Packs red into the highest of three bytes, so 153, 255, 0 becomes 0x99FF00. The clamp keeps a
// channel from spilling into its neighbour when the inputs are out of range.
std::uint32_t Routines::convertHSV2Color(std::int32_t h, std::int32_t s, std::int32_t v) {
    std::uint32_t color = 0;
    for (const int channel : convertHSV2RGB(h, s, v)) {
        color = color << 8 | static_cast<std::uint32_t>(std::clamp(channel, 0, 255));
    }
    return color;
}

} // namespace tally
