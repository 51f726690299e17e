// Animates one display object through key frames laid along a cycle, driven by the phase its owner feeds it.
#include "gui/service/ImageModifier.h"

#include "platform/display/DisplayObject.h"
#include "platform/loop/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tally {

// Creates modifiers and runs them: the owner's phase steps are gathered, turned into a moment from
// 0 to 1 of the cycle, and blended between the two key frames around it. Registering an object
// lays down the first and last frames, and added nodes replace these or go between them. Only
// properties marked as animated are written, which leaves the others to other code. An absolute
// modifier sets values, while a relative one adds its change to what the object has. The relative
// flag must be set before registering, which picks the starting frames by it. The object is held
// weakly, so a modifier doesn't keep it alive.
ImageModifier& ImageModifier::addTo(std::vector<std::unique_ptr<ImageModifier>>& list,
                                    const std::shared_ptr<DisplayObject>& object, double cycleLength, bool relative) {
    auto modifier = std::make_unique<ImageModifier>();
    modifier->isRelative = relative;
    modifier->registerDob(object, cycleLength);
    list.push_back(std::move(modifier));
    return *list.back();
}

void ImageModifier::registerDob(const std::shared_ptr<DisplayObject>& dob, double phTot) {
    object = dob;
    phiCycleLength = phTot;
    // Both end frames are alike, so nothing moves until a node is added. A relative modifier
    // starts from neutral frames, an absolute one from the object's present look.
    if (isRelative || !dob) {
        viewsSnapshots.push_back(DobViewSnapshot{.momentLambda = 0});
        viewsSnapshots.push_back(DobViewSnapshot{.momentLambda = 1});
    } else {
        viewsSnapshots.push_back(DobViewSnapshot::fromDob(0, *dob));
        viewsSnapshots.push_back(DobViewSnapshot::fromDob(1, *dob));
    }
}

void ImageModifier::markAnimated(int property) {
    if (std::find(animatedProperties.begin(), animatedProperties.end(), property) == animatedProperties.end()) {
        animatedProperties.push_back(property);
    }
}

void ImageModifier::addAnimNode(double lambda, double cx, double cy, double rot, double scaleX, double scaleY,
                                double skewX, double skewY, double alpha, int vis) {
    const auto frame = DobViewSnapshot::fromData(lambda, cx, cy, rot, scaleX, scaleY, skewX, skewY, alpha, vis);
    const auto held = object.lock();
    // The node is compared with the object as it is now, or with the first frame for a relative
    // modifier. Only properties that differ become animated.
    const DobViewSnapshot base = isRelative || !held ? (viewsSnapshots.empty() ? DobViewSnapshot{} : viewsSnapshots[0])
                                                     : DobViewSnapshot::fromDob(0, *held);
    for (int id = 0; id < DobViewSnapshot::propertyCount; ++id) {
        if (frame.getPropertyId(id) != base.getPropertyId(id)) {
            markAnimated(id);
        }
    }
    if (lambda == 0 && !viewsSnapshots.empty()) {
        viewsSnapshots.front() = frame;
    } else if (lambda == 1 && !viewsSnapshots.empty()) {
        viewsSnapshots.back() = frame;
    } else {
        // Keeps the frames in rising order of moment, as showMoment needs. A node at 0.5 goes
        // between 0 and 1, and one with an equal moment goes after the existing one.
        const auto after = std::find_if(viewsSnapshots.begin(), viewsSnapshots.end(),
                                        [&](const DobViewSnapshot& f) { return f.momentLambda > lambda; });
        viewsSnapshots.insert(after, frame);
    }
}

void ImageModifier::startAnimation(int nCYcles, double phi0) {
    if (object.expired() || viewsSnapshots.size() < 2) {
        return;
    }
    cyclesDone = 0;
    maxCycles = nCYcles;
    phiGathered = phi0;
    isAnimating = true;
    hasCycleCompleted = false;
    // A relative modifier keeps the share it has already added, so the first step after a restart
    // replaces that share and doesn't add it twice.
    if (!isRelative) {
        relativeSnapshot = DobViewSnapshot{};
    }
}

void ImageModifier::doAnimStep(double dPh) {
    // Cleared before the early return, so the flag holds for one step only, even after the
    // animation has stopped.
    hasCycleCompleted = false;
    if (!isAnimating) {
        return;
    }
    // Negative steps count as zero; doBackwardsAnimStep is the way back.
    phiGathered += std::max(0.0, dPh);
    bool runOver = false;
    if (phiGathered >= phiCycleLength) {
        // A cycle without length ends with every step, rather than dividing by nothing.
        const double cycles = phiCycleLength > 0 ? std::floor(phiGathered / phiCycleLength) : 1;
        phiGathered = phiCycleLength > 0 ? std::fmod(phiGathered, phiCycleLength) : 0;
        constexpr double most = std::numeric_limits<int>::max();
        // The sum is made in double and capped, so a long run can't overflow the int.
        cyclesDone = static_cast<int>(std::min(most, cyclesDone + cycles));
        hasCycleCompleted = true;
        // A limit of 0 or less means the animation runs without end.
        runOver = maxCycles > 0 && cyclesDone >= maxCycles;
    }
    double moment = phiCycleLength > 0 ? phiGathered / phiCycleLength : 0;
    if (runOver) {
        isAnimating = false;
        moment = lambdaAfterAnimCompletion;
    }
    preLastMoment = lastMoment;
    lastMoment = moment;
    showMoment(moment);
}

