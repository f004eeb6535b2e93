/*
 * Checks the dialog that asks for an empty input during a calculation. Calculate() does not return
 * while a prompt is open, so a PromptWatcher has to exist beforehand: it hands each prompt to its
 * callback and records the question. The callbacks answer, cancel, close the screen or end the
 * program, and the tests then look at how often and what was asked. An input is asked for again
 * until it holds a number other than zero, unless the screen or the event loop goes away first.
 */
#include <QApplication>
#include <QTest>
#include <set>

#include "tests/driver.h"

namespace {

using Prompt = Program;

// Nothing is filled in, so every input is asked for. The questions are compared exactly, including
// the double spaces in some of them.
TEST_F(Prompt, AsksForEachEmptyInputInTheOrderOfTheRows) {
    // Screens that have rows of their own among those of their siblings.
    const std::vector<std::pair<QString, QStringList>> screens = {
        {"kademesizsilindiriktor",
         {"Parça Boyunu Giriniz", "Giriş Mesafesini Giriniz", "Çıkış Mesafesini Giriniz",
          "Dış Çapı Giriniz", "İlerleme Miktarını Giriniz", "Kesme Hızını Giriniz",
          "Paso Sayısını Giriniz"}},
        {"icibossilindir",
         {"Parçanın Dış Çapını Giriniz", "Parçanın İç Çapını Giriniz",
          "Parçaya Giriş Miktarını Giriniz", "İlerleme Miktarını Giriniz", "Kesme Hızını Giriniz",
          "Paso Sayısını Giriniz"}},
        {"alınince",
         {"Çakının Çapını Giriniz", "Parçanın Uzunluğunu  Giriniz",
          "Parçaya Giriş-Çıkış Miktarını Giriniz", "Malzemenin Kalınlığını Giriniz",
          "Devir Sayısını Giriniz", "Çakı Diş Sayısını Giriniz", "Diş Başın İlerlemeyi Giriniz",
          "Paso Sayısını Giriniz"}},
        {"vargel1",
         {"Malzeme Uzunluğunu Giriniz", "Giriş mesafesini  Giriniz", "Çıkış Mesafesini Giriniz",
          "Parça Genişliğini Giriniz", "Giriş Payını Giriniz", "Çıkış Payını Giriniz",
          "Dakikadaki Kurs Sayısını Giriniz", "Bir Kurstaki İlerlemeyi Giriniz",
          "Paso Sayısını Giriniz"}},
    };
    for (const auto& [screen, questions] : screens) {
        Open(screen);
        const PromptWatcher watcher(AnswerOne);
        Calculate();
        EXPECT_EQ(watcher.questions, questions) << screen;
    }
}

// The 0 in Text1(0) counts as empty. Each answer goes into the field even if it is no use, and
// cancelling or closing empties the field, which seen records at the next prompt. The old 62 stays
// until " 30 mm" is read as 30 and L becomes 30 + 2 = 32.
TEST_F(Prompt, ReturnsUntilItGetsANumberWhileEarlierResultsStay) {
    Open("kademelisilindiriktor");
    Fill("Text1(0) Text1(1) Text1(3) Text1(4) Text1(5) Text1(6) Text2", "0 2 40 0.15 90 3 62");

    QStringList answers{"abc", "cancel", "0.0", "close", " 30 mm"};
    QStringList seen;
    const PromptWatcher watcher([&](QInputDialog& prompt) {
        // Joining the two texts also checks that the prompt opens with an empty value.
        EXPECT_EQ(prompt.windowTitle() + prompt.textValue(), "Bilgi Girişi");
        EXPECT_EQ(prompt.okButtonText() + prompt.cancelButtonText(), "Tamamİptal");
        seen.append(Texts("Text1(0) Text2"));
        const QString answer = answers.takeFirst();
        // Typed before the prompt is cancelled or closed, to show that the 5 is then dropped.
        prompt.setTextValue("5");
        if (answer == "cancel") {
            QTest::keyClick(&prompt, Qt::Key_Escape);
        } else if (answer == "close") {
            prompt.close();
        } else {
            PromptWatcher::Answer(prompt, answer);
        }
    });
    Calculate();

    EXPECT_EQ(watcher.questions, QStringList(5, "Parça Boyunu Giriniz"));
    EXPECT_EQ(seen.join(", "), "0 62, abc 62, _ 62, 0.0 62, _ 62");
    EXPECT_EQ(Texts("Text1(0) Text2"), " 30 mm 32");
}

// If each new prompt were opened from within the last one, the handler's frame address would move,
// and a dialog left behind would raise the object count. One distinct value in each set rules out
// both.
TEST_F(Prompt, CancellingGrowsNeitherTheStackNorTheScreen) {
    Open("vargel2");
    std::set<const void*> stackDepths;
    std::set<qsizetype> objectCounts;
    int cancels = 200;
    const PromptWatcher watcher([&](QInputDialog& prompt) {
        stackDepths.insert(__builtin_frame_address(0));
        objectCounts.insert(Current().findChildren<QObject*>().size());
        // This rejects 199 prompts. From the 200th on they are answered, so that the calculation
        // can finish.
        if (--cancels > 0) {
            prompt.reject();
        } else {
            AnswerOne(prompt);
        }
    });
    Calculate();
    EXPECT_EQ(stackDepths.size(), 1);
    EXPECT_EQ(objectCounts.size(), 1);
}

// The button is clicked while a prompt is open. A second calculation would ask again, but the
// count stays at the eight inputs of this screen.
TEST_F(Prompt, ALateClickOpensNoSecondOne) {
    Open("vargel2");
    const PromptWatcher watcher([](QInputDialog& prompt) {
        Find<QPushButton>("Command1").click();
        AnswerOne(prompt);
    });
    Calculate();
    EXPECT_EQ(watcher.questions.size(), 8);
}

class Ending : public Program {
protected:
    /// Runs the program up to an open prompt and there does `end`. Gives how often it asked.
    static qsizetype PromptsUntilEnded(const std::function<void()>& end) {
        Open("taslama1");
        const PromptWatcher watcher([&](QInputDialog& /*prompt*/) { end(); });
        // The click is queued before exec(), so it runs inside the event loop and the prompt has a
        // loop that can be ended.
        QTimer::singleShot(0, &Find<QPushButton>("Command1"), &QPushButton::click);
        // exec() can return only if the open prompt gives way. Asking again, as after a cancel,
        // would raise the count above 1.
        EXPECT_EQ(QApplication::exec(), 0);
        return watcher.questions.size();
    }
};

TEST_F(Ending, ARequestToQuitEndsAnOpenPrompt) {
    EXPECT_EQ(PromptsUntilEnded(QApplication::quit), 1);
}

TEST_F(Ending, LeavingTheEventLoopEndsAnOpenPrompt) {
    EXPECT_EQ(PromptsUntilEnded([] { QApplication::exit(); }), 1);
}

// Settle() runs while the callback is still inside the prompt, so the screen goes away underneath
// the calculation, which must then stop without asking for the next input.
TEST_F(Prompt, GoesWithItsScreenIfThatIsClosed) {
    Open("taslama1");
    const PromptWatcher watcher([](QInputDialog& /*prompt*/) {
        Current().close();
        Settle();
    });
    Calculate();
    EXPECT_EQ(watcher.questions.size(), 1);
    EXPECT_EQ(Current().objectName(), "frmtaslama");
}

}  // namespace
