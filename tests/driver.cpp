/*
 * Drives the program through its widgets for the tests. Open walks the table of routes from the
 * wanted screen back to the main menu, then presses the buttons in forward order. Fill, Press and
 * Texts work on the one visible screen, which Current looks up anew each time, since a click may
 * have replaced it. Press and Open end with Settle, so that closed screens are gone before the
 * next step.
 */
#include "tests/driver.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <algorithm>

namespace {

// Reads the environment, not QLocale: the comma applies only if LC_ALL starts with tr_TR, and an
// unset variable gives the point.
QString Separator() {
    return qEnvironmentVariable("LC_ALL").startsWith("tr_TR") ? "," : ".";
}

}  // namespace

// GoogleTest finds this by argument type, so it must stay in the global namespace, where QString
// is.
void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text << '"';
}

std::ostream& operator<<(std::ostream& stream, const QString& text) {
    return stream << text.toStdString();
}

// Built once and returned by reference, so iterators from two calls belong to the same vector, as
// the lookup in Open needs.
const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"tovmarel", "Command1", "frmtornalama"},
        {"tovmarel", "Command2", "frmfreze"},
        {"tovmarel", "Command3", "frmtaslama"},
        {"tovmarel", "Command4", "frmmatkap"},
        {"tovmarel", "Command5", "frmvargel"},
        {"tovmarel", "Command6", "frmcark"},
        {"tovmarel", "Command7", "frmbasit"},
        {"frmtornalama", "Command1", "kademesizsilindiriktor"},
        {"frmtornalama", "Command2", "kademelisilindiriktor"},
        {"frmtornalama", "Command3", "kademesizalın"},
        {"frmtornalama", "Command4", "yyyyyyyyyy"},
        {"frmtornalama", "Command5", "icibossilindir"},
        {"frmfreze", "Command1", "cevreseldyf"},
        {"frmfreze", "Command2", "alındyf"},
        {"frmfreze", "Command5", "marmakf1"},
        {"frmfreze", "Command6", "parmakf2"},
        {"frmfreze", "Command3", "alınkaba"},
        {"frmfreze", "Command4", "alınince"},
        {"frmtaslama", "Command1", "taslama1"},
        {"frmtaslama", "Command2", "taslama2"},
        {"frmtaslama", "Command3", "duzlemtaslama1"},
        {"frmtaslama", "Command4", "duzlemtaslama2"},
        {"frmmatkap", "Command1", "boydanboyadelik"},
        {"frmmatkap", "Command2", "kademelidelik"},
        {"frmvargel", "Command1", "vargel1"},
        {"frmvargel", "Command2", "vargel2"},
        {"frmcark", "Command1", "duzdisli"},
        {"frmcark", "Command2", "helisdisli"},
        {"frmbasit", "Command1(0)", "frmagırlık"},
        {"frmbasit", "Command2(1)", "frmbasınc"},
        {"frmbasit", "Command3(2)", "frmdogrusal"},
        {"frmbasit", "Command4(3)", "frmegik"},
        {"frmbasit", "Command5(4)", "frmkinetik"},
        {"frmbasit", "Command6(5)", "frmpotansiyel"},
        {"frmbasit", "Command7(6)", "Frmkuvvet"},
        {"frmbasit", "Command8(7)", "frmmoment"},
        {"frmbasit", "Command9(8)", "frmsurtunme"},
        {"frmbasit", "Command10(9)", "Frmyercekimi"},
        {"frmbasit", "Command11(10)", "frmısı"},
        {"frmbasit", "Command12(11)", "frmyol"},
        {"frmbasit", "Command13(12)", "frmvektör"},
        {"frmbasit", "Command14(13)", "frmcubuk"},
        {"frmbasit", "Command15(14)", "frmkure"},
        {"frmbasit", "Command16(15)", "frmsilindir"},
        {"frmbasit", "Command17(16)", "frmska"},
        {"frmbasit", "Command18(17)", "frmuni"},
        {"frmbasit", "Command19(18)", "frmzincir"},
        {"frmbasit", "Command20(19)", "frmyuk"},
    };
    return routes;
}

// Changes every point, so a whole list can go in at once: 2.5 10 becomes 2,5 10 under tr_TR.
QString Localised(QString text) {
    return text.replace('.', Separator());
}

