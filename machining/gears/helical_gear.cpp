/*
 * Works out helical gear dimensions from a normal module, a helix angle and a tooth count, and the
 * centre distance from two separately entered diameters. Field initialisers build the rows,
 * Arrange places the results and buttons, and Calculate fills the results. Later figures are
 * derived from the rounded ones already on screen, so the Show calls in Calculate must keep their
 * order.
 */
#include "machining/gears/gear_screen.h"
#include "machining/screens.h"

namespace {

/// The dimensions of a helical gear, and the centre distance of a pair.
class helisdisli final : public GearScreen {
public:
    helisdisli()
        : GearScreen(
              "helisdisli",
              "........................HELİS DİŞLİ ÇARK HESAPLAMALARI ...................................",
              {9300, 6075}, "helical_gear.svg") {}

private:
    // Declared before the fields because their initialisers pass it to AddResult, and members are
    // initialised in declaration order.
    const QFont serif = SerifFont(12);

    Field& givenModule = AddInput("Text11", {"Label2", "Normal Modül"}, {5520, 390, 855, 375});
    Field& helixAngle = AddInput("Text12", {"Label3", "Helis Açısı"}, {6930, 390, 855, 375});
    Field& givenTeeth = AddInput("Text13", {"Label4", "Diş Sayısı"}, {8235, 390, 855, 375});
    Field& firstDiameter =
        AddPairInput("Text14", {"Label5", "         d1"}, {6225, 1125, 855, 285});
    Field& secondDiameter = AddPairInput("Text15", {"Label6", "   d2"}, {7575, 1125, 855, 285});

    Field& transverseModule = AddResult("Text1", {"Label1(0)", "Alın modülü............>"}, serif);
    Field& transversePitch = AddResult("Text2", {"Label1(1)", "Alın Adımı...............>"}, serif);
    Field& pitchDiameter = AddResult("Text3", {"Label1(2)", "Bölüm dairesi çapı...>"}, serif);
    Field& teeth = AddResult("Text4", {"Label1(3)", "Diş sayısı...............>"}, serif);
    Field& normalModule = AddResult("Text5", {"Label1(4)", "Normal modül.........>"}, serif);
    Field& normalPitch = AddResult("Text6", {"Label1(5)", "Normal  Adım..........>"}, serif);
    Field& tipDiameter = AddResult("Text7", {"Label1(6)", "Diş üstü çapı..........>"}, serif);
    Field& centreDistance = AddResult("Text8", {"Label1(7)", "Eksenler arası........>"}, serif);
    Field& wholeDepth = AddResult("Text9", {"Label1(8)", "Diş yüksekliği.........>"}, serif);
    Field& dedendum = AddResult("Text10", {"Label1(9)", "Diş dibi yüksekliği...>"}, serif);

    // The inputs carry their own places. The results span the same columns as the first input row,
    // from 5520 to 9090.
    ButtonPlaces Arrange() override {
        PlaceResults({5520, 1635, 3570, 375});
        return ButtonsInRow({120, 5460, 9060, kButtonHeight});
    }

    void Calculate() override {
        const Number mn = givenModule.Typed();
        // The factor turns degrees into radians. The cosine is rounded once here and then used
        // throughout: 20 degrees gives 0.940.
        const Number cosine = RoundDecimals(Cos(0.01745329 * helixAngle.Typed()), Decimals{3});

        // With module 2, 20 degrees and 30 teeth, 2 / 0.940 shows 2.128, and the pitch diameter
        // becomes 2.128 * 30 = 63.840 rather than the unrounded 63.830.
        transverseModule.Show(mn / cosine, Decimals{3});
        transversePitch.Show((3.1415926 * mn) / cosine, Decimals{3});
        pitchDiameter.Show(transverseModule.Displayed() * givenTeeth.Typed(), Decimals{3});
        // Worked back from the figures shown, as a check on them.
        teeth.Show(pitchDiameter.Displayed() / transverseModule.Displayed(), Decimals{1});
        normalModule.Show(transverseModule.Displayed() * cosine, Decimals{3});
        normalPitch.Show(transversePitch.Displayed() * cosine, Decimals{3});
        tipDiameter.Show(pitchDiameter.Displayed() + 2 * mn, Decimals{3});
        // For module 2 the depth is 4.334, of which 2.334 lies below the pitch circle.
        wholeDepth.Show(2 * mn + 0.167 * mn, Decimals{3});
        dedendum.Show(mn + 0.167 * mn, Decimals{3});

        const Number d1 = PairValue(firstDiameter);
        const Number d2 = PairValue(secondDiameter);
        // Diameters of 60 and 100 give 80. With neither entered, the result row asks for them
        // instead.
        if (d1 == 0 && d2 == 0) {
            centreDistance.setText("d1,d2yi girin");
        } else {
            centreDistance.Show((d1 + d2) / 2, Decimals{3});
        }
    }
};

}  // namespace

std::unique_ptr<Screen> MakeHelicalGear() {
    return std::make_unique<helisdisli>();
}
