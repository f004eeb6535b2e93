// What must hold on every screen.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <map>
#include <random>

#include "tests/driver.h"

namespace {

// Checks take no argument: the helpers open a screen, and the check then works on Current().
class Sweep : public Program {
protected:
    static void OnEveryScreen(const std::function<void()>& check) {
        // Runs before anything is opened, so the screen the program starts with is covered too.
        check();
        for (const Route& route : Routes()) {
            SCOPED_TRACE(route.screen);
            Open(route.screen);
            check();
        }
    }

    static void OnEveryCalculationScreen(const std::function<void()>& check) {
        OnEveryScreen([&] {
            // A screen without a single Field, such as a menu, is skipped.
            if (Current().findChild<Field*>() != nullptr) {
                check();
            }
        });
    }

    static void PressCaption(const QString& caption) {
        for (const QPushButton* button : Current().findChildren<QPushButton*>()) {
            // The comparison includes the "&" of the access key, and a beginning is enough: "&Tem"
            // finds any longer caption that starts so. The first match wins.
            if (button->text().startsWith(caption, Qt::CaseInsensitive)) {
                return Press(button->objectName());
            }
        }
        // FAIL leaves only this helper; the calling test records the failure and goes on.
        FAIL() << "No button " << caption;
    }

    static QStringList AllTexts() {
        QStringList texts;
        for (const Field* field : Current().findChildren<Field*>()) {
            texts.append(field->text());
        }
        return texts;
    }
};

TEST_F(Sweep, EveryScreenOpensFromItsMenuReturnsToItAndIsFreed) {
    for (const Route& route : Routes()) {
        SCOPED_TRACE(route.screen);
        Open(route.menu);
        // The address is kept because coming back must show this very menu and not a new one with
        // the same name.
        const Screen* menu = &Current();
        // Counted with only the menu's side open, so an equal count after closing shows that the
        // screen's widgets were freed and not just hidden.
        const qsizetype widgets = QApplication::allWidgets().size();
        for (const bool byButton : {true, false}) {
            Press(route.button);
            EXPECT_EQ(Current().objectName(), route.screen);
            EXPECT_FALSE(Current().windowIcon().pixmap(16).isNull());
            if (byButton) {
                PressCaption("&Kapat");
            } else {
                Current().close();
                Settle();
            }
            EXPECT_EQ(&Current(), menu);
            EXPECT_EQ(QApplication::allWidgets().size(), widgets);
        }
    }
}

/// The part of its parent that a control paints: for a label, only its text.
QRect Ink(const QWidget& control) {
    // Controls other than labels, and labels without text, count with their whole area.
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr || label->text().isEmpty()) {
        return control.geometry();
    }
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // Measuring within the label's geometry gives a rectangle in the parent's coordinates, which
    // can be compared directly with the other controls.
    return label->fontMetrics().boundingRect(label->geometry(), flags, label->text());
}

void ExpectNothingCutOff(const QWidget& parent, const QRect& inside) {
    // Geometry is relative to the parent, so deeper children cannot be compared here; the contents
    // of a frame get a call of their own.
    const auto controls = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        SCOPED_TRACE(control->objectName() + " " + control->property("text").toString());
        EXPECT_TRUE(control->geometry().contains(Ink(*control)));
        EXPECT_TRUE(inside.contains(Ink(*control)));
        for (const QWidget* other : controls) {
            // Neighbours may share a border line.
            const QRect shared = Ink(*control) & Ink(*other);
            // Controls on rows 10 to 20 and 20 to 30 share row 20, a height of 1, and pass.
            // Separate controls give an empty rectangle of height 0.
            EXPECT_TRUE(other == control || shared.height() <= 1) << other->objectName();
        }
        if (const auto* button = qobject_cast<const Button*>(control)) {
            // With TextShowMnemonic the "&" adds no width, as it is painted as an underline.
            const QSize caption =
                button->fontMetrics().size(Qt::TextShowMnemonic, button->WrappedCaption());
            EXPECT_LE(caption.width(), button->width() - 4);
            EXPECT_LE(caption.height(), button->height() - 2);
        }
    }
}

TEST_F(Sweep, NoControlOrCaptionIsCutOffOrCovered) {
    OnEveryScreen([] {
        ExpectNothingCutOff(Current(), Current().rect());
        for (const QGroupBox* frame : Current().findChildren<QGroupBox*>()) {
            // The usable area leaves out two pixels at the left, right and bottom, and one line of
            // text at the top for the frame's title.
            ExpectNothingCutOff(*frame,
                                frame->rect().adjusted(2, frame->fontMetrics().height(), -2, -2));
        }
    });
}

TEST_F(Sweep, EveryFieldHasItsLabelAndColourAndClearEmptiesIt) {
    OnEveryCalculationScreen([] {
        QWidgetList labelled;
        for (const QLabel* label : Current().findChildren<QLabel*>()) {
            // A label without a buddy adds a null entry, which matches no field.
            labelled.append(label->buddy());
        }
        for (Field* field : Current().findChildren<Field*>()) {
            // The buddy may be the field itself or the widget that holds it.
            EXPECT_TRUE(labelled.contains(field) || labelled.contains(field->parentWidget()));
            const bool isGearResult =
                Current().objectName().endsWith("disli") && field->focusPolicy() == Qt::ClickFocus;
            // Comparing the two conditions checks both directions: gear results must not be red,
            // and every other field must be.
            EXPECT_EQ(field->palette().color(QPalette::Text) == Qt::red, !isGearResult);
            // One digit per field makes the joined text below show how many fields kept their
            // value.
            field->setText("7");
        }
        PressCaption("&Tem");

        // Screens whose fields are not all empty after clearing, with the joined text that
        // remains. A screen missing here must end up with no text at all.
        const std::map<QString, QString> leftOver = {{"boydanboyadelik", "7"},
                                                     {"kademelidelik", "7"},
                                                     {"frmagırlık", "7"},
                                                     {"duzdisli", "0"},
                                                     {"helisdisli", "00"}};
        const auto expected = leftOver.find(Current().objectName());
        EXPECT_EQ(AllTexts().join(""), expected == leftOver.end() ? "" : expected->second);
    });
}

