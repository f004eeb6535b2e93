#pragma once

#include "machining/turning/lathe_screen.h"

/// Facing a ring between two diameters. Each screen adds its own approach row.
class RingFacing : public LatheScreen {
protected:
    using LatheScreen::LatheScreen;

    Field& outer =
        AddWorkInput("Text1(0)", "Dış Çap................:", "Parçanın Dış Çapını Giriniz");
    Field& inner =
        AddWorkInput("Text1(2)", "İç Çap..................:", "Parçanın İç Çapını Giriniz");

    Field& meanDiameter = AddResultBefore(travel, "Text1(1)", "Ortalama Çap......:");

    /// `idleTravel` is how far the tool feeds outside the ring.
    void ShowResults(const Number& idleTravel, Decimals timeDecimals) {
        meanDiameter.Show((outer.Typed() + inner.Typed()) / 2);
        travel.Show((outer.Typed() - inner.Typed()) / 2 + idleTravel, Decimals{2});
        ShowSpeedAndTime(meanDiameter.Displayed(), timeDecimals);
    }
};
