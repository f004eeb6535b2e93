/*
 * Calculates shaping time from the width to be covered, the feed for each stroke and the stroke
 * rate. The derived screen supplies the width through StrokeWidth, and Calculate shows it before
 * using the displayed value for the time.
 */
#pragma once

#include "machining/time_screen.h"

/// Shaping or planing a flat surface, the tool stepping across after each stroke.
class Shaping : public TimeScreen {
protected:
    explicit Shaping(const TimeScreenDesign& design) : TimeScreen(design, Arrangement::TwoColumn) {}

    Field& length =
        AddInput("Text1(0)", {"Label1(0)", "Malze.Uzunluğu..."}, "Malzeme Uzunluğunu Giriniz");
    Field& approach = AddInput("Text1(2)", {"Label1(1)", "Giriş Miktarı..........."},
                               "Giriş mesafesini  Giriniz");
    Field& overrun =
        AddInput("Text1(3)", {"Label1(3)", "Çıkış Miktarı........."}, "Çıkış Mesafesini Giriniz");
    Field& workWidth =
        AddInput("Text1(4)", {"Label1(4)", "Malze. Genişliği...."}, "Parça Genişliğini Giriniz");
    Field& sideApproach =
        AddInput("Text1(5)", {"Label1(5)", "Giriş Payı.............."}, "Giriş Payını Giriniz");
    Field& strokeRate = AddInput("Text1(7)", {"Label1(10)", "Dak. Kurs Sayısı.."},
                                 "Dakikadaki Kurs Sayısını Giriniz");
    Field& feed = AddInput("Text1(10)", {"Label1(14)", "Bir Kursta İlerleme......", kSmall},
                           "Bir Kurstaki İlerlemeyi Giriniz");
    Field& passes =
        AddInput("Text1(11)", {"Label1(15)", "Paso Sayısı.........."}, "Paso Sayısını Giriniz");

    Field& strokeLength = AddResult("Text2", {"Label1(7)", "Kurs Boyu.........."});
    Field& strokeWidth = AddResult("Text3", {"Label1(8)", "Kurs Genişliği...."});
    Field& time = AddResult("Text4", {"Label1(6)", "İşleme Zamanı..."});

    // Called once in each calculation. An override reads typed inputs, including rows that its own
    // class has added.
    virtual Number StrokeWidth() const = 0;

    void Calculate() final {
        // The stroke length is for setting the machine. At a given stroke rate it costs no time.
        strokeLength.Show(length.Typed() + approach.Typed() + overrun.Typed());
        strokeWidth.Show(StrokeWidth());
        // Width over feed is the number of strokes in a pass, and dividing by the rate turns
        // strokes into minutes. A width of 110, two passes, 50 strokes a minute and a feed of 0.5
        // give 220 / 25 = 8.8.
        time.Show((strokeWidth.Displayed() * passes.Typed()) / (strokeRate.Typed() * feed.Typed()),
                  Decimals{2});
    }
};
