/*
 * Calculates the time for traverse grinding of a shaft, leaving the length of travel to the
 * derived screen. Calculate goes from overrun to travel, work speed, passes and time, reading
 * several shown results back on the way. The overrun must be shown before Travel is called,
 * because an override may read it.
 */
#pragma once

#include "machining/time_screen.h"

/// Traverse grinding of a shaft. No unit is converted: the feed speed is in millimetres a minute.
class ShaftGrinding : public TimeScreen {
protected:
    explicit ShaftGrinding(const TimeScreenDesign& design)
        : TimeScreen(design, Arrangement::TwoColumn) {}

    Field& roughDiameter =
        AddInput("Text1(0)", {"Label1(0)", "İşenmemiş Çap..."}, "İşenmemiş Çapı Giriniz");
    Field& groundDiameter =
        AddInput("Text1(2)", {"Label1(1)", "İşenmiş Çap.........."}, "İşenmiş Çapı  Giriniz");
    Field& length =
        AddInput("Text1(3)", {"Label1(3)", "Mal. Uzunluğu...."}, "Malzemem Uzunluğunu Giriniz");
    Field& feed = AddInput("Text1(4)", {"Label1(4)", "Devirdeki İlerleme"},
                           "Bir Devirdeki İlerlemeyi Giriniz");
    Field& feedSpeed =
        AddInput("Text1(5)", {"Label1(5)", "İlerleme Hızı......."}, "İlerleme Hızını Giriniz");
    Field& depth =
        AddInput("Text1(7)", {"Label1(10)", "Talaş Derinliği....."}, "Talaş Derinliğini Giriniz");
    Field& wheelWidth =
        AddInput("Text1(10)", {"Label1(14)", "Zımpara Taşı Genişliği", kSmallTwoLines},
                 "Zımpara Taşı Genişliğini Giriniz");

    Field& overrun = AddResult("Text2", {"Label1(7)", "Çıkış Mesafesi"});
    Field& travel = AddResult("Text3", {"Label1(8)", "İlerleme Mesafesi"});
    Field& speed = AddResult(
        "Text4", {"Label1(6)", "Malzemenin Devir Sayısı...................", kSmallTwoLines});
    Field& passes = AddResult("Text5", {"Label1(2)", "Paso Sayısı.........."}).TabStop();
    Field& time = AddResult("Text6", {"Label1(9)", "İşleme Zamanı.."}).TabStop();

    // For a length of 300 and a wheel 50 wide, the plain shaft gives 300 - 16.67 = 283.33, and the
    // stepped one 266.67.
    virtual Number Travel() const = 0;

    void Calculate() final {
        overrun.Show(wheelWidth.Typed() / 3, Decimals{2});
        travel.Show(Travel());

        // A feed speed of 15000 on a diameter of 40 gives 119.427 revolutions. The row shows 119,
        // while the time below uses the three decimals.
        const Number revolutions = feedSpeed.Typed() / (3.14 * roughDiameter.Typed());
        speed.Show(revolutions, Decimals{0});

        // Four more passes spark out, with no infeed.
        const Number stock = roughDiameter.Typed() - groundDiameter.Typed();
        // Stock is a difference of diameters and each infeed acts on both sides, hence the doubled
        // depth: 0.4 / (2 * 0.02) + 4 = 14.
        passes.Show(stock / (2 * depth.Typed()) + 4, Decimals{0});

        // The work turns slowly, so the whole revolutions shown are too coarse for the time.
        time.Show((passes.Displayed() * travel.Displayed()) /
                  (RoundDecimals(revolutions, Decimals{3}) * feed.Typed()));
    }
};
