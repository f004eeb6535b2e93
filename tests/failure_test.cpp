// What a field shows in place of an ordinary result: a failure, or a number too long for it.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolTip>

#include "tests/driver.h"

namespace {

using Failures = Program;

// Results are worked out from left to right: the first failure puts Hata in its own field and
// leaves the later ones empty. With d 40 and d1 -40 the mean diameter is 0, so L still comes out
// as 42 but the speed divides by zero. With Vc 0.0001 the speed of about 0.00045 is first rounded
// to 0, so there it is the time that fails.
TEST_F(Failures, StopAtTheFailedFieldAndSayWhy) {
    struct Case {
        QString typed;  // d d1 la f Vc i
        QString shown;  // dm L n th
        QString failed;
        QString cause;
    };
    const QString inputs = "Text1(0) Text1(2) Text1(3) Text1(4) Text1(5) Text1(6)";
    const QString results = "Text1(1) Text2 Text3 Text4";
    const std::vector<Case> cases = {
        {"40 -40 2 0.2 100 1", "0 42 Hata _", "Text3", "Sıfıra bölme"},
        {"100 40 2 0.2 0.0001 1", "70 32 0 Hata", "Text4", "Sıfıra bölme"},
        {"100 40 2 0.2 100 3x", "70 32 454.96 Hata", "Text4", "\"Paso Sayısı\""},
        {"1E400 40 2 0.2 100 1", "Hata _ _ _", "Text1(1)", "büyük"},
        {"100 40 2 1E307 100 1", "70 32 454.96 Hata", "Text4", "büyük"},  // In the divisor.
    };
    Open("yyyyyyyyyy");
    for (const auto& [typed, shown, failed, cause] : cases) {
        SCOPED_TRACE(typed);
        Fill(inputs, typed);
        Calculate();
        EXPECT_EQ(Texts(results), Localised(shown));
        // A failure must leave the inputs as typed, even 1E400 or 3x.
        EXPECT_EQ(Texts(inputs), Localised(typed));
        EXPECT_TRUE(FieldOf(failed).toolTip().contains(cause)) << FieldOf(failed).toolTip();
        EXPECT_EQ(QToolTip::text(), FieldOf(failed).toolTip());

        // A good calculation has to wipe the tooltip of the field that failed. The loop keeps the
        // same screen open, so this also gives the next case a fresh start.
        Fill(inputs, "100 40 2 0.2 100 1");
        Calculate();
        EXPECT_EQ(Texts(results), Localised("70 32 454.96 0.35"));
        EXPECT_EQ(FieldOf(failed).toolTip(), "");
    }
}

// Half the root of d² - b² goes into L: for 100 and 60 it is 40. With d 50 the difference is 2500
// - 3600, so the first result fails and the others stay empty.
TEST_F(Failures, WorkWiderThanTheCutterHasNoRoot) {
    Check({"alınkaba",
           "Text1(0) Text1(2) Text1(3) Text1(4) Text1(5) Text1(7) Text1(8) Text1(9)",
           "Text6 Text2 Text5",
           {
               {"100 200 5 60 100 10 0.1 1", "40 220 2.2"},
               {"50 200 5 60 100 10 0.1 1", "Hata _ _"},
           }});
    EXPECT_TRUE(FieldOf("Text6").toolTip().contains("karekök"));
}

// The empty distance makes the calculation fail, and the second press fails with the same text.
TEST_F(Failures, TheCauseStaysUpThroughAnotherPressAndGoesWithTheText) {
    const auto tipIsGone = [] { return !QToolTip::isVisible(); };
    Open("Frmyercekimi");
    Calculate();
    Calculate();
    // Twice the hiding delay, so a hide that the second press had set off would be seen here.
    EXPECT_FALSE(QTest::qWaitFor(tipIsGone, 600));  // Qt takes 300 ms to hide one.
    Press("Command2");
    EXPECT_TRUE(QTest::qWaitFor(tipIsGone, 3000));
}

using LongResults = Program;

// With a radius of 1 the results are 0.4 times the masses, 4.93827156048E+19 and E+29, so that
// only the exponents can tell the two images apart.
TEST_F(LongResults, ArePaintedDifferentlyIfOnlyTheirExponentsDiffer) {
    Open("frmkure");
    const auto painted = [](const QString& mass) {
        Fill("Text2 Text3", mass + " 1");
        Calculate();
        FieldOf("Text4").setCursorPosition(0);
        return FieldOf("Text4").grab().toImage();
    };
    EXPECT_TRUE(painted("1.23456789012E20") != painted("1.23456789012E30"));
}

TEST_F(LongResults, AnInputTooLongForItsFieldIsAbridgedToo) {
    Open("vargel1");
    Fill("Text1(2)", "1250000");
    EXPECT_TRUE(FieldOf("Text1(2)").PaintedText().startsWith("125"));
    EXPECT_TRUE(FieldOf("Text1(2)").PaintedText().endsWith("…"));
}

TEST_F(LongResults, KeepTheirExponentInViewAndAreCopiedWhole) {
    Open("Frmyercekimi");
    Fill("Text1 Text2 Text3 Text4", "5.972E24 7.348E22 6.674E-11 3.844E8");  // Earth and Moon
    Calculate();
    Field& force = FieldOf("Text5");
    EXPECT_TRUE(force.text().startsWith(Localised("1.9820")));
    EXPECT_GE(force.text().size(), 19);
    EXPECT_EQ(force.toolTip(), force.text());

    // The click gives the field the focus, which must not bring back the unabridged text.
    QTest::mouseClick(&force, Qt::LeftButton);
    EXPECT_TRUE(force.PaintedText().startsWith(Localised("1.9")));
    EXPECT_TRUE(force.PaintedText().endsWith("…E+20"));
    QTest::keySequence(&force, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), force.text());

    Fill("Text1 Text2 Text3 Text4", "2 3 4 2");
    Calculate();
    // The sum is "6" when the short result is painted whole and the tooltip is empty again.
    EXPECT_EQ(force.PaintedText() + force.toolTip(), "6");
}

// The pressure is the empty field, so 7 / 3 is written into it unrounded, with fifteen digits.
TEST_F(LongResults, ShowTheirLeadingDigitsInTheFieldThatHasTheFocus) {
    Open("frmbasınc");
    Fill("Text2 Text3", "7 3");
    Calculate();
    Field& pressure = FieldOf("Text1");
    ASSERT_TRUE(pressure.hasFocus());
    EXPECT_TRUE(pressure.PaintedText().startsWith(Localised("2.333")));
    EXPECT_TRUE(pressure.PaintedText().endsWith("3…"));

    // Moving the cursor ends the abridgement: the painted text is then the number without the
    // ellipsis.
    QTest::keyClick(&pressure, Qt::Key_Home);
    EXPECT_EQ(pressure.PaintedText(), Localised("2.33333333333333"));
}

}  // namespace
