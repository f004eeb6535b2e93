/*
 * Types rows of inputs into the machining and gear screens and compares the result fields. Check()
 * gets a screen's name, its input fields, its result fields and pairs of typed and expected texts,
 * in which _ stands for an empty field. Values follow the order in the comment above a call, which
 * need not be that of the field indices. Many rows also pin whether a formula goes on with an
 * earlier result as rounded for display or in full. The other tests cover layout, tab order, the
 * angle box and a message's colour.
 */
#include <QComboBox>
#include <QTest>

#include "tests/driver.h"

namespace {

using Machining = Program;

/// Members of the array `Text1`: "0 2" gives "Text1(0) Text1(2)".
QString Text1(const QString& indices) {
    // Indices must be separated by exactly one space, because split() keeps empty parts and a
    // double space would give "Text1()".
    return "Text1(" + indices.split(' ').join(") Text1(") + ")";
}

// L is l + la + lu, n is 1000 Vc / (3.14 d) and th is L i / (f n). For the first row that is 104,
// 100000 / 157 = 636.94 and 104 / 127.388 = 0.82. The 3.14 matters, as a fuller pi would give
// 636.62. A negative diameter is calculated like any other.
TEST_F(Machining, Turning) {
    // l la lu d f Vc i → L n th
    Check({"kademesizsilindiriktor",
           Text1("0 1 2 3 4 5 6"),
           "Text2 Text3 Text4",
           {
               {"100 2 2 50 0.2 100 1", "104 636.94 0.82"},
               {"250 3 2 80 0.25 120 2", "255 477.71 4.27"},
               {"100.123 2 2.5 50 0.2 100 1.5", "104.623 636.94 1.23"},
               {"100 2 2 80 0.1 50 1", "104 199.04 5.23"},  // 5.22 from the unrounded speed
               {"100 2 2 -50 0.2 100 1", "104 -636.94 -0.82"},
           }});
    // This screen has no lu, so L is just 60 + 2.
    Check({"kademelisilindiriktor",
           Text1("0 1 3 4 5 6"),
           "Text2 Text3 Text4",
           {{"60 2 40 0.15 90 3", "62 716.56 1.73"}}});
}

// The speed uses the mean diameter as displayed: for d 33.333 it is 80000 / (3.14 × 16.67) =
// 1528.36, where the unrounded 16.6665 would give 1528.68. L takes the unrounded half, hence
// 18.6665. On the second screen it is the other way round: dm is shown in full as 70.1728 and L is
// rounded to 32.17. An inner diameter above the outer one gives a negative length and time, not a
// failure.
TEST_F(Machining, Facing) {
    // la d f Vc i → dm L n th
    Check({"kademesizalın",
           Text1("1 2 4 5 6"),
           "Text1(3) Text2 Text3 Text4",
           {
               {"2 100 0.2 100 1", "50 52 636.94 0.408"},
               {"2 33.333 0.1 80 1", "16.67 18.6665 1528.36 0.122"},
           }});
    // d d1 la f Vc i → dm L n th
    Check({"yyyyyyyyyy",
           Text1("0 2 3 4 5 6"),
           "Text1(1) Text2 Text3 Text4",
           {
               {"100 40 2 0.2 100 1", "70 32 454.96 0.35"},
               {"85 30 2.5 0.3 120 2", "57.5 30 664.64 0.3"},
               {"100.3456 40 2 0.2 100 1", "70.1728 32.17 453.84 0.35"},
               {"40 100 2 0.2 100 1", "70 -28 454.96 -0.31"},
           }});
    // Here la counts twice, so L is 30 + 2 × 2 = 34, and the time has three decimals instead of
    // two.
    Check({"icibossilindir",
           Text1("0 2 3 4 5 6"),
           "Text1(1) Text2 Text3 Text4",
           {
               {"100 40 2 0.2 100 1", "70 34 454.96 0.374"},
               {"85 30 2.5 0.3 120 2", "57.5 32.5 664.64 0.326"},
           }});
}

// The approach ls is the root of a (d - a): 5 × 95 gives 21.79. It is 0 where a equals d, as in
// the second row, whose negative lu shortens L to 203.
TEST_F(Machining, PlaneMilling) {
    // d l la lu n a z fz i → ls L f vf th
    const QString inputs = Text1("0 2 3 4 5 6 7 8 9");
    const QString results = "Text1(1) Text2 Text3 Text4 Text5";
    Check({"cevreseldyf",
           inputs,
           results,
           {
               {"100 200 5 5 100 5 10 0.1 1", "21.79 231.79 1 100 2.32"},
               {"100 200 5 -2 50 100 3 0.1 2", "0 203 0.3 15 27.07"},
           }});
    // The same inputs with ls counted twice: 210 + 2 × 21.79 = 253.58.
    Check(
        {"alındyf", inputs, results, {{"100 200 5 5 100 5 10 0.1 1", "21.79 253.58 1 100 2.54"}}});
}

// On the first screen ls is half the root of d² - b², and L is l + 2 la + d / 2 - ls: 200 + 10 +
// 50 - 40 = 220. The extra 0.004 shows that L is rounded there.
TEST_F(Machining, FaceMilling) {
    // d l la b n z fz i → (ls) L f vf th
    const QString inputs = Text1("0 2 3 4 5 7 8 9");
    Check({"alınkaba",
           inputs,
           "Text6 Text2 Text3 Text4 Text5",
           {
               {"100 200.004 5 60 100 10 0.1 1", "40 220 1 100 2.2"},
               {"80 200 5 50 100 10 0.1 1", "31.22 218.78 1 100 2.19"},
           }});
    // L is l + 2 la + d and stays unrounded. The width plays no part in it, so 1000 is accepted
    // although the cutter measures only 100.
    Check({"alınince",
           inputs,
           "Text2 Text3 Text4 Text5",
           {
               {"100 200 5 60 100 10 0.1 1", "310 1 100 3.1"},
               {"100 200.004 5 1000 100 10 0.1 1", "310.004 1 100 3.1"},
           }});
}

// The passes are (t + la) / a, so 7 / 3 in the first row. This screen rounds them to 2.33 before
// it works out the time, 120 × 2.33 / 60 = 4.66, where the full value would give 4.67. Its L is l
// - d / 2 + lu.
TEST_F(Machining, SlotMilling) {
    // d l la lu t a n f → L i vf th
    Check({"marmakf1",
           Text1("0 2 3 4 5 6 1 8"),
           "Text2 Text3 Text4 Text5",
           {
               {"10 120 2 5 5 3 400 0.15", "120 2.33 60 4.66"},
               {"12 80 1.5 4 6 2 350 0.12", "78 3.75 42 6.96"},
               {"12.345 80 1.5 4 6 2 350 0.12", "77.83 3.75 42 6.95"},
           }});
    // Here L is l - d without lu, and the passes keep all their digits: 110 × 2.3333 / 60 = 4.28,
    // not the 4.27 that 2.33 would give.
    Check({"parmakf2",
           Text1("0 2 3 4 5 6 1 7"),
           "Text2 Text3 Text4 Text5",
           {
               {"10 120 2 5 5 3 400 0.15", "110 2.33333333333333 60 4.28"},
               {"12 80 1.5 4 6 2 350 0.12", "68 3.75 42 6.07"},
           }});
}

TEST_F(Machining, TheSlotScreensResultsRunDownEachColumn) {
    Open("marmakf1");
    EXPECT_EQ(FieldOf("Text2").x(), FieldOf("Text3").x());
    EXPECT_EQ(FieldOf("Text2").y(), FieldOf("Text4").y());
}

// The point length ls is the diameter times a factor chosen by the angle: 0.6 for 80, 0.3 for 118,
// 0.23 for 130 and 0.18 for 140. An angle without a factor, such as 120, leaves ls empty and adds
// nothing to L. The angle is compared as a number, so 118.0 counts as 118.
TEST_F(Machining, Drilling) {
    // d l la (lu) Vc f i angle → ls L n th
    const QString results = "Text1(1) Text2 Text3 Text4";
    Check({"boydanboyadelik",
           Text1("0 2 3 4 5 6 7") + " Combo1",
           results,
           {
               {"10 30 2 3 25 0.2 1 118", "3 38 796.18 0.24"},
               {"10 30 2 3 25 0.2 1 80", "6 41 796.18 0.26"},
               {"10 30 2 3 25 0.2 1 130", "2.3 37.3 796.18 0.23"},
               {"10 30 2 3 25 0.2 1 140", "1.8 36.8 796.18 0.23"},
               {"10 30 2 3 25 0.2 1 120", "_ 35 796.18 0.22"},
               {"8 40 1.5 2 22 0.15 2 118.0", "2.4 45.9 875.8 0.7"},
           }});
    // This screen has no lu and rounds the speed to a whole number. The unreadable 3x spoils only
    // the time, the one result that needs the passes.
    Check({"kademelidelik",
           Text1("0 2 3 5 6 7") + " Combo1",
           results,
           {
               {"10 30 2 25 0.2 1 118", "3 35 796 0.22"},
               {"10 30 2 25 0.2 1 _", "_ 32 796 0.2"},
               {"8 40 1.5 22 0.15 2 118", "2.4 43.9 876 0.67"},
               {"7.77 30 2 25 0.2 3x 130", "1.787 33.787 1025 Hata"},
           }});
}

TEST_F(Machining, ThePointAngleIsTakenAsTypedAndOutlastsClear) {
    Open("kademelidelik");
    auto& angle = Find<QComboBox>("Combo1");
    EXPECT_EQ(angle.currentText(), "118");

    // 13 is the start of 130, so inline completion would change it, and Return would by default
    // add it to an editable box's list. The count of 3 shows that no entry was added.
    angle.lineEdit()->selectAll();
    QTest::keyClicks(&angle, "13");
    QTest::keyClick(&angle, Qt::Key_Return);
    Press("Command2");
    EXPECT_EQ(angle.currentText(), "13");
    EXPECT_EQ(angle.count(), 3);
}

// lu is bs / 3, and the passes are (d1 - d) / (2 a) + 4: 0.4 / 0.02 + 4 = 24. The time does not
// use the speed as displayed, since 96 would give 7.17 in the first row. It does use the rounded
// passes: 100 × 4 / (100 × 2) = 2.
TEST_F(Machining, ShaftGrinding) {
    // d1 d l f vf a bs → lu L n i th
    const QString inputs = Text1("0 2 3 4 5 7 10");
    const QString results = "Text2 Text3 Text4 Text5 Text6";
    Check({"taslama1",
           inputs,
           results,
           {
               {"50 49.6 300 10 15000 0.01 40", "13.33 286.67 96 24 7.20118064495871"},
               {"10 9 110 2 3140 1 30", "10 100 100 4 2"},  // 4.5 passes go to the even 4
           }});
    // lu is taken off at both ends: 300 - 2 × 40 / 3 = 273.33.
    Check({"taslama2",
           inputs,
           results,
           {{"50 49.6 300 10 15000 0.01 40", "13.33 273.33 96 24 6.86607843752944"}}});
}

// The strokes n are vf / L, rounded with halves to even and raised to at least 1: 2.5 gives 2,
// while 500 / 1100 and a negative speed give 1. The time is (B / f + 1) i / n, in the first row
// (9.5 + 1) × 19 / 10 = 19.95.
TEST_F(Machining, SurfaceGrindingTakesLessTimeOnAFasterTable) {
    // l la b f vf t bs a → bu L n B i th
    const QString inputs = Text1("0 2 3 4 5 7 10 1");
    const QString results = "Text2 Text3 Text4 Text5 Text7 Text6";
    Check({"duzlemtaslama1",
           inputs,
           results,
           {
               {"900 50 200 20 10000 0.3 30 0.02", "10 1000 10 190 19 19.95"},
               {"900 50 200 20 10000 0.3 25 0.02", "8.33 1000 10 191.67 19 20.109"},
               {"900 50 200 20 10000 0.25 30 0.1", "10 1000 10 190 6.5 6.825"},
               {"900 50 200 20 2500 0.3 30 0.02", "10 1000 2 190 19 99.75"},
               {"1000 50 200 20 500 0.3 30 0.02", "10 1100 1 190 19 199.5"},
               {"900 50 200 20 -10000 0.3 30 0.02", "10 1000 1 190 19 199.5"},
           }});
    // bu is taken off twice and B rounded to one decimal, which the time then uses: (183.3 / 20 +
    // 1) × 20 / 10 = 20.33.
    Check({"duzlemtaslama2",
           inputs,
           results,
           {
               {"900 50 200 20 10000 0.3 30 0.02", "10 1000 10 180 19 19"},
               {"900 50 200 20 10000 0.32 25 0.02", "8.33 1000 10 183.3 20 20.33"},
           }});
}

// The time is B i / (n f), so L is shown without entering it: 60 × 2 / (20 × 0.5) = 12. The second
// screen has no bu.
TEST_F(Machining, Shaping) {
    // l la lu b ba (bu) n f i → L B th
    Check({"vargel1",
           Text1("0 2 3 4 5 6 7 10 11"),
           "Text2 Text3 Text4",
           {
               {"100 10 10 50 5 5 20 0.5 2", "120 60 12"},
               {"100.1234 1 1 50 5 3 30 0.5 2", "102.1234 58 7.73"},
           }});
    Check({"vargel2",
           Text1("0 2 3 4 5 7 10 11"),
           "Text2 Text3 Text4",
           {{"100 10 10 50 5 20 0.5 2", "120 55 11"}}});
}

// da builds on the rounded d: 20.99 + 2 × 1.2346 = 23.459, where the unrounded 20.9882 would give
// 23.457. Z2 enters only the last result, so an empty or zero one brings a message there and 40x a
// failure, with the others intact.
TEST_F(Machining, SpurGear) {
    // m Z1 Z2 → p c ha d da dt h hf a
    Check({"duzdisli",
           "Text1 Text2 Text3",
           "Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12",
           {
               {"2 20 40", "6.28 0.3 2 40 44 35.4 4.33 2.33 60"},
               {"1.2346 17 30", "3.88 0.2 1.235 20.99 23.459 18.121 2.68 1.44 29.01"},
               {"2.5 18 0", "7.85 0.4 2.5 45 50 39.2 5.42 2.92 Z2 girilmedi"},
               {"_ _ _", "0 0 0 0 0 0 0 0 Z2 girilmedi"},
               {"2 20 40x", "6.28 0.3 2 40 44 35.4 4.33 2.33 Hata"},
           }});
}

// Blank text counts as no second gear. Clearing empties the message but leaves the red in place
// until a calculation finds a pair.
TEST_F(Machining, TheSpurGearsMessageIsRedUntilThereIsAPair) {
    Open("duzdisli");
    const auto isRed = [] { return FieldOf("Text12").palette().color(QPalette::Text) == Qt::red; };
    EXPECT_FALSE(isRed());
    FieldOf("Text3").setText("  ");
    Calculate();
    EXPECT_TRUE(isRed());
    Press("Command3");
    EXPECT_EQ(Texts("Text3 Text12"), "0 _");
    EXPECT_TRUE(isRed());
    Fill("Text3", "40");
    Calculate();
    EXPECT_FALSE(isRed());
}

// The cosine is rounded to three decimals: 1.2346 / 0.94 gives 1.313, where the full cosine would
// give 1.314. The rounded mt then gives d, 1.313 × 17 = 22.321. One of d1 and d2 is enough for the
// centre distance, and the message comes only if both are empty or zero. An empty mn makes mt 0,
// and the calculation stops at the fourth result.
TEST_F(Machining, HelicalGear) {
    // mn β z d1 d2 → mt Pt d z mn Pn da a h hf
    Check({"helisdisli",
           "Text11 Text12 Text13 Text14 Text15",
           "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10",
           {
               {"2 15 20 0 _", "2.07 6.504 41.4 20 2 6.283 45.4 d1,d2yi girin 4.334 2.334"},
               {"2 15 20 41.4 82.8", "2.07 6.504 41.4 20 2 6.283 45.4 62.1 4.334 2.334"},
               {"1.2346 20 17 10.1234 20",
                "1.313 4.126 22.321 17 1.234 3.878 24.79 15.062 2.675 1.441"},
               {"2 15 20.26 _ 60", "2.07 6.504 41.938 20.3 2 6.283 45.938 30 4.334 2.334"},
               {"2 0 20 abc 0", "2 6.283 40 20 2 6.283 44 Hata 4.334 2.334"},
               {"2 90 20 40 80", "Hata _ _ _ _ _ _ _ _ _"},
               {"_ 15 20 40 80", "0 0 0 Hata _ _ _ _ _ _"},
           }});
}

// Sibling screens differ in which results are tab stops, and the gear screens put Command3 before
// Command2.
TEST_F(Machining, TabRunsThroughInputsThenResultsThatAreStopsThenButtons) {
    const QString buttons = " Command1 Command2 Command3";
    const std::vector<std::pair<QString, QString>> orders = {
        {"kademesizsilindiriktor", Text1("0 1 2 3 4 5 6") + buttons},
        {"cevreseldyf", Text1("0 2 3 4 5 6 7 8 9") + buttons},
        {"alındyf", Text1("0 2 3 4 5 6 7 8 9") + " Text5" + buttons},
        {"marmakf1", Text1("0 2 3 4 5 6 1 8") + buttons},
        {"boydanboyadelik", Text1("0 2 3 4 5 6 7") + " Combo1" + buttons},
        {"taslama2", Text1("0 2 3 4 5 7 10") + " Text5 Text6" + buttons},
        {"duzlemtaslama1", Text1("0 2 3 4 5 7 10 1") + " Text5" + buttons},
        {"duzdisli", "Text1 Text2 Text3 Command1 Command3 Command2"},
        {"helisdisli", "Text11 Text12 Text13 Text14 Text15 Command1 Command3 Command2"},
    };
    for (const auto& [screen, order] : orders) {
        Open(screen);
        EXPECT_EQ(TabOrder(), order) << screen;
    }
}

}  // namespace
