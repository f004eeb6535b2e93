#pragma once

#include "machining/milling/cutter_screen.h"

/// Milling a plane surface with a cutter whose axis stands upright on it.
class FaceMilling : public CutterScreen {
protected:
    FaceMilling(const QString& name, const QString& diagram)
        : CutterScreen(
              {.window =
                   {name,
                    "........................ALIN FREZE ÇAKISIYLA ALIN FREZELEMEDE ZAMAN HESABI.................................",
                    {10770, 4500}},
               .diagram = {.file = diagram, .top = 240},
               .calculateHeight = 615}) {}

    /// One amount for the approach and for the overrun.
    Field& approach = AddInputBefore(speed, "Text1(3)", "Giriş-Çıkış Miktarı",
                                     "Parçaya Giriş-Çıkış Miktarını Giriniz");
    Field& workWidth =
        AddInputBefore(speed, "Text1(4)", "Parçanın Kalınlığı.", "Malzemenin Kalınlığını Giriniz");
};
