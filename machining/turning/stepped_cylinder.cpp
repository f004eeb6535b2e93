/*
 * Works out the time to turn a cylinder up to a shoulder. The travel is shown first, then
 * LatheScreen takes the speed and the time from it.
 */
#include "machining/screens.h"
#include "machining/turning/lathe_screen.h"

namespace {

/// Turning a step up to a shoulder, which leaves no room for an overrun.
class kademelisilindiriktor final : public LatheScreen {
public:
    kademelisilindiriktor()
        : LatheScreen({.window = {"kademelisilindiriktor",
                                  "KADEMELİ BOYUNA SİLİNDİRİK TORNALAMADA ZAMAN HESABI",
                                  {7320, 5550}},
                       .diagram = {"stepped_cylinder.svg"}}) {}

private:
    Field& length = AddWorkInput("Text1(0)", "Parça Boyu..........:", "Parça Boyunu Giriniz");
    // The only travel outside the cut. An overrun row could not simply be left at 0, as TimeScreen
    // asks for each required input that reads as 0.
    Field& approach = AddWorkInput("Text1(1)", "Giriş Mesafesi.....:", "Giriş Mesafesini Giriniz");
    Field& diameter = AddWorkInput("Text1(3)", "Dış Çap (mm).........:", "Dış Çapı Giriniz");

    void Calculate() override {
        travel.Show(length.Typed() + approach.Typed());
        ShowSpeedAndTime(diameter.Typed(), Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeSteppedCylinder() {
    return std::make_unique<kademelisilindiriktor>();
}
