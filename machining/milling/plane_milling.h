#pragma once

#include "machining/milling/cutter_screen.h"

/// Milling a plane surface with a cutter whose axis lies across the feed.
class PlaneMilling : public CutterScreen {
protected:
    using CutterScreen::CutterScreen;

    Field& approach = AddInputBefore(speed, "Text1(3)",
                                     "Giriş Miktarı.........:", "Parçaya Giriş Miktarını Giriniz");
    Field& overrun =
        AddInputBefore(speed, "Text1(4)", "Çıkış Miktarı", "Parçadan Çıkış Miktarını Giriniz");
    Field& depth =
        AddInputBefore(teeth, "Text1(6)", "Talaş Derinliği....:", "Talaş Derinliğini giriniz");

    /// The feed from the cutter's first touch to its full depth of cut.
    Field& leadIn = AddResultBefore(travel, "Text1(1)", {"Label2", "Çakı Kesme Mesafesi", kSmall});

    /// What the cutter's roundness adds to the travel.
    virtual Number CutterAllowance() const = 0;

    void Calculate() final {
        leadIn.Show(Root(diameter.Typed() * depth.Typed() - Square(depth.Typed())), Decimals{2});
        travel.Show(CutterAllowance() + length.Typed() + approach.Typed() + overrun.Typed());
        ShowFeedAndTime();
    }
};
