/*
 * Checks the physics screens with the same kind of tables as the machining ones. Some screens have
 * fixed inputs and results, while others solve for whichever of their fields is empty, so for
 * those the same list serves as both and a row shows the whole screen before and after. In the
 * rows _ stands for an empty field and Hata for a failure. The remaining tests cover a label, what
 * clearing and reopening do to preset values, and which fields are tab stops or read-only.
 */
#include <QTest>

#include "tests/driver.h"

namespace {

using Physics = Program;

constexpr auto kThree = "Text1 Text2 Text3";
constexpr auto kFour = "Text1 Text2 Text3 Text4";
constexpr auto kPair = "Text2 Text3";

// The rows fix the constants in use. The rod takes 0.0833 for a twelfth: 12 × 100 × 0.0833 =
// 99.96. For the vector product a shortened pi gives 0.53 at 180 degrees instead of 0. In
// frmzincir the result is the root of a² + (b c)², so 3, 1 and 4 give 5. Empty inputs count as 0,
// which fails only where they end up in a divisor.
TEST_F(Physics, Formulas) {
    const std::vector<Examples> screens = {
        {"frmagırlık",
         kPair,
         "Text4",
         {{"10 9.81", "98.1"}, {"0.123 9.81", "1.20663"}, {"_ abc", "0"}}},
        {"frmcubuk", kPair, "Text4", {{"12 10", "99.96"}, {"12 1", "1"}}},
        {"frmkinetik", kPair, "Text4", {{"3 2", "9"}, {"-1.3 1.1", "0.93"}, {"1E200 1", "Hata"}}},
        {"frmkure", kPair, "Text4", {{"2 3", "7.2"}, {"-2 0.11", "-0.00968"}}},
        {"frmsilindir", kPair, "Text4", {{"2 3", "9"}, {"2 0.11", "0.0121"}}},
        {"frmpotansiyel", "Text1 Text3", "Text4", {{"10 2", "196.4"}, {"0.1 0.1", "0.0982"}}},
        {"frmska", kThree, "Text4", {{"3 -4 12", "13"}, {"1 1 _", "1.41"}}},
        {"frmsurtunme", "Text1 Text2", "Text3", {{"0.125 1", "0.12"}, {"50 0.3", "15"}}},
        {"frmuni", kThree, "Text4", {{"2 3 4", "24"}, {"0.1 0.2 0.3", "0.006"}}},
        {"frmvektör", kThree, "Text4", {{"100 100 30", "4999.92"}, {"100 100 180", "0.53"}}},
        {"Frmyercekimi",
         kFour,
         "Text5",
         {{"2 3 4 2", "6"}, {"1 1 1 3", "0.11"}, {"2 3 4 _", "Hata"}}},
        {"frmyuk", kFour, "Text5", {{"2 4 2 3", "6"}, {"100 1 -1 1", "0"}, {"_ 4 2 3", "Hata"}}},
        {"frmzincir", kThree, "Text4", {{"3 1 4", "5"}, {"1 2 3", "6.08"}}},
    };
    for (const Examples& examples : screens) {
        Check(examples);
    }
}

// X is Vo t + a t² / 2 and Vs is Vo + a t: 20 + 6 = 26 and 10 + 6 = 16. A start of -0.004 rounds
// to 0 and is shown without a sign. With t 1E200 the square overflows, so X fails and Vs is left
// empty.
TEST_F(Physics, LinearMotionKeepsTheSignOfTheAcceleration) {
    // Vo t a → X Vs
    Check({"frmdogrusal",
           kThree,
           "Text4 Text5",
           {
               {"10 2 3", "26 16"},
               {"1 1.11 1.11", "1.79 2.23"},
               {"10 2 -5", "10 0"},
               {"10 4 -3", "16 -2"},
               {"10 4 -6", "-8 -14"},
               {"-0.004 1 _", "0 0"},
               {"1 1E200 1", "Hata _"},
           }});
}

// The fields are tried in order and one at most is filled in. Zero and unreadable text count as
// empty, and so does an earlier Hata, which a new calculation can therefore replace. In frmbasınc,
// 2 and 3 give F = 6, but 2 alone gives F = 0, since F comes before S. Other screens have guards:
// in Frmkuvvet a negative known value leaves the empty field as it is, while frmmoment accepts a
// negative F when it solves for M, though not a negative D.
TEST_F(Physics, SolvesForTheFirstEmptyFieldWhoseGuardsHold) {
    const std::vector<Examples> screens = {
        {"frmbasınc",
         kThree,
         kThree,
         {
             // P F S
             {"abc -10 4", "-2.5 -10 4"},
             {"2 _ 3", "2 6 3"},
             {"2 8 0", "2 8 4"},
             {"2 _ _", "2 0 _"},
             {"1 2 3", "1 2 3"},
             {"_ 5 _", "Hata 5 _"},
             {"Hata 5 2", "2.5 5 2"},
         }},
        {"frmegik",
         kFour,
         kFour,
         {
             // F L H G
             {"_ 3 2 10", "6.67 3 2 10"},
             {"3 _ 2 10", "3 6.67 2 10"},
             {"3 7 _ 9", "3 7 2.33333333333333 9"},
             {"3 7 9 _", "3 7 9 2.33333333333333"},
             {"3 7 _ _", "3 7 Hata _"},
         }},
        {"frmısı",
         kFour,
         kFour,
         {
             // M C At Q
             {"_ 4 5 100", "5 4 5 100"},
             {"8 _ 5 1", "8 0.025 5 1"},
             {"8 5 _ 1", "8 5 0.025 1"},
             {"2 3 4 _", "2 3 4 24"},
             {"_ 4 5 _", "0 4 5 _"},
             {"_ _ _ _", "Hata _ _ _"},
         }},
        {"Frmkuvvet",
         kThree,
         kThree,
         {
             // F m a
             {"_ 3 2", "6 3 2"},
             {"10 _ 3", "10 3.33 3"},
             {"10 3 _", "10 3 3.33"},
             {"_ 3 -2", "_ 3 -2"},
             {"-10 _ 3", "-10 _ 3"},
             {"10 -3 _", "10 -3 _"},
             {"_ -3 2", "_ -3 2"},
             {"10 _ -3", "10 _ -3"},
             {"-10 3 _", "-10 3 _"},
             {"_ 1.11 1.11", "1.23 1.11 1.11"},
             {"_ 1E400 2", "Hata 1E400 2"},
         }},
        {"frmmoment",
         kThree,
         kThree,
         {
             // M F D
             {"_ -1.11 1.11", "-1.23 -1.11 1.11"},
             {"10 _ 3", "10 3.33 3"},
             {"10 3 _", "10 3 3.33"},
             {"_ _ 2", "0 _ 2"},
             {"10 _ _", "10 _ _"},
             {"-10 _ 4", "-10 _ 4"},
             {"_ 3 -2", "_ 3 -2"},
             {"-10 3 _", "-10 3 _"},
             {"10 -3 _", "10 -3 _"},
         }},
        {"frmyol",
         kThree,
         kThree,
         {
             // V T X
             {"_ 8 100", "12.5 8 100"},
             {"12.5 _ 100", "12.5 8 100"},
             {"3 _ -10", "3 -3.33 -10"},
             {"1.11 1.11 _", "1.11 1.11 1.23"},
             {"5 _ _", "5 0 _"},
             {"_ _ 100", "_ _ 100"},
             {"_ 8 -100", "_ 8 -100"},
             {"-5 3 _", "-5 3 _"},
             {"5 -3 _", "5 -3 _"},
             {"-5 _ 100", "-5 _ 100"},
             {"_ 3 100", "33.33 3 100"},
         }},
    };
    for (const Examples& examples : screens) {
        Check(examples);
    }
}

TEST_F(Physics, NewtonsOverSquareMetresAreLabelledPascals) {
    Open("frmbasınc");
    EXPECT_EQ(FieldOf("Text1").accessibleName(), "P = Basınç (Pa)");
}

// Gravity is changed to 2 first, so that keeping the typed value can be told from restoring the
// preset 9.81.
TEST_F(Physics, ClearKeepsTheWeightScreensGravityAndReopeningResetsIt) {
    Open("frmagırlık");
    Fill("Text2 Text3", "10 2");
    Calculate();
    Press("Command2");
    EXPECT_EQ(Texts("Text2 Text3 Text4"), "_ 2 _");
    Open("frmagırlık");
    EXPECT_EQ(Texts("Text2 Text3 Text4"), "_ 9.81 _");
}

// 10 × 2 × 9.82 is 196.4 with Text2 empty, so the formula cannot be reading gravity from that
// field.
TEST_F(Physics, PotentialEnergyDoesWithoutTheGravityThatClearEmpties) {
    Open("frmpotansiyel");
    EXPECT_EQ(Texts("Text2"), "9.82");
    Press("Command2");
    Fill("Text1 Text3", "10 2");
    Calculate();
    EXPECT_EQ(Texts("Text2 Text4"), Localised("_ 196.4"));
}

// An empty readOnly means that no field is locked: on frmuni even Text4, which takes the result,
// can be edited and is a tab stop.
TEST_F(Physics, TabStopsAndReadOnlyFields) {
    struct Case {
        QString screen;
        QString stops;
        QString readOnly;
    };
    const std::vector<Case> cases = {
        {"frmagırlık", "Text2", "Text4"},
        {"frmpotansiyel", "Text1 Text3", "Text2 Text4"},
        {"frmdogrusal", kThree, "Text4 Text5"},
        {"frmuni", kFour, ""},
        {"Frmkuvvet", kThree, ""},
    };
    for (const auto& [screen, stops, readOnly] : cases) {
        Open(screen);
        EXPECT_EQ(TabOrder(), stops + " Command1 Command2 Command3") << screen;
        QStringList locked;
        // findChildren() gives the fields in the order of the object tree, so the expected names
        // must be listed in that order too.
        for (const Field* field : Current().findChildren<Field*>()) {
            if (field->isReadOnly()) {
                locked.append(field->objectName());
            }
        }
        EXPECT_EQ(locked.join(' '), readOnly) << screen;
    }
}

}  // namespace
