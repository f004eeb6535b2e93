// The six menus between the main menu and the machining and gear screens.

#include "machining/screens.h"
#include "shell/menu.h"
#include "shell/menus.h"

namespace {

// Turning. The openers stand in three group frames, and only the close button lies directly in the
// window.
class frmtornalama final : public Menu {
public:
    frmtornalama()
        : Menu({"frmtornalama",
                "...............TORNALAMADA ZAMAN HESABI.......................",
                {6120, 3480}}) {
        // These places count from the corner of a frame, so the same two serve both wide frames.
        // Inside Frame1 at (120, 120), the left button lands at (240, 360) in the window. The
        // right one ends at 3000 + 2775 = 5775, which leaves 120 of the frame's 5895.
        constexpr Area left{120, 240, 2775, 735};
        constexpr Area right{3000, 240, 2775, 735};

        QWidget* frame = AddFrame("Frame1", "Boyuna Silindirik Tornalama", {120, 120, 5895, 1095});
        AddOpener({"Command1", "Kademesiz SilindirikTornalamada Zaman Hesabı", 8.25, left, frame},
                  MakePlainCylinder);
        AddOpener({"Command2", "Kademeli SilindirikTornalamada Zaman Hesabı", 8.25, right, frame},
                  MakeSteppedCylinder);

        // The variable only names the frame being filled. Pointing it at the next one leaves the
        // earlier frame in place, since that belongs to the menu.
        frame = AddFrame("Frame2", "Alın Tornalama", {120, 1200, 5895, 1095});
        AddOpener({"Command3", "Kademesiz AlınTornalamada Zaman Hesabı", 8.25, left, frame},
                  MakePlainFace);
        AddOpener({"Command4", "Kademeli Alın Tornalamada Zaman Hesabı", 8.25, right, frame},
                  MakeSteppedFace);

        // Frame3 is 975 tall, so a button of 615 at 240 leaves 120 below it, as 735 does in the
        // frames of 1095.
        constexpr Area only{120, 240, 2775, 615};
        frame = AddFrame("Frame3", "İçi Boş Silindir", {120, 2400, 3135, 975});
        AddOpener({"Command5", "İçi Boş Silinir Tornalamada Zaman Hesabı", 8.25, only, frame},
                  MakeHollowFace);

        // Level with Command5: that button's top is 2400 + 240 = 2640 in the window, and both are
        // 615 tall.
        AddClose({"Command6", "&KAPAT", 13.5, {3360, 2640, 2415, 615}});
    }
};

// Milling, in two columns of three openers with the close button below.
class frmfreze final : public Menu {
public:
    frmfreze()
        : Menu({"frmfreze",
                ".........................FREZEDE ZAMAN HESABI............................",
                {6975, 2475}}) {
        // Rows are 495 + 105 = 600 apart, so the third starts 1200 below the first.
        constexpr MenuGrid grid{.rightColumn = 3480, .button = {3255, 495}};
        // Names do not follow the places: Command5 is second on the left and Command2 first on the
        // right. Tab follows the order of these calls, so sorting them by name would change it.
        AddOpener({"Command1", "Silindirik Freze Çakısıyla Çevresel Düzlem Yüzey Frezeleme", 8.25,
                   grid.Left(1)},
                  MakeSlabMilling);
        AddOpener(
            {"Command5", "Parmak Freze Çakısıyla Tek Yanı Açık Kanal İşleme", 9.75, grid.Left(2)},
            MakeOpenSlot);
        AddOpener({"Command3", "Alın Freze Çakısıyla Kaba Alın  Frezeleme", 9.75, grid.Left(3)},
                  MakeRoughFaceMilling);
        AddOpener({"Command2", "Kanal Freze Çakısıyla Alın-Çevresel Düzlem Yüzey Frezelme", 8.25,
                   grid.Right(1)},
                  MakeSideMilling);
        AddOpener({"Command6", "Parmak Freze Çakısıyla Kapalı Kanal İşleme", 9.75, grid.Right(2)},
                  MakeClosedSlot);
        AddOpener({"Command4", "Alın Freze Çakısıyla İnce Alın Frezelem", 9.75, grid.Right(3)},
                  MakeFinishFaceMilling);
        // Ends flush with the right column: 120 + 6615 = 6735 = 3480 + 3255.
        AddClose({"Command7", "&KAPAT", 13.5, {120, 1920, 6615, 495}});
    }
};

// Grinding. The four opener captions begin with the same letters, so each marks a different one as
// its access key: A, D, E and M, with K left for closing. Qt does not click a button whose key is
// shared, but only moves the focus.
class frmtaslama final : public Menu {
public:
    frmtaslama()
        : Menu({"frmtaslama",
                "..................TAŞLAMADA ZAMAN HESABI.......................",
                {6120, 2055}}) {
        constexpr MenuGrid grid{.rightColumn = 3120, .button = {2895, 615}};
        AddOpener({"Command1", "K&ademesiz Silindirik Taşlama Zaman Hesabı", 9.75, grid.Left(1)},
                  MakePlainShaft);
        AddOpener({"Command2", "Ka&demeli Silindirik Taşlama Zaman Hesabı", 9.75, grid.Right(1)},
                  MakeSteppedShaft);
        AddOpener(
            {"Command3", "Kad&emesiz Düzlem Yüzey Taşlamada Zaman Hesabı", 9.75, grid.Left(2)},
            MakePlainSurface);
        AddOpener(
            {"Command4", "Kade&meli Düzlem Yüzey Taşlamada Zaman Hesabı", 9.75, grid.Right(2)},
            MakeSteppedSurface);
        AddClose({"Command5", "&KAPAT", 12, {120, 1560, 5895, 375}});
    }
};

// Drilling. The two openers have no access key; only closing has one, K.
class frmmatkap final : public Menu {
public:
    frmmatkap() : Menu({"frmmatkap", "MATKAPLA DELİK DELMEDE ZAMAN HESABI", {4680, 1305}}) {
        constexpr MenuGrid grid{.rightColumn = 2400, .button = {2175, 615}};
        AddOpener({"Command1", "Boydan Boya Delik Delmede Zaman Hesabı", 8.25, grid.Left(1)},
                  MakeThroughHole);
        AddOpener({"Command2", "Kademeli Delik Delmede Zaman Hesabı", 8.25, grid.Right(1)},
                  MakeSteppedHole);
        AddClose({"Command3", "&Kapat", 12, {120, 840, 4455, 375}});
    }
};

// Shaping. Both opener captions start with the same word, so the first takes V as its access key
// and the second R.
class frmvargel final : public Menu {
public:
    frmvargel()
        : Menu({"frmvargel",
                "....................VARGELDE ZAMAN HESABI......................",
                {6390, 1305}}) {
        constexpr MenuGrid grid{.rightColumn = 3240, .button = {3015, 615}};
        AddOpener({"Command1", "&Vargelde Kademesiz İşlemede Zaman Hesabı", 9.75, grid.Left(1)},
                  MakePlainShaping);
        AddOpener({"Command2", "Va&rgelde Kademeli İşlemede Zaman Hesabı", 9.75, grid.Right(1)},
                  MakeSteppedShaping);
        AddClose({"Command3", "&Kapat", 12, {120, 840, 6135, 375}});
    }
};

// Gears. D, H and K are taken as access keys, so a further button needs another letter.
class frmcark final : public Menu {
public:
    frmcark() : Menu({"frmcark", ".........ÇARKLARDA HESAPLAMALAR............", {4440, 1335}}) {
        constexpr MenuGrid grid{.rightColumn = 2280, .button = {2055, 615}};
        AddOpener({"Command1", "&Düz Dişli Çarklar", 9.75, grid.Left(1)}, MakeSpurGear);
        AddOpener({"Command2", "&Helis Dişli Çarklar", 9.75, grid.Right(1)}, MakeHelicalGear);
        AddClose({"Command3", "&Kapat", 9.75, {120, 840, 4215, 375}});
    }
};

}  // namespace

// A menu lives only until it is closed. Opening it again comes through its factory and gives a new
// one, with the focus back on its first button.
std::unique_ptr<Screen> MakeTurningMenu() {
    return std::make_unique<frmtornalama>();
}

std::unique_ptr<Screen> MakeMillingMenu() {
    return std::make_unique<frmfreze>();
}

std::unique_ptr<Screen> MakeGrindingMenu() {
    return std::make_unique<frmtaslama>();
}

std::unique_ptr<Screen> MakeDrillingMenu() {
    return std::make_unique<frmmatkap>();
}

std::unique_ptr<Screen> MakeShapingMenu() {
    return std::make_unique<frmvargel>();
}

std::unique_ptr<Screen> MakeGearMenu() {
    return std::make_unique<frmcark>();
}
