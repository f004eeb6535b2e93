/*
 * Drives the menus with clicks, keys and events and checks which screens appear, where they stand,
 * how focus moves and when the program ends. The Menus tests use the Program fixture as it is,
 * while Converter adds a temporary folder with a small script that records its own starts.
 * Converter tests change PATH and the current folder, which belong to the whole process, so
 * TearDown has to put both back.
 */
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "tests/driver.h"

namespace {

using Menus = Program;

/// Notes each screen as it is shown ("+name") or hidden ("-name").
class Appearances final : public QObject {
public:
    // A filter on the application sees the events of its widgets without being installed on each,
    // and Qt drops it when this object is destroyed.
    Appearances() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        // Spontaneous events come from the window system, for example on minimising; only what the
        // program itself shows or hides is logged.
        if ((shown || event->type() == QEvent::Hide) && !event->spontaneous() &&
            qobject_cast<Screen*>(object) != nullptr) {
            log.append((shown ? "+" : "-") + object->objectName());
        }
        // Returning true would swallow the event, and the screen would not react to it.
        return false;
    }

    QStringList log;
};

TEST_F(Menus, OnlyTheFormulasMenuHidesBeforeItsScreenShows) {
    const Appearances appearances;
    Open("vargel1");
    EXPECT_EQ(appearances.log.join(' '), "+frmvargel -tovmarel +vargel1 -frmvargel");
    Open("frmyol");
    // After -frmbasit no screen is visible until +frmyol, whereas above each new screen was there
    // before the old one went. Taking the last four entries drops what was logged earlier.
    EXPECT_EQ(appearances.log.last(4).join(' '), "+frmbasit -tovmarel -frmbasit +frmyol");
}

TEST_F(Menus, ComeBackWhereTheyWereAndAreCentredWhenNew) {
    Open("frmcark");
    Current().move(31, 47);
    Settle();
    const QRect moved = Current().geometry();
    Press("Command1");
    Current().close();
    EXPECT_EQ(Current().geometry(), moved);

    Open("frmcark");
    EXPECT_EQ(Current().geometry().center(), Current().screen()->availableGeometry().center());
}

TEST_F(Menus, ASecondClickOnAMenuThatWasLeftOpensNothing) {
    // The reference outlives the first click because the menu is only hidden. The expected two
    // screens are this menu and the one opened by the first click.
    auto& button = Find<QPushButton>("Command1");
    button.click();
    button.click();
    EXPECT_EQ(ExistingScreens().size(), 2);
}

TEST_F(Menus, OnlyClosingTheMainMenuEndsTheProgram) {
    // The zero timer fires only once exec() runs the event loop.
    QTimer::singleShot(0, [] {
        Open("frmyol");
        Current().close();
        Current().close();
        // Queued separately, so the loop gets a turn after both closes before the main menu's own
        // button is clicked.
        QTimer::singleShot(0, [] { Find<QPushButton>("Command9").click(); });
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(ExistingScreens().size(), 0);
}

TEST_F(Menus, TabRunsInEachMenusOwnOrder) {
    EXPECT_EQ(TabOrder(),
              "Command1 Command2 Command3 Command4 Command5 Command6 Command7 Command8 Command9");
    Open("frmtornalama");
    EXPECT_EQ(TabOrder(), "Command1 Command2 Command3 Command4 Command5 Command6");
    Open("frmfreze");
    EXPECT_EQ(TabOrder(), "Command1 Command5 Command3 Command2 Command6 Command4 Command7");
}

TEST_F(Menus, EnterAndSpacePressTheFocusedButtonAndEscapeNone) {
    // The final true marks an auto-repeat, as sent while Return is held. If it pressed the button,
    // the real Return below would land one screen further and the name check would fail.
    QKeyEvent heldDown(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
    QApplication::sendEvent(Current().focusWidget(), &heldDown);
    QTest::keyClick(Current().focusWidget(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(Current().objectName(), "frmtornalama");
    QTest::keyClick(Current().focusWidget(), Qt::Key_Escape);
    QTest::keyClick(Current().focusWidget(), Qt::Key_Space);
    Settle();
    EXPECT_EQ(Current().objectName(), "kademesizsilindiriktor");
}

TEST_F(Menus, ALongCaptionIsPaintedWrappedAtItsBlank) {
    auto& button = Find<QPushButton>("Command7");
    // Painted with the caption's blank still in place; the same pixels must result once that blank
    // is replaced by an explicit line break.
    const QImage painted = button.grab().toImage();
    button.setText("&GEREKLİ\nHESAPLAMALAR");
    EXPECT_TRUE(painted == button.grab().toImage());
}

TEST_F(Menus, ASharedAccessKeyReachesBothButtonsInTurn) {
    QStringList reached;
    // Three presses are needed to show that the focus goes on to the second button and then wraps
    // round to the first.
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(Current().focusWidget(), Qt::Key_T, Qt::AltModifier);
        reached.append(Current().focusWidget()->objectName());
    }
    EXPECT_EQ(reached.join(' '), "Command1 Command3 Command1");
}

/// The main menu, started in a folder that holds a converter which counts its starts.
class Converter : public Program {
protected:
    void SetUp() override {
        QFile program(folder.filePath("dulvemar02.exe"));
        ASSERT_TRUE(program.open(QFile::WriteOnly));
        // $# is the argument count and $0 the script's path, so two starts without arguments leave
        // "00" in the file beside the script.
        program.write("#!/bin/sh\nprintf \"$#\" >> \"$0.starts\"\n");
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        QDir::setCurrent(folder.path());
    }

    void TearDown() override {
        qputenv("PATH", path_);
        QDir::setCurrent(currentFolder_);
    }

    /// One digit a start: the number of its arguments.
    QByteArray Starts() const {
        QFile starts(folder.filePath("dulvemar02.exe.starts"));
        return starts.open(QFile::ReadOnly) ? starts.readAll() : QByteArray();
    }

    // The blanks and the semicolon would break a start that passed the path through a shell
    // unquoted.
    QTemporaryDir folder{QDir::tempPath() + "/a folder; with blanks"};

private:
    // Read when the fixture is constructed, before SetUp or a test body changes anything.
    QByteArray path_ = qgetenv("PATH");
    QString currentFolder_ = QDir::currentPath();
};

TEST_F(Converter, EveryPressStartsACopyFromThePath) {
    // The first entry holds no converter, so the search has to go on to the second.
    qputenv("PATH", "/nowhere:" + folder.path().toUtf8());
    Press("Command8");
    Press("Command8");
    // The copies run on their own, so the file is polled until both have written.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Starts() == "00"; }));
    EXPECT_EQ(Current().objectName(), "tovmarel");
}

TEST_F(Converter, IsNeverTakenFromTheCurrentFolder) {
    // All three entries, ".", the empty one and "../" with the folder's name, lead back to the
    // current folder, where the converter does lie.
    qputenv("PATH", ".::../" + QDir(folder.path()).dirName().toUtf8());
    Settle();
    Press("Command8");
    EXPECT_TRUE(QToolTip::text().contains("dulvemar02.exe"));
}

}  // namespace