void ImageModifier::doBackwardsAnimStep(double dPh) {
    if (!(phiCycleLength > 0)) {
        return;
    }
    // Goes back by going forward the rest of the cycle: from phase 30 of 100, a step back of 10
    // adds 90 and lands on 20.
    doAnimStep(phiCycleLength - std::fmod(dPh, phiCycleLength));
}

void ImageModifier::showMoment(double lambda) {
    const auto held = object.lock();
    if (!held || viewsSnapshots.empty()) {
        return;
    }
    lambda = std::max(0.0, lambda);
    if (timeWarp) {
        lambda = timeWarp(lambda);
    }
    // If no pair of frames spans the moment, the last frame is shown unblended.
    const DobViewSnapshot* earlier = &viewsSnapshots.back();
    const DobViewSnapshot* later = earlier;
    double g = 0;
    for (std::size_t i = 0; i + 1 < viewsSnapshots.size(); ++i) {
        const auto& from = viewsSnapshots[i];
        const auto& to = viewsSnapshots[i + 1];
        // The first matching pair wins. With frames at 0, 0.5 and 1, the moment 0.5 is the end of
        // the first pair, so visibility still comes from the frame at 0.
        if (from.momentLambda <= lambda && lambda <= to.momentLambda) {
            earlier = &from;
            later = &to;
            const double span = to.momentLambda - from.momentLambda;
            // Two frames at the same moment have no span to divide by.
            g = span > 0 ? (lambda - from.momentLambda) / span : 0;
            break;
        }
    }
    DisplayObject& dob = *held;
    for (const int id : animatedProperties) {
        if (id == DobViewSnapshot::visibleProperty) {
            // Visibility isn't blended; it holds the earlier frame's state.
            dob.setVisible(earlier->visible == 1);
            continue;
        }
        const double from = earlier->getPropertyId(id);
        const double value = from + (later->getPropertyId(id) - from) * g;
        if (isRelative) {
            const double present = DobViewSnapshot::propertyOf(dob, id);
            // Takes off the share added last time and adds the new one, so changes made by other
            // code survive. With 4 added before and 6 due now, an object at 104 moves to 106.
            DobViewSnapshot::setPropertyOf(dob, id, present + value - relativeSnapshot.getPropertyId(id));
            relativeSnapshot.setPropertyId(id, value);
        } else {
            DobViewSnapshot::setPropertyOf(dob, id, value);
        }
    }
}

void ImageModifier::setPhiGatheredDirectly(double ph) {
    phiGathered = std::max(0.0, ph);
    // The phase isn't wrapped: anything at or past the length shows the end. This test also keeps
    // a length of zero away from the division.
    showMoment(phiGathered >= phiCycleLength ? 1 : phiGathered / phiCycleLength);
}

void ImageModifier::setLambdaDirectly(double lmb) {
    setPhiGatheredDirectly(lmb * phiCycleLength);
}

void ImageModifier::interpolate2Lambda(double lmb, double coef) {
    setPhiGatheredDirectly(phiGathered * (1 - coef) + lmb * phiCycleLength * coef);
}

void ImageModifier::stopAfterThisRun() {
    if (!isAnimating) {
        return;
    }
    // The cycle now running becomes the last one. The jump to 0.999 leaves only a sliver of it, so
    // the animation ends as soon as a step covers that.
    maxCycles = cyclesDone + 1;
    setLambdaDirectly(0.999);
}

// Draws nothing; the new phase and length take effect with the next step.
void ImageModifier::setCycle(double phiGath, double phiNeed) {
    phiGathered = phiGath;
    phiCycleLength = phiNeed;
}

// Moves the phase over a random share of what is left of the cycle: from 20 of 100, a random value
// of 0.5 gives 60.
void ImageModifier::addRandomPush2PhiGathered(Random& random) {
    phiGathered += (phiCycleLength - phiGathered) * random.next();
}

bool ImageModifier::hasJustCrossedLambda(double lmb) const {
    if (lastMoment >= preLastMoment) {
        return preLastMoment <= lmb && lmb <= lastMoment;
    }
    // The cycle has wrapped between the two steps. Going from 0.9 to 0.1 crosses 0.95 and 0.05,
    // but not 0.5.
    return lmb >= preLastMoment || lmb <= lastMoment;
}

void ImageModifier::modNodeProperty(int id, std::string_view propName, double val) {
    if (id < 0 || id >= viewsSnapshotsLength()) {
        return;
    }
    if (propName == "lambda") {
        // The frames aren't sorted again, so the new moment must stay between those of its
        // neighbours.
        viewsSnapshots[id].momentLambda = val;
        return;
    }
    const int property = DobViewSnapshot::propertyOfName(propName);
    if (property < 0) {
        return;
    }
    viewsSnapshots[id].setPropertyId(property, val);
    markAnimated(property);
}

// Plays the frames the other way round. Mirroring the moments after the swap keeps them rising: 0,
// 0.2, 1 becomes 0, 0.8, 1.
void ImageModifier::revert() {
    std::reverse(viewsSnapshots.begin(), viewsSnapshots.end());
    for (auto& frame : viewsSnapshots) {
        frame.momentLambda = 1 - frame.momentLambda;
    }
}

// The object and the list of animated properties stay. Without frames nothing is drawn, and
// startAnimation refuses to run until there are two again.
void ImageModifier::clear() {
    viewsSnapshots.clear();
    isAnimating = false;
}

} // namespace tally
