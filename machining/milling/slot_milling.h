#pragma once

#include "machining/time_screen.h"

/// Milling a slot with an end mill, one depth of cut after another.
class SlotMilling : public TimeScreen {
protected:
    SlotMilling(const WindowDesign& window, const QString& feedName)
        : TimeScreen({.window = window, .diagram = {"slot_milling.svg"}}, Arrangement::WideResult),
          feed(AddInput(feedName, "İlerleme Miktarı...:", "İlerleme Miktarını Giriniz")) {}

    Field& diameter = AddInput("Text1(0)", "Çakının Çapı........:", "Çakının Çapını Giriniz");
    Field& length = AddInput("Text1(2)", "Kanalın Boyu.......:", "Kanalın Uzunluğunu  Giriniz");
    Field& approach =
        AddInput("Text1(3)", "Giriş Miktarı.........:", "Parçaya Giriş Miktarını Giriniz");
    Field& overrun =
        AddInput("Text1(4)", "Çıkış Miktarı........:", "Parçadan Çıkış Miktarını Giriniz");
    Field& slotDepth = AddInput("Text1(5)", "Kanalın Derinliği", "Kanalın Derinliğini Giriniz");
    Field& cutDepth = AddInput("Text1(6)", "Talaş Derinliği....:", "Talaş Derinliğini giriniz");
    Field& speed = AddInput("Text1(1)", "Devir Sayısı........:", "Devir Sayısını Giriniz");
    Field& feed;  ///< The last input row. Each screen has its own name for it.

    Field& travel = AddResult("Text2", "İlerleme Mesafesi:");
    Field& passes = AddResult("Text3", "Paso Sayısı..........:");
    Field& feedSpeed = AddResult("Text4", "İlerleme Hızı.........:");
    Field& time = AddResult("Text5", "İşleme Zamanı.....:");

    /// Not rounded up: the count may be fractional.
    Number PassCount() const { return (slotDepth.Typed() + approach.Typed()) / cutDepth.Typed(); }

    /// Ends a calculation whose travel and passes are shown.
    void ShowFeedAndTime() {
        feedSpeed.Show(speed.Typed() * feed.Typed());
        time.Show((travel.Displayed() * passes.Displayed()) / feedSpeed.Displayed(), Decimals{2});
    }
};
