/*
 * Computes the tension in a hanging cable from its horizontal pull, its load per unit length and
 * the distance along it.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The tension in a hanging cable, at the length s from its lowest point: T = √(To² + W² s²).
class frmzincir final : public PhysicsScreen {
public:
    // There is one top for each of the four rows, so a new row needs a new entry. The last two
    // steps are 720 instead of 480, for the labels that are 495 high.
    frmzincir()
        : PhysicsScreen(
              {"frmzincir", "ZİNCİR EĞRİSİNE GÖRE KABLOYA GELEN YÜK", {4530, 3255}},
              {.fieldLeft = 3000, .fieldTops = {120, 600, 1320, 2040}, .buttonsLeft = 0}) {}

private:
    Field& horizontalTension = AddInput("Text1", {"Label1(0)", "To= Yatay çekme kuvveti.>"});
    Field& length = AddInput("Text2", {"Label1(1)", "s...= Uzunluk.......................>"});
    Field& loadPerLength =
        AddInput("Text3", {"Label1(2)",
                           "W..= Birim Uzunluk Başına Gelen yük..........................>",
                           {.height = 495}});
    Field& load = AddResult(
        "Text4",
        {"Label1(3)", "Zincir eğrisine göre kabloya gelen yük............>", {.height = 495}});

    void Calculate() override {
        // To = 3, W = 2 and s = 2 give √(9 + 4 * 4) = 5.
        load.Show(Root(Square(horizontalTension.Typed()) +
                       Square(loadPerLength.Typed()) * Square(length.Typed())),
                  Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeCableLoad() {
    return std::make_unique<frmzincir>();
}
