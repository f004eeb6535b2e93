/*
 * The first menu the user sees: seven buttons open further menus, one starts the separate
 * converter and one closes. Closing it empties Navigation's path, which ends the program.
 */
#include "common/tip.h"
#include "shell/converter.h"
#include "shell/menu.h"
#include "shell/menus.h"

namespace {

class tovmarel final : public Menu {
public:
    tovmarel()
        : Menu({"tovmarel", ".......TALAŞLI ÜRETİMDEKİ HESAPLAMALAR...........", {5055, 3615}}) {
        constexpr MenuGrid grid{.rightColumn = 2640, .button = {2295, 615}};
        AddOpener({"Command1", "&TORNA", 13.5, grid.Left(1)}, MakeTurningMenu);
        AddOpener({"Command2", "&FREZE", 13.5, grid.Right(1)}, MakeMillingMenu);
        AddOpener({"Command3", "&TAŞLAMA", 13.5, grid.Left(2)}, MakeGrindingMenu);
        AddOpener({"Command4", "&MATKAP", 13.5, grid.Right(2)}, MakeDrillingMenu);
        AddOpener({"Command5", "&VARGEL", 13.5, grid.Left(3)}, MakeShapingMenu);
        AddOpener({"Command6", "&DİŞLİLER", 13.5, grid.Right(3)}, MakeGearMenu);
        AddOpener({"Command7", "&GEREKLİ HESAPLAMALAR", 9.75, grid.Left(4)}, MakeFormulasMenu);
        // A plain button, not an opener: the converter is another process, so no Chosen signal
        // goes out and this menu stays visible.
        Button& converter = AddButton({"Command8", "&BİRİM ÇEVİRİCİ", 9.75, grid.Right(4)});
        AddClose({"Command9", "&KAPAT", 18, {120, 3000, 4815, 495}});

        // The captured reference outlives this constructor because the button belongs to the menu,
        // and the connection ends with the menu as well.
        connect(&converter, &Button::clicked, this, [&converter] {
            if (!StartConverter()) {
                ShowTip(converter, QString("Birim çevirici başlatılamadı:\n"
                                           "\"%1\" bulunamadı ya da çalıştırılamıyor.")
                                       .arg(kConverterFile));
            }
        });
    }
};

}  // namespace

std::unique_ptr<Screen> MakeMainMenu() {
    return std::make_unique<tovmarel>();
}
