#pragma once

// Works the real screens as a user does, finding their controls by name.

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/field.h"
#include "shell/navigation.h"

void PrintTo(const QString& text, std::ostream* stream);
std::ostream& operator<<(std::ostream& stream, const QString& text);

/// Which button of which menu opens a screen.
struct Route {
    QString menu;
    QString button;
    QString screen;
};

/// One for every screen but the main menu.
const std::vector<Route>& Routes();

/// A text written with a decimal point, as it reads in the locale of this run.
QString Localised(QString text);

/// Handles all that is waiting, the deletion of closed screens included.
void Settle();

/// Calls `respond` with every prompt that opens while this exists, and keeps their questions.
class PromptWatcher {
public:
    explicit PromptWatcher(std::function<void(QInputDialog&)> respond);

    /// Types the answer and confirms it.
    static void Answer(QInputDialog& prompt, const QString& answer);

    QStringList questions;

private:
    QTimer timer_;
};

/// A response for a test that only needs the prompts to end.
void AnswerOne(QInputDialog& prompt);

/// A screen's worked examples. Lists are separated by blanks, and "_" is an empty text.
struct Examples {
    struct Case {
        QString typed;
        QString shown;
    };

    QString screen;
    QString inputs;
    QString results;
    std::vector<Case> cases;
};

/// The running program, at its main menu.
class Program : public testing::Test {
protected:
    void SetUp() override { Settle(); }
    void TearDown() override { Settle(); }

    static std::vector<Screen*> ExistingScreens();

    /// The one visible screen. It is an error if there is none, or more.
    static Screen& Current();

    /// Goes back to the main menu, and from there through the menus to a new `screen`.
    static void Open(const QString& screen);

    template <typename Control>
    static Control& Find(const QString& name) {
        auto* control = Current().findChild<Control*>(name);
        if (control == nullptr) {
            throw std::runtime_error("No control " + name.toStdString());
        }
        return *control;
    }

    /// A field, or the field of a drop-down list.
    static Field& FieldOf(const QString& name);

    static void Press(const QString& button);
    static void Calculate() { Press("Command1"); }

    // Lists as in `Examples`, in which a decimal point stands for the locale's separator.
    static void Fill(const QString& fields, const QString& texts);
    static QString Texts(const QString& fields);

    /// The controls that Tab visits, from the one that has the focus until it comes round again.
    static QString TabOrder();

    /// Works through the cases on one screen, so that each also has to replace the one before.
    static void Check(const Examples& examples);

private:
    Navigation navigation_;
};
