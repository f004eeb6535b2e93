/*
 * Sets up the stepped-hole screen and its calculation, with the inputs, results and shared steps
 * coming from Drilling.
 */
#include "machining/drilling/drilling.h"
#include "machining/screens.h"

namespace {

/// A stepped hole, which ends inside the work.
class kademelidelik final : public Drilling {
public:
    kademelidelik()
        : Drilling(
              {.window = {"kademelidelik", "KADEMELİ DELİK DELMEDE ZAMAN HESABI", {10200, 4065}},
               .diagram = {"stepped_hole.svg"}}) {}

private:
    void Calculate() override {
        const Number tipLength = ShowTipLength();
        // Must come before ShowSpeedAndTime, which reads the displayed travel. With diameter 10 at
        // 118 degrees, approach 2 and depth 20, it is 3 + 2 + 20 = 25.
        travel.Show(tipLength + approach.Typed() + depth.Typed());
        ShowSpeedAndTime(Decimals{0});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeSteppedHole() {
    return std::make_unique<kademelidelik>();
}
