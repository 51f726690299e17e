// A key frame of a key-frame animation: a moment of the cycle and the nine animated properties of a display object.
#pragma once

#include <cstdint>
#include <string_view>

namespace tally {

class DisplayObject;

struct DobViewSnapshot {
    /// Properties by index, as animations address them.
    enum Property : int {
        xProperty,
        yProperty,
        rotationProperty,
        scaleXProperty,
        scaleYProperty,
        skewXProperty,
        skewYProperty,
        alphaProperty,
        visibleProperty,
        propertyCount
    };

    double momentLambda = 0;
    double cx = 0;
    double cy = 0;
    /// Radians.
    double rot = 0;
    double scaleX = 1;
    double scaleY = 1;
    double skewX = 0;
    double skewY = 0;
    double alpha = 1;
    /// 1 visible, 0 hidden.
    std::int32_t visible = 1;

    /// 0 for an index outside 0 to 8.
    [[nodiscard]] double getPropertyId(int id) const;
    /// Writes nothing for an index outside 0 to 8; the visibility is cut to a whole number.
    void setPropertyId(int id, double val);

    /// The index of a property's name ("x", "scaleX", "visible", ...), or -1.
    [[nodiscard]] static int propertyOfName(std::string_view name);

    [[nodiscard]] static DobViewSnapshot fromDob(double tm, const DisplayObject& dob);
    [[nodiscard]] static DobViewSnapshot fromData(double tm, double ax = 0, double ay = 0, double arot = 0,
                                                  double ascaleX = 1, double ascaleY = 1, double askewX = 0,
                                                  double askewY = 0, double al = 1, int vis = 1);

    /// The object's present value of a property.
    [[nodiscard]] static double propertyOf(const DisplayObject& dob, int id);
    static void setPropertyOf(DisplayObject& dob, int id, double val);
};

} // namespace tally