TEST_F(Sweep, EveryMachiningScreenShowsItsDrawingAtItsSize) {
    const std::map<QString, QSize> sizes = {
        {"kademesizsilindiriktor", {279, 278}},
        {"kademelisilindiriktor", {254, 263}},
        {"kademesizalın", {249, 263}},
        {"yyyyyyyyyy", {249, 291}},
        {"icibossilindir", {249, 291}},
        {"cevreseldyf", {314, 284}},
        {"alındyf", {274, 277}},
        {"alınkaba", {277, 275}},
        {"alınince", {289, 256}},
        {"marmakf1", {231, 294}},
        {"parmakf2", {231, 294}},
        {"boydanboyadelik", {226, 264}},
        {"kademelidelik", {210, 253}},
        {"taslama1", {317, 250}},
        {"taslama2", {296, 250}},
        {"duzlemtaslama1", {353, 244}},
        {"duzlemtaslama2", {355, 232}},
        {"vargel1", {332, 202}},
        {"vargel2", {343, 192}},
        {"duzdisli", {315, 410}},
        {"helisdisli", {335, 325}},
    };
    for (const auto& [screen, size] : sizes) {
        SCOPED_TRACE(screen);
        Open(screen);
        const auto* renderer = Current().findChild<QSvgRenderer*>();
        // An assertion, because the next line dereferences the renderer.
        ASSERT_TRUE(renderer != nullptr && renderer->isValid());
        const QImage picture = qobject_cast<QWidget*>(renderer->parent())->grab().toImage();
        EXPECT_EQ(picture.size(), size);
        EXPECT_FALSE(picture.allGray());  // As it would be if nothing were drawn.
    }
}

// Returns an awkward text about once in four calls and otherwise a plain number.
QString HostileText(std::mt19937& random) {
    static const QStringList texts = {
        "",
        "0",
        "-0",
        "-",
        "nan",
        "inf",
        "-inf",
        "1E308",
        "-1.7976931348623157E308",
        "1E400",
        "1E-308",
        "5E-324",
        "1E-400",
        "1E154",
        "٣٤",
        "１２",
        "3x",
        "1,5",
        "&HFFFFFFFFFFFFFFFFFF",
        "<b>%1",
        "90",
        QString(30'000, '9'),
        "0." + QString(30'000, '3'),
        QString(30'000, u'ş'),
    };
    // Mostly plain numbers, or hardly a calculation would get past its first formula.
    if (random() % 4 == 0) {
        return texts.at(static_cast<qsizetype>(random() % texts.size()));
    }
    // Gives -50 to 449.875 in steps of 0.125; a remainder of 1000, for example, becomes 125 - 50 =
    // 75.
    return QString::number(static_cast<double>(random() % 4000) / 8 - 50);
}

TEST_F(Sweep, HostileTextsNeverGiveAnInfiniteUndefinedOrStaleResult) {
    // Allows an empty field, the three messages or a finite number. The lookahead rejects a bare
    // "-0" but lets "-0.5" through, and "inf" and "nan" match nothing.
    const QRegularExpression sound(
        R"(^(|Hata|Z2 girilmedi|d1,d2yi girin|(?!-0$)-?\d+([.,]\d+)?(E[-+]\d+)?)$)");
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(2026);
    // Answers each input prompt with 2, so that a calculation which asks for a value does not wait
    // for a user.
    const PromptWatcher watcher([](QInputDialog& prompt) { PromptWatcher::Answer(prompt, "2"); });

    OnEveryCalculationScreen([&] {
        const QList<Field*> fields = Current().findChildren<Field*>();
        // Texts are matched to fields by index, which works because AllTexts lists the fields in
        // the same findChildren order.
        const auto calculateFrom = [&](const QStringList& texts) {
            for (int i = 0; i < fields.size(); ++i) {
                fields[i]->setText(texts[i]);
            }
            Calculate();
            return AllTexts();
        };
        // The results are the fields that a calculation overwrites.
        const QStringList probe = calculateFrom(QStringList(fields.size(), "3 mm"));

        for (int round = 0; round < 20; ++round) {
            QStringList typed;
            for (const QString& text : probe) {
                // A field that still shows "3 mm" after the probe is an input and gets a new text.
                // Any other is a result and gets "stale", which the calculation must replace.
                typed.append(text == "3 mm" ? HostileText(random) : "stale");
            }
            const QStringList shown = calculateFrom(typed);
            for (int i = 0; i < fields.size(); ++i) {
                // An input may keep whatever was typed. "stale" is excluded here and does not
                // match the pattern either, so a result left untouched fails.
                const bool leftAsTyped = shown[i] == typed[i] && typed[i] != "stale";
                ASSERT_TRUE(leftAsTyped || sound.match(shown[i]).hasMatch())
                    << fields[i]->objectName() << " shows " << shown[i].left(40) << " in round "
                    << round;
            }
            // One calculation may report its error in one field at most.
            EXPECT_LE(shown.count("Hata"), 1);
        }
    });
}

}  // namespace
