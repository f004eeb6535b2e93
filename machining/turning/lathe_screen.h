#pragma once

#include "machining/spindle_speed.h"
#include "machining/time_screen.h"

/// What all five turning screens have at the foot of their two frames. Each adds the rows that
/// describe its work above these.
class LatheScreen : public TimeScreen {
protected:
    explicit LatheScreen(const TimeScreenDesign& design)
        : TimeScreen(design, Arrangement::Stacked) {}

    Field& feed = AddInput("Text1(4)", "İlerleme Miktarı...:", "İlerleme Miktarını Giriniz");
    Field& cuttingSpeed = AddInput("Text1(5)", "Kesme Hızı..........:", "Kesme Hızını Giriniz");
    Field& passes = AddInput("Text1(6)", "Paso Sayısı.........:", "Paso Sayısını Giriniz");

    Field& travel = AddResult("Text2", "İlerleme Mesafesi");
    Field& speed = AddResult("Text3", "Devir Sayısı.........:");
    Field& time = AddResult("Text4", "İşleme Zamanı.....:");

    Field& AddWorkInput(const QString& name, const Caption& caption, const QString& prompt) {
        return AddInputBefore(feed, name, caption, prompt);
    }

    /// Ends a calculation whose travel is shown. `diameter` is where the cutting speed holds.
    void ShowSpeedAndTime(const Number& diameter, Decimals timeDecimals) {
        speed.Show(SpindleSpeed(cuttingSpeed.Typed(), diameter), Decimals{2});
        // From the figures as shown, so that the user can check the time by hand.
        time.Show((travel.Displayed() * passes.Displayed()) / (speed.Displayed() * feed.Typed()),
                  timeDecimals);
    }
};
