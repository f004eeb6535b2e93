/*
 * Derives the dimensions of a spur gear from its module and tooth count, and adds a centre
 * distance when a second tooth count is given. The constructor and field initialisers build the
 * rows, Arrange places the results and buttons, and Calculate fills them in. Pitch diameter and
 * clearance are shown before the tip and root diameters, which read them back as displayed.
 */
#include "machining/gears/gear_screen.h"
#include "machining/screens.h"

namespace {

/// The dimensions of a spur gear, and the centre distance of a pair.
class duzdisli final : public GearScreen {
public:
    duzdisli()
        : GearScreen(
              "duzdisli",
              "...................................DÜZ DİŞLİ ÇARKLAR..................................",
              {8415, 6420}, "spur_gear.svg") {
        // Marks the second tooth count as optional. It is placed from the same area as that field,
        // so the two move together.
        auto* ifAny = new Label({"Label4", "varsa"}, this);
        ifAny->PlaceBeside(kMatePlace, 6975);
    }

private:
    static constexpr Area kMatePlace{7560, 480, 735, 375};
    const QFont large = SansFont(12);

    Field& toothModule = AddInput("Text1", {"Label1", "Modül"}, {4965, 480, 735, 375}, large);
    Field& teeth = AddInput("Text2", {"Label2", "     Z1"}, {5985, 480, 735, 375}, large);
    Field& mateTeeth = AddPairInput("Text3", {"Label3", "    Z2"}, kMatePlace, large);

    Field& pitch = AddResult("Text4", {"Label5", "Adım....................>"}, large);
    Field& clearance = AddResult("Text5", {"Label6", "Diş Boşluğu..........>"}, large);
    Field& addendum = AddResult("Text6", {"Label7", "Diş Baş Yüksekliği>"}, large);
    Field& pitchDiameter = AddResult("Text7", {"Label8", "Bölüm Dairesi Çapı>"}, large);
    Field& tipDiameter = AddResult("Text8", {"Label9", "Diş Üstü Çapı.......>"}, large);
    Field& rootDiameter = AddResult("Text9", {"Label10", "Diş Dibi Çapı........>"}, large);
    Field& wholeDepth = AddResult("Text10", {"Label11", "Diş Yüksekliği......>"}, large);
    Field& dedendum = AddResult("Text11", {"Label12", "Diş Dibi Yüksekliği"}, large);
    Field& centreDistance = AddResult("Text12", {"Label13", "Esenler Arası.......>"}, SansFont());

    // The results and the button block share the inputs' outer edges, 4965 and 8295.
    ButtonPlaces Arrange() override {
        PlaceResults({4965, 1335, 3330, 375});
        return ButtonsInBlock({4965, 5040, 3330, 1230});
    }

    void Calculate() override {
        const Number m = toothModule.Typed();
        // Kept apart from the displayed clearance, which is too coarse for the depths: module 2
        // gives 0.334 here but 0.3 on screen.
        const Number c = RoundDecimals(0.167 * m, Decimals{3});

        pitch.Show(3.14159265 * m, Decimals{2});
        clearance.Show(0.167 * m, Decimals{1});
        addendum.Show(m, Decimals{3});
        pitchDiameter.Show(m * teeth.Typed(), Decimals{2});
        // For module 2 and 20 teeth the pitch diameter is 40, the tip 44 and the root 40 - 2 * 2.3
        // = 35.4.
        tipDiameter.Show(pitchDiameter.Displayed() + 2 * m, Decimals{3});
        // From the clearance as shown, with one decimal; the two depths take it with three.
        rootDiameter.Show(pitchDiameter.Displayed() - 2 * (m + clearance.Displayed()), Decimals{3});
        wholeDepth.Show(2 * m + c, Decimals{2});
        dedendum.Show(m + c, Decimals{2});

        const Number z2 = PairValue(mateTeeth);
        if (z2 == 0) {
            centreDistance.Red().setText("Z2 girilmedi");
        } else {
            // The hint above turns the field red, so the normal colour has to be restored before a
            // number is shown. Module 2 with 20 and 40 teeth gives 60.
            SetTextColour(centreDistance, palette().color(QPalette::ButtonText));
            centreDistance.Show(m * (teeth.Typed() + z2) / 2, Decimals{2});
        }
    }
};

}  // namespace

std::unique_ptr<Screen> MakeSpurGear() {
    return std::make_unique<duzdisli>();
}