void Settle() {
    QApplication::processEvents();
    // processEvents alone does not carry out deleteLater here, so the pending deletions are sent
    // explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PromptWatcher::PromptWatcher(std::function<void(QInputDialog&)> respond) {
    // The interval stays at 0, so the timer fires whenever events are processed, also inside the
    // loop of a modal prompt that blocks the caller. A prompt that respond leaves open is recorded
    // again at the next tick.
    QObject::connect(&timer_, &QTimer::timeout, [this, respond = std::move(respond)] {
        if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            questions.append(prompt->labelText());
            respond(*prompt);
        }
    });
    timer_.start();
}

void PromptWatcher::Answer(QInputDialog& prompt, const QString& answer) {
    prompt.setTextValue(answer);
    QTest::keyClick(&prompt, Qt::Key_Return);
}

void AnswerOne(QInputDialog& prompt) {
    PromptWatcher::Answer(prompt, "1");
}

// Includes the hidden menus on the path, as they are top-level widgets too.
std::vector<Screen*> Program::ExistingScreens() {
    std::vector<Screen*> screens;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(window)) {
            screens.push_back(screen);
        }
    }
    return screens;
}

Screen& Program::Current() {
    std::vector<Screen*> screens = ExistingScreens();
    std::erase_if(screens, [](const Screen* screen) { return !screen->isVisible(); });
    if (screens.size() != 1) {
        throw std::runtime_error(std::to_string(screens.size()) + " screens are visible");
    }
    return *screens.front();
}

void Program::Open(const QString& screen) {
    // Closing a screen makes its menu visible, so each round goes one level up.
    while (Current().objectName() != "tovmarel") {
        Current().close();
    }
    QStringList buttons;
    // For frmkure this finds Command15(14) in frmbasit, then Command7 in tovmarel, and prepending
    // puts Command7 first. An unknown name makes the index equal to the size, and at() throws.
    for (QString stop = screen; stop != "tovmarel";) {
        const Route& route =
            Routes().at(std::ranges::find(Routes(), stop, &Route::screen) - Routes().begin());
        buttons.prepend(route.button);
        stop = route.menu;
    }
    for (const QString& button : buttons) {
        Press(button);
    }
    Settle();
}

Field& Program::FieldOf(const QString& name) {
    return name.startsWith("Combo") ? *Find<QComboBox>(name).findChild<Field*>()
                                    : Find<Field>(name);
}

void Program::Press(const QString& button) {
    Find<QPushButton>(button).click();
    Settle();
}

void Program::Fill(const QString& fields, const QString& texts) {
    const QStringList names = fields.split(' ');
    const QStringList values = Localised(texts).split(' ');
    // Keeps the loop from reading past the end of the shorter list. A failure returns from Fill
    // only, not from its caller.
    ASSERT_EQ(names.size(), values.size());
    for (int i = 0; i < names.size(); ++i) {
        FieldOf(names[i]).setText(values[i] == "_" ? QString() : values[i]);
    }
}

QString Program::Texts(const QString& fields) {
    QStringList texts;
    for (const QString& name : fields.split(' ')) {
        const QString text = FieldOf(name).text();
        texts.append(text.isEmpty() ? "_" : text);
    }
    return texts.join(' ');
}

QString Program::TabOrder() {
    QStringList names;
    // Ends at the first name seen twice, so the names of controls must differ within a screen.
    while (!names.contains(Current().focusWidget()->objectName())) {
        names.append(Current().focusWidget()->objectName());
        QTest::keyClick(Current().focusWidget(), Qt::Key_Tab);
    }
    return names.join(' ');
}

void Program::Check(const Examples& examples) {
    Open(examples.screen);
    for (const auto& [typed, shown] : examples.cases) {
        // Answering keeps an unexpected prompt from blocking the run; its question is still kept,
        // and fails the check below.
        const PromptWatcher watcher(AnswerOne);
        Fill(examples.inputs, typed);
        Calculate();
        EXPECT_EQ(Texts(examples.results), Localised(shown)) << examples.screen << ": " << typed;
        EXPECT_EQ(watcher.questions, QStringList()) << examples.screen << ": " << typed;
    }
}
