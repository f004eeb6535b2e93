/*
 * Sets up the through-hole screen, which extends Drilling with an overrun input and counts it in
 * the travel.
 */
#include "machining/drilling/drilling.h"
#include "machining/screens.h"

namespace {

/// A through hole: the drill runs out below the work.
class boydanboyadelik final : public Drilling {
public:
    boydanboyadelik()
        : Drilling({.window = {"boydanboyadelik",
                               "BOYDAN BOYA DELİK DELMEDE ZAMAN HESABI",
                               {10470, 4215}},
                    .diagram = {"through_hole.svg"}}) {}

private:
    // Members of the base are initialised first, so cuttingSpeed already exists when this input is
    // put before it.
    Field& overrun = AddInputBefore(cuttingSpeed, "Text1(4)", "Çıkış Miktarı",
                                    "Parçadan Çıkış Miktarını Giriniz");

    void Calculate() override {
        const Number tipLength = ShowTipLength();
        // Shown first because the time is computed from the displayed travel. Diameter 10 at 118
        // degrees, approach 2, overrun 2 and depth 20 give 3 + 2 + 2 + 20 = 27.
        travel.Show(tipLength + approach.Typed() + overrun.Typed() + depth.Typed());
        ShowSpeedAndTime(Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeThroughHole() {
    return std::make_unique<boydanboyadelik>();
}
