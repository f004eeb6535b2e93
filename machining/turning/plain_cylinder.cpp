/*
 * Works out the time to turn a cylinder along its whole length, run-in and overrun included. The
 * work rows are slotted in above the rows of LatheScreen, the travel is summed and shown, and the
 * base class derives speed and time from it.
 */
#include "machining/screens.h"
#include "machining/turning/lathe_screen.h"

namespace {

/// Turning a plain cylinder over its whole length.
class kademesizsilindiriktor final : public LatheScreen {
public:
    kademesizsilindiriktor()
        : LatheScreen({.window = {"kademesizsilindiriktor",
                                  "KADEMESİZ BOYUNA SİLİNDİRİK TORNALAMADA ZAMAN HESABI",
                                  {7770, 5685}},
                       .diagram = {"plain_cylinder.svg"}}) {}

private:
    Field& length = AddWorkInput("Text1(0)", "Parça Boyu..........:", "Parça Boyunu Giriniz");
    Field& approach = AddWorkInput("Text1(1)", "Giriş Mesafesi.....:", "Giriş Mesafesini Giriniz");
    Field& overrun = AddWorkInput("Text1(2)", "Çıkış Mesafesi....:", "Çıkış Mesafesini Giriniz");
    Field& diameter = AddWorkInput("Text1(3)", "Dış Çap (mm).........:", "Dış Çapı Giriniz");

    void Calculate() override {
        // Must come before the next call, which reads the travel back as displayed: 100 + 2 + 3
        // gives 105.
        travel.Show(length.Typed() + approach.Typed() + overrun.Typed());
        ShowSpeedAndTime(diameter.Typed(), Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakePlainCylinder() {
    return std::make_unique<kademesizsilindiriktor>();
}
