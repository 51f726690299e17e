// Animates one display object through key frames laid along a cycle, driven by the phase its owner feeds it.
#pragma once

#include "gui/service/DobViewSnapshot.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace tally {

class DisplayObject;
class Random;

/// Has no clock: the owner calls doAnimStep with the phase that passed, in its own unit. Only properties that
/// some key frame changes are ever written, so the object keeps whatever other code gives the rest. In relative
/// mode the frames hold offsets that are added to the object's own values.
class ImageModifier {
public:
    /// Set before registerDob.
    bool isRelative = false;
    /// Steps take effect only while set; the owner may clear it to pause.
    bool isAnimating = false;
    /// The moment shown when the last cycle of a run ends.
    double lambdaAfterAnimCompletion = 1;
    /// The last step ended at least one cycle.
    bool hasCycleCompleted = false;

    /// A new modifier of the object, attached as registerDob attaches it, kept by the owner's list; the reference
    /// holds while the list keeps it.
    static ImageModifier& addTo(std::vector<std::unique_ptr<ImageModifier>>& list,
                                const std::shared_ptr<DisplayObject>& object, double cycleLength, bool relative);

    /// Attaches the object and appends end frames at moments 0 and 1: copies of the object as it stands now, or
    /// neutral offsets in relative mode.
    void registerDob(const std::shared_ptr<DisplayObject>& dob, double phTot);
    /// A moment of 0 or 1 replaces that end frame; another goes after every frame that is not later.
    void addAnimNode(double lambda, double cx = 0, double cy = 0, double rot = 0, double scaleX = 1, double scaleY = 1,
                     double skewX = 0, double skewY = 0, double alpha = 1, int vis = 1);
    /// Runs that many cycles (0 or less: endless) from the phase; needs an object and two frames.
    void startAnimation(int nCYcles, double phi0 = 0);
    void doAnimStep(double dPh);
    /// Moves the moment back by the phase.
    void doBackwardsAnimStep(double dPh);

    /// These place the animation outright, counting no cycle.
    void setPhiGatheredDirectly(double ph);
    void setLambdaDirectly(double lmb);
    void interpolate2Lambda(double lmb, double coef);

    void pauseAnimation() { isAnimating = false; }
    void resulmeAnimation() { isAnimating = true; }
    /// Ends the run after the current cycle, jumping close to the cycle's end.
    void stopAfterThisRun();
    void setNewNumCycles(int n) { maxCycles = n; }

    /// Sets the phase and the cycle length, showing nothing.
    void setCycle(double phiGath, double phiNeed);
    void modCycleLength(double mod) { phiCycleLength *= mod; }
    /// Jumps forward by a random part of what is left of the cycle, so that many owners do not move in step.
    void addRandomPush2PhiGathered(Random& random);

    /// Whether the last step passed the moment, also across the end of a cycle.
    [[nodiscard]] bool hasJustCrossedLambda(double lmb) const;
    /// Sets one property ("x", "alpha", ...) of a key frame and marks it animated, or the frame's "lambda".
    void modNodeProperty(int id, std::string_view propName, double val);
    /// Maps every moment before key frames are read; none leaves the moment as it is.
    void setTimeRunFunction(std::function<double(double)> md) { timeWarp = std::move(md); }

    /// Plays the cycle backwards.
    void revert();
    /// Drops the key frames; the marked properties stay marked.
    void clear();
    void changeDob(const std::shared_ptr<DisplayObject>& dob) { object = dob; }

    [[nodiscard]] double getGatheredPhi() const { return phiGathered; }
    [[nodiscard]] double getCycleLength() const { return phiCycleLength; }
    [[nodiscard]] int viewsSnapshotsLength() const { return static_cast<int>(viewsSnapshots.size()); }
    [[nodiscard]] bool isAnimationRunning() const { return isAnimating; }
    [[nodiscard]] const std::vector<DobViewSnapshot>& keyFrames() const { return viewsSnapshots; }
    [[nodiscard]] int cyclesMade() const { return cyclesDone; }
    [[nodiscard]] double lastLambda() const { return lastMoment; }

private:
    void markAnimated(int property);
    void showMoment(double lambda);

    std::weak_ptr<DisplayObject> object;
    double phiGathered = 0;
    double phiCycleLength = 0;
    int maxCycles = 1;
    int cyclesDone = 0;
    std::vector<DobViewSnapshot> viewsSnapshots;
    double lastMoment = 0;
    double preLastMoment = 0;
    std::function<double(double)> timeWarp;
    DobViewSnapshot relativeSnapshot;
    std::vector<int> animatedProperties;
};

} // namespace tally
