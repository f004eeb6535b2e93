/*
 * A menu of twenty physics screens in two columns of ten, with a close button below. An opener
 * passes on a factory, not a screen, so a screen is built only once its button is clicked.
 * Navigation receives the factory through the Chosen signal, builds the screen and comes back to
 * this menu when that screen closes.
 */
#include "physics/screens.h"
#include "shell/menu.h"
#include "shell/menus.h"

namespace {

class frmbasit final : public Menu {
public:
    // HideThenShow makes Navigation hide this menu before the chosen screen is built, not after it
    // is shown.
    frmbasit() : Menu({"frmbasit", "HESAPLAMALAR", {5895, 6795}}, OpenOrder::HideThenShow) {
        // A row takes 495 + 105 = 600, so row 10 starts 9 * 600 = 5400 below row 1.
        constexpr MenuGrid grid{.rightColumn = 3000, .button = {2655, 495}};
        // The order of these calls is the Tab order: down the left column, then down the right.
        AddOpener({"Command1(0)", "AĞIRLIK HESABI", 9.75, grid.Left(1)}, MakeWeight);
        AddOpener({"Command2(1)", "BASINÇ-KUVVET-YÜZEY ALANI", 8.25, grid.Left(2)}, MakePressure);
        AddOpener({"Command3(2)", "DOĞRUSAL HAREKET", 9.75, grid.Left(3)}, MakeLinearMotion);
        AddOpener({"Command4(3)", "EĞİK DÜZLEMLER", 9.75, grid.Left(4)}, MakeInclinedPlane);
        AddOpener({"Command5(4)", "KİNETİK ENERJİ", 9.75, grid.Left(5)}, MakeKineticEnergy);
        AddOpener({"Command6(5)", "POTANSİYEL ENERJİ", 9.75, grid.Left(6)}, MakePotentialEnergy);
        AddOpener({"Command7(6)", "KUVVET-İVME-KÜTLE", 9.75, grid.Left(7)}, MakeForce);
        AddOpener({"Command8(7)", "MOMENT HESABI", 9.75, grid.Left(8)}, MakeMoment);
        AddOpener({"Command9(8)", "SÜRTÜNME KUVVETİ", 9.75, grid.Left(9)}, MakeFriction);
        AddOpener({"Command10(9)", "YERÇEKİMİ KUVVETİ", 9.75, grid.Left(10)}, MakeGravitation);
        AddOpener({"Command11(10)", "ISI HESAPLARI", 9.75, grid.Right(1)}, MakeHeat);
        AddOpener({"Command12(11)", "HIZ-ZAMAN-YOL", 9.75, grid.Right(2)}, MakeSpeed);
        AddOpener({"Command13(12)", "VEKTÖREL ÇARPIM", 9.75, grid.Right(3)}, MakeVectorProduct);
        AddOpener({"Command14(13)", "ÇUBUĞUN ATALETİ", 9.75, grid.Right(4)}, MakeRodInertia);
        AddOpener({"Command15(14)", "KÜRENİN ATALETİ", 9.75, grid.Right(5)}, MakeSphereInertia);
        AddOpener({"Command16(15)", "SİLİNDİRİN ATALETİ", 9.75, grid.Right(6)},
                  MakeCylinderInertia);
        AddOpener({"Command17(16)", "SKALER KUVVETLERİN BİLEŞKESİ", 8.25, grid.Right(7)},
                  MakeResultantForce);
        AddOpener({"Command18(17)", "UNİFORM KESİTLİ BİR TELİN ŞİDDETİ", 8.25, grid.Right(8)},
                  MakeWireWeight);
        AddOpener({"Command19(18)", "ZİNCİR EĞRİSİNE GÖRE KABLOYA GELEN YÜK", 8.25, grid.Right(9)},
                  MakeCableLoad);
        AddOpener({"Command20(19)", "ELEKTRİKSEL YÜKLER ARASI KUVVETLER", 8.25, grid.Right(10)},
                  MakeChargeForce);
        // Spans both columns: 120 + 5535 = 5655, which is also 3000 + 2655, the right edge of the
        // right column.
        AddClose({"Command21(20)", "&KAPAT", 13.5, {120, 6120, 5535, 495}});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeFormulasMenu() {
    return std::make_unique<frmbasit>();
}
