/*
 * Calculates the time for grinding a flat face, with the derived screen supplying the travel
 * across it. Calculate finds the stroke length and rate, then the cross travel and passes, and
 * multiplies strokes per pass by passes over the stroke rate. The overrun has to be shown before
 * CrossTravel runs, since an override may read it back.
 */
#pragma once

#include "machining/time_screen.h"

/// Grinding a face on a reciprocating table, the wheel stepping across after each stroke.
class SurfaceGrinding : public TimeScreen {
protected:
    SurfaceGrinding(const QString& name, const QString& caption, const QString& diagram)
        : TimeScreen({.window = {name, caption, {11175, 4575}},
                      .diagram = {diagram},
                      .fieldWidths = FieldWidths{735, 855}},
                     Arrangement::TwoColumn) {}

    Field& length =
        AddInput("Text1(0)", {"Label1(0)", "Malz. Uzunluğu....."}, "Malzeme Uzunluğunu Giriniz");
    Field& approach =
        AddInput("Text1(2)", {"Label1(1)", "Giriş Mesafesi......"}, "Giriş Mesafesini  Giriniz");
    Field& workWidth =
        AddInput("Text1(3)", {"Label1(3)", "Mal. Genişliği......"}, "Malzemem Genişliğini Giriniz");
    Field& crossFeed = AddInput("Text1(4)", {"Label1(4)", "Yan İlerleme........."},
                                "Bir Kurs Boyundaki Yan İlerlemeyi Giriniz");
    Field& feedSpeed =
        AddInput("Text1(5)", {"Label1(5)", "İlerleme Hızı......."}, "İlerleme Hızını Giriniz");
    Field& allowance =
        AddInput("Text1(7)", {"Label1(10)", "Taşlama Payı......."}, "Taşlama Payını Giriniz");
    Field& wheelWidth =
        AddInput("Text1(10)", {"Label1(14)", "Zımpara Taşı Genişliği", kSmallTwoLines},
                 "Zımpara Taşı Genişliğini Giriniz");
    Field& depth =
        AddInput("Text1(1)", {"Label1(11)", "Talaş Derinliği......"}, "Talaş Derinliğini Giriniz");

    Field& overrun = AddResult("Text2", {"Label1(7)", "Çıkış Payı.........."});
    Field& strokeLength = AddResult("Text3", {"Label1(8)", "Taşlama Uzunluğu"});
    Field& strokeRate = AddResult(
        "Text4", {"Label1(6)", "Dakikadaki Kurs Sayısı..................", kSmallTwoLines});
    Field& crossTravel = AddResult("Text5", {"Label1(2)", "Taşlama Genişliği"}).TabStop();
    Field& time = AddResult("Text6", {"Label1(9)", "İşleme Zamanı.."});
    Field& passes = AddResult("Text7", {"Label1(12)", "Paso Sayısı.........."});

    // For work 100 wide and a wheel of 30, the plain face gives 100 - 10 = 90 and the stepped face
    // 100 - 20 = 80.
    virtual Number CrossTravel() const = 0;

    void Calculate() final {
        overrun.Show(wheelWidth.Typed() / 3, Decimals{2});
        // The approach is added at both ends: 200 + 2 * 10 = 220. A feed speed of 11000 then gives
        // 50 strokes a minute.
        strokeLength.Show(length.Typed() + 2 * approach.Typed());
        strokeRate.Show(feedSpeed.Typed() / strokeLength.Displayed(), Decimals{0});
        // A rate below one half rounds to zero, and the time divides by the displayed rate, so it
        // is raised to one.
        if (strokeRate.Displayed() < 1) {
            strokeRate.Show(1);
        }
        crossTravel.Show(CrossTravel());

        // Four more passes spark out, with no infeed.
        passes.Show(allowance.Typed() / depth.Typed() + 4);

        // The extra one counts the stroke made before the first step across: 90 / 10 + 1 = 10.
        // With 14 passes at 50 strokes a minute the time is 14 / 50 * 10 = 2.8.
        const Number strokesPerPass = crossTravel.Displayed() / crossFeed.Typed() + 1;
        time.Show((passes.Displayed() / strokeRate.Displayed()) * strokesPerPass, Decimals{3});
    }
};
