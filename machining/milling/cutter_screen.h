/*
 * Holds the rows common to the toothed-cutter screens and the closing steps of their calculation.
 * A derived class inserts its own rows before these, then shows the travel in its Calculate and
 * calls ShowFeedAndTime, which reads that travel back from the screen.
 */
#pragma once

#include "machining/time_screen.h"

/// What plane milling and face milling share: a toothed cutter fed along the work.
class CutterScreen : public TimeScreen {
protected:
    explicit CutterScreen(const TimeScreenDesign& design)
        : TimeScreen(design, Arrangement::ThreeColumn) {}

    Field& diameter = AddInput("Text1(0)", "Çakının Çapı........:", "Çakının Çapını Giriniz");
    Field& length = AddInput("Text1(2)", "Parçanın Uzunluğu", "Parçanın Uzunluğunu  Giriniz");
    Field& speed = AddInput("Text1(5)", "Devir Sayısı........:", "Devir Sayısını Giriniz");
    Field& teeth = AddInput("Text1(7)", "Çakı Diş Sayısı...:", "Çakı Diş Sayısını Giriniz");
    Field& feedPerTooth = AddInput("Text1(8)", {"Label1(10)", "Diş Başına İlerleme..:", kSmall},
                                   "Diş Başın İlerlemeyi Giriniz");
    Field& passes = AddInput("Text1(9)", "Paso Sayısı.........:", "Paso Sayısını Giriniz");

    Field& travel = AddResult("Text2", "İlerleme Mesafesi");
    Field& feed = AddResult("Text3", {"Label1(6)", "Devir Başına İlerleme", kSmall});
    Field& feedSpeed = AddResult("Text4", "İlerleme Hızı.........:");
    Field& time = AddResult("Text5", "İşleme Zamanı.....:");

    /// Ends a calculation whose travel is shown.
    void ShowFeedAndTime() {
        // Each line reads the result shown by the one before. Eight teeth at 0.1 give 0.8 a
        // revolution, which at 100 revolutions is 80 a minute, so two passes over a travel of 400
        // take 10 minutes.
        feed.Show(teeth.Typed() * feedPerTooth.Typed());
        feedSpeed.Show(feed.Displayed() * speed.Typed());
        time.Show((travel.Displayed() * passes.Typed()) / feedSpeed.Displayed(), Decimals{2});
    }
};
