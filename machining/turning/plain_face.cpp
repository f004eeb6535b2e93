/*
 * Works out the time to face a solid bar from its edge to the centre. Half the diameter serves
 * twice, as the mean diameter and as the length of the cut.
 */
#include "machining/screens.h"
#include "machining/turning/lathe_screen.h"

namespace {

/// Facing a solid bar from its outer diameter to the centre.
class kademesizalin final : public LatheScreen {
public:
    kademesizalin()
        : LatheScreen(
              {.window = {"kademesizalın", "KADEMESİZ ALIN TORNALAMADA ZAMAN HESABI", {7455, 5400}},
               .diagram = {"plain_face.svg"}}) {}

private:
    Field& approach = AddWorkInput("Text1(1)", "Giriş Mesafesi.....:", "Giriş Mesafesini Giriniz");
    Field& diameter = AddWorkInput("Text1(2)", "Dış Çap ...............:", "Dış Çapı Giriniz");

    Field& meanDiameter = AddResultBefore(travel, "Text1(3)", "Ortama Çap.........:");

    void Calculate() override {
        meanDiameter.Show(diameter.Typed() / 2, Decimals{2});
        travel.Show(diameter.Typed() / 2 + approach.Typed());
        // Takes the mean as rounded for display. A diameter of 80 with an approach of 2 gives a
        // mean of 40 and a travel of 42.
        ShowSpeedAndTime(meanDiameter.Displayed(), Decimals{3});
    }
};

}  // namespace

std::unique_ptr<Screen> MakePlainFace() {
    return std::make_unique<kademesizalin>();
}
