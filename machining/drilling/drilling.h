#pragma once

#include <array>
#include <utility>

#include "machining/spindle_speed.h"
#include "machining/time_screen.h"

/// Drilling a hole with a twist drill.
class Drilling : public TimeScreen {
protected:
    explicit Drilling(const TimeScreenDesign& design)
        : TimeScreen(design, Arrangement::ThreeColumn) {}

    Field& diameter = AddInput("Text1(0)", "Takımın Çapı......:", "Takımın Çapını Giriniz");
    Field& depth = AddInput("Text1(2)", "Parça Kalınlığı....:", "Parçanın Kalınlığını Giriniz");
    Field& approach =
        AddInput("Text1(3)", "Giriş Miktarı.........:", "Parçaya Giriş Miktarını Giriniz");
    Field& cuttingSpeed = AddInput("Text1(5)", "Kesme Hızı..........:", "Kesme Hızını Giriniz");
    Field& feed = AddInput("Text1(6)", "İlerleme Miktarı...:", "İlerleme Miktarını giriniz");
    Field& passes = AddInput("Text1(7)", "Paso Sayısı.........:", "Paso Sayısını Giriniz");
    Field& pointAngle =
        AddChoice("Combo1", "Uç Açısı...............:", {"80", "130", "140"}).StartingAs("118");

    Field& tip = AddResult("Text1(1)", "Uç Mesafesi.........:");
    Field& travel = AddResult("Text2", "İlerleme Mesafesi");
    Field& speed = AddResult("Text3", "Devir Sayısı.........:");
    Field& time = AddResult("Text4", "İşleme Zamanı.....:");

    /// Shows the length of the drill's point and gives it. An angle that is not one of the standard
    /// four leaves the field empty and adds nothing to the travel.
    Number ShowTipLength() {
        constexpr std::array<std::pair<double, double>, 4> kLengthPerDiameter{
            {{80, 0.6}, {118, 0.3}, {130, 0.23}, {140, 0.18}}};
        for (const auto& [angle, factor] : kLengthPerDiameter) {
            if (pointAngle.Typed() == angle) {
                Number length = RoundDecimals(factor * diameter.Typed(), Decimals{3});
                tip.Show(length);
                return length;
            }
        }
        return 0;
    }

    /// Ends a calculation whose travel is shown.
    void ShowSpeedAndTime(Decimals speedDecimals) {
        speed.Show(SpindleSpeed(cuttingSpeed.Typed(), diameter.Typed()), speedDecimals);
        time.Show((travel.Displayed() * passes.Displayed()) / (speed.Displayed() * feed.Typed()),
                  Decimals{2});
    }
};
